/*
 * Builds a scrolling column of contest tabs from the records, then keeps it current with a
 * one-second timer. A tab stores a contest id and a clip, not a record, so ticks and taps look the
 * record up again and skip a contest that is gone. The frame of a tab's clip carries its state (1
 * ordinary, 2 submitted, 3 expanded) and, with the visible buttons, decides its place. When a tick
 * ends an entry time or completes an entry, the whole screen is opened again rather than patched,
 * and reopening_ keeps the old one from ticking on.
 */
#include "contests/themeList/ContestList.h"

#include <algorithm>

#include "career/rules/ProductionClock.h"
#include "contests/ChallengeHelper.h"
#include "contests/RowColumn.h"
#include "contests/rules/ContestEntry.h"
#include "contests/themeList/ThemeListRules.h"
#include "platform/anim/Timer.h"
#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/controls/ScrollList.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/ShellSeams.h"
#include "shell/contestWire/ContestWire.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"

using namespace platform;

namespace {

using G = GameObj;

// Captions and amounts shrink to fit their boxes, no smaller than this; themes no smaller than kMinTheme.
constexpr double kMinTextSize = 12;
constexpr double kMinTheme = 16;

std::shared_ptr<MovieClip> clipIn(const DisplayObjectContainer& parent, const std::string& name) {
    return std::dynamic_pointer_cast<MovieClip>(parent.getChildByName(name));
}

// A server text in the safe subset of HTML, its type reduced to fit the box.
void setServerText(TextField& field, const std::string& html, double minSize) {
    field.setHtmlText(html);
    field.shrinkToFit(minSize);
}

// The band's frame named by the contest's event type; frame 1 for none or one the art lacks.
void showBand(MovieClip& band, const std::string& eventType) {
    if (!eventType.empty() && band.frameOfLabel(eventType) > 0)
        band.gotoAndStop(eventType);
    else
        band.gotoAndStop(1);
}

}  // namespace

ContestList::ContestList(ScreenContext& context, std::string symbol, std::string id, Flavour flavour)
    : Screen(context, std::move(symbol), std::move(id)), flavour_(std::move(flavour)) {}

ContestList::~ContestList() = default;

// The pointer leads into tabs_, so it holds only until that vector changes.
ContestList::Tab* ContestList::tabOf(const std::string& id) {
    auto it = std::find_if(tabs_.begin(), tabs_.end(), [&](const Tab& t) { return t.id == id; });
    return it == tabs_.end() ? nullptr : &*it;
}

void ContestList::setUp() {
    G::GameMode = "Challenge";
    SoundManager::callBack().removeAllSounds();
    SoundManager::callBack().playSound("Intro", true);

    auto patch = requireChild<MovieClip>(*this, "patch");
    patch->setY(DocumentClass::topY - 168);
    patch->gotoAndStop(flavour_.bandFrame);
    fitText(*this, "patch/gemCountMc/coins", std::to_string(int32_t(G::totalCoins)), kMinTextSize);
    fitText(*this, "patch/gemCountMc/gems", std::to_string(int32_t(G::totalGems)), kMinTextSize);
    onClick("patch/btnBack", [this] { goBack(); });
    fitText(*this, "patch/btnBack/txt", shellseams::otherText(34, "E"), kMinTextSize);
    writeHeader();

    requestList();
    // setScreen makes container_, which setUpScroll hands to the scroll list, so the two keep this
    // order.
    setScreen();
    setUpScroll();

    // The first pass of the countdowns, with the end of entries: a contest that ended meanwhile opens
    // the list anew, and this list then starts no timer.
    updatetextBox();
    // No second is taken off here; contests already at 0 or below and not yet marked over are
    // caught, and the marks are saved before the request goes out.
    if (contests::markEndedContests(walkedIds())) {
        DocumentClass::flushSharedObjectData();
        requestList();
        reopen();
    }
    if (!reopening_) {
        // The period must stay at one second, since a tick takes exactly 1 from contestEnd and
        // votingEnd.
        timer_ = scope().timer(1000, 0);
        scope().listen(*timer_, TimerEvent::TIMER, [this](Event&) { updateTimer(); });
        timer_->start();
    }
    afterOpening();
    introduce();
}

void ContestList::requestList() {
    ChallengeHelper::getChallengeStuff(contestwire::runningContests(contestwire::Keys::current()));
}

// ---- Drawing

