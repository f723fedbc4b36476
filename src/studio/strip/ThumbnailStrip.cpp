/*
 * Builds a strip of thumbnails on the host's panel, pages it and passes its taps on. Both forms go
 * through build, which takes the old form down, makes a fresh masked window and line holder, fills
 * it with cells from the rows and registers the listeners in formScope_. Arrow and swipe input
 * meet in page, where isEnabled_ holds further moves back until onTweenComplete. Taps go through
 * tapped to the member's callbacks. The pick in currentID_ outlives a rebuild, while cells,
 * listeners and a running slide end with their form.
 */
#include "studio/strip/ThumbnailStrip.h"

#include "platform/anim/Tween.h"
#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

using namespace platform;

namespace {

// The opening is 680 wide, just over the 675 of a page, so the cells of neighbouring pages stay
// hidden until a slide brings them in.
constexpr double kMaskX = 50, kMaskWidth = 680, kSingleMaskHeight = 240, kGridMaskHeight = 540;

void setFrame(MovieClip& parent, const char* child, int frame) {
    requireChild<MovieClip>(parent, child)->gotoAndStop(frame);
}
void setVisible(MovieClip& parent, const char* child, bool visible) {
    requireChild<DisplayObject>(parent, child)->setVisible(visible);
}

}  // namespace

// make_shared can't reach the private constructor. The strip must be owned by a shared_ptr, since
// the listeners made in build reach it through weak_from_this and do nothing once that has
// expired.
std::shared_ptr<ThumbnailStrip> ThumbnailStrip::create(StripSettings settings, StripParts parts) {
    return std::shared_ptr<ThumbnailStrip>(new ThumbnailStrip(std::move(settings), std::move(parts)));
}

ThumbnailStrip::ThumbnailStrip(StripSettings settings, StripParts parts)
    : settings_(std::move(settings)), parts_(std::move(parts)) {}

// takeDown needs no shared_ptr to the strip, so it can still run here, where weak_from_this has
// already expired.
ThumbnailStrip::~ThumbnailStrip() {
    takeDown();
}

// Null when the host lends no such arrow; setPairLooks and build both skip a missing one.
MovieClip* ThumbnailStrip::pairLeft() const {
    return (settings_.pair == strip::ArrowPair::Main ? parts_.leftArrow : parts_.leftArrow1).get();
}
MovieClip* ThumbnailStrip::pairRight() const {
    return (settings_.pair == strip::ArrowPair::Main ? parts_.rightArrow : parts_.rightArrow1).get();
}

void ThumbnailStrip::setPairLooks(strip::ArrowLooks looks) {
    if (auto* left = pairLeft()) left->gotoAndStop(looks.left);
    if (auto* right = pairRight()) right->gotoAndStop(looks.right);
}

void ThumbnailStrip::showSingleLineThumbnails() {
    build(strip::Form::SingleLine);
}
void ThumbnailStrip::showMultiLineThumbnails() {
    build(strip::Form::Grid);
}
// The toggle rebuilds the whole form instead of rearranging the cells, so a switch also returns to
// the form's first page and asks settings_.rows for its rows again.
void ThumbnailStrip::showMultiLineUI() {
    build(strip::Form::Grid);
}
void ThumbnailStrip::showSingleLineUI() {
    build(strip::Form::SingleLine);
}

