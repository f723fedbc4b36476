/*
 * Starts the game and links it to the platform. launch puts the root on the stage, which opens the
 * teaser through Game, and then startUp brings up services, geometry, database, saved game and
 * notifications in a fixed order. After that the code reacts to events: the back key becomes a
 * navigation request to Game, activation and deactivation drive sessions, music and the network
 * probe, and server replies reach the current screen. CurrentScreen, PreviousScreen, CurrentPopup
 * and ScreenType are shared with Game, which writes them as it handles requests, while the back
 * key reads them to decide where to go.
 */
#include "shell/DocumentClass.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/assets/Bind.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/extensions/Extensions.h"
#include "platform/net/Http.h"
#include "platform/net/Query.h"
#include "platform/storage/Files.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/adverts/AdvertCalls.h"
#include "shell/overlay/LoadingOverlay.h"
#include "shell/util.h"
#include "state/GameObj.h"

using namespace platform;

// =====================================================================================
// Statics
// =====================================================================================

Game* DocumentClass::instance = nullptr;
bool DocumentClass::isPhone = false;
int32_t DocumentClass::screenWidth = 768;
int32_t DocumentClass::screenHeight = 1024;
double DocumentClass::localHeight = 1024;
double DocumentClass::topY = 0;
// Zero also means that the geometry has not been computed yet: shownBottomY then answers 1024.
double DocumentClass::bottomY = 0;
// Empty until calculateAppEdges has run; that method tests appRect to see whether its work is
// done.
std::optional<Rect> DocumentClass::appRect;
std::optional<double> DocumentClass::appScale;
std::string DocumentClass::PreviousScreen;
std::string DocumentClass::CurrentPopup;
std::string DocumentClass::ScreenType;
// The game counts as off line until a probe has answered, so code that runs during start-up sees
// false here.
bool DocumentClass::netConnectionAvailable = false;
bool DocumentClass::soundState = true;
std::string DocumentClass::currentScreenforSoundBtn;
std::string DocumentClass::googlePlayerId;
std::string DocumentClass::PlayerName;
std::string DocumentClass::PlayerImage;
bool DocumentClass::achiveClick = false;
std::string DocumentClass::email;
std::string DocumentClass::MODEL;
std::string DocumentClass::pushNotificationNum;
TextTable DocumentClass::TipText;
bool DocumentClass::showReward = false;
DocumentClass* DocumentClass::root_ = nullptr;

// Repeats the initial values of the definitions above, so a static added there needs its line here
// too. root_ is not among them: it follows the root object, set in startUp and cleared by the
// destructor.
void DocumentClass::restoreDefaults() {
    DocumentGlobals::restoreDefaults();
    instance = nullptr;
    isPhone = false;
    screenWidth = 768;
    screenHeight = 1024;
    localHeight = 1024;
    topY = 0;
    bottomY = 0;
    appRect.reset();
    appScale.reset();
    PreviousScreen.clear();
    CurrentPopup.clear();
    ScreenType.clear();
    netConnectionAvailable = false;
    soundState = true;
    currentScreenforSoundBtn.clear();
    googlePlayerId.clear();
    PlayerName.clear();
    PlayerImage.clear();
    achiveClick = false;
    email.clear();
    MODEL.clear();
    pushNotificationNum.clear();
    TipText = TextTable();
    showReward = false;
}

// =====================================================================================
// Launch and start-up
// =====================================================================================

DocumentClass::DocumentClass(ScreenContext& context) : context_(context) {
    setName("root");
    bindSymbol(*this, "DocumentClass");
}

// A newer root may already have taken root_ over; the comparison keeps the end of an older root
// from clearing the newer one's pointer.
DocumentClass::~DocumentClass() {
    if (root_ == this) root_ = nullptr;
}

// Null until step 4 of startUp. While launch is still adding the root to the stage the teaser is
// already opening, so code reached from there must find the root through its parents, as
// Game::context does.
DocumentClass* DocumentClass::getInstance() {
    return root_;
}

// The name of the refused action is not used: any refusal shows the same popup. Before a Game has
// started there is nothing to show it on, and the notice is dropped.
void DocumentClass::SaveFailedNotice::actionRefused(const std::string&) {
    Game* game = Game::getInstance();
    if (!game) return;
    NavigationEvent e(NavigationEvent::CHANGE_SCREEN, NavigationEvent::popup("addPopUp", "saveFailed"), true);
    game->dispatchEvent(e);
}

