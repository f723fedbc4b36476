/*
 * Holds the game's screens and popups as children and changes them on request. A CHANGE_SCREEN
 * event reaches onChangeScreen, which runs one request at a time; runCase records the ids in
 * DocumentClass, then looks up in a table which screens go and which field takes the new one. take
 * and create do the removing and adding, and hide or show again what lies beneath a screen that
 * covers the stage. The first request, for the teaser, also starts the catalogue preload, which
 * fills GameObj's picture lists one picture after another. The counter methods write coins and
 * gems into whichever screen is current.
 */
#include "shell/Game.h"

#include <algorithm>
#include <map>

#include "platform/assets/Bind.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/CataloguePictures.h"
#include "shell/DocumentClass.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/adverts/AdvertCalls.h"
#include "shell/contestQueues/ContestQueues.h"
#include "shell/contestWire/ContestWire.h"
#include "shell/screens/ScreenCatalogue.h"
#include "state/GameObj.h"

using namespace platform;

// =====================================================================================
// Statics
// =====================================================================================

int32_t Game::currentCust = 0;
int32_t Game::seq = 0;
std::string Game::currentCustID;
std::string Game::currentOrderID;
int32_t Game::currentorderNum = 0;
std::string Game::currentItemID;
std::vector<Game::CustomerPick> Game::customerArray;
std::string Game::lockPopupText;
std::vector<CityCustomer> Game::cityArr1, Game::cityArr2, Game::cityArr3, Game::cityArr4, Game::cityArr5,
    Game::cityArr6, Game::cityArr7, Game::cityArr8, Game::cityArr9, Game::cityArr10, Game::cityArr11,
    Game::cityArr12;

// Cities are numbered from 1: city 12 is tables[11], while 0 and 13 give null. The table holds
// pointers, so callers change the arrays themselves.
std::vector<CityCustomer>* Game::cityArr(int city) {
    static std::vector<CityCustomer>* const tables[] = {&cityArr1, &cityArr2,  &cityArr3,  &cityArr4,
                                                        &cityArr5, &cityArr6,  &cityArr7,  &cityArr8,
                                                        &cityArr9, &cityArr10, &cityArr11, &cityArr12};
    return city >= 1 && city <= 12 ? tables[city - 1] : nullptr;
}
std::optional<std::string> Game::currenPopUpLabel;
// These two hold the picture the preload decoded last; each success replaces them.
std::shared_ptr<DisplayObject> Game::loadAssets;
SharedPixels Game::bitmapData;
Game* Game::instance_ = nullptr;

namespace {

std::vector<Game::CustomerPick> startPicks() {
    // Starts with one default entry at index 0, so the garments count from 1: beach is 1 and bag
    // is 11, in a vector of 12.
    std::vector<Game::CustomerPick> picks(1);
    for (auto* kind :
         {"beach", "dress", "jacket", "pant", "scarf", "short", "skirt", "top", "sarong", "shoes", "bag"})
        picks.push_back({kind, 1});
    return picks;
}

}  // namespace

// instance_ stays as it is, because it follows the life of the container on the stage.
// customerArray goes back to its starting picks and not to empty, since its placeholder entry
// keeps the numbering.
void Game::restoreDefaults() {
    GameStatics::restoreDefaults();
    currentCust = 0;
    seq = 0;
    currentCustID.clear();
    currentOrderID.clear();
    currentorderNum = 0;
    currentItemID.clear();
    customerArray = startPicks();
    lockPopupText.clear();
    for (int c = 1; c <= 12; ++c) cityArr(c)->clear();
    currenPopUpLabel.reset();
    loadAssets.reset();
    bitmapData.reset();
}

// These eleven ids share one field, trialScreen, and one case, garmentCase. An id added here is
// handled as a garment by navigation, the back key and the counters alike.
const std::vector<std::string>& Game::garmentScreens() {
    static const std::vector<std::string> ids = {
        "beachwearScreen", "dressScreen", "topScreen",    "scarfScreen", "pantScreen", "jacketScreen",
        "skirtScreen",     "shortScreen", "sarongScreen", "bagScreen",   "shoesScreen"};
    return ids;
}

