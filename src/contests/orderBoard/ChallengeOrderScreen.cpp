/*
 * Runs the contest order board: one row per garment of the entry, a one-second countdown for those
 * in production, and the Preview and Submit buttons. Rows are built from the contest record by
 * buildRows() and dressed by wireRow(); updateTimer(), finishGarment() and resetDB() write a
 * garment's new state first, then dress its row again and call evaluate(). Finish and Remove only
 * store a question in the static pending and open a popup; finishGarment() and resetDB() take it
 * out and check it against the current state. When the board is the screen shown, such a change
 * ends in rebuild().
 */
#include "contests/orderBoard/ChallengeOrderScreen.h"

#include <algorithm>
#include <utility>

#include "career/rules/OrderBoardRules.h"
#include "career/rules/ProductionClock.h"
#include "contests/ChallengeHelper.h"
#include "contests/PictureNodes.h"
#include "contests/rules/ContestEntry.h"
#include "platform/anim/Timer.h"
#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/controls/ScrollList.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/storage/Files.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellServices.h"
#include "state/ContestGarments.h"
#include "state/GameObj.h"
#include "state/ImageWriter.h"

using namespace platform;

// Static because the board may be rebuilt between the question and its answer. It holds one
// question at a time: a later Finish or Remove overwrites the earlier one.
std::optional<contests::PendingGarment> ChallengeOrderScreen::pending;

namespace {

using G = GameObj;

// The board's captions shrink to fit their boxes, no smaller than this; the theme no smaller than
// kMinTheme.
constexpr double kMinTextSize = 12;
constexpr double kMinTheme = 16;
// The space between two rows, and between the rows' area and the panel above and the bar below.
constexpr double kRowGap = 30;
constexpr double kAreaMargin = 15;
// The promo band of fashion week, as the panel's art leaves room for it.
constexpr double kBandWidth = 708, kBandHeight = 120;

// A server text into a text field in the safe subset of HTML, its type reduced to fit the box.
void setServerText(const DisplayObjectContainer& parent, const std::string& path, const std::string& html,
                   double minSize) {
    // The text goes in first, since shrinkToFit() has to work on the text that will be shown.
    auto field = requireChild<TextField>(parent, path);
    field->setHtmlText(html);
    field->shrinkToFit(minSize);
}

}  // namespace

ChallengeOrderScreen::ChallengeOrderScreen(ScreenContext& context)
    : Screen(context, "ChallengeOrderScreen", "challengeOrderScreen") {}

ChallengeOrderScreen::~ChallengeOrderScreen() = default;

void ChallengeOrderScreen::setState(const std::string& item, const std::string& state,
                                    const std::string& contestId) {
    ContestGarments::setState(item, state, contestId);
}

// Looked up by the current contest id on each call, and null when there is no such record, so
// callers test it before use.
ContestRecord* ChallengeOrderScreen::record() const {
    return contests::recordOf(G::contestId);
}

// The pointer leads into the rows_ vector and is good only until rows are added or removed.
// Handlers therefore keep the kind and ask again.
ChallengeOrderScreen::Row* ChallengeOrderScreen::rowOf(const std::string& kind) {
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.kind == kind; });
    return it == rows_.end() ? nullptr : &*it;
}