// The order matters: the old form goes first, the cells need the new line holder, and placePanel
// runs before the window joins the panel. The arrow looks are set from the page count alone,
// without waiting for a slide.
void ThumbnailStrip::build(strip::Form form) {
    takeDown();
    form_ = form;
    built_ = true;
    isEnabled_ = true;
    const bool grid = form == strip::Form::Grid;

    auto mask = std::make_shared<Shape>();
    mask->setName(grid ? "multilineMaskingShape" : "maskingShape");
    mask->graphics().beginFill(0x000000);
    mask->graphics().drawRect(kMaskX, grid ? 0 : settings_.maskY, kMaskWidth,
                              grid ? kGridMaskHeight : kSingleMaskHeight);
    window_ = std::make_shared<Sprite>();
    window_->setName(grid ? "mc_emptyMultilineBaseHolder" : "mc_emptyBaseHolder");
    window_->setY(grid ? 0 : settings_.windowY);
    window_->addChild(mask);
    lineHolder_ = std::make_shared<Sprite>();
    lineHolder_->setName(grid ? "mc_emptyMultilineHolder" : "mc_emptySingleLineHolder");
    lineHolder_->setPosition(strip::kHolderX, grid ? 65 : settings_.lineHolderY);

    currentPage_ = strip::firstPage(form);
    setPairLooks(strip::openingLooks(form, settings_.noofPages, settings_.inactiveRightWhenOnePage));
    makeCells(form);
    placePanel(form);
    window_->addChild(lineHolder_);
    if (parts_.panel) parts_.panel->addChild(window_);
    window_->setMask(mask);

    // The strip owns formScope_, so a listener holding a shared_ptr to the strip would keep it
    // alive for as long as the form stands. Hence the weak pointer in each of them.
    std::weak_ptr<ThumbnailStrip> weak = weak_from_this();
    for (auto* arrow : {pairLeft(), pairRight()}) {
        if (!arrow) continue;
        formScope_.listen(*arrow, MouseEvent::CLICK, [weak, name = arrow->name()](Event&) {
            if (auto self = weak.lock()) self->swipeBaseOnButton(name);
        });
    }
    formScope_.listen(*window_, SwipeEvent::SWIPE, [weak](Event& e) {
        if (auto self = weak.lock()) self->onSwipeMoveBaseUI(static_cast<SwipeEvent&>(e).offsetX);
    });
    if (settings_.hasGrid && parts_.toggle) {
        parts_.toggle->setScaleY(grid ? -1 : 1);
        // The rebuild clears the scope this very listener is registered in, so nothing captured is
        // read after the call; self keeps the strip alive until the handler returns.
        formScope_.listen(*parts_.toggle, MouseEvent::CLICK, [weak, grid](Event&) {
            auto self = weak.lock();
            if (!self) return;
            if (grid)
                self->showSingleLineUI();
            else
                self->showMultiLineUI();
        });
    }
    // Called last, so the member finds the cells, the window and the panel's position complete.
    if (onFormBuilt_) onFormBuilt_(form);
}

void ThumbnailStrip::makeCells(strip::Form form) {
    std::vector<strip::CatalogueRow> rows =
        settings_.rows ? settings_.rows(form) : std::vector<strip::CatalogueRow>{};
    cells_.reserve(rows.size());
    std::weak_ptr<ThumbnailStrip> weak = weak_from_this();
    for (const auto& row : rows) {
        // With frameByRowId the label holds the colour code and the row ID picks the state, so an
        // empty label doesn't exclude the row there.
        if (!settings_.frameByRowId && row.label.empty()) continue;  // an ID without a row
        MovieClipPtr node = parts_.symbols->create(settings_.thumbnailSymbol);
        auto thumb = requireChild<MovieClip>(*node, "ThumbMC");
        int frame = settings_.frameByRowId ? row.rowId : thumb->frameOfLabel(row.label);
        if (frame < 1) {
            logWarn("thumbnail strip: ", settings_.thumbnailSymbol, " has no state '", row.label, "' (",
                    settings_.prefix, " row ", row.rowId, ")");
            continue;
        }
        thumb->gotoAndStop(frame);
        StripCell cell;
        cell.node = node;
        cell.id = thumb->currentFrame();
        cell.rowId = row.rowId;
        cell.coin = row.coins;
        cell.type = row.type;
        cell.locked = row.locked();
        if (settings_.frameByRowId) cell.colorcode = row.label;
        node->setName(settings_.prefix + std::to_string(cell.id));
        // A cell's position and its tap index both come from the number of cells made so far, not
        // from the row number, so a skipped row leaves no gap. If the third of four rows is
        // skipped, the fourth becomes index 2 and stands at x 52 + 2 * 135 = 322 in a single line
        // with the default firstX.
        node->setMouseChildren(false);
        strip::CellPos pos =
            strip::cellPosition(form, int(cells_.size()), settings_.firstX, settings_.firstY);
        node->setPosition(pos.x, pos.y);
        node->setScale(strip::kCellScale);
        lineHolder_->addChild(node);
        present(cell, row);
        // Runs before the cell moves into cells_, so whatever decorate changes in it is kept.
        if (settings_.decorate) settings_.decorate(cell, row);
        int index = int(cells_.size());
        formScope_.listen(*node, MouseEvent::CLICK, [weak, index](Event&) {
            if (auto self = weak.lock()) self->tapped(index);
        });
        cells_.push_back(std::move(cell));
    }
}