// The pointer is borrowed from the child list and must not be kept beyond the child's life. It is
// null when there is no such child or the child is not a Game.
Game* DocumentClass::GameMc() const {
    return dynamic_cast<Game*>(getChildByName("GameMc").get());
}

std::shared_ptr<DocumentClass> DocumentClass::launch(ScreenContext& context) {
    auto root = std::make_shared<DocumentClass>(context);
    // On the stage first: the placed container starts itself and opens the teaser.
    if (context.stage) context.stage->addChild(root);
    root->startUp();
    return root;
}

// The context must supply services, device and extensions, which are used here without a test.
// Stage, files, stores and HTTP client may be null; the steps that need them are then skipped, or
// the network is reported as unavailable.
void DocumentClass::startUp() {
    ShellServices& svc = *context_.services;
    Device* device = context_.device;
    const int widthPx = device->screenWidthPx();
    const int heightPx = device->screenHeightPx();

    // 1. Phone test and push start.
    isPhone = util::isPhone();
    svc.initPNS("54", Device::versionLabel(), "production");
    // 2. Adverts, with the network flag as it stands (false: the probe starts in step 6).
    svc.initAdHelper(netConnectionAvailable, GameObj::_AndroidfreqURL, widthPx, heightPx, isPhone);
    svc.hideBanner();
    // 3. Version: the build's number and label (the saved game may replace them in step 11).
    _gameVersion = Device::versionNumber();
    _versionLabel = Device::versionLabel();
    // 4. Root and container.
    instance = Game::getInstance();
    root_ = this;
    // 5. Stores: the saved game's two live in the working database, so they open with it (step 9).
    // 6. Network.
    checkNetConnection();
    // 7. Listeners on the application. The platform has no network-change notice of its own; the
    // probe is asked again on activation and after a refusal for want of a network (recheckNetwork).
    auto activate = device->activateListeners().add([this] { handleActivate(); });
    auto deactivate = device->deactivateListeners().add([this] { handleDeactivate(); });
    // The two lists belong to the device and their entries capture this root. Clearing the scope
    // takes them out again, so that the device does not call into a root that is gone.
    scope_.onClear([device, activate, deactivate] {
        device->activateListeners().remove(activate);
        device->deactivateListeners().remove(deactivate);
    });
    // A launch from a notification is the push registration's (initPNS listens for it).
    if (Stage* st = context_.stage)
        scope_.listen(*st, KeyboardEvent::KEY_DOWN, [this](Event& e) {
            if (auto* key = dynamic_cast<KeyboardEvent*>(&e)) handleKeys(*key);
        });
    // 8. Geometry; the application edges once the root is on the stage.
    util::VisibleEdges edges = util::visibleEdges(widthPx, heightPx);
    localHeight = edges.localHeight;
    topY = edges.topY;
    bottomY = edges.bottomY;
    if (stage())
        calculateAppEdges();
    else
        scope_.listen(*this, Event::ADDED_TO_STAGE, [this](Event&) { calculateAppEdges(); });
    // 9. Database: copied from the application folder on first run, then opened; the saved game's
    // stores in it (moved in from their files at the first start of this version).
    // A connection left by an earlier root of this process goes first: it holds the file's lock.
    sqlConn.reset();
    // Both pointers are emptied along with the connection. If the database cannot be opened they
    // stay null, and step 11 then leaves out the saved game instead of reading stores of a closed
    // connection.
    sharedObjectData = sharedObjectDataStartUp = nullptr;
    if (context_.files)
        sqlConn = std::make_unique<sqlconnect>("modivane.db", context_.files->rootPath(Root::App),
                                               context_.files->rootPath(Root::Storage));
    if (context_.stores && sqlConn && sqlConn->usable()) openStores(*context_.stores);
    // 10. Analytics.
    svc.initTracker();
    // 11. Saved game with its ladder and order reset, then the language table and city tables.
    if (sharedObjectData && sharedObjectDataStartUp) initSharedObjectData();
    shellseams::loadLanguageTable(context_);
    shellseams::buildCityTables();
    // 12. Local notifications: every pending one cancelled, the two return visits scheduled.
    Extensions* ext = context_.extensions;
    if (ext->notifications && ext->notifications->isSupported()) {
        ext->notifications->cancelAll();
        // 2 times 86400 seconds gives a delay of 172800 seconds, which is 48 hours from this
        // start. Since pending notifications were cancelled just before, each start moves the
        // reminder forward.
        setLocalPns(100, 2, 86400, "You're in demand! Come quickly!", "48_HOURS");
        setLocalPns(200, 3, 86400, "Clients are asking for you! Come soon!", "96_HOURS");
    } else {
        logDebug("no local notifications on this platform");
    }
    // 13. Progress.
    GameObj::calculateItem();
    // 14. The visit service's user id; the push-status update.
    {
        char text[32];
        // USERID is a floating-point number; the format prints it without a fraction, so 1234567
        // becomes "1234567" and not "1234567.000000".
        std::snprintf(text, sizeof text, "%.0f", USERID);
        svc.setVisitUserId(text);
    }
    checkPNSStatus();
    // 15. Device model, reported later.
    if (ext->deviceInformation) {
        // The model may arrive after the root has gone. The weak pointer is tested first, and this
        // is touched only while the root still lives.
        std::weak_ptr<DisplayObject> weak = self();
        ext->deviceInformation->requestModel([this, weak](const std::string& model) {
            if (!weak.expired()) handleDevicePropertiesParsed(model);
        });
    }
    // 16. Achievements and sign-in.
    svc.initAchievements(gamePlatform);
}

