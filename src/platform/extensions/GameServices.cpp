#include "platform/extensions/GameServices.h"

#include "platform/core/Log.h"

namespace platform {

const char* gameServiceEventName(GameServiceEvent event) {
    switch (event) {
        case GameServiceEvent::Ready:
            return "ready";
        case GameServiceEvent::SignInSucceeded:
            return "signInSucceeded";
        case GameServiceEvent::SignInFailed:
            return "signInFailed";
        case GameServiceEvent::SignedOut:
            return "signedOut";
    }
    return "?";
}

void DesktopGameServices::init(const std::string&, const std::string&) {
    // The key and client id mean nothing to the stand-in; they are not kept or logged.
    ready_ = true;
    listeners_.emitAfter(kDelayMs, GameServiceEvent::Ready);
}

void DesktopGameServices::signIn() {
    if (!ready_ || signInFails_ || local_.id.empty()) {
        logInfo("game services: sign-in fails", ready_ ? "" : " (not started)");
        listeners_.emitAfter(kDelayMs, GameServiceEvent::SignInFailed);
        return;
    }
    // Signed in from the moment of the call; the notice follows as the service's would.
    signedIn_ = true;
    listeners_.emitAfter(kDelayMs, GameServiceEvent::SignInSucceeded);
}

void DesktopGameServices::signOut() {
    signedIn_ = false;
    listeners_.emitAfter(kDelayMs, GameServiceEvent::SignedOut);
}

void DesktopGameServices::unlock(const std::string& achievementId) {
    if (!signedIn_) return;
    if (unlocked_.insert(achievementId).second) {
        logDebug("game services: achievement unlocked (", unlocked_.size(), " in all)");
    }
}

void DesktopGameServices::showAchievements() {
    if (!signedIn_) return;
    logInfo("game services: achievements view (", unlocked_.size(), " unlocked)");
}

}  // namespace platform