bool Game::isGarmentScreen(const std::string& id) {
    const auto& ids = garmentScreens();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

Game::Game() {
    // The static starts out empty, so the first container fills it; later ones keep the picks
    // already made.
    if (customerArray.empty()) customerArray = startPicks();
    bindSymbol(*this, "Game");
    // Six ticks at a delay of 100. It is only made here; screenCase starts it once the teaser is
    // open.
    teaserTimer_ = std::make_shared<Timer>(100, 6);
}

Game::~Game() {
    if (instance_ == this) instance_ = nullptr;
}

Game* Game::getInstance() {
    return instance_;
}

// Maps names to the fields that hold the screens. Popups stand under their field names, such as
// "popUp", and not under request ids such as "addPopUp".
const std::vector<std::pair<std::string, ScreenPtr Game::*>>& Game::fieldTable() {
    static const std::vector<std::pair<std::string, ScreenPtr Game::*>> t = {
        {"teaser", &Game::teaser},
        {"introScreen", &Game::introScreen},
        {"gamePlayIntroScreen", &Game::gamePlayIntroScreen},
        {"storyScreen", &Game::storyScreen},
        {"challengeScreen", &Game::challengeScreen},
        {"levelSelect", &Game::levelSelect},
        {"customerScreen", &Game::customerScreen},
        {"customerOrderScreen", &Game::customerOrderScreen},
        {"trialScreen", &Game::trialScreen},
        {"ingameScreen", &Game::ingameScreen},
        {"outputScreen", &Game::outputScreen},
        {"productionScreen", &Game::productionScreen},
        {"rewardScreen", &Game::rewardScreen},
        {"themeScreen", &Game::themeScreen},
        {"fashionThemeScreen", &Game::fashionThemeScreen},
        {"voteThemeScreen", &Game::voteThemeScreen},
        {"pastThemeScreen", &Game::pastThemeScreen},
        {"leaderBoardScreen", &Game::leaderBoardScreen},
        {"challengeOrderScreen", &Game::challengeOrderScreen},
        {"finalScreen", &Game::finalScreen},
        {"tipScreen", &Game::tipScreen},
        {"settingScreen", &Game::settingScreen},
        {"dailybonus", &Game::dailybonus},
        {"challengePopUp", &Game::challengePopUp},
        {"popUp", &Game::popUp},
        {"previewScreen", &Game::previewScreen},
        {"designerScreen", &Game::designerScreen},
        {"tutorialScreen", &Game::tutorialScreen},
        {"rewardPopUp", &Game::rewardPopUp},
        {"challengeRewardPopUp", &Game::challengeRewardPopUp},
        {"votePopUp", &Game::votePopUp},
        {"voteScreen", &Game::voteScreen},
    };
    return t;
}

// Searches the children and not the fields, and compares the screen's own id. That is how a
// garment id such as "dressScreen" is found although its field is trialScreen. Null when no such
// screen is open.
ScreenPtr Game::findLive(const std::string& id) const {
    // Topmost first: a second instance over an older one is the one the player sees.
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto s = std::dynamic_pointer_cast<Screen>(getChildAt(i));
        if (s && s->screenId() == id) return s;
    }
    return nullptr;
}

// =====================================================================================
// Navigation
// =====================================================================================

void Game::stageChanged(bool onStage) {
    MovieClip::stageChanged(onStage);
    // The first container on the stage becomes the instance and starts itself. Neither a second
    // container nor the same one added again opens another teaser.
    if (onStage && !instance_) {
        instance_ = this;
        startGame();
    }
}

// Walks up the parents instead of asking DocumentClass::getInstance, which is still null when the
// root is put on the stage and the teaser opens. startGame keeps the result, so later calls return
// at once.
ScreenContext* Game::context() const {
    if (context_) return context_;
    for (auto* p = parent(); p; p = p->parent())
        if (auto* root = dynamic_cast<DocumentClass*>(p)) return &root->context();
    return nullptr;
}

// The listener must be in place before the last line sends the teaser request, because that
// request comes in through the same event.
void Game::startGame() {
    context_ = context();
    addEventListener(NavigationEvent::CHANGE_SCREEN, [this](Event& e) {
        auto* nav = dynamic_cast<NavigationEvent*>(&e);
        if (nav && nav->params) onChangeScreen(*nav->params);
    });
    teaserTimer_->addEventListener(TimerEvent::TIMER, [this](Event&) { onTeaserTick(); });
    send(NavigationEvent::screen("teaser", ""));
}

// Goes through the event even from inside this class. Sent while a case is running, the request
// lands in the queue and takes effect after that case has finished.
void Game::send(Params params) {
    NavigationEvent e(NavigationEvent::CHANGE_SCREEN, std::move(params), true);
    dispatchEvent(e);
}