// The order of steps matters: bars are placed and rows built first, then captions and the theme
// panel are filled in, and buildScroll() comes after them because it measures the results.
void ChallengeOrderScreen::setUp() {
    G::GameMode = "Challenge";
    placeBars();
    // A beachwear contest never lists the garments worn instead of a beachwear.
    if (ContestRecord* r = record(); r && r->beachwear == "yes") {
        // Has to happen before buildRows(), which reads the entry's kinds from the record.
        G::SELECTED_DESIGN = "beachwearScreen";
        G::manageChallengeOrders();
    }
    buildRows();
    onClick("btnPreview", [this] { openPopup("addPreviewScreen", ""); });
    onClick("btnSubmit", [this] { onSubmit(); });
    onClick("patch/btnBack", [this] {
        scope().clear();
        changeScreen(G::spclThemeTapped ? "fashionThemeScreen" : "themeScreen", "challengeScreen");
    });
    evaluate();

    requireChild<MovieClip>(*this, "patch")->gotoAndStop(G::spclThemeTapped ? "fashionTheme" : "challenge");
    fitText(*this, "patch/gemCountMc/coins", std::to_string(int32_t(G::totalCoins)), kMinTextSize);
    fitText(*this, "patch/gemCountMc/gems", std::to_string(int32_t(G::totalGems)), kMinTextSize);

    // The timer exists only if some row is in production when the board is built. The repeat count
    // 0 keeps it going until it is stopped. Its first tick comes after a second; until then the
    // countdown and the price are blank.
    if (std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.inProduction; })) {
        timer_ = scope().timer(1000, 0);
        scope().listen(*timer_, TimerEvent::TIMER, [this](Event&) { updateTimer(); });
        timer_->start();
    }
    // The flag is stored the first time a board opens; later visits skip the save.
    if (!G::ChallengeOrderStarted) {
        G::ChallengeOrderStarted = true;
        DocumentClass::flushSharedObjectData();
    }
    if (ContestRecord* r = record()) ChallengeHelper::openImage(r->themeBG);
    setTexts();
    showThemePanel();
    buildScroll();

    // A garment falling due while the message popup or the contest dialog is open rebuilds the board
    // above them; they go back on top, so their question can still be answered.
    Game* game = instance();
    // Only popUp counts as asking, because Finish and Remove put their questions there. An open
    // votePopUp is raised as well but does not keep pending alive.
    bool asking = false;
    for (ScreenPtr popup : {game ? game->popUp : nullptr, game ? game->votePopUp : nullptr}) {
        if (!popup || popup->parent() != game) continue;
        game->setChildIndex(popup, game->numChildren() - 1);
        asking = asking || popup == game->popUp;
    }
    if (!asking) pending.reset();  // no question open: an earlier Finish or Remove was answered No
}

// The patch is moved before its bounds are read, so custDetail and fashion_bg land 16 below its
// new lower edge. buildScroll() later relies on these positions and on that of whitePatch.
void ChallengeOrderScreen::placeBars() {
    const double top = DocumentClass::topY;
    const double bottom = DocumentClass::shownBottomY();
    requireChild<DisplayObject>(*this, "patch")->setY(top - 168);
    auto preview = requireChild<DisplayObject>(*this, "btnPreview");
    preview->setY(bottom - (preview->height() + 11));
    auto submit = requireChild<DisplayObject>(*this, "btnSubmit");
    submit->setY(bottom - (submit->height() + 11));
    requireChild<DisplayObject>(*this, "whitePatch")->setY(bottom - 134);
    const Rect band = requireChild<DisplayObject>(*this, "patch")->getBounds(this);
    requireChild<DisplayObject>(*this, "custDetail")->setY(band.bottom() + 16);
    requireChild<DisplayObject>(*this, "fashion_bg")->setY(band.bottom() + 16);
    const ContestRecord* r = record();
    setServerText(*this, "custDetail/txtEvent", "Theme : " + (r ? r->theme : std::string()), kMinTheme);
}

void ChallengeOrderScreen::buildRows() {
    // Created even without a record, because buildScroll() adds it to the holder in either case.
    rowsBox_ = std::make_shared<Sprite>();
    rowsBox_->setName("rows");
    const ContestRecord* r = record();
    if (!r) return;
    double y = 0;
    int n = 0;
    for (const std::string& kind : contests::entryKinds(*r)) {
        Row row;
        row.kind = kind;
        row.tab = symbols().create("OrderDetailTab");
        row.tab->setName("order_" + std::to_string(++n));
        row.tab->props()["id"] = kind;
        auto option = requireChild<MovieClip>(*row.tab, "option");
        // The frame label is the kind plus "Screen", so "dress" shows "dressScreen". onStart()
        // reads this label back as the name of the screen to open.
        option->gotoAndStop(kind + "Screen");
        if (auto letter = career::optionCaptionLetter(option->currentFrame()))
            fitText(*option, "txt", shellseams::otherText(40, std::string(1, *letter)), kMinTextSize);
        // Dressing the row picks its frame, and the frame can affect the height used for the next
        // row's y, so it comes before the measuring below.
        wireRow(row, contests::statusOf(*r, kind));
        // Remove stands on both frames of a row: one listener, which acts on the row's state then.
        scope().listen(*requireChild<DisplayObject>(*row.tab, "btnRemove"), MouseEvent::CLICK,
                       [this, kind](Event&) { onRemove(kind); });
        row.tab->setY(y);
        rowsBox_->addChild(row.tab);
        y += row.tab->height() + kRowGap;
        rows_.push_back(std::move(row));
    }
}

