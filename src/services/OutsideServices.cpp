/*
 * Passes calls on the game's service interfaces to the modules that carry them out. The service
 * classes hold no data of their own, so the shell, state, career and reward sides meet in the same
 * module state: an unlock from the shell and one from the career reach the same manager. Most
 * methods hand their arguments on unchanged, while the cross-promotion lookups also turn the
 * helper's entries into the career's own types. OutsideServices ties the classes to a run and
 * resets several modules at its end.
 */
#include "services/OutsideServices.h"

#include "contests/ChallengeHelper.h"
#include "services/achievement/AchievementManager.h"
#include "services/adHelper/PLMAdHelper.h"
#include "services/eventTracker/EventTracker.h"
#include "services/externalLink/ExternalLink.h"
#include "services/push/AndroidPNSHelper.h"
#include "services/push/ApplePNSHelper.h"

// ---- Adverts
void OutsideShellServices::initAdHelper(bool netAvailable, const std::string& initUrl, int widthPx,
                                        int heightPx, bool isPhone) {
    // The helper is looked up at each call instead of being kept, so no reference here can go
    // stale when restoreDefaults runs.
    PLMAdHelper::getInstance().initAdHelper(netAvailable, initUrl, widthPx, heightPx, isPhone);
}
void OutsideShellServices::showBanner() {
    PLMAdHelper::getInstance().showBanner();
}
void OutsideShellServices::hideBanner() {
    PLMAdHelper::getInstance().hideBanner();
}
void OutsideShellServices::showExitBanner() {
    PLMAdHelper::getInstance().showExitBanner();
}
void OutsideShellServices::hideExitBanner() {
    PLMAdHelper::getInstance().hideExitBanner();
}
void OutsideShellServices::onConnectionChange(bool available) {
    PLMAdHelper::getInstance().onConnectionChange(available);
}
void OutsideShellServices::updateAdFrequency() {
    // The reward screen's method of the same name ends in this same call, so a change to the
    // helper's behaviour affects both callers.
    PLMAdHelper::getInstance().updateAdFrequency();
}
void OutsideShellServices::showInterStitial() {
    PLMAdHelper::getInstance().showInterStitial();
}

// ---- Outside links and shared alerts
void OutsideShellServices::onRateUsClick() {
    ExternalLink::onRateUsClick();
}
void OutsideShellServices::onShareFbClick() {
    ExternalLink::onShareFbClick();
}
void OutsideShellServices::onShareTweeterClick() {
    ExternalLink::onShareTweeterClick();
}
void OutsideShellServices::onMailShareClick() {
    ExternalLink::onMailShareClick();
}
void OutsideShellServices::onAchivementClick() {
    ExternalLink::onAchivementClick();
}
void OutsideShellServices::GsignIn() {
    ExternalLink::GsignIn();
}
void OutsideShellServices::showNetConnectionAlert() {
    ExternalLink::showNetConnectionAlert();
}
void OutsideShellServices::showNetConnectionAlert1() {
    ExternalLink::showNetConnectionAlert1();
}
void OutsideShellServices::showNOImage() {
    ExternalLink::showNOImage();
}
void OutsideShellServices::showNOImageLB() {
    ExternalLink::showNOImageLB();
}
void OutsideShellServices::noContestPopUp() {
    ExternalLink::noContestPopUp();
}
void OutsideShellServices::noLeaderPopUp() {
    ExternalLink::noLeaderPopUp();
}

// ---- The contest client
void OutsideShellServices::getVotingChallenges(const std::string& url) {
    ChallengeHelper::getVotingChallenges(url);
}
void OutsideShellServices::cancelLoading() {
    ChallengeHelper::cancelLoading();
}
void OutsideShellServices::getWins(const std::string& url) {
    ChallengeHelper::getWins(url);
}
void OutsideShellServices::getPastChallenges(const std::string& url) {
    ChallengeHelper::getPastChallenges(url);
}
void OutsideShellServices::openPromoImage(const std::string& name) {
    ChallengeHelper::openPromoImage(name);
}
void OutsideShellServices::openSpecialImage(const std::string& name) {
    ChallengeHelper::openSpecialImage(name);
}
void OutsideShellServices::openImage(const std::string& url) {
    ChallengeHelper::openImage(url);
}
void OutsideShellServices::loadBackground(const std::string& url) {
    ChallengeHelper::loadBackground(url);
}

void OutsideHomeServices::getChallengeStuff(const std::string& url) {
    ChallengeHelper::getChallengeStuff(url);
}
void OutsideHomeServices::checkVotingImages(const std::string& url) {
    ChallengeHelper::checkVotingImages(url);
}
void OutsideStateServices::loadSpecialImage(const std::string& url) {
    // This one belongs to the state services, not the shell or home services around it; it sits
    // here with the other calls to the contest client.
    ChallengeHelper::loadSpecialImage(url);
}