void Game::onTeaserTick() {
    // Earlier ticks are ignored; the sixth ends the timer and opens the intro screen.
    if (teaserTimer_->currentCount() < 6) return;
    teaserTimer_->removeEventListeners(TimerEvent::TIMER);
    teaserTimer_->stop();
    teaserTimer_->reset();
    send(NavigationEvent::screen("introScreen", ""));
}

// Screens may send requests while they are being added or removed. Running such a request at once
// would change fields and children in the middle of a case, so it is queued. Closing the vote
// screen shows this: its case sends "themeScreen", and that screen is built only after the popup
// is off and the records are settled.
void Game::onChangeScreen(const Params& params) {
    if (busy_) {
        queued_.push_back(params);
        return;
    }
    busy_ = true;
    // Keeps the container alive even if a case drops the last other owner.
    auto keep = self();
    runCase(params);
    while (!queued_.empty()) {
        // Taken off the queue before it runs. The case may append further requests, and the loop
        // goes on until those are done too.
        Params next = std::move(queued_.front());
        queued_.pop_front();
        runCase(next);
    }
    busy_ = false;
}

void Game::runCase(const Params& params) {
    std::string type = paramString(params, "type");
    // The cases make screens with the root's context and call its services.
    if (!context()) {
        logError("screen container: not under the root, '", type, "' request ignored");
        return;
    }
    DocumentClass::ScreenType = type;
    if (type == "screen") {
        // The records are written before the screen is made, so that a new screen reading them as
        // it arrives finds its own id and not that of the screen before it.
        DocumentClass::PreviousScreen = paramString(params, "PreviousScreen");
        DocumentClass::CurrentScreen = paramString(params, "id");
        screenCase(DocumentClass::CurrentScreen);
        // A popup that its screen put back on top (the order board's open question) is current.
        if (!topPopupId().empty()) settleCurrentPopup();
    } else if (type == "popup") {
        DocumentClass::CurrentPopup = paramString(params, "popup");
        // A request without a label clears the old one; otherwise a popup would open at the label
        // of an earlier popup.
        if (hasParam(params, "FrameLabel"))
            currenPopUpLabel = paramString(params, "FrameLabel");
        else
            currenPopUpLabel.reset();
        popupCase(DocumentClass::CurrentPopup);
    }
}

// Must run after the cover has been added, since it goes down from the cover's index. It records
// just what it hides itself: with the cover at 3, children 0 and 2 visible and 1 hidden, the list
// is 2, 0, and child 1 stays hidden when the cover goes.
void Game::hideBeneath(const ScreenPtr& cover) {
    Cover c{cover, {}};
    for (int i = getChildIndex(cover.get()) - 1; i >= 0; --i) {
        DisplayObjectPtr below = getChildAt(i);
        if (!below->visible()) continue;
        below->setVisible(false);
        c.hidden.push_back(below);
    }
    covers_.push_back(std::move(c));
}

// Undoes hideBeneath for this cover, and also for covers that no longer exist, so that nothing
// stays hidden on behalf of a screen that is gone.
void Game::showBeneath(const Screen* cover) {
    for (auto it = covers_.begin(); it != covers_.end();) {
        auto by = it->by.lock();
        if (by && by.get() != cover) {
            ++it;
            continue;
        }
        // A hidden child may have been destroyed or moved elsewhere in the meantime; only those
        // still in this container are shown again.
        for (auto& weak : it->hidden)
            if (auto node = weak.lock(); node && node->parent() == this) node->setVisible(true);
        it = covers_.erase(it);
    }
}

// Removes the screen in a field, with stop deciding whether its listeners are ended first. The
// local copy keeps the screen alive to the end of the method, although the child list and the
// field both let go of it. An empty field is no error, which lets the tables name screens that may
// not be open.
void Game::take(ScreenPtr Game::*field, bool stop) {
    ScreenPtr s = this->*field;
    if (!s) return;
    if (stop) s->removeListeners();
    if (s->parent()) s->parent()->removeChild(s);
    if (s->coversStage()) showBeneath(s.get());
    // removeListeners may have sent a request that refilled the field; clear only our instance.
    if (this->*field == s) (this->*field).reset();
}

void Game::apply(const Step& step) {
    take(step.field, step.stop);
}

ScreenPtr Game::create(const std::string& id, ScreenPtr Game::*field) {
    // A field that still holds a live instance: stop it first, so none is left behind running.
    if (this->*field) take(field, true);
    // The old instance is gone by this point, so if the catalogue has no such id the method
    // returns null and leaves the field empty.
    ScreenContext* ctx = context();
    ScreenPtr s = ctx->catalogue->make(id, *ctx);
    if (!s) return nullptr;
    // The field is set before the screen is added and arrives, so code called by those steps
    // already finds the screen there.
    this->*field = s;
    addChild(s);
    if (s->coversStage()) hideBeneath(s);
    // Comes last: the screen is now in its field and on display, and whatever it covers is hidden.
    s->arrive();
    return s;
}