// Works once per run: the first result stays until restoreDefaults empties appRect. startUp calls
// it at once if the root is on the stage, else when the root is added.
void DocumentClass::calculateAppEdges() {
    if (appRect) return;
    util::AppEdges e = util::appEdges(context_.device->screenWidthPx(), context_.device->screenHeightPx());
    appScale = e.appScale;
    appRect = e.appRect;
}

// The request goes to the instance on display, not to a field of Game, and does nothing when the
// current screen is not open.
void DocumentClass::handleRewardVisibility() {
    if (Game* game = Game::getInstance())
        if (ScreenPtr screen = game->findLive(CurrentScreen)) screen->handleRewardVisibility();
}

// =====================================================================================
// Loading overlay
// =====================================================================================

void DocumentClass::showAnimation() {
    // loadingAnimation is the sign that the overlay is up. A second call returns here, so there is
    // one patch and one set of listeners, and a single hideAnimation removes them.
    if (loadingAnimation) return;
    whitePatch = std::make_shared<WhitePatch>();
    whitePatch->setName("whitePatch");
    addChild(whitePatch);
    whitePatch->setPosition(0, 0);
    // Nearly transparent, so the screen beneath stays visible while the patch already stops
    // clicks. makeOverlayOpaque raises it to 1 for waits that can be cancelled.
    whitePatch->setAlpha(0.01);
    if (auto cancel = whitePatch->getDescendant("btnCancel")) {
        cancel->setMouseEnabled(false);
        if (auto* c = cancel->asContainer()) c->setMouseChildren(false);
        // Keeps the button 30 units above the visible bottom edge: with an edge of 1024 and a
        // button 70 high, y is 1024 - (70 + 30) = 924.
        cancel->setY(shownBottomY() - (cancel->height() + 30));
        overlayScope_.listen(*cancel, MouseEvent::CLICK, [](Event& e) {
            e.stopPropagation();
            if (Game* g = Game::getInstance()) g->cancelLoading();
        });
    }
    // handleWhitePatch: the touch goes no further.
    overlayScope_.listen(*whitePatch, MouseEvent::CLICK, [](Event& e) { e.stopPropagation(); });
    loadingAnimation = std::make_shared<LoadAnim>();
    // The middle of the 768 by 1024 stage.
    loadingAnimation->setPosition(384, 512);
    addChild(loadingAnimation);
    GameObj::loadingVisible = true;
}

void DocumentClass::showCancellableWait(const std::string& countText) {
    if (!root_) return;
    root_->showAnimation();
    root_->makeOverlayOpaque(shellseams::otherText(38, "L"), countText);
}