// In the Price look one clip, mc_lock, serves as lock label or price badge depending on its state.
// The state is set before the text field is looked up, so a field that exists only in that state
// can be found.
void ThumbnailStrip::present(StripCell& cell, const strip::CatalogueRow& row) {
    MovieClip& node = *cell.node;
    if (settings_.badge == StripBadge::Rate) {
        setVisible(node, "mc_grey", false);
        setVisible(node, "mc_lock", false);
        setVisible(node, "mc_rate", cell.locked);
    } else if (cell.locked) {
        setVisible(node, "mc_grey", true);
        auto badge = requireChild<MovieClip>(node, "mc_lock");
        badge->gotoAndStop(strip::kLockLabel);
        requireChild<TextField>(*badge, "txtLevel")
            ->setText(strip::lockText(row.unlockCity, settings_.lockTable).label);
    } else {
        setVisible(node, "mc_grey", false);
        auto badge = requireChild<MovieClip>(node, "mc_lock");
        badge->gotoAndStop(strip::kPriceBadge);
        requireChild<TextField>(*badge, "txtCoin")->setText(std::to_string(cell.coin));
    }
    // The hook may change currentID_ itself and runs for each cell, just before the glow test. An
    // ID of 0 means no pick, so no cell glows.
    if (settings_.beforeSelection) settings_.beforeSelection(currentID_);
    setFrame(node, "Mc_glow", currentID_ != 0 && currentID_ == cell.id ? strip::kGlowOn : strip::kGlowOff);
}

// With bottomY 1024, a panel 300 high and offsets 0 and 40, the panel goes to y 724 and the arrows
// to 764. Only the main pair is moved, even when the strip pages with the second. The host's
// buttons are aligned last because they stand on the panel's new y.
void ThumbnailStrip::placePanel(strip::Form form) {
    const auto& placement = form == strip::Form::Grid ? settings_.gridPlacement : settings_.singlePlacement;
    if (!placement || !parts_.panel) return;
    // Measured while this strip's window is off the panel: the panel's own height.
    double panelHeight = parts_.panelHeight > 0 ? parts_.panelHeight : parts_.panel->height();
    double panelY = parts_.bottomY - panelHeight + placement->panelOffset;
    parts_.panel->setY(panelY);
    for (auto* arrow : {parts_.leftArrow.get(), parts_.rightArrow.get()})
        if (arrow) arrow->setY(panelY + placement->arrowOffset);
    if (parts_.alignOtherButtons) parts_.alignOtherButtons();
}

void ThumbnailStrip::swipeBaseOnButton(const std::string& arrowName) {
    page(strip::arrowDirection(arrowName, settings_.pair, settings_.acceptBothPairs));
}

void ThumbnailStrip::onSwipeMoveBaseUI(int offsetX) {
    page(strip::swipeDirection(offsetX));
}

// currentPage_ takes the new number as the slide starts, while the arrow looks wait for its end.
// The target is reckoned from the holder's present x, which is exact because no second slide can
// start meanwhile: the first step forward goes from 65 to -610.
void ThumbnailStrip::page(strip::Direction direction) {
    if (!built_) return;
    strip::PageMove move = strip::pageMove(form_, direction, currentPage_, settings_.noofPages, isEnabled_);
    if (!move.moved) return;
    isEnabled_ = false;
    currentPage_ = move.page;
    std::weak_ptr<ThumbnailStrip> weak = weak_from_this();
    TweenOptions options;
    options.onComplete = [weak] {
        if (auto self = weak.lock()) self->onTweenComplete();
    };
    formScope_.tween(lineHolder_, strip::kSlideMs, {{TweenProperty::X, lineHolder_->x() + move.dx}},
                     std::move(options));
}