// Serves both the first build and a later change of state. Captions are not set here: setTexts()
// fills them for a new board, and a caller that keeps the row on show has to do it itself.
void ChallengeOrderScreen::wireRow(Row& row, const std::string& status) {
    const career::BoardRow look = contests::boardRowOf(status);
    auto& tab = *row.tab;
    // The frame comes first, because the two looks have different children: btnFinish and the
    // timer on one, btnStart and btnReady on the other.
    tab.gotoAndStop(look.assetState);
    row.inProduction = look.inProduction;
    // The handlers capture a copy of the kind, not the row, whose address changes when it is moved
    // into rows_.
    const std::string kind = row.kind;
    if (look.inProduction) {
        requireChild<MovieClip>(tab, "production/timerBar")->gotoAndStop(100);
        fitText(tab, "production/txtTimer", "", kMinTextSize);
        fitText(tab, "btnFinish/gemTxt", "", kMinTextSize);
        // Zero means that no price has been shown yet; onFinish() then asks nothing until the
        // first tick has set one.
        row.shownPrice = 0;
        scope().listen(*requireChild<DisplayObject>(tab, "btnFinish"), MouseEvent::CLICK,
                       [this, kind](Event&) { onFinish(kind); });
    } else {
        auto start = requireChild<DisplayObject>(tab, "btnStart");
        start->setVisible(look.startShown);
        requireChild<DisplayObject>(tab, "btnReady")->setVisible(look.readyShown);
        if (look.startShown)
            scope().listen(*start, MouseEvent::CLICK, [this, kind](Event&) { onStart(kind); });
    }
    requireChild<DisplayObject>(tab, "btnRemove")->setVisible(look.removeShown);
}

// Exactly one of the two panels is visible: custDetail for an ordinary contest, fashion_bg for
// fashion week. The rest fills fashion_bg and is skipped when it is hidden.
void ChallengeOrderScreen::showThemePanel() {
    const bool fashionWeek = G::spclThemeTapped;
    requireChild<DisplayObject>(*this, "custDetail")->setVisible(!fashionWeek);
    auto panel = requireChild<DisplayObjectContainer>(*this, "fashion_bg");
    panel->setVisible(fashionWeek);
    if (!fashionWeek) return;
    const ContestRecord* r = record();
    setServerText(*panel, "txtTheme", r ? r->theme : std::string(), kMinTheme);
    requireChild<TextField>(*panel, "txtDescription")->setText("");
    if (G::PromoPatch) {
        auto band = requireChild<DisplayObjectContainer>(*panel, "fashionPatch");
        auto picture = contests::pictureNode(G::PromoPatch, "band");
        // Width and height are set separately, so the picture fills the band whatever its own
        // proportions.
        picture->setWidth(kBandWidth);
        picture->setHeight(kBandHeight);
        band->addChild(picture);
    }
}

// The rows scroll in the space between the visible panel and the lower bar. With the panel's
// bottom at 400 and the bar at 1100, the window starts at 415 and is 1100 - 15 - 415 = 670 high.
void ChallengeOrderScreen::buildScroll() {
    auto above = requireChild<DisplayObject>(*this, G::spclThemeTapped ? "fashion_bg" : "custDetail");
    const double top = above->getBounds(this).bottom() + kAreaMargin;
    const double barTop = requireChild<DisplayObject>(*this, "whitePatch")->y();
    holder_ = std::make_shared<Sprite>();
    holder_->setName("holder");
    holder_->setPosition(64, top);
    addChild(holder_);
    holder_->addChild(rowsBox_);
    const Rect rows = rowsBox_->getBounds(holder_.get());
    // The height is held at 0 or more, in case the panel reaches down to the bar. The width is at
    // least 640 even when there are no rows.
    const Rect window{0, 0, std::max(rows.width, 640.0), std::max(0.0, barTop - kAreaMargin - top)};
    scroll_ = std::make_unique<ScrollList>(*holder_, rowsBox_, window, window.width + 12, symbols());
}

