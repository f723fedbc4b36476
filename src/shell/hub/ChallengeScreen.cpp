/*
 * Builds the mode hub and turns taps on its tiles into screen changes, popups and service calls.
 * setUp sends its requests, then creates the tiles, wires them, stacks them in a column and hands
 * the column to a scroll list; each of these steps reads what the one before it made. Badges and
 * lock come from the hub:: rules and show the state as it stood at arrival. The online tiles
 * follow one pattern: set the game mode, test the network flag, then go on, or record the refused
 * tap through refuseOffline.
 */
#include "shell/hub/ChallengeScreen.h"

#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/Loop.h"
#include "platform/net/Http.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/dailyBonus/DailyBonusRules.h"
#include "shell/home/HomeServices.h"
#include "shell/hub/HubRules.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"
#include "state/sqlconnect.h"

using namespace platform;

namespace {

// The hub's captions shrink to fit their boxes, no smaller than this.
constexpr double kMinTextSize = 14;

// The cast makes the count print as a whole number, such as "3", for the event values.
std::string noInternet() {
    return std::to_string(int32_t(GameObj::noInternetCount));
}

}  // namespace

ChallengeScreen::ChallengeScreen(ScreenContext& context)
    : Screen(context, "ChallengeScreen", "challengeScreen") {
    // Taken once, at construction, so the request and the handling of its reply work with the same
    // moment. Without a running loop it stays 0.
    if (Loop* loop = Loop::currentOrNull()) currentDate = loop->wallClockMs();
}

void ChallengeScreen::setUp() {
    GameObj::spclThemeTapped = false;
    SoundManager::callBack().removeAllSounds();
    SoundManager::callBack().playSound("Intro", true);
    setDate();
    if (DocumentClass::GLoggedIn) services().getWins(hub::winsUrl());
    GameObj::GameMode = "Challenge";
    HomeServices::current().getChallengeStuff(hub::runningContestsUrl());
    if (!GameObj::isTutorialShown) openPopup("addTutorialScreen");

    SymbolLibrary& lib = symbols();
    containerMc = std::make_shared<Sprite>();
    containerMc->setName("containerMc");
    // The pairs hold the addresses of the members, so the loop below fills btnSingle and the
    // others directly. The order must match names[]: entry 0 creates "SinglePlayer", stores it in
    // btnSingle and names it "btnSingle".
    const std::vector<std::pair<MovieClipPtr*, const char*>> tiles = {{&btnSingle, "SinglePlayer"},
                                                                      {&btnFashion, "SpecialEvent"},
                                                                      {&btnChallenge, "NormalEvent"},
                                                                      {&btnVote, "VotingEvent"},
                                                                      {&btnPreviousWinner, "PastEvent"}};
    static const char* names[] = {"btnSingle", "btnFashion", "btnChallenge", "btnVote", "btnPreviousWinner"};
    for (size_t i = 0; i < tiles.size(); ++i) {
        *tiles[i].first = lib.create(tiles[i].second);
        (*tiles[i].first)->setName(names[i]);
        containerMc->addChild(*tiles[i].first);
    }
    onClick("btnSetting", [this] { showSettingScreen(); });
    onClick("btnAchievement", [this] { showAchievement(); });
    // Listens on the tile's btnEnter child rather than on the whole tile, so a touch elsewhere on
    // the tile starts nothing here. The listener belongs to scope() and goes when that is cleared.
    auto wire = [this](const MovieClipPtr& tile, void (ChallengeScreen::*fn)()) {
        scope().listen(*requireChild<DisplayObject>(*tile, "btnEnter"), MouseEvent::CLICK,
                       [this, fn](Event&) { (this->*fn)(); });
    };
    wire(btnSingle, &ChallengeScreen::showSinglePlayer);
    wire(btnFashion, &ChallengeScreen::showFashionShow);
    wire(btnChallenge, &ChallengeScreen::showChallenge);
    wire(btnVote, &ChallengeScreen::showVotingScreen);
    wire(btnPreviousWinner, &ChallengeScreen::showWinners);

    // Only these two badges are filled here; those of the contest and fashion tiles are set at the
    // end of alignButtons.
    const hub::Badge past = hub::pastBadge(), vote = hub::voteBadge();
    setBadge(*btnPreviousWinner, past.shown, past.text);
    setBadge(*btnVote, vote.shown, vote.text);

    // alignButtons has to come before setUpScroll, which measures the stacked column's width and
    // the lower edge of the achievements button that alignButtons places.
    alignButtons();
    setUpScroll();
    handleText();

    // Has to follow alignButtons: its setBadge call shows totalContest whenever there are ordinary
    // contests, and a locked tile must end with that count hidden.
    auto lock = requireChild<DisplayObject>(*btnChallenge, "btnLock");
    if (!hub::lockShown()) {
        lock->setVisible(false);
    } else {
        requireChild<DisplayObject>(*btnChallenge, "totalContest")->setVisible(false);
        requireChild<DisplayObject>(*btnChallenge, "btnEnter/arrow")->setVisible(false);
        lock->setVisible(true);
        fitText(*btnChallenge, "btnLock/txt1", shellseams::otherText(13, "X"), kMinTextSize);
        fitText(*btnChallenge, "btnLock/txt", std::to_string(int32_t(GameObj::challengeHeartNeed)),
                kMinTextSize);
    }
    // The blink stays until the single-player tile is tapped, as showSinglePlayer sets blinkShown.
    requireChild<DisplayObject>(*btnSingle, "btnBlink")->setVisible(!GameObj::blinkShown);

    ShellServices& s = services();
    for (const std::string& id : GameObj::SpclRunningContestIDs) {
        // find keeps the map as it is: an id with no running contest is skipped, where operator[]
        // would add an empty entry for it.
        auto it = GameObj::runningContest.find(id);
        if (it != GameObj::runningContest.end()) s.openPromoImage(it->second.eventPromo);
    }
    s.openSpecialImage(GameObj::spclThemeBgUrl);
    loadBg();
}

