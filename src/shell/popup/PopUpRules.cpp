/*
 * Answers the message popup's questions from constant tables: a label, contest flag, city number
 * or choice index goes in, and a list or string comes out. No call changes state that another call
 * reads. An unknown label or an index outside its table gets a fallback value instead of an error.
 * The feedback post is put together from the same code lookups, so its fallbacks are theirs.
 */
#include "shell/popup/PopUpRules.h"

#include <array>

namespace popuprules {

// Labels must match exactly, case included; contestMode matters to coins alone.
std::vector<TextRef> textsOf(const std::string& label, bool contestMode) {
    // Built once on the first call, then copied into each list that uses them.
    static const TextRef yes{"btnYes/txt", 35, "G"}, no{"btnNo/txt", 35, "H"}, ok{"btnCool/txt", 33, "J"},
        later{"btnLater/txt", 35, "F"};
    if (label == "startOver") return {{"txt", 9, "B"}, yes, no};
    if (label == "finish") return {{"txt", 9, "J"}, yes, no};
    if (label == "removeOrder") return {{"txt", 9, "K"}, yes, no};
    if (label == "exit")
        return {{"txt", 9, "M"}, yes, no, {"download_txt", 33, "L"}, {"game_promo/promoTitle", 41, "F"}};
    if (label == "coins") {
        std::vector<TextRef> t = {{"txt", 9, "E"}, {"btnVote/txt", 35, "C"}, {"btnPlay/txt", 35, "D"}, later};
        if (contestMode) t.push_back({"dynamicText", 10, "E"});
        return t;
    }
    if (label == "gems") return {{"txt", 9, "F"}, later};
    if (label == "unlock2") return {{"txt", 9, "C"}, ok};
    if (label == "unlockPopup") return {{"txt", 39, "I"}, {"txt2", 39, "J"}, ok};
    if (label == "snap") return {{"txt", 9, "G"}, ok};
    if (label == "saveFailed") return {{"txt", 9, "N"}, ok};
    if (label == "dailyBonusRecieve")
        return {{"txt1", 9, "P"}, {"txt2", 10, "P"}, {"txt3", 11, "P"}, {"btnCool/txt", 33, "K"}};
    if (label == "feedback") return {{"txt1", 10, "H"}, {"txt2", 11, "H"}, {"btnSubmit/txt", 35, "E"}, later};
    if (label == "feedback2") return {{"txt", 9, "I"}, ok};
    if (label == "incentive")
        // Later has no caption of its own in this state; it takes the Later of the other forms.
        return {{"rateUs/txt", 36, "M"}, {"txt", 36, "N"}, {"txt1", 36, "O"}, {"txt2", 39, "H"}, later};
    return {};
}

std::vector<std::pair<std::string, bool>> coinsChildren(bool contestMode) {
    return {{"btnPlay", contestMode}, {"dynamicText", contestMode},
            {"pop2", contestMode},    {"pop1", !contestMode},
            {"btnVote", true},        {"btnLater", true}};
}

int heartIndexForCity(int city) {
    static const std::array<int, 11> index = {4, 9, 14, 19, 25, 31, 37, 43, 49, 55, 61};
    // The check must come before the cast: city 1 would give -1, which size_t turns into a huge
    // index. City 2 reads slot 0 and gets 4, city 6 slot 4 and 25, city 12 slot 10 and 61.
    if (city < 2 || city > 12) return -1;
    return index[size_t(city - 2)];
}

std::string outOfCoinsSource(const std::string& currentScreen, bool resubmitClick) {
    if (currentScreen == "ingameScreen") return "Gameplay Screen";
    if (currentScreen == "themeScreen") return resubmitClick ? "Another entry" : "Enter Challenge";
    return "";
}

const std::vector<std::string>& genderItems() {
    static const std::vector<std::string> items = {"Girl", "Boy"};
    return items;
}

const std::vector<std::string>& ageItems() {
    static const std::vector<std::string> items = {"Below 13", "13-16", "17-20", "Above 21"};
    return items;
}

std::string genderCode(int index) {
    // Keeps the order of genderItems, because index is a position in that list: 0 is Girl, sent as
    // F.
    static const std::array<const char*, 2> codes = {"F", "M"};
    return index >= 0 && index < int(codes.size()) ? codes[size_t(index)] : "X";
}

std::string ageCode(int index) {
    // Runs parallel to ageItems, so the two must change together; index 0 is shown as Below 13 but
    // sent as Below13.
    static const std::array<const char*, 4> codes = {"Below13", "13-16", "17-20", "Above21"};
    return index >= 0 && index < int(codes.size()) ? codes[size_t(index)] : "NONE";
}

std::string analyticsChoice(const std::vector<std::string>& items, int index) {
    return index >= 0 && index < int(items.size()) ? items[size_t(index)] : "Not Selected";
}

// An untouched form (no text, both indexes -1) sends feedback "-", age_group "NONE" and gender
// "X".
std::vector<std::pair<std::string, std::string>> feedbackForm(const FeedbackFields& f) {
    return {{"feedback", f.text.empty() ? "-" : f.text},
            {"game_id", f.gameId},
            {"age_group", ageCode(f.age)},
            {"gender", genderCode(f.gender)},
            {"email_id", "-"},
            {"device", f.model},
            {"osv", f.platform},
            {"v", f.versionLabel}};
}

}  // namespace popuprules
