/*
 * Sends the contest requests and routes each good reply to the parser named by the calling method.
 * The list requests go through send, which records the latest one in a single shared slot;
 * cancelLoading aborts what that slot holds. claimWins bypasses the slot, so it neither replaces
 * the current request nor can be cancelled with it.
 */
#include "contests/ChallengeHelper.h"

#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "shell/contestWire/ContestWire.h"
#include "state/GameObj.h"

using namespace platform;

namespace {

// The one piece of request state: the latest request sent, until cancelLoading.
struct CurrentRequest {
    // A bare pointer, to be used only while clientLife has not expired.
    HttpClient* client = nullptr;
    LifeToken::Watch clientLife;
    HttpClient::RequestId id = 0;
};

CurrentRequest& current() {
    static CurrentRequest request;
    return request;
}

using Parser = void (*)(const std::string& reply);

// The reply handler keeps the pointer what, not a copy of its text, so pass a string literal or
// something that lives as long. An early return leaves the previous request current.
void send(const std::string& url, bool useCache, const char* what, Parser parser) {
    // An empty server address leaves a path without a scheme: the server is off.
    if (url.find("://") == std::string::npos) {
        logDebug(what, " not sent: no contest server set");
        return;
    }
    HttpClient* http = HttpClient::currentOrNull();
    if (!http) {
        logDebug(what, " not sent: no network client");
        return;
    }
    HttpRequest request = HttpRequest::get(url);
    request.useCache = useCache;
    const HttpClient::RequestId id = http->send(std::move(request), [what, parser](const HttpReply& reply) {
        if (!reply.ok()) {
            logDebug(what, " failed: ",
                     reply.answered() ? "status " + std::to_string(reply.status)
                                      : std::string(httpFailureName(reply.failure)));
            return;
        }
        parser(reply.text());
    });
    // Overwrites the slot without aborting the request it held, which still reaches its parser.
    CurrentRequest& c = current();
    c.client = http;
    c.clientLife = http->lifeToken();
    c.id = id;
}

}  // namespace

std::string ChallengeHelper::lastPromoUrl_;

void ChallengeHelper::claimWins() {
    const contestwire::Keys keys = contestwire::Keys::current();
    if (keys.base.find("://") == std::string::npos) return;
    HttpClient* http = HttpClient::currentOrNull();
    if (!http) return;
    http->send(contestwire::claim(keys), [](const HttpReply& reply) {
        if (!reply.ok()) logDebug("wins claim failed");
    });
}

// The cache is off here, as it is for getWins; the other list requests allow it.
void ChallengeHelper::getChallengeStuff(const std::string& url) {
    send(contestwire::withCoinBalance(url, GameObj::totalCoins), false, "running-contest list",
         &ChallengeHelper::getContestValue);
}

void ChallengeHelper::getVotingChallenges(const std::string& url) {
    send(url, true, "voting-contest list", &ChallengeHelper::getThemeToVote);
}

void ChallengeHelper::checkVotingImages(const std::string& url) {
    send(url, true, "vote count", &ChallengeHelper::checkImagesToVote);
}

void ChallengeHelper::getVoteImage(const std::string& url) {
    send(url, true, "vote page", &ChallengeHelper::getImageForVote);
}

void ChallengeHelper::getPastChallenges(const std::string& url) {
    send(url, true, "past-contest list", &ChallengeHelper::getPastContest);
}

void ChallengeHelper::getLeaderBoardImage(const std::string& url) {
    send(url, true, "leaderboard", &ChallengeHelper::getLeaderBoardDetail);
}

void ChallengeHelper::getWins(const std::string& url) {
    send(url, false, "wins", &ChallengeHelper::getPrizes);
}

void ChallengeHelper::cancelLoading() {
    CurrentRequest& c = current();
    // An id of 0 means no request. The life check comes first because the client may be gone, and
    // clearing the slot afterwards makes a second cancel harmless.
    if (c.id != 0 && !c.clientLife.expired()) c.client->abort(c.id);
    c = CurrentRequest{};
}

bool ChallengeHelper::hasCurrentRequest() {
    return current().id != 0;
}

// Only the latest request is aborted here; earlier ones are out of the slot's reach.
void ChallengeHelper::restoreDefaults() {
    cancelLoading();
    lastPromoUrl_.clear();
    restorePictures();
}