// The text is written even when the badge is hidden; a default Badge carries an empty one, so no
// old number stays behind it.
void ChallengeScreen::setBadge(MovieClip& tile, bool shown, const std::string& text) {
    auto badge = requireChild<DisplayObject>(tile, "totalContest");
    fitText(tile, "totalContest/ctext", text, kMinTextSize);
    badge->setVisible(shown);
}

void ChallengeScreen::alignButtons() {
    const double top = DocumentClass::topY;
    requireChild<DisplayObject>(*this, "mc_FD")->setY(hub::titleY(top));
    const double by = hub::buttonsY(DocumentClass::isPhone, top);
    requireChild<DisplayObject>(*this, "btnSetting")->setY(by);
    auto achievement = requireChild<MovieClip>(*this, "btnAchievement");
    achievement->setY(by);
    achievement->gotoAndStop(DocumentClass::gamePlatform == "ios" ? 1 : 3);
    double y = 0;
    const std::vector<MovieClipPtr> column = {btnSingle, btnFashion, btnChallenge, btnVote,
                                              btnPreviousWinner};
    // Each tile starts where the one above ends, less the overlap. With five tiles 200 high the y
    // values are 0, 190, 385, 575 and 765: the step is 190, but 195 before the contest tile at
    // index 2, where the overlap is 5.
    for (size_t i = 0; i < column.size(); ++i) {
        if (i > 0) y -= hub::tileOverlap(int(i));
        column[i]->setPosition(0, y);
        y += column[i]->height();
    }
    const hub::Badge contest = hub::contestBadge(), fashion = hub::fashionBadge();
    setBadge(*btnChallenge, contest.shown, contest.text);
    setBadge(*btnFashion, fashion.shown, fashion.text);
}

void ChallengeScreen::setUpScroll() {
    auto achievement = requireChild<DisplayObject>(*this, "btnAchievement");
    // Measured in the hub's own coordinates, the same ones that the column and its window are
    // placed in.
    const Rect a = achievement->getBounds(this);
    const double top = a.y + a.height + 10;
    const double bottom = DocumentClass::shownBottomY();
    const double width = containerMc->width();
    // Centres the column in a width of 768 and then moves it 16 to the left. A column 600 wide
    // gets x = 84 - 16 = 68, which puts the track at 68 + 600 + 20 = 688.
    const double x = (768 - width) / 2 - 16;
    containerMc->setPosition(x, top);
    // The track stands 20 units right of the tiles.
    scroll_ = std::make_unique<ScrollList>(*this, containerMc, Rect{x, top, width, bottom - top},
                                           x + width + 20, symbols());
}