void ChallengeOrderScreen::setTexts() {
    fitText(*this, "patch/btnBack/txt", shellseams::otherText(34, "E"), kMinTextSize);
    fitText(*this, "patch/txt", shellseams::otherText(5, "F"), kMinTextSize);
    fitText(*this, "patch/txtTheme", shellseams::otherText(6, "D"), kMinTextSize);
    fitText(*this, "btnPreview/txt", shellseams::otherText(34, "F"), kMinTextSize);
    fitText(*this, "btnSubmit/txt", shellseams::otherText(34, "J"), kMinTextSize);
    // A row's captions depend on inProduction because requireChild() must find them on the frame
    // that wireRow() chose.
    for (Row& row : rows_) {
        auto& tab = *row.tab;
        fitText(tab, "btnRemove/txt", shellseams::otherText(37, "F"), kMinTextSize);
        if (row.inProduction) {
            fitText(tab, "btnFinish/txt", shellseams::otherText(33, "G"), kMinTextSize);
            fitText(tab, "production/txt", shellseams::otherText(37, "G"), kMinTextSize);
        } else {
            fitText(tab, "btnStart/txt", shellseams::otherText(38, "C"), kMinTextSize);
            fitText(tab, "btnReady/txt", shellseams::otherText(38, "J"), kMinTextSize);
        }
    }
}

// Has to follow each change of a garment's state, since onSubmit() acts on the stored check_ and
// not on a new calculation. Without a record the default check hides Submit and leaves Preview in
// the middle.
void ChallengeOrderScreen::evaluate() {
    const ContestRecord* r = record();
    check_ = r ? contests::submitCheck(*r) : contests::SubmitCheck{};
    requireChild<DisplayObject>(*this, "btnSubmit")->setVisible(check_.submitShown);
    requireChild<DisplayObject>(*this, "btnPreview")->setX(check_.previewX);
    // A complete entry has nothing left in production, so the notifications for its garments are
    // called off.
    if (r && check_.complete()) contests::cancelNotifications(*r);
}

void ChallengeOrderScreen::updateTimer() {
    // One reading of the clock serves all rows, so their countdowns agree within a tick.
    const int64_t now = career::loopWallClock()();
    bool anyReady = false;
    for (Row& row : rows_) {
        // A row that has turned ready is passed over here, as wireRow() has cleared its
        // inProduction.
        if (!row.inProduction || row.tab->currentFrame() != 1) continue;
        const ContestOutfit* outfit = ContestGarments::find(G::contestId, row.kind);
        if (!outfit) continue;
        const contests::GarmentTick t = contests::tickOf(*outfit, now, G::instantFinish_Gems);
        fitText(*row.tab, "production/txtTimer", t.text, kMinTextSize);
        if (t.bar) requireChild<MovieClip>(*row.tab, "production/timerBar")->gotoAndStop(*t.bar);
        // Kept so that onFinish() asks for the same price the player sees on the button.
        row.shownPrice = t.price;
        fitText(*row.tab, "btnFinish/gemTxt", std::to_string(t.price), kMinTextSize);
        if (!t.due) continue;
        // The record is written before the row is dressed, so that evaluate() and a rebuilt board
        // read the new state.
        setState(row.kind, "ready", G::contestId);
        wireRow(row, "ready");
        // setTexts() gave this row the captions of its production look, so the ready caption is
        // still to be set.
        fitText(*row.tab, "btnReady/txt", shellseams::otherText(38, "J"), kMinTextSize);
        anyReady = true;
    }
    // Submit and the rebuild wait until the loop has ended. Several garments falling due in one
    // tick cause a single rebuild, and the rows are not replaced while they are being walked.
    if (!anyReady) return;
    evaluate();
    // Beneath the studio the board only records; it is built anew when it is the screen shown.
    if (DocumentClass::CurrentScreen == "challengeOrderScreen") {
        if (timer_) timer_->stop();
        rebuild();
    } else if (std::none_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.inProduction; })) {
        if (timer_) timer_->stop();
    }
}

// Notes the garment in challengeItem and opens the screen named by the row's option label.
void ChallengeOrderScreen::onStart(const std::string& kind) {
    Row* row = rowOf(kind);
    if (!row) return;
    G::SELECTED_DESIGN = requireChild<MovieClip>(*row->tab, "option")->currentLabel();
    G::challengeItem = kind;
    changeScreen(G::SELECTED_DESIGN, "challengeOrderScreen");
}

void ChallengeOrderScreen::onFinish(const std::string& kind) {
    Row* row = rowOf(kind);
    if (!row || !row->inProduction) return;
    const int64_t price = row->shownPrice;
    // With a price of 6, a wallet of 5 opens the "gems" popup and leaves pending alone; a wallet
    // of 6 stores the question and asks for confirmation.
    if (G::totalGems < price) {
        openPopup("addPopUp", "gems");
    } else if (price != 0) {
        pending = contests::PendingGarment{G::contestId, kind, price};
        openPopup("addPopUp", "finish");
    }
}

