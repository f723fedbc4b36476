/*
 * Runs the player's sign-in and the unlocking of achievements through one handler, which init
 * makes only when the platform is "android", the extension is there and both keys are set. Calls
 * go down to the handler; its events come back to onInitSuccess, onInitFail and onSignOut, which
 * switch _achInitSuccess, the flag that unlock and checkOffline_Send obey. The achievement table
 * is static and shared by all of these: it is built from the settings, takes over the flags of the
 * stored copy in init, and is stored again after each new unlock. init has to run first, since
 * without a handler the sign-in and unlock calls return at once.
 */
#include "services/achievement/AchievementManager.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/extensions/Extensions.h"
#include "platform/storage/Store.h"
#include "services/achievement/AchievementEvent.h"
#include "services/achievement/handlers/AndroidACH.h"
#include "services/eventTracker/EventTracker.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/settings/SettingScreen.h"
#include "state/GameObj.h"
#include "state/StateServices.h"

using namespace platform;

achievement::Table AchievementManager::_achievementArr;
bool AchievementManager::_achInitSuccess = false;

namespace {

constexpr const char* kStoreName = "achievements";
constexpr const char* kStoreKey = "_achievementArr";

achievement::Table tableFromSettings() {
    const Settings& settings = Settings::current();
    return achievement::buildTable([&](const std::string& name) { return settings.achievementId(name); });
}

}  // namespace

AchievementManager& AchievementManager::getInstance() {
    static AchievementManager manager;
    return manager;
}

achievement::Table& AchievementManager::achievementArr() {
    // Empty stands for "not built yet", so clearing the table in restoreDefaults is enough to have
    // it rebuilt here.
    if (_achievementArr.empty()) _achievementArr = tableFromSettings();
    return _achievementArr;
}

Store* AchievementManager::achievementSharedData() {
    // Without stores both database methods return early, and the table lives in memory only.
    Stores* stores = Stores::currentOrNull();
    return stores ? &stores->open(kStoreName) : nullptr;
}

void AchievementManager::initAchievementsDB() {
    Store* store = achievementSharedData();
    if (!store) return;
    const StoreValue* stored = store->get(kStoreKey);
    // achievementArr() supplies the ids of the current settings, while the stored list supplies
    // the flags. A missing value, or one that is not a list, is replaced by the current table.
    if (const auto* list = stored ? stored->getIf<StoreValue::List>() : nullptr)
        _achievementArr = achievement::fromStore(*list, achievementArr());
    else
        store->set(kStoreKey, achievementArr());
    (void)store->flush();  // a failed flush is logged by the store, which keeps the table for the next
}

void AchievementManager::updateAchievementsDB() {
    Store* store = achievementSharedData();
    if (!store) return;
    store->set(kStoreKey, achievementArr());
    (void)store->flush();
}

void AchievementManager::init(const std::string& platform) {
    _platform = platform;
    // Every flag is false after this; the earned ones come back from the store in
    // initAchievementsDB, which is reached only if none of the returns below is taken.
    if (DocumentClass::gamePlatform == "android") _achievementArr = tableFromSettings();
    if (platform != "android") return;
    Extensions* ext = Extensions::currentOrNull();
    if (!ext || !ext->gameServices) {
        logInfo("achievements: no game-services extension; sign-in and achievements are off");
        return;
    }
    if (GameObj::APPKEY.empty() || GameObj::googlePlayClientID.empty()) {
        logInfo(
            "achievements: no game-service client id or developer key set (gameServices.clientId, "
            "extensions.developerKey); sign-in and achievements are off");
        return;
    }
    int withoutId = 0;
    // An empty name marks a number without an achievement and is not counted; the bool adds 0 or
    // 1.
    for (const std::string& name : PlaceholderStateServices::achievementNames())
        withoutId += !name.empty() && Settings::current().achievementId(name).empty();
    if (withoutId > 0)
        logInfo("achievements: ", withoutId,
                " have no service id set (gameServices.achievements.*); they are kept on this device only");
    // The handler must exist before the listen calls, which do nothing without one.
    _achHandler =
        std::make_shared<AndroidACH>(*ext->gameServices, GameObj::APPKEY, GameObj::googlePlayClientID);
    // The stored flags must be in the table before the sign-in starts, because its success sends
    // the earned achievements again from that table.
    initAchievementsDB();
    listen(AchievementEvent::ACH_INIT_SUCCESS, initSuccessListener_, &AchievementManager::onInitSuccess);
    listen(AchievementEvent::ACH_INIT_FAIL, initFailListener_, &AchievementManager::onInitFail);
    listen(AchievementEvent::ACH_SIGNOUT_SUCCESS, signOutListener_, &AchievementManager::onSignOut);
    // Last, so that a result reported while the handler is still starting already finds its
    // listeners.
    _achHandler->init();
}