// Must follow showAnimation: without a patch it does nothing. It also undoes the disabling of the
// cancel button done there, which is what makes the wait one that the player can abandon. Texts
// that the patch does not contain are skipped.
void DocumentClass::makeOverlayOpaque(const std::string& cancelCaption, const std::string& countText) {
    if (!whitePatch) return;
    whitePatch->setAlpha(1);
    if (auto cancel = whitePatch->getDescendant("btnCancel")) {
        cancel->setMouseEnabled(true);
        if (auto caption = std::dynamic_pointer_cast<TextField>(
                cancel->asContainer() ? cancel->asContainer()->getChildByName("txt") : nullptr))
            caption->setText(cancelCaption);
    }
    if (auto count = std::dynamic_pointer_cast<TextField>(whitePatch->getChildByName("countText")))
        count->setText(countText);
}

void DocumentClass::setOverlayProgress(int frame) {
    if (!whitePatch || !GameObj::loadingVisible) return;
    if (auto bar = std::dynamic_pointer_cast<MovieClip>(whitePatch->getDescendant("progressBar")))
        bar->gotoAndStop(frame);
}

// May be called when nothing is showing. Patch and animation are released, so the next
// showAnimation builds both anew with the cancel button disabled again.
void DocumentClass::hideAnimation() {
    if (!loadingAnimation) return;
    // The two touch routes end with this showing; the next showing makes its own.
    overlayScope_.clear();
    if (whitePatch) {
        removeChild(whitePatch);
        whitePatch.reset();
    }
    loadingAnimation->stopAnim();
    removeChild(loadingAnimation);
    loadingAnimation.reset();
    GameObj::loadingVisible = false;
}

// =====================================================================================
// Back key
// =====================================================================================

std::string DocumentClass::removePopup() {
    static const std::pair<const char*, const char*> map[] = {
        {"settingScreen", "removeSettingScreen"},
        {"addPopUp", "removePopUp"},
        {"addChallengePopUp", "removeChallengePopUp"},
        {"addPreviewScreen", "removePreviewScreen"},
        {"tipPopup", "removeTipPopup"},
        {"addTutorialScreen", "removeTutorialScreen"},
        {"addRewardPopUp", "removeRewardPopUp"},
        {"addVotePopup", "removeVotePopup"},
        {"addVoteScreen", "removeVoteScreen"},
        {"addChallengeRewardPopUp", "removeChallengeRewardPopUp"},
        {"addDailyBonus", "removeDailyBonus"},
    };
    for (auto& [open, close] : map)
        if (CurrentPopup == open) return close;
    return {};
}

// Looks one step further back than PreviousScreen, so that repeated back keys keep finding a way.
// From customerScreen, opened from "levelSelect", the key opens levelSelect and sends
// "challengeScreen" as its previous screen. The next key then opens challengeScreen with
// "introScreen", and the one after that opens introScreen with an empty id, where handleKeys asks
// about leaving.
std::string DocumentClass::handlePreviousScreen() {
    const std::string& s = PreviousScreen;
    if (s == "storyScreen" || s == "gamePlayIntroScreen" || s == "challengeScreen") return "introScreen";
    if (s == "levelSelect") return "challengeScreen";
    if (s == "customerScreen") return "levelSelect";
    if (s == "customerOrderScreen") return "customerScreen";
    if (Game::isGarmentScreen(s))
        return GameObj::GameMode == "Normal" ? "customerOrderScreen" : "challengeOrderScreen";
    if (s == "outputScreen") return "removeoutputScreen";
    if (s == "challengeOrderScreen") return GameObj::spclThemeTapped ? "fashionThemeScreen" : "themeScreen";
    if (s == "fashionThemeScreen" || s == "themeScreen" || s == "voteThemeScreen" || s == "pastThemeScreen")
        return "challengeScreen";
    if (s == "leaderBoardScreen") return "pastThemeScreen";
    return {};
}

void DocumentClass::showBackAlert() {
    Game* game = GameMc();
    if (!game) return;
    NavigationEvent e(NavigationEvent::CHANGE_SCREEN, NavigationEvent::popup("addPopUp", "exit"), true);
    game->dispatchEvent(e);
}