namespace {

// One navigation case: the screens to take away, in order, and the field for the new one.
struct ScreenCase {
    std::vector<std::pair<bool, ScreenPtr Game::*>> steps;  // true: stop, false: drop
    ScreenPtr Game::*into;
};

constexpr bool S = true;   // stop
constexpr bool D = false;  // drop

// The steps name the screens that can be open when the id is asked for, so a new way into a screen
// needs the screen it comes from in this list, or that one stays beneath. An id with no steps,
// such as outputScreen, is laid over what is there; removeOutput relies on this to return to the
// studio.
const std::map<std::string, ScreenCase>& screenCases() {
    using G = Game;
    static const std::map<std::string, ScreenCase> t = {
        {"teaser", {{}, &G::teaser}},
        {"introScreen",
         {{{D, &G::teaser}, {S, &G::storyScreen}, {S, &G::levelSelect}, {S, &G::gamePlayIntroScreen}},
          &G::introScreen}},
        {"gamePlayIntroScreen",
         {{{S, &G::introScreen}, {S, &G::levelSelect}, {S, &G::gamePlayIntroScreen}},
          &G::gamePlayIntroScreen}},
        // The hub, the contest lists and the story close a voting screen left beneath them (the end of
        // a vote's ways on): its ratings are not sent.
        {"challengeScreen",
         {{{S, &G::introScreen},
           {S, &G::themeScreen},
           {S, &G::fashionThemeScreen},
           {S, &G::voteThemeScreen},
           {S, &G::voteScreen},
           {S, &G::finalScreen},
           {D, &G::rewardScreen},
           {D, &G::outputScreen}},
          &G::challengeScreen}},
        {"storyScreen", {{{S, &G::introScreen}, {S, &G::levelSelect}, {S, &G::voteScreen}}, &G::storyScreen}},
        {"levelSelect",
         {{{S, &G::challengeScreen},
           {S, &G::voteThemeScreen},
           {S, &G::themeScreen},
           {S, &G::fashionThemeScreen},
           {S, &G::pastThemeScreen},
           {S, &G::voteScreen},
           {D, &G::leaderBoardScreen},
           {S, &G::finalScreen},
           {S, &G::storyScreen},
           {S, &G::customerScreen},
           {S, &G::introScreen},
           {D, &G::rewardScreen},
           {S, &G::ingameScreen},
           {S, &G::levelSelect},
           {D, &G::outputScreen}},
          &G::levelSelect}},
        {"customerScreen",
         {{{S, &G::levelSelect},
           {S, &G::customerOrderScreen},
           {S, &G::trialScreen},
           {D, &G::rewardScreen},
           {S, &G::ingameScreen},
           {S, &G::productionScreen}},
          &G::customerScreen}},
        {"customerOrderScreen",
         {{{S, &G::customerScreen},
           {S, &G::productionScreen},
           {S, &G::trialScreen},
           {D, &G::rewardScreen},
           {D, &G::previewScreen},
           {S, &G::customerOrderScreen}},
          &G::customerOrderScreen}},
        {"ingameScreen",
         {{{S, &G::trialScreen}, {D, &G::outputScreen}, {S, &G::ingameScreen}}, &G::ingameScreen}},
        {"outputScreen", {{}, &G::outputScreen}},
        {"productionScreen", {{{D, &G::outputScreen}, {S, &G::ingameScreen}}, &G::productionScreen}},
        {"rewardScreen", {{{D, &G::finalScreen}}, &G::rewardScreen}},
        {"themeScreen",
         {{{S, &G::challengeScreen},
           {S, &G::challengeOrderScreen},
           {S, &G::themeScreen},
           {S, &G::fashionThemeScreen},
           {S, &G::voteThemeScreen},
           {S, &G::voteScreen},
           {S, &G::gamePlayIntroScreen},
           {D, &G::outputScreen}},
          &G::themeScreen}},
        {"fashionThemeScreen",
         {{{S, &G::challengeScreen},
           {S, &G::challengeOrderScreen},
           {S, &G::fashionThemeScreen},
           {S, &G::themeScreen},
           {S, &G::voteThemeScreen},
           {S, &G::voteScreen},
           {S, &G::gamePlayIntroScreen},
           {D, &G::outputScreen}},
          &G::fashionThemeScreen}},
        // A list opened anew over a voting screen closes it: its ratings are not sent.
        {"voteThemeScreen",
         {{{S, &G::challengeScreen},
           {S, &G::themeScreen},
           {S, &G::fashionThemeScreen},
           {S, &G::voteScreen},
           {S, &G::voteThemeScreen},
           {S, &G::ingameScreen}},
          &G::voteThemeScreen}},
        {"pastThemeScreen",
         {{{S, &G::challengeScreen},
           {S, &G::pastThemeScreen},
           {S, &G::themeScreen},
           {S, &G::fashionThemeScreen},
           {S, &G::voteThemeScreen},
           {D, &G::leaderBoardScreen},
           {D, &G::outputScreen}},
          &G::pastThemeScreen}},
        {"leaderBoardScreen",
         {{{S, &G::challengeScreen},
           {S, &G::pastThemeScreen},
           {D, &G::leaderBoardScreen},
           {S, &G::themeScreen},
           {S, &G::fashionThemeScreen},
           {S, &G::voteThemeScreen}},
          &G::leaderBoardScreen}},
        {"challengeOrderScreen",
         {{{S, &G::themeScreen},
           {S, &G::fashionThemeScreen},
           {S, &G::productionScreen},
           {S, &G::challengeOrderScreen},
           {S, &G::trialScreen},
           {S, &G::voteThemeScreen},
           {D, &G::outputScreen}},
          &G::challengeOrderScreen}},
        {"finalScreen",
         {{{S, &G::challengeOrderScreen},
           {S, &G::themeScreen},
           {S, &G::fashionThemeScreen},
           {S, &G::customerScreen},
           {S, &G::customerOrderScreen}},
          &G::finalScreen}},
    };
    return t;
}

// Shared by all garment ids. The steps do not name trialScreen: when one garment follows another,
// create finds the field filled and stops the old screen itself.
const ScreenCase& garmentCase() {
    static const ScreenCase c{
        {{S, &Game::customerOrderScreen}, {S, &Game::customerScreen}, {S, &Game::ingameScreen}},
        &Game::trialScreen};
    return c;
}

}  // namespace

