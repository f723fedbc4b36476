#include "shell/home/HomeServices.h"

#include "platform/core/Log.h"

HomeServices& HomeServices::installedFallback() {
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static PlaceholderHomeServices placeholder;
    return placeholder;
}

// The addresses carry the player id, so they stay at debug level.
void PlaceholderHomeServices::getChallengeStuff(const std::string& url) {
    platform::logDebug("contest list request not sent (no contest client): ", url);
}

void PlaceholderHomeServices::checkVotingImages(const std::string& url) {
    platform::logDebug("vote list request not sent (no contest client): ", url);
}

void PlaceholderHomeServices::onMoreGamesClick() {
    platform::logDebug("more games: no link service installed");
}