void ContestList::setScreen() {
    container_ = std::make_shared<Sprite>();
    container_->setName("container");
    const std::vector<std::string> ids = walkedIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        const ContestRecord* record = contests::recordOf(ids[i]);
        if (!record) continue;
        Tab tab{ids[i], symbols().create(flavour_.tabSymbol)};
        auto& clip = *tab.clip;
        // The number counts walked ids, including those without a tab: if the second id has no
        // record, the third still becomes theme_3.
        clip.setName("theme_" + std::to_string(i + 1));
        clip.props()["id"] = ids[i];
        auto band = requireChild<MovieClip>(clip, "patch");
        showBand(*band, record->eventType);
        // i starts at 0, so with bandOnEvenOnly the band shows on theme_1, theme_3 and so on.
        band->setVisible(!flavour_.bandOnEvenOnly || i % 2 == 0);
        if (!record->theme.empty())
            setServerText(*requireChild<TextField>(clip, "txtTheme"), record->theme, kMinTheme);
        if (flavour_.description && !record->description.empty())
            setServerText(*requireChild<TextField>(clip, "txtDescription"), record->description,
                          kMinTextSize);
        const bool drawn = record->contestEnd != 0 && drawsTab(*record);
        // Runs before the drawn test, so a complete entry has its notifications cancelled even
        // when its tab is then dropped.
        applyCollapsed(tab, *record);
        if (!drawn) continue;
        container_->addChild(tab.clip);
        // tab is moved from here, so the submission check below works on tabs_.back().
        tabs_.push_back(std::move(tab));
        if (flavour_.submittedTabs) checkSubmission(tabs_.back(), *record);
    }
    shufflePosition();
    if (tabs_.empty()) openPopup("addVotePopup", "overAlert");
}

void ContestList::showPrize(MovieClip& clip, const ContestRecord& record, bool expanded) {
    auto coinMc = clipIn(clip, "coinMc");
    auto gemMc = clipIn(clip, "gemMc");
    if (!coinMc || !gemMc) return;
    const auto prize = record.prizes.find("prize1");
    // A record without "prize1" counts as a prize of 0 coins and 0 gems. In mode asPlaced neither
    // branch below runs and the clips stay untouched.
    const contests::PrizeDisplay d = contests::prizeDisplay(
        prize == record.prizes.end() ? GemCoinAmount{} : prize->second, record.cost, expanded);
    using Mode = contests::PrizeDisplay::Mode;
    if (d.mode == Mode::both) {
        coinMc->gotoAndStop(1);
        fitText(*coinMc, "coin", d.coins, kMinTextSize);
        requireChild<MovieClip>(*coinMc, "prizePatch")->gotoAndStop(2);
        gemMc->setVisible(true);
        gemMc->gotoAndStop(2);
        fitText(*gemMc, "gem", d.gems, kMinTextSize);
        requireChild<MovieClip>(*gemMc, "prizePatch")->gotoAndStop(3);
    } else if (d.mode == Mode::oneAmount) {
        coinMc->gotoAndStop(d.coinFrame);
        fitText(*coinMc, d.coinFrame == 1 ? "coin" : "gem", d.coinFrame == 1 ? d.coins : d.gems,
                kMinTextSize);
        gemMc->setVisible(false);
    }
}

void ContestList::showFee(MovieClip& clip, const ContestRecord& record) {
    auto enter = clipIn(clip, "btnEnter");
    if (!enter) return;
    const int frame = contests::enterFrame(record.cost);
    enter->gotoAndStop(frame);
    // Frame 4, the free fee, matches neither test, so no amount is written; frame 3 matches both.
    if (frame == 1 || frame == 3)
        fitText(*enter, "coin", std::to_string(int32_t(record.cost.C)), kMinTextSize);
    if (frame == 2 || frame == 3)
        fitText(*enter, "gem", std::to_string(int32_t(record.cost.G)), kMinTextSize);
}

void ContestList::applyCollapsed(Tab& tab, const ContestRecord& record) {
    auto& clip = *tab.clip;
    showPrize(clip, record, false);
    const contests::TabButtons b = contests::tabButtons(record, false);
    if (auto enter = clipIn(clip, "btnEnter")) {
        enter->setVisible(b.enter);
        if (b.enter) showFee(clip, record);
    }
    if (auto view = clipIn(clip, "btnView")) {
        view->setVisible(b.view);
        if (b.view) fitText(*view, "txt", shellseams::otherText(38, "N"), kMinTextSize);
    }
    if (auto submit = clipIn(clip, "btnSubmit")) submit->setVisible(b.submit);
    if (b.complete) contests::cancelNotifications(record);
    wireButtons(tab);
}