// Called from runCase, id refers to DocumentClass::CurrentScreen itself and not to a copy.
// removeOutput changes that static, which is why its branch returns without reading id again.
void Game::screenCase(const std::string& id) {
    ShellServices& services = *context()->services;
    if (id == "removeoutputScreen") {
        removeOutput();
        return;
    }
    const ScreenCase* c = nullptr;
    if (isGarmentScreen(id)) {
        c = &garmentCase();
    } else if (auto it = screenCases().find(id); it != screenCases().end()) {
        c = &it->second;
    }
    if (!c) return;  // an id without a case changes only the records
    advertcalls::apply(services, advertcalls::callsFor(advertcalls::Change::openScreen, id));
    if (id == "teaser") shellseams::removeAllSounds();
    // The old screens go before the new one is made. Going from customerScreen to levelSelect, for
    // instance, stops customerScreen, passes over the empty fields and then fills levelSelect.
    for (auto& [stop, field] : c->steps) apply({stop, field});
    create(id, c->into);
    if (id == "teaser") {
        teaserTimer_->start();
        // The teaser can be asked for more than once, but the lists in GameObj are appended to, so
        // a second preload would shift the picture numbers.
        if (!preloadStarted_) {
            preloadStarted_ = true;
            loadPatterns();
        }
    }
}

void Game::removeOutput() {
    ShellServices& services = *context()->services;
    // runCase has just recorded "removeoutputScreen", which is a command and not a screen. The
    // records are put back to the studio, with the chosen garment as the place the back key
    // returns to.
    DocumentClass::CurrentScreen = "ingameScreen";
    DocumentClass::PreviousScreen = GameObj::SELECTED_DESIGN;
    advertcalls::apply(services,
                       advertcalls::callsFor(advertcalls::Change::openScreen, "removeoutputScreen"));
    if (ScreenPtr out = outputScreen) {
        // resetDB is called while the output screen is still in the container, before take lets go
        // of it.
        out->resetDB();
        take(&Game::outputScreen, false);
    }
    if (ScreenPtr studio = findLive("ingameScreen")) studio->displayAgain();
}

