#include "shell/home/HomeServices.h"

#include "platform/core/Log.h"

namespace {
HomeServices* gInstalled = nullptr;
}

HomeServices& HomeServices::current() {
    static PlaceholderHomeServices placeholder;
    return gInstalled ? *gInstalled : placeholder;
}

void HomeServices::setCurrent(HomeServices* services) {
    gInstalled = services;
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
