#pragma once
// The message popup's rules as plain functions over the game state (no display): which texts
// and children each state shows, the hearts a locked city asks for, the analytics label of the
// coins shortage, and the feedback form's fields. PopUp applies them; tests read them as tables.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace popuprules {

// One text of a state: the child path and the otherData record and letter it shows.
struct TextRef {
    std::string child;
    int record;
    std::string letter;
};

// The texts a state fills from the language table, in the order the state sets them up. A
// state not listed has none. "coins" in contests also shows dynamicText 10 E (coinsChildren).
std::vector<TextRef> textsOf(const std::string& label, bool contestMode = false);

// The children "coins" shows (true) or hides (false) in the career and in contests.
std::vector<std::pair<std::string, bool>> coinsChildren(bool contestMode);

// The index in levelHeartArr of the hearts city 2 to 12 needs; -1 for city 1 and out of range.
int heartIndexForCity(int city);

// The label of "MP - Out of Coins PopUp" by the screen it opened on.
std::string outOfCoinsSource(const std::string& currentScreen, bool resubmitClick);

// The feedback form's choice items and what each is sent as.
const std::vector<std::string>& genderItems();
const std::vector<std::string>& ageItems();
// "F", "M"; "X" when nothing was chosen (index -1 or out of range).
std::string genderCode(int index);
// "Below13", "13-16", "17-20", "Above21"; "NONE" when nothing was chosen.
std::string ageCode(int index);
// The item as shown, or "Not Selected".
std::string analyticsChoice(const std::vector<std::string>& items, int index);

struct FeedbackFields {
    std::string text;
    int gender = -1;
    int age = -1;
    std::string gameId, model, platform, versionLabel;
};
// The form variables of the feedback post.
std::vector<std::pair<std::string, std::string>> feedbackForm(const FeedbackFields& f);

}  // namespace popuprules