// Unlike the collapsed form, Enter and Submit also get captions here, and Enter is hidden once the
// entry is complete.
void ContestList::applyExpanded(Tab& tab, const ContestRecord& record) {
    auto& clip = *tab.clip;
    showPrize(clip, record, true);
    const contests::TabButtons b = contests::tabButtons(record, true);
    if (auto enter = clipIn(clip, "btnEnter")) {
        enter->setVisible(b.enter);
        if (b.enter) {
            showFee(clip, record);
            fitText(*enter, "txt", shellseams::otherText(36, "E"), kMinTextSize);
        }
    }
    if (auto view = clipIn(clip, "btnView")) {
        view->setVisible(b.view);
        if (b.view) fitText(*view, "txt", shellseams::otherText(38, "N"), kMinTextSize);
    }
    if (auto submit = clipIn(clip, "btnSubmit")) {
        submit->setVisible(b.submit);
        if (b.submit) fitText(*submit, "txt", shellseams::otherText(38, "J"), kMinTextSize);
    }
    if (b.complete) contests::cancelNotifications(record);
    wireButtons(tab);
}

void ContestList::wireButtons(Tab& tab) {
    // The listeners capture a copy of the id, not the Tab: setScreen wires a local Tab before
    // moving it into tabs_, and a reference to it would dangle.
    const std::string id = tab.id;
    // A button keeps its listener while it stays on the tab's frame, so each instance is wired once.
    auto wire = [this](const std::shared_ptr<MovieClip>& button, std::function<void()> fn) {
        // A button the current frame lacks comes back null and is skipped. The mark lives in the
        // instance's props, so a new instance from another frame is wired afresh.
        if (!button || button->props().count("wired")) return;
        button->props()["wired"] = true;
        scope().listen(*button, MouseEvent::CLICK, [fn = std::move(fn)](Event&) { fn(); });
    };
    wire(clipIn(*tab.clip, "btnEnter"), [this, id] { showChallenge(id); });
    wire(clipIn(*tab.clip, "btnView"), [this, id] { showChallenge(id); });
    wire(clipIn(*tab.clip, "btnSubmit"), [this, id] { showFinalScreen(id); });
    wire(clipIn(*tab.clip, "btnExpand"), [this, id] { expandBox(id); });
}

// Moves a tab with an uploaded entry to frame 2; a submission of 0 or below leaves it on frame 1.
// The buttons are wired after the jump, as that frame may bring instances that the wiring in
// applyCollapsed did not meet.
void ContestList::checkSubmission(Tab& tab, const ContestRecord& record) {
    if (record.submission <= 0) return;
    tab.clip->gotoAndStop(2);
    requireChild<MovieClip>(*tab.clip, "clock1")->gotoAndStop(3);
    wireButtons(tab);
}

// Toggles between frames 2 and 3; a tab on frame 1 matches neither branch and keeps its frame.
// Opening one tab does not close the others, so several may be expanded at once. The frame changes
// first because the buttons, heights and clocks refreshed afterwards depend on it.
void ContestList::expandBox(const std::string& id) {
    Tab* tab = tabOf(id);
    if (!tab) return;
    auto& clip = *tab->clip;
    if (clip.currentFrame() == 2) {
        clip.gotoAndStop(3);
        requireChild<MovieClip>(clip, "clock")->gotoAndStop(4);
        requireChild<MovieClip>(clip, "clock1")->gotoAndStop(3);
        requireChild<MovieClip>(clip, "btnExpand")->gotoAndStop(2);
    } else if (clip.currentFrame() == 3) {
        clip.gotoAndStop(2);
        requireChild<MovieClip>(clip, "btnExpand")->gotoAndStop(1);
        requireChild<MovieClip>(clip, "clock1")->gotoAndStop(3);
    }
    for (Tab& t : tabs_) {
        if (t.clip->currentFrame() != 3) continue;
        if (const ContestRecord* record = contests::recordOf(t.id)) applyExpanded(t, *record);
    }
    shufflePosition();
    // The new frame's clocks show their times at once rather than a second later.
    updatetextBox();
    // The tab's height may have changed with its frame, so the bar is refreshed after the tabs are
    // stacked anew.
    if (scroll_ && scroll_->bar()) scroll_->bar()->refresh();
}