void AchievementManager::unlock(const std::string& id, int n) {
    if (!_achHandler) return;
    switch (achievement::unlockOutcome(achievementArr(), n, _achInitSuccess, _platform)) {
        // The flag stays false here, so the achievement is not lost: the same call after a sign-in
        // gives Earned.
        case achievement::Unlock::SignedOut:
            logDebug("achievement ", n, " (", id, ") not unlocked: not signed in");
            return;
        case achievement::Unlock::NoPlatform:
        case achievement::Unlock::AlreadyEarned:
        case achievement::Unlock::NoSuchAchievement:
            return;
        // Only a number in range whose entry is a list of at least three values gets here, which
        // is what lets the code below use the entry without a check.
        case achievement::Unlock::Earned:
            break;
    }
    // Flagged before the service is asked: an unlock the service did not take goes again with
    // the re-send after the next sign-in.
    auto& entry = *_achievementArr[std::size_t(n)].getIf<StoreValue::List>();
    entry[1] = StoreValue(true);
    // An achievement without a service id is still flagged and stored; only the sending is left
    // out.
    if (std::string serviceId = achievement::serviceId(_achievementArr, n); !serviceId.empty())
        _achHandler->unlock(serviceId);
    updateAchievementsDB();
}

bool AchievementManager::isSignIn() {
    return _achHandler && _achHandler->checkSignedIn();
}

std::string AchievementManager::playerID() {
    return _achHandler ? _achHandler->playerId() : std::string();
}

void AchievementManager::signIn() {
    if (!_achHandler) return;
    // The last result took these two listeners off, so a new attempt has to put them back. While
    // an attempt is still open, their ids are not 0 and nothing is added twice.
    listen(AchievementEvent::ACH_INIT_SUCCESS, initSuccessListener_, &AchievementManager::onInitSuccess);
    listen(AchievementEvent::ACH_INIT_FAIL, initFailListener_, &AchievementManager::onInitFail);
    _achHandler->signIn();
}

void AchievementManager::signOut() {
    if (!_achHandler) return;
    _achHandler->signOut();
    listen(AchievementEvent::ACH_SIGNOUT_SUCCESS, signOutListener_, &AchievementManager::onSignOut);
}

void AchievementManager::showAchievement() {
    if (_achHandler) _achHandler->showAchievement();
}

void AchievementManager::checkOffline_Send() {
    if (!_achHandler || !_achInitSuccess) return;
    // Goes to the handler directly: unlock above would answer AlreadyEarned for every one of these
    // and send nothing.
    for (const std::string& id : achievement::earnedIds(achievementArr())) _achHandler->unlock(id);
}

// One result settles an attempt, so both result listeners go, and a further success is heard only
// after signIn has added them again. The flag must be true before checkOffline_Send, which
// otherwise returns at once, and the player fields are filled before they are flushed and the
// player is registered.
void AchievementManager::onInitSuccess() {
    stopListening(initSuccessListener_);
    stopListening(initFailListener_);
    _achInitSuccess = true;
    DocumentClass::googlePlayerId = _achHandler->playerId();
    DocumentClass::PlayerName = _achHandler->playerName();
    DocumentClass::PlayerImage = _achHandler->playerImage();
    DocumentClass::GLoggedIn = true;
    DocumentClass::flushSharedObjectData();
    tellSettingsPopup();
    EventTracker::triggerEvent("Google Sign In", "Tap");
    DocumentClass::registerUser();
    checkOffline_Send();
}

void AchievementManager::onInitFail() {
    stopListening(initSuccessListener_);
    stopListening(initFailListener_);
    _achInitSuccess = false;
}

void AchievementManager::onSignOut() {
    stopListening(signOutListener_);
    stopListening(initFailListener_);
    _achInitSuccess = false;
    DocumentClass::GLoggedIn = false;
    DocumentClass::flushSharedObjectData();
    tellSettingsPopup();
}

void AchievementManager::tellSettingsPopup() {
    Game* game = Game::getInstance();
    // The popup is told only while it exists; on its absence there is nothing to refresh.
    if (!game || !game->settingScreen) return;
    if (auto* settings = dynamic_cast<SettingScreen*>(game->settingScreen.get()))
        settings->settingStateChange();
}

// An id of 0 means "not listening", and any other value blocks a second registration. The callback
// keeps a bare this, which holds because the only instance is a function static that lives until
// the process ends.
void AchievementManager::listen(const char* type, ListenerId& id, void (AchievementManager::*handler)()) {
    if (id != 0 || !_achHandler) return;
    id = _achHandler->addEventListener(type, [this, handler](Event&) { (this->*handler)(); });
}

void AchievementManager::stopListening(ListenerId& id) {
    if (id != 0 && _achHandler) _achHandler->removeEventListener(id);
    // Cleared even without a handler, so that a later listen is not blocked by an old id.
    id = 0;
}

void AchievementManager::restoreDefaults() {
    AchievementManager& m = getInstance();
    // Listeners go before the handler, since removing them needs it. The stored table is not
    // touched, so earned flags return with the next initAchievementsDB.
    m.stopListening(m.initSuccessListener_);
    m.stopListening(m.initFailListener_);
    m.stopListening(m.signOutListener_);
    m._achHandler.reset();
    m._platform = "dummyPlatform";
    _achInitSuccess = false;
    _achievementArr.clear();
}