void DocumentClass::handleKeys(KeyboardEvent& event) {
    if (event.keyCode != KeyboardEvent::BACK) return;
    // Consumed in every case: the back key never leaves the app by itself.
    event.preventDefault();
    event.stopImmediatePropagation();
    // While the overlay is up or the teaser runs, the key is swallowed without any navigation, so
    // a wait cannot be left this way.
    if (GameObj::loadingVisible || CurrentScreen == "teaser") return;
    // The reward screen can be left with the key only if it was reached from the customer screen.
    if (CurrentScreen == "rewardScreen" && PreviousScreen != "customerScreen") return;
    Game* game = GameMc();
    if (!game) return;
    if (ScreenType == "screen") {
        // The screen itself is asked first; if its back() answers true it has dealt with the key
        // and no navigation follows.
        if (auto current = game->findLive(CurrentScreen); current && current->back()) return;
        if (PreviousScreen.empty()) {
            showBackAlert();
            return;
        }
        // Both ids are read while the event is being built. Dispatching it makes Game overwrite
        // PreviousScreen, so handlePreviousScreen must not be called later than this.
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN,
                          NavigationEvent::screen(PreviousScreen, handlePreviousScreen()), true);
        game->dispatchEvent(e);
    } else if (ScreenType == "popup") {
        if (auto current = game->findLive(CurrentPopup); current && current->back()) return;
        // Taken before the dispatch, because Game replaces CurrentPopup with the close id as soon
        // as it handles the request.
        std::string closeId = removePopup();
        advertcalls::apply(*context_.services,
                           advertcalls::callsFor(advertcalls::Change::backKey, CurrentScreen));
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, NavigationEvent::popup(closeId, std::nullopt),
                          true);
        game->dispatchEvent(e);
    }
}

// =====================================================================================
// Notifications, network, posts, lifecycle
// =====================================================================================

void DocumentClass::scheduleNotification(int32_t id, int64_t delaySeconds, const std::string& text,
                                         const std::string& type) {
    auto* ext = Extensions::currentOrNull();
    // The extensions of the root's own context win over the process-wide ones, which serve when
    // there is no root yet.
    if (root_ && root_->context_.extensions) ext = root_->context_.extensions;
    if (!ext || !ext->notifications || !ext->notifications->isSupported()) return;
    LocalNotification n;
    n.id = id;
    int64_t now = Loop::currentOrNull() ? Loop::current().wallClockMs() : 0;
    // The delay is 64 bits wide for this product: 30 days are 2592000 seconds and 2592000000
    // milliseconds, more than a 32-bit integer holds.
    n.timeMs = now + delaySeconds * 1000;
    n.title = "Modivane";
    n.text = text;
    n.action = "Play now";
    n.payload = {{"coins", 0}, {"name", "MDV"}};
    // Order and challenge notices pass an empty type, and their payload then has no "type" key at
    // all.
    if (!type.empty()) n.payload["type"] = type;
    if (Status s = ext->notifications->schedule(n); !s) logWarn("notification ", id, ": ", s.error());
}

void DocumentClass::setLocalPns(int32_t id, double count, double unit, const std::string& text,
                                const std::string& type) {
    // Rounded to whole seconds, so a fractional count works as well: 1.5 with a unit of 3600 gives
    // 5400.
    scheduleNotification(id, int64_t(std::llround(count * unit)), text, type);
}

void DocumentClass::setLocalNotificationForOrder(int32_t delay, int32_t id) {
    // A wait of a minute or less gets no notification, and neither does a zero or negative one; 61
    // seconds is the shortest that does.
    if (delay <= 60) return;
    scheduleNotification(id, delay, "Ooh! The outfit\u2019s ready. Collect Reward Now!", "");
}

void DocumentClass::setLocalNotificationForChallenge(int32_t delay, int32_t id, const std::string& text) {
    if (delay <= 60) return;
    scheduleNotification(id, delay, text, "");
}

// May be called again at any time. Without an HTTP client the status is announced with a null
// probe, which announceStatus accepts as long as no probe has been made.
void DocumentClass::checkNetConnection() {
    if (!context_.http) {
        announceStatus(nullptr, NetworkStatus::Unavailable);
        return;
    }
    // A new probe replaces the last: a report of the old one can no longer reach the flag.
    auto probe = std::make_unique<NetworkProbe>(*context_.http, context_.probeAddress);
    NetworkProbe* raw = probe.get();
    // raw serves as an identity to compare with probe_ and is not dereferenced, so a report from a
    // probe already replaced does no harm.
    probe->setListener([this, raw](NetworkStatus s) { announceStatus(raw, s); });
    // Stored before check() is called: announceStatus compares against probe_, and an answer given
    // during the call itself would otherwise be thrown away.
    probe_ = std::move(probe);
    probe_->check();
}