// Every caption is looked up by record and letter except the theme name at the end, which is taken
// from GameObj as it stands at the call.
void ChallengeScreen::handleText() {
    auto other = [](int r, const char* l) { return shellseams::otherText(r, l); };
    fitText(*this, "mc_FD/txt", other(3, "B"), kMinTextSize);
    fitText(*btnSingle, "txt", other(3, "C"), kMinTextSize);
    fitText(*btnSingle, "btnEnter/txt", other(38, "C"), kMinTextSize);
    fitText(*btnChallenge, "txt", other(3, "D"), kMinTextSize);
    fitText(*btnChallenge, "btnEnter/txt", other(38, "D"), kMinTextSize);
    fitText(*btnVote, "txt", other(3, "E"), kMinTextSize);
    fitText(*btnVote, "btnEnter/txt", other(38, "I"), kMinTextSize);
    fitText(*btnPreviousWinner, "txt", other(3, "F"), kMinTextSize);
    fitText(*btnPreviousWinner, "btnEnter/txt", other(38, "D"), kMinTextSize);
    fitText(*btnFashion, "offlineBg/txt1", other(3, "G"), kMinTextSize);
    fitText(*btnFashion, "offlineBg/txt2", other(3, "H"), kMinTextSize);
    // The remote configuration's title: plain text, never markup.
    fitText(*btnFashion, "txt", GameObj::spclThemeName, kMinTextSize);
}

// Starts from the placeholder and hides it only once a picture is in place, so the tile is covered
// while no patch has been loaded.
void ChallengeScreen::loadBg() {
    auto placeholder = requireChild<DisplayObject>(*btnFashion, "offlineBg");
    placeholder->setVisible(true);
    if (!GameObj::specialPatch) return;
    auto holder = requireChild<DisplayObjectContainer>(*btnFashion, "fashionPatch/bg");
    auto picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(GameObj::specialPatch), true);
    // Empties the holder first, so that calling this again replaces the picture and does not stack
    // a second one on it.
    holder->removeChildren();
    holder->addChild(picture);
    placeholder->setVisible(false);
}

// ---- Date check

void ChallengeScreen::setDate() {
    if (GameObj::BASE_URL.empty()) {
        logInfo("date check not sent: no contest server set");
        return;
    }
    // Copied to a local so the reply handler can capture the value without capturing the screen.
    const int64_t now = currentDate;
    // No capture of the hub: the reply only reads and writes statics and sends through Game.
    http().get(dailybonus::dateCheckUrl(now), [now](const HttpReply& reply) {
        // A failed request ends here, before countDay, so it has no effect on the day count.
        if (!reply.ok()) {
            logInfo("date check failed: ", reply.answered() ? "status " + std::to_string(reply.status)
                                                            : std::string(httpFailureName(reply.failure)));
            return;
        }
        loader_COMPLETE(reply.text(), now);
    });
}

// Goes through three gates in order: an unreadable reply changes nothing, countDay decides whether
// this day goes further, and the bonus popup then needs both the tutorial seen and bonusCondition.
// The function is static and has no screen to open a popup from, so it sends a navigation event
// through Game; without a Game the popup is left out, though countDay has already run.
void ChallengeScreen::loader_COMPLETE(const std::string& body, int64_t now) {
    const dailybonus::DateReply r = dailybonus::readDateReply(body);
    if (r == dailybonus::DateReply::Unreadable) {
        logInfo("date check: unreadable reply ignored");
        return;
    }
    if (!dailybonus::countDay(r, now)) return;
    if (GameObj::isTutorialShown && dailybonus::bonusCondition())
        if (Game* game = Game::getInstance()) {
            NavigationEvent e(NavigationEvent::CHANGE_SCREEN, NavigationEvent::popup("addDailyBonus", ""),
                              true);
            game->dispatchEvent(e);
        }
}

// ---- Tiles

void ChallengeScreen::prepareContest() {
    // The contest tiles call this before they test the network, so the mode and the item times are
    // set for a refused tap too.
    GameObj::GameMode = "Challenge";
    // Index 12 needs at least 13 entries, and the size test also covers a list not filled yet.
    // Each entry is written with its own update, its time and id passed as bound values.
    if (GameObj::itemTimeArray.size() > 12 && DocumentClass::sqlConn)
        for (const ItemTime& t : GameObj::itemTimeArray[12])
            DocumentClass::sqlConn->updateTable("UPDATE items SET itemTime = ? WHERE ID = ?",
                                                {SqlValue(t.time), SqlValue(t.item)});
    GameObj::VoteButtonClicked = false;
}

void ChallengeScreen::refuseOffline() {
    // Raised before the callers build their events: with 2 refusals so far, the event sent after
    // this one reports 3.
    GameObj::noInternetCount += 1;
    DocumentClass::flushSharedObjectData();
    services().showNetConnectionAlert();
}

