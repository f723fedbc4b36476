// The running-contest list into the contest records.
//
// Two rules keep the player's entries safe from what a reply may hold:
// - A reply that cannot be read as rows (not JSON, no result, a status word) changes nothing. Only
//   a readable empty list (the empty text or []) says that no contest runs and deletes the listed
//   records; taking a word for "no rows" would delete every paid entry.
// - An entered contest (its fee paid, challengeStarted) keeps its record while a reply lists it:
//   the expiry passes over it when its countdown ran out on the device but the server still lists
//   it, and a record left under an id that comes back is kept rather than replaced, so the fee and
//   the garments are never lost to a new record. The reply's times are taken in the refresh.
//
// Rows are read in order; at the first row that cannot be read the rest of the reply is dropped and
// the rows before it are merged as the reply (totalNoTheme counts them), so a contest after a bad
// row is neither created nor listed. A reply whose first row cannot be read changes nothing.
#include <algorithm>
#include <set>

#include "contests/ChallengeHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/net/JsonReply.h"
#include "state/GameObj.h"
#include "state/SavedGame.h"

using contests::ContestRow;
using contests::Rows;

namespace {

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void deleteListed() {
    for (const std::string& id : GameObj::runningContestIDs) GameObj::runningContest.erase(id);
    GameObj::runningContestIDs.clear();
    GameObj::SpclRunningContestIDs.clear();
}

}  // namespace

void ChallengeHelper::getContestValue(const std::string& reply) {
    platform::Result<nlohmann::json> parsed = platform::parseJson(reply, "running-contest list");
    if (parsed) {
        const Rows rows = contests::readRows(*parsed);
        switch (rows.kind) {
            case Rows::Kind::Rows: {
                auto read = contests::readList<ContestRow>(
                    rows, [](const nlohmann::json& row, size_t) { return contests::readContestRow(row); });
                if (!read.complete)
                    platform::logInfo("running-contest list: row ", read.list.size() + 1, " of ",
                                      rows.count(), " cannot be read; ", read.list.size(), " merged");
                if (!read.list.empty()) {
                    GameObj::totalNoTheme = Int32(read.list.size());
                    addThemes(read.list);  // saves
                    return;
                }
                break;
            }
            case Rows::Kind::None:
                GameObj::totalNoTheme = 0;
                deleteListed();
                break;
            case Rows::Kind::Word:
            case Rows::Kind::Unreadable:
                platform::logInfo("running-contest list: no rows in the reply; the records stay");
                break;
        }
    }
    SavedGame::flushSharedObjectData();
}

void ChallengeHelper::addThemes(const std::vector<ContestRow>& rows) {
    std::set<std::string> listed;
    for (const ContestRow& row : rows) listed.insert(row.contest_id);

    // Expiry, only when the stored list is at least as long as the reply.
    if (GameObj::runningContestIDs.size() >= rows.size()) {
        std::vector<std::string> kept;
        for (const std::string& id : GameObj::runningContestIDs) {
            auto it = GameObj::runningContest.find(id);
            const bool expired = it != GameObj::runningContest.end() &&
                                 (it->second.contestEnd <= 0 || it->second.votingEnd <= 0);
            if (expired && !(it->second.challengeStarted && listed.count(id))) {
                GameObj::runningContest.erase(it);
                continue;
            }
            kept.push_back(id);
        }
        GameObj::runningContestIDs = std::move(kept);
    }

    addNewTheme(rows);

    GameObj::runningContestIDs.clear();
    GameObj::SpclRunningContestIDs.clear();
    for (const ContestRow& row : rows) {
        GameObj::runningContestIDs.push_back(row.contest_id);
        if (row.special_event == "yes") GameObj::SpclRunningContestIDs.push_back(row.contest_id);
    }

    for (const ContestRow& row : rows) {
        contests::refreshRecord(GameObj::runningContest[row.contest_id], row);
        loadBackground(row.themebackground);
        if (!row.event_promo.empty()) {
            lastPromoUrl_ = row.event_promo;
            loadPromoImage(row.event_promo);
        }
    }
    SavedGame::flushSharedObjectData();
}

void ChallengeHelper::addNewTheme(const std::vector<ContestRow>& rows) {
    for (const ContestRow& row : rows) {
        if (!contains(GameObj::runningContestIDs, row.contest_id)) {
            auto left = GameObj::runningContest.find(row.contest_id);
            if (left == GameObj::runningContest.end() || !left->second.challengeStarted)
                GameObj::runningContest[row.contest_id] =
                    contests::newRecord(row, platform::Random::current());
            GameObj::runningContestIDs.push_back(row.contest_id);
            loadBackground(row.themebackground);
        }
        if (!row.event_promo.empty()) {
            lastPromoUrl_ = row.event_promo;
            loadPromoImage(row.event_promo);
        }
    }
}