void DocumentClass::recheckNetwork() {
    // Starting again now would replace the running probe and lose the answer it is about to give.
    if (probe_ && probe_->checking()) return;
    checkNetConnection();
}

void DocumentClass::announceStatus(const NetworkProbe* from, NetworkStatus status) {
    // Only the probe started last may move the flag.
    if (from != probe_.get()) return;
    // Any report takes the flag down first, so every status other than Available counts as off
    // line. The services are told about a connection gained but not about one lost.
    netConnectionAvailable = false;
    if (status == NetworkStatus::Available) {
        netConnectionAvailable = true;
        context_.services->onConnectionChange(true);
    }
}

// Needs both the push token and the player id, which arrive separately. A call made before both
// are there returns without sending, so it can be made after either arrival.
void DocumentClass::registerUser() {
    DocumentClass* root = root_;
    if (!root) return;
    ShellServices& svc = *root->context_.services;
    std::string reg = svc.regId();
    if (reg.empty() || googlePlayerId.empty()) return;
    // Set ahead of the address test, so email is filled in even when no request goes out.
    email = root->context_.contactEmail;
    if (!root->context_.http || GameObj::BASE_URL.empty()) return;
    FormFields fields = {{"contestMode", "register"},   {"googleId", googlePlayerId},
                         {"googleName", PlayerName},    {"emailAddress", email},
                         {"game_id", GameObj::_gameId}, {"v", _versionLabel},
                         {"osv", gamePlatform},         {"registration_id", reg}};
    HttpRequest request = HttpRequest::postForm(GameObj::BASE_URL + "/submit", fields);
    std::weak_ptr<DisplayObject> weak = root->self();
    root->context_.http->send(request, [weak](const HttpReply& reply) {
        auto alive = weak.lock();
        // The reply can come after the root has gone, or when root_ has been cleared, and the rest
        // works through root_.
        if (!alive || !root_) return;
        // A registration the server did not take leaves the waiting entry or vote list waiting.
        if (!reply.ok()) {
            logDebug("player registration not taken (",
                     reply.answered() ? std::to_string(reply.status) : reply.error, ")");
            return;
        }
        ShellServices& s = *root_->context_.services;
        // Sign-in is tested at the time of the reply, since the player may have signed out while
        // the request was under way.
        if (!s.isSignIn()) return;
        Game* game = root_->GameMc();
        if (!game) return;
        // The contest entry screen sends its entry, the vote list loads its pictures.
        if (ScreenPtr screen = game->findLive(CurrentScreen)) screen->handleSignIn();
    });
}

void DocumentClass::checkPNSStatus() {
    ShellServices& svc = *context_.services;
    std::string reg = svc.regId();
    // Posts only when the push token differs from the last one. With an unchanged token
    // googlePlayerId is not refreshed here either.
    if (reg == svc.lastregId()) return;
    googlePlayerId = svc.playerID();
    if (!context_.http || GameObj::BASE_URL.empty()) return;
    HttpRequest request = HttpRequest::postForm(GameObj::BASE_URL, {{"contestMode", "update_pns"},
                                                                    {"googleId", googlePlayerId},
                                                                    {"registration_id", reg},
                                                                    {"game_id", GameObj::_gameId},
                                                                    {"v", _versionLabel},
                                                                    {"osv", gamePlatform}});
    // The reply is ignored: nothing in the game waits for this update.
    context_.http->send(request, [](const HttpReply&) {});
}

void DocumentClass::handleDevicePropertiesParsed(const std::string& model) {
    MODEL = model;
}

// pauseMuteState records whether this pause silenced the music. A player who had switched sound
// off gets false, so coming back does not turn the music on.
void DocumentClass::handleDeactivate() {
    context_.services->endSession();
    if (soundState) {
        shellseams::muteAllMusic();
        pauseMuteState = true;
    } else {
        pauseMuteState = false;
    }
}

void DocumentClass::handleActivate() {
    context_.services->startSession();
    recheckNetwork();
    // The flag is cleared before the music returns, so an activation without a pause before it,
    // such as one at launch, leaves the sound as it is.
    if (pauseMuteState) {
        pauseMuteState = false;
        shellseams::unMuteAllMusic();
    }
}
