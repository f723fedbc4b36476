#pragma once
// The garment picker's rules as plain functions (no display include): the kind table (cut clip,
// picture holder, kind slot and the figure's parts a worn garment hides), the cut score against
// the order's style, Next's coin test, Back's target, the figure state, the predefined looks, the
// first-visit tip flag and the entry's analytics. TrialScreen applies them; tests read them as
// tables.
#include <string>
#include <string_view>
#include <vector>

namespace trial {

struct PickerKind {
    const char* screenId;            // "dressScreen"
    const char* kind;                // "dress"
    const char* cutClip;             // child of the mannequin that shows a picked cut
    int slot;                        // entry of customerArray of Game
    const char* holder;              // child of the mannequin that takes the finished picture
    std::vector<std::string> hides;  // children of the figure a worn garment hides
};
// By screen id or kind word; null for anything else.
const PickerKind* pickerKind(std::string_view name);
const std::vector<PickerKind>& pickerKinds();

// The cut's part of the order score: 40 for the wanted style, 20 or 10 for the others; any style
// outside formal, casual and party (on either side) keeps the previous score.
int cutScore(std::string_view wanted, std::string_view cutStyle, int previous);

// Next with totalCoins: the decorating screen from 50 coins on, else the coins message.
enum class NextStep { Decorate, NotEnoughCoins };
inline NextStep nextStep(int totalCoins) {
    return totalCoins >= 50 ? NextStep::Decorate : NextStep::NotEnoughCoins;
}

struct Target {
    std::string id, previous;
};
// Back: the order board in the career, the contest board in a contest.
Target backTarget(bool career);

// The figure's state: the customer's number within the city in the career (currentCust, less 7
// above 7), the contest record's model in a contest (1 to 35).
int figureState(bool career, int currentCust, int custNo);

// Whether a customer is shown with a predefined look.
bool isPredefined(std::string_view customerId, const std::vector<std::string>& predefinedIds);

// The first-visit tip: true when the flag of [city][customer] is false, which it then sets.
// Cities outside 1 to 12 and customers outside 1 to 7 have no flag and never open the tip.
bool takeFirstVisit(std::vector<std::vector<bool>>& shown, int city, int customer);

// The analytics categories of an entry, in order.
std::vector<std::string> entryEvents(bool career, bool gameCompleted, bool fashionWeek);

}  // namespace trial