namespace {

// One popup: the request that opens it, the one that closes it, its field, and whether it is
// opened at a frame label.
struct PopupCase {
    std::string open, close;
    ScreenPtr Game::*field;
    bool labelled;
};

// Read in three ways: by opening id, by closing id, and by field in topPopupId. A popup added here
// also needs its pair in DocumentClass::removePopup if the back key is to close it.
const std::vector<PopupCase>& popupCases() {
    static const std::vector<PopupCase> cases = {
        {"tipPopup", "removeTipPopup", &Game::tipScreen, false},
        {"settingScreen", "removeSettingScreen", &Game::settingScreen, false},
        {"addDailyBonus", "removeDailyBonus", &Game::dailybonus, false},
        {"addChallengePopUp", "removeChallengePopUp", &Game::challengePopUp, true},
        {"addPopUp", "removePopUp", &Game::popUp, true},
        {"addPreviewScreen", "removePreviewScreen", &Game::previewScreen, false},
        {"addDesignerScreen", "removeDesignerScreen", &Game::designerScreen, true},
        {"addTutorialScreen", "removeTutorialScreen", &Game::tutorialScreen, false},
        {"addRewardPopUp", "removeRewardPopUp", &Game::rewardPopUp, false},
        {"addChallengeRewardPopUp", "removeChallengeRewardPopUp", &Game::challengeRewardPopUp, false},
        {"addVotePopup", "removeVotePopup", &Game::votePopUp, true},
        {"addVoteScreen", "removeVoteScreen", &Game::voteScreen, false},
    };
    return cases;
}

}  // namespace

// Children that are not screens are passed over, and the first screen found decides. With
// levelSelect below and popUp on top the answer is "addPopUp"; with the order reversed it is
// empty.
std::string Game::topPopupId() const {
    // From the top down: the first popup the container holds is the one shown; a screen drawn
    // over everything below it ends the search (a popup it covers is not what the player sees).
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto s = std::dynamic_pointer_cast<Screen>(getChildAt(i));
        if (!s) continue;
        for (const PopupCase& c : popupCases())
            if (this->*c.field == s) return c.open;
        return {};
    }
    return {};
}

// Decides what the next back key acts on. With no popup on top CurrentPopup keeps its last value,
// so ScreenType has to be read first.
void Game::settleCurrentPopup() {
    if (std::string top = topPopupId(); !top.empty()) {
        DocumentClass::CurrentPopup = top;
        DocumentClass::ScreenType = "popup";
    } else {
        DocumentClass::ScreenType = "screen";
    }
}

// The id is taken by value on purpose of the closing branch: settleCurrentPopup rewrites
// CurrentPopup, which the caller passes in. With a reference, closing "removeTipPopup" above an
// open popUp would turn popupId into "addPopUp", and the tests after it would no longer match.
void Game::popupCase(std::string popupId) {
    ShellServices& services = *context()->services;
    for (const PopupCase& c : popupCases()) {
        if (popupId == c.open) {
            // This popup cannot be shown without a label, so such a request opens nothing.
            if (popupId == "addDesignerScreen" && !currenPopUpLabel) return;
            advertcalls::apply(services, advertcalls::callsFor(advertcalls::Change::openPopup, popupId));
            ScreenPtr made = create(popupId, c.field);
            if (c.labelled) {
                // The cast gives null if the catalogue made nothing or made a screen that is not a
                // Popup; the label is then left out.
                if (auto popup = std::dynamic_pointer_cast<Popup>(made)) {
                    popup->showLabel(currenPopUpLabel.value_or(""));
                    popup->checkFrameNum();
                }
            }
            return;
        }
        if (popupId != c.close) continue;
        // The close cases: the popup off, then the records: a popup still open beneath becomes the
        // current one again (the back key closes it next), else the screen is current.
        advertcalls::apply(services, advertcalls::callsFor(advertcalls::Change::closePopup, popupId));
        // Just these two have their listeners ended on closing; the other popups are only taken
        // out of the container.
        bool stop = popupId == "removePreviewScreen" || popupId == "removeVotePopup";
        take(c.field, stop);
        settleCurrentPopup();
        if (popupId == "removeTipPopup") {
            // Brings back the tip button on the screen the tip was opened over: the studio, or
            // else the garment screen in trialScreen.
            ScreenPtr host = DocumentClass::CurrentScreen == "ingameScreen" ? ingameScreen : trialScreen;
            if (host)
                if (auto tip = host->getDescendant("btnTip")) tip->setVisible(true);
        } else if (popupId == "removePopUp") {
            // The message popup may have changed the number of gems, so the counter on the reward
            // screen beneath is written again.
            if (DocumentClass::CurrentScreen == "rewardScreen" && rewardScreen) {
                if (auto gems =
                        std::dynamic_pointer_cast<TextField>(rewardScreen->getDescendant("gemCountMc/gems")))
                    fitText(*gems, std::to_string(int32_t(GameObj::totalGems)), kCounterMinSize);
            }
        } else if (popupId == "removeVotePopup") {
            afterVotePopupClosed();
        } else if (popupId == "removeVoteScreen") {
            // The vote list takes precedence over the two theme lists. The request is queued, as a
            // case is still running here.
            std::string next = GameObj::VoteButtonClicked ? "voteThemeScreen"
                               : GameObj::spclThemeTapped ? "fashionThemeScreen"
                                                          : "themeScreen";
            send(NavigationEvent::screen(next, "challengeScreen"));
        }
        return;
    }
}

