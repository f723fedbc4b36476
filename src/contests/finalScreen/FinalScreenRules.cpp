/*
 * Turns an entry into upload text and the server's answer into changes of the game's state.
 * readUploadReply only classifies the reply and reads the prizes, dialogFor maps the outcome to a
 * popup state, and acceptEntry alone changes GameObj and saves, so it should run once for each
 * accepted reply.
 */
#include "contests/finalScreen/FinalScreenRules.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "contests/rules/ContestEntry.h"
#include "shell/contestWire/ContestWire.h"
#include "state/GameObj.h"
#include "state/SavedGame.h"

namespace finalscreen {

namespace {

using nlohmann::json;

// Reads one prize as a whole number, with 0 for anything missing or unusable. Fractions are cut,
// so 12.9 gives 12, and text is read up to its first non-numeric character, so "7 gems" gives 7.
int32_t prize(const json& pair, const char* key) {
    if (!pair.is_object()) return 0;
    auto it = pair.find(key);
    if (it == pair.end()) return 0;
    double v = 0;
    if (it->is_number())
        v = it->get<double>();
    else if (it->is_string())
        try {
            v = std::stod(it->get<std::string>());
        } catch (...) {
            return 0;
        }
    if (!(v > 0) || v != v) return 0;
    // The limit is tested before the cast because converting a double outside the int32_t range is
    // undefined.
    return v >= double(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                            : int32_t(v);
}

}  // namespace

std::string entryComposition(const ContestRecord& contest, const std::vector<std::string>& wornKinds) {
    std::map<std::string, std::string> labels;
    for (const std::string& kind : wornKinds) {
        // A worn kind with no outfit in the record is left out of the composition.
        auto it = contest.outfits.find(kind);
        if (it != contest.outfits.end()) labels[kind] = it->second.itemLabel;
    }
    return contestwire::composition(labels);
}

Answer readUploadReply(const platform::HttpReply& reply) {
    Answer a;
    if (!reply.ok()) return a;
    // From here the server has answered, so every early return means a reply that could not be
    // understood, not a failed request.
    a.outcome = Outcome::unreadable;
    // With exceptions off, malformed text gives a discarded value, which the object check below
    // rejects.
    const json doc = json::parse(reply.text(), nullptr, false);
    if (!doc.is_object()) return a;
    auto result = doc.find("result");
    if (result == doc.end() || !result->is_string()) return a;
    std::string word = result->get<std::string>();
    // Lower case makes "OK" and "ok" equal; the unsigned char parameter keeps tolower defined for
    // bytes above 127.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (word == "ok") {
        a.outcome = Outcome::accepted;
        auto p = doc.find("participation_prize");
        if (p != doc.end()) {
            a.gems = prize(*p, "participation_gems");
            a.coins = prize(*p, "participation_coins");
        }
    } else if (word == "error:expired") {
        a.outcome = Outcome::expired;
    } else if (word == "error") {
        // Any other word leaves the outcome unreadable.
        a.outcome = Outcome::refused;
    }
    return a;
}

std::string dialogFor(Outcome outcome) {
    switch (outcome) {
        case Outcome::accepted:
            return "qualify";
        case Outcome::expired:
            return "reject";
        case Outcome::refused:
            return "sizeZero";
        case Outcome::failed:
            return "failed";
        case Outcome::unreadable:
            break;
    }
    return "";
}

void acceptEntry(const Answer& answer) {
    GameObj::participationGems = answer.gems;
    GameObj::participationCoins = answer.coins;
    GameObj::totalGems = contests::addCapped(GameObj::totalGems, answer.gems);
    GameObj::totalCoins = contests::addCapped(GameObj::totalCoins, answer.coins);
    // The prize is credited even when the contest is no longer listed; only its submission count
    // is then skipped.
    auto it = GameObj::runningContest.find(GameObj::contestId);
    if (it != GameObj::runningContest.end())
        it->second.submission = contests::addCapped(it->second.submission, 1);
    GameObj::modifyOrderList();
    GameObj::votePopupLabel.clear();
    // Saving comes last so that the totals and the count changed above are already in place.
    SavedGame::flushSharedObjectData();
    SavedGame::flushCoinDB();
}

}  // namespace finalscreen
