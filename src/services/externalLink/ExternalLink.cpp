/*
 * Turns a button press into a LinkPlan and carries that plan out step by step. The click methods
 * only name a Link; follow hands the network state, settings, platform and application id to the
 * rules and then performs the effects they chose. Alerts take a second path: alert asks the rules
 * for a frame and dispatches a popup event to the Game, and the two network alerts also ask the
 * root to probe again.
 */
#include "services/externalLink/ExternalLink.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "services/achievement/AchievementManager.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellServices.h"
#include "shell/home/HomeServices.h"
#include "state/GameObj.h"

using namespace platform;
using externallink::Alert;
using externallink::Link;

void ExternalLink::follow(Link link) {
    // The whole plan is worked out before the first effect runs, so nothing an effect changes can
    // alter the steps that follow.
    const externallink::LinkPlan p = externallink::plan(link, DocumentClass::netConnectionAvailable,
                                                        externallink::linkTable(Settings::current()),
                                                        DocumentClass::gamePlatform, Device::appId());
    ShellServices& services = ShellServices::current();
    // Reports go out ahead of the alert check, because a plan made offline still carries them.
    for (const auto& [category, action] : p.analytics) services.triggerEvent(category, action, "", 1);
    for (const auto& [name, params] : p.visits) services.visitEvent(name, params);
    if (p.alert) {
        showNetConnectionAlert1();
        return;
    }
    if (p.resetBadge) HomeServices::current().resetBadge();
    if (p.rateReward) updateDB();
    // The manager opens the view only while the player is signed in.
    if (p.achievements) AchievementManager::getInstance().showAchievement();
    if (p.signIn) AchievementManager::getInstance().signIn();
    if (p.signOut) AchievementManager::getInstance().signOut();
    // An empty address is normal for the achievements and sign-in links, which the manager
    // handles. For the other links it means that the settings gave none, and a log line replaces
    // the opening.
    if (!p.url.empty()) {
        if (Device* device = Device::currentOrNull()) {
            if (Status s = device->openUrl(p.url); !s) logWarn("link not opened: ", s.error());
        }
    } else if (!p.achievements && !p.signIn && !p.signOut) {
        logInfo("link not opened: its address is not set");
    }
    // Does not depend on the opening: a ShareFb plan with no address still shows the banner.
    if (p.banner) services.showBanner();
}

void ExternalLink::onMoreGamesClick() {
    follow(Link::MoreGames);
}
void ExternalLink::onAchivementClick() {
    follow(Link::Achievements);
}
void ExternalLink::onShareFbClick() {
    follow(Link::ShareFb);
}
void ExternalLink::onShareTweeterClick() {
    follow(Link::ShareTweet);
}
void ExternalLink::onRateUsClick() {
    follow(Link::RateUs);
}
void ExternalLink::onMailShareClick() {
    follow(Link::MailShare);
}
void ExternalLink::GsignIn() {
    follow(Link::SignIn);
}
void ExternalLink::GsignOut() {
    follow(Link::SignOut);
}

void ExternalLink::updateDB() {
    DocumentClass::recordRating();
    Game* game = Game::getInstance();
    // Only a levelSelect that is both current and live is told.
    if (game && DocumentClass::CurrentScreen == "levelSelect")
        if (ScreenPtr map = game->findLive("levelSelect")) map->ratingRecorded();
}

void ExternalLink::alert(Alert which) {
    if (externallink::alertReported(which))
        ShellServices::current().triggerEvent("No internet pop-up", "Tap", "", 1);
    // GameMode matters to NetConnection alone; the other alerts have one fixed frame.
    const std::string frame = externallink::alertFrame(which, GameObj::GameMode);
    Game* game = Game::getInstance();
    if (!game) {
        logInfo("alert ", frame, " not shown: no screen container");
        return;
    }
    NavigationEvent e(NavigationEvent::CHANGE_SCREEN, NavigationEvent::popup("addVotePopup", frame), true);
    game->dispatchEvent(e);
}

void ExternalLink::showNetConnectionAlert() {
    alert(Alert::NetConnection);
    recheckNetwork();
}
void ExternalLink::showNetConnectionAlert1() {
    alert(Alert::NetConnection1);
    recheckNetwork();
}

void ExternalLink::recheckNetwork() {
    // The action was refused for want of a network: the probe asks again, so that the next try
    // goes out once the network is back.
    if (DocumentClass* root = DocumentClass::getInstance()) root->recheckNetwork();
}
void ExternalLink::showNOImage() {
    alert(Alert::NoImage);
}
void ExternalLink::showNOImageLB() {
    alert(Alert::NoImageLB);
}
void ExternalLink::noContestPopUp() {
    alert(Alert::NoContest);
}
void ExternalLink::noLeaderPopUp() {
    alert(Alert::NoLeader);
}