void ChallengeScreen::showOverlay(int countRecord, const char* countLetter) {
    DocumentClass::showCancellableWait(shellseams::otherText(countRecord, countLetter));
}

void ChallengeScreen::showSinglePlayer() {
    // Set before the flush, so the flush already runs with the new flag. It also stops the blink
    // on the next arrival.
    GameObj::blinkShown = true;
    DocumentClass::flushSharedObjectData();
    GameObj::GameMode = "Normal";
    services().triggerEvent("Select - Single Player", "Tap");
    changeScreen(GameObj::isStoryShown ? "levelSelect" : "storyScreen", "challengeScreen");
}

void ChallengeScreen::showFashionShow() {
    ShellServices& s = services();
    prepareContest();
    s.triggerEvent("FW - Enter Challenge", "Source", "Home");
    if (DocumentClass::netConnectionAvailable) {
        HomeServices::current().getChallengeStuff(hub::runningContestsUrl());
        // Reads the list as it stands when getChallengeStuff returns. With no special contest the
        // player stays on the hub and gets the notice instead.
        if (GameObj::SpclRunningContestIDs.empty()) {
            s.triggerEvent("MP - No More Challenges", "Source", "MP Mode");
            s.noContestPopUp();
        } else {
            GameObj::spclThemeTapped = true;
            changeScreen("fashionThemeScreen", "challengeScreen");
        }
    } else {
        refuseOffline();
    }
    // Sent on both paths. Online it carries the count unchanged; offline refuseOffline has already
    // added this tap.
    s.triggerEvent("FW - Select Fashion Week", "No Internet", noInternet());
}

void ChallengeScreen::showChallenge() {
    // A locked tap returns before prepareContest, so GameMode, the item times and
    // VoteButtonClicked stay untouched.
    if (!hub::contestsOpen()) {
        openPopup("addVotePopup", "lockChallengeAlert");
        return;
    }
    ShellServices& s = services();
    prepareContest();
    s.triggerEvent("MP - Enter Challenge", "Source", "Home");
    if (DocumentClass::netConnectionAvailable) {
        HomeServices::current().getChallengeStuff(hub::runningContestsUrl());
        // Special contests do not count here: when all the running ones are special, the
        // difference is 0 and the player gets the notice, although the fashion tile has something
        // to offer.
        if (hub::ordinaryContests() == 0) {
            s.triggerEvent("MP - No More Challenges", "Source", "MP Mode");
            s.noContestPopUp();
        } else {
            changeScreen("themeScreen", "challengeScreen");
        }
    } else {
        refuseOffline();
        s.triggerEvent("MP - Select Challenges", "No Internet", noInternet());
    }
}

void ChallengeScreen::showVotingScreen() {
    ShellServices& s = services();
    GameObj::GameMode = "Challenge";
    if (DocumentClass::netConnectionAvailable) {
        // The wait goes up before the request is sent. This function changes no screen itself;
        // what follows is left to getVotingChallenges.
        showOverlay(39, "B");
        s.getVotingChallenges(Game::voteListUrl());
    } else {
        refuseOffline();
    }
    s.triggerEvent("MP - Select Vote & Win", "No Internet", noInternet());
    s.triggerEvent("MP - Vote & Win", "Source", "Home");
}

void ChallengeScreen::showWinners() {
    ShellServices& s = services();
    // This marks the past winners as seen: pastBadge shows its "!" only while the flag is false.
    // It is set before the network test, so an offline tap clears the badge as well.
    GameObj::showBadge = true;
    // setUp fills the badge only once per arrival, so the one on screen has to be hidden by hand.
    requireChild<DisplayObject>(*btnPreviousWinner, "totalContest")->setVisible(false);
    GameObj::GameMode = "Challenge";
    GameObj::VoteButtonClicked = false;
    if (DocumentClass::netConnectionAvailable) {
        showOverlay(39, "C");
        s.getPastChallenges(hub::pastContestsUrl());
    } else {
        refuseOffline();
    }
    s.triggerEvent("MP - Select Winners", "No Internet", noInternet());
}

void ChallengeScreen::showSettingScreen() {
    openPopup("settingScreen");
}

void ChallengeScreen::showAchievement() {
    ShellServices& s = services();
    // On "ios" the sign-in test is skipped. Elsewhere a signed-out player is sent to sign in
    // first, and achiveClick is already set when that starts.
    if (DocumentClass::gamePlatform == "ios" || s.isSignIn()) {
        s.onAchivementClick();
    } else {
        DocumentClass::achiveClick = true;
        s.GsignIn();
    }
}