// The looks depend on the holder's x, so they are read only here, where the slide has reached its
// target.
void ThumbnailStrip::onTweenComplete() {
    isEnabled_ = true;
    Tween::killTweensOf(lineHolder_.get());
    setPairLooks(strip::looksAfterSlide(form_, currentPage_, settings_.noofPages, lineHolder_->x()));
}

void ThumbnailStrip::tapped(int index) {
    if (index < 0 || index >= int(cells_.size())) return;
    auto keep = shared_from_this();  // the member's action may drop the strip
    // A copy, because a callback may rebuild or remove the form and so empty cells_. A locked tap
    // leaves both the glow and currentID_ as they were.
    StripCell cell = cells_[size_t(index)];
    if (cell.locked) {
        if (onLocked_) onLocked_(cell);
        return;
    }
    // The glow moves before the member's receiver decides, so a refused pick keeps it too.
    currentID_ = cell.id;
    removePreviousSelected();
    setFrame(*cell.node, "Mc_glow", strip::kGlowOn);
    if (onPick_) onPick_(cell);
}

// Returns the first match, or null. The pointer is good only until the next build or removal,
// which clears cells_.
StripCell* ThumbnailStrip::cellById(int id) {
    for (auto& cell : cells_)
        if (cell.id == id) return &cell;
    return nullptr;
}

// Changes the art only: currentID_ stays, so the next build lights that cell again unless
// setCurrentID is called.
void ThumbnailStrip::removePreviousSelected() {
    for (auto& cell : cells_) setFrame(*cell.node, "Mc_glow", strip::kGlowOff);
}

void ThumbnailStrip::removeGlow(int frame) {
    if (!lineHolder_) return;
    auto node = std::dynamic_pointer_cast<MovieClip>(
        lineHolder_->getChildByName(settings_.prefix + std::to_string(frame)));
    if (node) setFrame(*node, "Mc_glow", strip::kGlowOff);
}

// Sets isEnabled_ itself, so paging doesn't depend on the stopped slide's completion. The page
// number follows the form: 1 for the single line, 2 for the grid.
void ThumbnailStrip::setPageToFirst() {
    if (!lineHolder_) return;
    Tween::killTweensOf(lineHolder_.get());
    lineHolder_->setX(strip::kHolderX);
    currentPage_ = strip::firstPage(form_);
    isEnabled_ = true;
}

// Lasts as long as the form on view: the next build takes the locked flags from the rows again.
void ThumbnailStrip::unlockAll() {
    for (auto& cell : cells_) {
        cell.locked = false;
        setVisible(*cell.node, "mc_grey", false);
        if (settings_.badge == StripBadge::Rate) {
            setVisible(*cell.node, "mc_lock", false);
            setVisible(*cell.node, "mc_rate", false);
        } else {
            auto badge = requireChild<MovieClip>(*cell.node, "mc_lock");
            badge->gotoAndStop(strip::kPriceBadge);
            requireChild<TextField>(*badge, "txtCoin")->setText(std::to_string(cell.coin));
        }
    }
}

// Works on the copy that onLocked receives, since it shares the node. A cell without the badge or
// its field passes on an empty label.
std::string ThumbnailStrip::lockMessageOf(const StripCell& cell) const {
    std::string label;
    if (auto badge = std::dynamic_pointer_cast<MovieClip>(cell.node->getChildByName("mc_lock")))
        if (auto text = std::dynamic_pointer_cast<TextField>(badge->getChildByName("txtLevel")))
            label = text->text();
    return strip::lockMessageForLabel(label, settings_.lockTable);
}

void ThumbnailStrip::removeAssets() {
    takeDown();
}

// Can run repeatedly or before the first build, as each step checks for what it removes. window_
// and lineHolder_ keep the detached sprites until the next build replaces them, and built_ set to
// false makes page ignore input in between.
void ThumbnailStrip::takeDown() {
    formScope_.clear();
    if (lineHolder_) Tween::killTweensOf(lineHolder_.get());
    if (window_ && window_->parent()) window_->parent()->removeChild(window_.get());
    if (window_ && lineHolder_ && lineHolder_->parent() == window_.get())
        window_->removeChild(lineHolder_.get());
    cells_.clear();
    built_ = false;
    isEnabled_ = true;
}
