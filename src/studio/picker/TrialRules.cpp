/*
 * Answers the picker's questions from tables and plain arguments, without touching the display.
 * The functions are independent of each other except that pickerKind() searches the table of
 * pickerKinds(). takeFirstVisit() is the one that changes its caller's data; the others only
 * return a value.
 */
#include "studio/picker/TrialRules.h"

#include <algorithm>

namespace trial {

const std::vector<PickerKind>& pickerKinds() {
    // Built once at the first call and never changed afterwards, so the pointers pickerKind()
    // returns stay valid.
    static const std::vector<PickerKind> kinds = {
        {"beachwearScreen", "beachwear", "beachDress", 1, "beach1", {"inner1", "inner2"}},
        {"dressScreen", "dress", "dress", 2, "dress1", {"inner1", "inner2"}},
        {"jacketScreen", "jacket", "jacket", 3, "jacket1", {"inner1"}},
        {"pantScreen", "pant", "pant", 4, "pant1", {"inner2"}},
        {"scarfScreen", "scarf", "scarf", 5, "scarf1", {}},
        {"shortScreen", "short", "short", 6, "short1", {"inner2"}},
        {"skirtScreen", "skirt", "skirt", 7, "skirt1", {"inner2"}},
        {"topScreen", "top", "top", 8, "top1", {"inner1"}},
        {"sarongScreen", "sarong", "sarong", 9, "sarong1", {"inner2"}},
        {"shoesScreen", "shoes", "shoes", 10, "shoes1", {"defaultShoes"}},
        {"bagScreen", "bag", "bag", 11, "bag1", {}},
    };
    return kinds;
}

const PickerKind* pickerKind(std::string_view name) {
    for (const PickerKind& k : pickerKinds())
        if (name == k.screenId || name == k.kind) return &k;
    return nullptr;
}

// The table is not symmetric: wanted formal with a casual cut scores 20, but wanted casual with a
// formal cut scores 10. Rows must stay the wanted style and columns the cut's, in the order
// index() gives them.
int cutScore(std::string_view wanted, std::string_view cutStyle, int previous) {
    auto index = [](std::string_view s) {
        if (s == "formal") return 0;
        if (s == "casual") return 1;
        if (s == "party") return 2;
        return -1;
    };
    // Rows: wanted style; columns: the cut's style (formal, casual, party).
    static const int table[3][3] = {{40, 20, 10}, {10, 40, 20}, {10, 20, 40}};
    int w = index(wanted), c = index(cutStyle);
    if (w < 0 || c < 0) return previous;
    return table[w][c];
}

Target backTarget(bool career) {
    if (career) return {"customerOrderScreen", "customerScreen"};
    return {"challengeOrderScreen", "challengeScreen"};
}

int figureState(bool career, int currentCust, int custNo) {
    // Customers 1 to 7 stay as they are, and 8 to 14 become 1 to 7. In a contest, 0 is raised to 1
    // and 40 is lowered to 35.
    if (career) return currentCust > 7 ? currentCust - 7 : currentCust;
    return std::clamp(custNo, 1, 35);
}

bool isPredefined(std::string_view customerId, const std::vector<std::string>& predefinedIds) {
    return std::find(predefinedIds.begin(), predefinedIds.end(), customerId) != predefinedIds.end();
}

// City and customer index the table directly, so entry 0 is unused and a full table needs 13 rows
// of 8 flags. A shorter table is not extended: the missing flag counts as no tip. A second call
// for the same pair returns false.
bool takeFirstVisit(std::vector<std::vector<bool>>& shown, int city, int customer) {
    if (city < 1 || city > 12 || customer < 1 || customer > 7) return false;
    if (size_t(city) >= shown.size()) return false;
    std::vector<bool>& row = shown[size_t(city)];
    if (size_t(customer) >= row.size() || row[size_t(customer)]) return false;
    row[size_t(customer)] = true;
    return true;
}

// A finished career gives "Start Screen", "Start Screen - SP" and "Start Screen - Bonus". The
// career ignores fashionWeek, and a contest ignores gameCompleted.
std::vector<std::string> entryEvents(bool career, bool gameCompleted, bool fashionWeek) {
    std::vector<std::string> out = {"Start Screen"};
    if (career) {
        out.push_back("Start Screen - SP");
        if (gameCompleted) out.push_back("Start Screen - Bonus");
    } else {
        out.push_back(fashionWeek ? "Start Screen - FW" : "Start Screen - MP");
    }
    return out;
}

}  // namespace trial