// Acts on two labels, "qualify" and "endVote", and does nothing for others. The label is cleared
// before the follow-up, so closing a later vote popup does not repeat it.
void Game::afterVotePopupClosed() {
    if (GameObj::votePopupLabel == "qualify") {
        GameObj::votePopupLabel.clear();
        send(NavigationEvent::screen(GameObj::spclThemeTapped ? "fashionThemeScreen" : "themeScreen",
                                     "challengeScreen"));
    } else if (GameObj::votePopupLabel == "endVote") {
        GameObj::votePopupLabel.clear();
        ShellServices& services = *context()->services;
        if (DocumentClass::netConnectionAvailable) {
            // The overlay goes up before the request is made, with a cancel button the player can
            // use while waiting.
            DocumentClass::showCancellableWait(shellseams::otherText(39, "B"));
            services.getVotingChallenges(voteListUrl());
        } else {
            // Refusals for want of a network are counted in the saved game, and flushed at once so
            // that the count is kept.
            GameObj::noInternetCount = GameObj::noInternetCount + 1;
            DocumentClass::flushSharedObjectData();
            services.showNetConnectionAlert();
        }
    }
}

std::string Game::voteListUrl() {
    return contestwire::votingContests(contestwire::Keys::current());
}

void Game::showVoteScreen() {
    ContestQueues::instance().showVoteScreen();
}

void Game::loadVoteImage() {
    ContestQueues::instance().loadVoteImage();
}

void Game::removeScreen() {
    ContestQueues::instance().removeScreen();
}

void Game::fetchLeaderboard() {
    ContestQueues::instance().fetchLeaderboard();
}

void Game::showPrevContestScreen() {
    ContestQueues::instance().showPrevContestScreen();
}

void Game::showWinScreenPopUp() {
    ContestQueues::instance().showWinScreenPopUp();
}

void Game::cancelLoading() {
    // Abandons the contest client's request and any picture queue, and hides the overlay.
    ContestQueues::instance().cancelLoading();
    // hideAnimation does nothing when no overlay is up, so a cancel that comes late has no further
    // effect.
    if (auto* root = DocumentClass::getInstance()) root->hideAnimation();
}

// =====================================================================================
// Counters
// =====================================================================================

namespace {

// path leads to the clip holding both fields: "patch/gemCountMc" gives "patch/gemCountMc/coins"
// and "patch/gemCountMc/gems". A field the screen does not have is skipped.
void writeCounters(DisplayObjectContainer& screen, const std::string& path, int32_t coins, int32_t gems) {
    if (auto t = std::dynamic_pointer_cast<TextField>(screen.getDescendant(path + "/coins")))
        fitText(*t, std::to_string(coins), kCounterMinSize);
    if (auto t = std::dynamic_pointer_cast<TextField>(screen.getDescendant(path + "/gems")))
        fitText(*t, std::to_string(gems), kCounterMinSize);
}

}  // namespace

// The screens differ in where their counters sit: the city map refreshes its own, one group keeps
// them inside "patch", garment screens go through updateReward, and the last group has them at the
// top level. A current screen in none of these is left alone.
void Game::checkScreen(const std::string& id) {
    (void)id;  // the occasion; the refresh depends only on the current screen
    const std::string& current = DocumentClass::CurrentScreen;
    int32_t coins = GameObj::totalCoins, gems = GameObj::totalGems;
    static const char* const withPatch[] = {"customerScreen",  "customerOrderScreen",
                                            "themeScreen",     "fashionThemeScreen",
                                            "voteThemeScreen", "challengeOrderScreen"};
    static const char* const plain[] = {"rewardScreen", "productionScreen", "finalScreen"};
    if (current == "levelSelect") {
        if (ScreenPtr map = findLive(current)) map->refreshCounters();
        return;
    }
    for (auto* p : withPatch)
        if (current == p) {
            if (ScreenPtr s = findLive(current)) writeCounters(*s, "patch/gemCountMc", coins, gems);
            return;
        }
    if (isGarmentScreen(current)) {
        updateReward();
        return;
    }
    for (auto* p : plain)
        if (current == p) {
            if (ScreenPtr s = findLive(current)) writeCounters(*s, "gemCountMc", coins, gems);
            return;
        }
}

