/*
 * Turns the game service's reports into AchievementEvents and passes the manager's requests on to
 * the service. init connects the listener and starts the service; the first Ready report begins
 * the sign-in, and later reports are dispatched to whoever listens on the handler.
 */
#include "services/achievement/handlers/AndroidACH.h"

#include "platform/core/Log.h"
#include "platform/extensions/GameServices.h"
#include "services/achievement/AchievementEvent.h"

using namespace platform;

AndroidACH::AndroidACH(GameServices& service, std::string developerKey, std::string clientId)
    : service_(service), developerKey_(std::move(developerKey)), clientId_(std::move(clientId)) {}

void AndroidACH::init() {
    // Nothing is connected on this path, so no sign-in result ever follows and the manager stays
    // signed out.
    if (!service_.isSupported()) {
        logInfo("game services: not offered on this device; sign-in and achievements are off");
        return;
    }
    // Connected before the service starts, so that a Ready sent during its init is not missed.
    if (!serviceListener_.connected())
        serviceListener_ = service_.listeners().connect([this](GameServiceEvent e) { onServiceEvent(e); });
    service_.init(developerKey_, clientId_);
    developerKey_.clear();
    clientId_.clear();
}

void AndroidACH::onServiceEvent(GameServiceEvent event) {
    switch (event) {
        case GameServiceEvent::Ready:
            // A repeated Ready must not start another sign-in.
            if (ready_) return;
            ready_ = true;
            signIn();
            return;
        case GameServiceEvent::SignInSucceeded:
            // The service's register operation belongs to the extension; this one has none.
            if (ready_) send(AchievementEvent::ACH_INIT_SUCCESS);
            return;
        case GameServiceEvent::SignInFailed:
            // Like the other results, a failure that arrives before Ready is dropped.
            if (ready_) send(AchievementEvent::ACH_INIT_FAIL);
            return;
        case GameServiceEvent::SignedOut:
            if (ready_) send(AchievementEvent::ACH_SIGNOUT_SUCCESS);
            return;
    }
}

void AndroidACH::send(const char* type, std::any data) {
    AchievementEvent e(type, std::move(data));
    dispatchEvent(e);
}

void AndroidACH::signIn() {
    if (!service_.isSignedIn()) service_.signIn();
}

void AndroidACH::unlock(const std::string& id) {
    // Signed out, the request is dropped without an event. The success event below says that the
    // request was handed over, not that the service has confirmed it.
    if (!service_.isSignedIn()) return;
    service_.unlock(id);
    send(AchievementEvent::ACH_UNLOCK_SUCCESS, id);
}

void AndroidACH::showAchievement() {
    if (service_.isSignedIn()) service_.showAchievements();
}

bool AndroidACH::checkSignedIn() {
    return service_.isSignedIn();
}

void AndroidACH::signOut() {
    service_.signOut();
}

std::string AndroidACH::playerId() {
    return service_.player().id;
}

std::string AndroidACH::playerName() {
    return service_.player().name;
}

std::string AndroidACH::playerImage() {
    return service_.player().pictureUrl;
}