// ---- Analytics
void OutsideShellServices::initTracker() {
    EventTracker::init();
}
void OutsideShellServices::triggerEvent(const std::string& category, const std::string& action,
                                        const std::string& label, int32_t value) {
    // Shell events and those of OutsideStateServices take this same path, so both arrive at one
    // tracker with the same four arguments.
    EventTracker::triggerEvent(category, action, label, value);
}
void OutsideShellServices::startSession() {
    EventTracker::startSession();
}
void OutsideShellServices::endSession() {
    EventTracker::endSession();
}
void OutsideShellServices::setVisitUserId(const std::string& userId) {
    EventTracker::setVisitUserId(userId);
}
void OutsideShellServices::visitEvent(const std::string& name,
                                      const std::vector<std::pair<std::string, std::string>>& params) {
    // The parameters travel as a list of pairs, so their order and any repeated name reach the
    // tracker as given.
    EventTracker::logVisitEvent(name, params);
}

// ---- Achievements and sign-in
void OutsideShellServices::initAchievements(const std::string& platform) {
    AchievementManager::getInstance().init(platform);
}
bool OutsideShellServices::isSignIn() {
    return AchievementManager::getInstance().isSignIn();
}
std::string OutsideShellServices::playerID() {
    return AchievementManager::getInstance().playerID();
}
void OutsideShellServices::unlockAchievement(const std::string& id, int entry) {
    // Nothing is filtered here: an id unlocked twice is passed on twice, and dealing with the
    // repeat is left to the manager.
    AchievementManager::getInstance().unlock(id, entry);
}

// ---- Push registration
void OutsideShellServices::initPNS(const std::string& appId, const std::string& version,
                                   const std::string& environment) {
    // Registration and both id getters use the Android helper with no platform check, while the
    // badge calls of the home services use the Apple one.
    AndroidPNSHelper::getInstance().initPNS(appId, version, environment);
}
std::string OutsideShellServices::regId() {
    // Reads the helper's field at the moment of the call and returns a copy, so a caller that
    // needs a later id has to ask again.
    return AndroidPNSHelper::getInstance().regId;
}
std::string OutsideShellServices::lastregId() {
    return AndroidPNSHelper::getInstance().lastregId;
}

void OutsideHomeServices::onMoreGamesClick() {
    ExternalLink::onMoreGamesClick();
}
std::optional<std::string> OutsideHomeServices::getBadge() {
    return ApplePNSHelper::getInstance().getBadge();
}
void OutsideHomeServices::resetBadge() {
    ApplePNSHelper::getInstance().resetBadge();
}

void OutsideStateServices::triggerEvent(const std::string& category, const std::string& action,
                                        const std::string& label, int32_t value) {
    EventTracker::triggerEvent(category, action, label, value);
}
platform::StoreValue::List OutsideStateServices::achievementArr() const {
    // Returned by value: changing the result does not change the manager's table until the list is
    // given back through setAchievementArr.
    return AchievementManager::achievementArr();
}
void OutsideStateServices::setAchievementArr(platform::StoreValue::List list) {
    // Replaces the whole table and merges nothing, so a caller that changes one entry must pass
    // back all the others too. With three entries in the table, setting a list of one leaves one.
    AchievementManager::achievementArr() = std::move(list);
}
platform::Store* OutsideStateServices::achievementStore() {
    // A borrowed pointer: the store stays the manager's, and callers must not delete it.
    return AchievementManager::achievementSharedData();
}
void OutsideStateServices::updateAchievementsDB() {
    AchievementManager::updateAchievementsDB();
}

void OutsideCareerServices::unlock(const std::string& name, int entry) {
    // The same unlock the shell calls, with the name in the place of the id, so both sides must
    // use the same names for an achievement.
    AchievementManager::getInstance().unlock(name, entry);
}

std::optional<career::AlsoPlayEntry> OutsideCrossPromoSource::getAlsoPlay(int index) {
    const PromoEntry* e = PLMAdHelper::getInstance().getAlsoPlay(index);
    // No entry for this index becomes an empty optional, so the career code never handles the
    // helper's pointer.
    if (!e) return std::nullopt;
    // Filled by position, so the order here must follow the fields of career::AlsoPlayEntry. An
    // entry needs a loader, because its pixels are read straight away; they are whatever the
    // loader has at this moment.
    return career::AlsoPlayEntry{e->index, e->campaign, e->image_url, e->click_url, e->loader->pixels()};
}

void OutsideRewardServices::updateAdFrequency() {
    PLMAdHelper::getInstance().updateAdFrequency();
}
std::optional<career::PromoEntry> OutsideRewardServices::getNextYoyo() {
    const PromoEntry* e = PLMAdHelper::getInstance().getNextYoyo();
    if (!e) return std::nullopt;
    // Two types share the name PromoEntry: the helper's, read through e, and the career's smaller
    // one, which takes just the campaign, the click address and the pixels.
    return career::PromoEntry{e->campaign, e->click_url, e->loader->pixels()};
}
void OutsideRewardServices::noContestPopUp() {
    ExternalLink::noContestPopUp();
}

OutsideServices::~OutsideServices() {
    // This body runs before any member is destroyed, so the service classes are still installed
    // while the modules reset. The tracker goes last, so an event sent during the earlier resets
    // would still find it. Afterwards the members go in reverse order of declaration: the scopes
    // first, from rewardScope_ back to shellScope_, then the service objects they refer to.
    // Declaring a scope before its service would break that order.
    PLMAdHelper::restoreDefaults();
    AchievementManager::restoreDefaults();
    AndroidPNSHelper::restoreDefaults();
    EventTracker::restoreDefaults();
}