void Game::updateReward() {
    if (!isGarmentScreen(DocumentClass::CurrentScreen)) return;
    // Keeps the in-game amount equal to the total, even when no garment screen is there to show
    // it.
    GameObj::inGameCoins = GameObj::totalCoins;
    if (trialScreen) writeCounters(*trialScreen, "gemCountMc", GameObj::totalCoins, GameObj::totalGems);
}

// =====================================================================================
// Catalogue picture preload: one picture in flight, in number order, kind after kind; each
// picture is read and decoded on a worker of the loop and arrives on a later turn, so the loop
// (and the first frame) never waits for the whole catalogue
// =====================================================================================

namespace {

struct KindInfo {
    CatalogueKind kind;
    const char* node;
    int32_t count;
    std::vector<SharedPixels>* list;
};

// The cases rely on the order of Game's Kind, which callers cast to int: 0 patterns, 1
// accessories, 2 prints, anything else textures. list points at GameObj's own vector, so pushing
// to it fills the shared catalogue.
KindInfo info(int kind) {
    switch (kind) {
        case 0:
            return {CatalogueKind::Patterns, "pattern", GameObj::patternCount, &GameObj::_PatternArray};
        case 1:
            return {CatalogueKind::Accessories, "accessory", GameObj::accessoryCount,
                    &GameObj::_AccessoryArray};
        case 2:
            return {CatalogueKind::Prints, "print", GameObj::printCount, &GameObj::_PrintArray};
        default:
            return {CatalogueKind::Textures, "texture", GameObj::textureCount, &GameObj::_TextureArray};
    }
}

}  // namespace

void Game::loadPatterns() {
    loadNext(Kind::Patterns);
}
void Game::loadAccessory() {
    loadNext(Kind::Accessories);
}
void Game::loadPrints() {
    loadNext(Kind::Prints);
}
void Game::loadTexture() {
    loadNext(Kind::Textures);
}

// counter is the number of the picture to load, so it must be set before the call. urlStr is kept
// as a member because pictureLoaded names it in the warning when a picture fails.
void Game::loadNext(Kind kind) {
    KindInfo k = info(int(kind));
    urlStr = cataloguePicturePath(k.kind, counter);
    loader_ = std::make_unique<PictureLoader>();
    std::weak_ptr<DisplayObject> weak = self();
    loader_->load(urlStr, [this, weak, kind](const Result<SharedPixels>& r) {
        // The picture arrives on a later turn, when the container may be gone; this is used only
        // if the weak pointer still holds.
        if (weak.expired()) return;
        pictureLoaded(kind, r);
    });
}

void Game::pictureLoaded(Kind kind, const Result<SharedPixels>& result) {
    KindInfo k = info(int(kind));
    // Pictures are numbered from 1, so with this entry in place picture 7 sits at index 7. That
    // holds because each result, good or bad, adds exactly one entry.
    if (k.list->empty()) k.list->emplace_back();  // the placeholder entry 0
    if (result) {
        bitmapData = result.value();
        auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(bitmapData), true);
        // The name joins kind and number, as in "pattern7".
        bitmap->setName(std::string(k.node) + std::to_string(counter));
        loadAssets = bitmap;
        k.list->push_back(bitmapData);
    } else {
        // One bad picture must not stall the chain: an empty entry keeps the numbering, and a
        // reader of it sees "not ready" (null pixels).
        logWarn("catalogue picture ", urlStr, ": ", result.error());
        k.list->emplace_back();
    }
    // The loader may not be destroyed inside its own completion's caller frame twice; the next
    // load replaces it.
    if (counter < k.count) {
        ++counter;
        loadNext(kind);
        return;
    }
    // Reset before the switch, since the next kind's loadNext reads counter straight away and has
    // to begin at picture 1.
    counter = 1;
    switch (kind) {
        case Kind::Patterns:
            loadAccessory();
            break;
        case Kind::Accessories:
            loadPrints();
            break;
        case Kind::Prints:
            loadTexture();
            break;
        case Kind::Textures:
            loader_.reset();
            preloadDone_ = true;
            break;
    }
}