void ContestList::shufflePosition() {
    std::vector<contests::TabPlace> places;
    for (const Tab& t : tabs_) {
        const ContestRecord* record = contests::recordOf(t.id);
        auto shown = [&](const char* name) {
            auto node = t.clip->getChildByName(name);
            return node && node->visible();
        };
        places.push_back({true, t.clip->currentFrame(), shown("btnSubmit"), shown("btnView"),
                          record && record->challengeStarted, t.clip->height()});
    }
    // y runs parallel to tabs_; a tab that got no place keeps the y it had.
    const std::vector<std::optional<double>> y = contests::orderTabs(places);
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (y[i]) tabs_[i].clip->setY(*y[i]);
}

void ContestList::setUpScroll() {
    const double top = regionTop();
    scroll_ = contests::rowColumn(*this, container_, top, symbols(), flavour_.scrollBar);
}

// ---- Time

void ContestList::updatetextBox() {
    for (Tab& t : tabs_) {
        const ContestRecord* record = contests::recordOf(t.id);
        if (!record) continue;
        const int frame = t.clip->currentFrame();
        if (frame == 1 || frame == 3) {
            auto clock = requireChild<MovieClip>(*t.clip, "clock");
            // With less than an hour left, 3599 s for example, the clock of an ordinary tab turns
            // to frame 2. An expanded tab is left out because expandBox has put its clock on frame
            // 4.
            if (frame == 1 && record->contestEnd < 3600) clock->gotoAndStop(2);
            fitText(*clock, "txtTime", contests::timeText(record->contestEnd), kMinTextSize);
        }
        if (frame == 2 || frame == 3)
            fitText(*requireChild<MovieClip>(*t.clip, "clock1"), "txtTime",
                    contests::timeText(record->votingEnd), kMinTextSize);
    }
}

// The records change first, then the clocks show them, then one save covers the step. Reopening
// comes last because it stops the timer and leaves the screen. A completed entry reopens the list
// without a new request; an ended entry time sends one first.
void ContestList::updateTimer() {
    if (reopening_) return;
    const contests::ListTick t = contests::tickContests(walkedIds(), career::loopWallClock()());
    updatetextBox();
    DocumentClass::flushSharedObjectData();
    for (const std::string& id : t.completed)
        if (const ContestRecord* record = contests::recordOf(id)) contests::cancelNotifications(*record);
    if (t.entryEnded) requestList();
    if (t.reopen) reopen();
}

void ContestList::reopen() {
    // Once per list: the new list takes over the countdowns.
    if (reopening_) return;
    reopening_ = true;
    // timer_ is still null when setUp reopens the list, since the timer is created after that
    // point.
    if (timer_) timer_->stop();
    changeScreen(screenId(), "challengeScreen");
}

// ---- Taps

void ContestList::showChallenge(const std::string& id) {
    const ContestRecord* record = contests::recordOf(id);
    if (!record) return;
    beforeEnter(*record);
    G::contestId = id;
    // No fee is taken on this path; the popup chosen by feeStateLabel comes first. An entry
    // already started goes straight to the order board.
    if (!record->challengeStarted) {
        G::contestPriceClicked = true;
        DocumentClass::flushSharedObjectData();
        openPopup("addVotePopup", contests::feeStateLabel(record->cost));
    } else {
        changeScreen("challengeOrderScreen", screenId());
    }
}

void ContestList::showFinalScreen(const std::string& id) {
    const ContestRecord* record = contests::recordOf(id);
    if (!record) return;
    G::contestId = id;
    // Only the main garment's notification is cancelled here, and a kind without an outfit is
    // passed over. The emptiness test guards front().
    const std::vector<std::string> kinds = contests::entryKinds(*record);
    if (!kinds.empty())
        if (auto it = record->outfits.find(kinds.front()); it != record->outfits.end())
            contests::cancelNotification(it->second);
    changeScreen("challengeOrderScreen", screenId());
}

void ContestList::goBack() {
    // The timer and the click listeners were made through scope(), so it is cleared before the
    // screen changes.
    scope().clear();
    changeScreen("challengeScreen", "introScreen");
}

void ContestList::removeListeners() {
    timer_.reset();
    if (scroll_) scroll_->release();
    scroll_.reset();
    Screen::removeListeners();
}