// The answer to the Finish question. pending is emptied as it is taken, so a second call finds
// nothing and cannot charge twice. The price charged is the one shown at the tap, even if the
// countdown has since made it cheaper.
void ChallengeOrderScreen::finishGarment() {
    std::optional<contests::PendingGarment> p = std::exchange(pending, std::nullopt);
    if (!p || !contests::finishStillApplies(*p, G::contestId, G::totalGems)) return;
    services().triggerEvent("MP- Instant Gems Used", "Gems Used", std::to_string(p->price));
    if (const ContestOutfit* outfit = ContestGarments::find(G::contestId, p->kind))
        contests::cancelNotification(*outfit);
    ContestGarments::applyState(p->kind, "ready", G::contestId);
    // The gems are taken after the garment is set ready and before the flush, so both changes are
    // in place when the data is saved.
    G::totalGems -= Int32(p->price);
    DocumentClass::flushSharedObjectData();
    if (Row* row = rowOf(p->kind)) wireRow(*row, "ready");
    fitText(*this, "patch/gemCountMc/gems", std::to_string(int32_t(G::totalGems)), kMinTextSize);
    evaluate();
    if (DocumentClass::CurrentScreen == "challengeOrderScreen") rebuild();
}

// A garment at "start" has nothing to remove. The stored price is 0 because a removal costs
// nothing.
void ChallengeOrderScreen::onRemove(const std::string& kind) {
    const ContestRecord* r = record();
    if (!r || contests::statusOf(*r, kind) == "start") return;
    pending = contests::PendingGarment{G::contestId, kind, 0};
    openPopup("addPopUp", "removeOrder");
}

// The answer to the Remove question, taken out of pending in the same way as in finishGarment().
// It calls off the garment's notification, deletes its picture and puts it back to "start".
void ChallengeOrderScreen::resetDB() {
    std::optional<contests::PendingGarment> p = std::exchange(pending, std::nullopt);
    if (!p || !contests::removeStillApplies(*p, G::contestId)) return;
    // Not null here: removeStillApplies() has just found the record under the same contest id.
    const ContestRecord* r = record();
    if (const ContestOutfit* outfit = ContestGarments::find(G::contestId, p->kind))
        contests::cancelNotification(*outfit);
    (void)files().makeFolder(Root::Storage, "ModivaneChallengeResource");
    ImageWriter::getInstance().deleteSelectedFile(ImageWriter::contestPicturePath(r->theme, p->kind));
    setState(p->kind, "start", G::contestId);
    evaluate();
    if (Row* row = rowOf(p->kind)) wireRow(*row, "start");
    if (DocumentClass::CurrentScreen == "challengeOrderScreen") rebuild();
}

// A reminder is dealt with first and keeps the player on the board. Going on requires complete(),
// which also rules out an entry whose garments are all at "start".
void ChallengeOrderScreen::onSubmit() {
    if (check_.reminder) {
        openPopup("addVotePopup", *check_.reminder);
        return;
    }
    const ContestRecord* r = record();
    if (!r || !check_.complete()) return;
    const std::vector<std::string> kinds = contests::entryKinds(*r);
    // Only the first kind, the main garment, has its notification cancelled here.
    if (!kinds.empty())
        if (const ContestOutfit* main = ContestGarments::find(G::contestId, kinds.front()))
            contests::cancelNotification(*main);
    changeScreen("finalScreen", "challengeOrderScreen");
}

// Opens the board's own screen again, so rows, captions, timer and scroll area are made anew from
// the record. Callers do this as their last step.
void ChallengeOrderScreen::rebuild() {
    changeScreen("challengeOrderScreen", G::spclThemeTapped ? "fashionThemeScreen" : "themeScreen");
}

// scroll_ was built on references to holder_ and the rows, so it is released and destroyed before
// the holder is taken off. The tests for null let this run on a board whose scroll area was not
// built.
void ChallengeOrderScreen::removeListeners() {
    timer_.reset();
    if (scroll_) scroll_->release();
    scroll_.reset();
    if (holder_) removeChild(holder_);
    holder_.reset();
    Screen::removeListeners();
}
