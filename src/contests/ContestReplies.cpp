// The voting-contest list, vote pages, past contests, leaderboards and wins: each reply replaces its
// list in GameObj and moves the interface on. A reply that is not JSON, or has no readable result,
// does nothing at all (a loading overlay stays for the player to cancel). A result that is a word is
// taken as no rows.
#include <memory>

#include "contests/ChallengeHelper.h"
#include "contests/ContestUi.h"
#include "contests/rewardPopup/ChallengeRewardRules.h"
#include "platform/core/Log.h"
#include "platform/net/JsonReply.h"
#include "state/GameObj.h"

using contests::Rows;
using nlohmann::json;

namespace {

// A parsed reply and its rows (which point into it).
struct Reply {
    std::unique_ptr<json> value;
    Rows rows;
};

// rows.kind is Unreadable for a reply that is not JSON or holds no readable result.
Reply readReply(const std::string& text, const char* what) {
    Reply r;
    platform::Result<json> parsed = platform::parseJson(text, what);
    if (!parsed) return r;
    r.value = std::make_unique<json>(std::move(*parsed));
    r.rows = contests::readRows(*r.value);
    if (r.rows.kind == Rows::Kind::Unreadable)
        platform::logInfo(what, ": the reply holds no result; ignored");
    return r;
}

template <class T, class Reader>
contests::ReadList<T> readEach(const Rows& rows, Reader read) {
    return contests::readList<T>(rows, [&](const json& row, size_t) { return read(row); });
}

void noImageAlert() {
    ShellServices& s = contests::shellServices();
    s.showNOImage();
    s.triggerEvent("No image available", "Tap");
}

}  // namespace

void ChallengeHelper::getThemeToVote(const std::string& reply) {
    const Reply r = readReply(reply, "voting-contest list");
    if (r.rows.kind == Rows::Kind::Unreadable) return;
    const Rows& rows = r.rows;
    GameObj::ImagesAvailableForVote = Int32(rows.count());
    auto read = readEach<VotingContest>(rows, contests::readVotingContest);
    GameObj::ContestArray = read.list;
    for (const VotingContest& c : read.list) {
        loadBackground(c.themeBG);
        if (!c.eventPromo.empty()) loadPromoImage(c.eventPromo);
    }
    ShellServices& s = contests::shellServices();
    if (!read.complete) {
        // On the contest list the overlay stays for the player to cancel.
        if (DocumentClass::CurrentScreen != "themeScreen") {
            s.noContestPopUp();
            contests::hideOverlay();
        }
        return;
    }
    if (rows.count() >= 1) {
        contests::hideOverlay();
        contests::withGame([](Game& g) { g.showVoteScreen(); });
    } else {
        s.triggerEvent("MP - No More Challenges", "Source", "Voting Mode");
        s.noContestPopUp();
        contests::hideOverlay();
    }
}

void ChallengeHelper::checkImagesToVote(const std::string& reply) {
    const Reply r = readReply(reply, "vote count");
    if (r.rows.kind == Rows::Kind::Unreadable) return;
    const Rows& rows = r.rows;
    GameObj::ImagesAvailableForVote = Int32(rows.count());
}

void ChallengeHelper::getImageForVote(const std::string& reply) {
    const Reply r = readReply(reply, "vote page");
    if (r.rows.kind == Rows::Kind::Unreadable) return;
    const Rows& rows = r.rows;
    auto read = contests::readList<VoteImageEntry>(rows, contests::readVoteImageEntry);
    GameObj::voteCustURL = read.list;
    if (!read.complete || rows.count() == 0) {
        contests::hideOverlay();
        contests::withGame([](Game& g) { g.removeScreen(); });
        noImageAlert();
        return;
    }
    GameObj::Barpercent = Int32(100 / int(rows.count()));
    contests::setOverlayProgress(GameObj::Barpercent);
    contests::withGame([](Game& g) { g.loadVoteImage(); });
}

void ChallengeHelper::getPastContest(const std::string& reply) {
    const Reply r = readReply(reply, "past-contest list");
    if (r.rows.kind == Rows::Kind::Unreadable) return;
    const Rows& rows = r.rows;
    auto read = readEach<PastContestEntry>(rows, contests::readPastContest);
    GameObj::pastContestArray = read.list;
    if (read.complete && rows.count() >= 1) {
        contests::hideOverlay();
        contests::withGame([](Game& g) { g.showPrevContestScreen(); });
    } else {
        contests::shellServices().noLeaderPopUp();
        contests::hideOverlay();
    }
}

void ChallengeHelper::getLeaderBoardDetail(const std::string& reply) {
    const Reply r = readReply(reply, "leaderboard");
    if (r.rows.kind == Rows::Kind::Unreadable) return;
    const Rows& rows = r.rows;
    auto read = readEach<LeaderboardEntry>(rows, contests::readLeaderboardEntry);
    if (!read.complete) {
        // Like a reply without a readable result: nothing changes, the overlay stays.
        platform::logInfo("leaderboard: row ", read.list.size() + 1, " cannot be read; ignored");
        return;
    }
    GameObj::voteCustURL = read.list;
    if (rows.count() >= 1) {
        GameObj::Barpercent = Int32(100 / int(rows.count()));
        contests::setOverlayProgress(GameObj::Barpercent);
        contests::withGame([](Game& g) { g.fetchLeaderboard(); });
    } else {
        contests::shellServices().showNOImageLB();
        contests::hideOverlay();
    }
}

void ChallengeHelper::getPrizes(const std::string& reply) {
    const Reply r = readReply(reply, "wins");
    if (r.rows.kind == Rows::Kind::Unreadable) return;
    const Rows& rows = r.rows;
    auto read = readEach<ContestWin>(rows, contests::readContestWin);
    // Wins already paid come back while their claim has not reached the server: they are neither
    // shown nor paid again, and the claim goes out once more.
    GameObj::prizeArray = challengereward::uncredited(read.list, GameObj::creditedWins);
    if (!read.complete) {
        contests::shellServices().noContestPopUp();
        contests::hideOverlay();
        return;
    }
    contests::hideOverlay();
    if (!GameObj::prizeArray.empty())
        contests::withGame([](Game& g) { g.showWinScreenPopUp(); });
    else if (!read.list.empty())
        ChallengeHelper::claimWins();
}
