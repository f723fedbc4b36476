/*
 * Runs a thumbnail strip for one catalogue and turns its taps into tasks or lock popups. init()
 * creates the strip from the stored settings and connects both callbacks; pick() then gathers the
 * cell's data and a fresh layer into one task. Folding is optional: a palette that calls
 * enableFold() moves the shared panel and arrows and hides or shows the window of a second strip,
 * which it looks up through a callback each time. Both fold directions finish by returning the two
 * strips to their first page.
 */
#include "studio/palettes/ElementPalette.h"

#include "platform/display/MovieClip.h"

using namespace platform;

ElementPalette::ElementPalette(PaletteContext ctx, StripSettings settings, ElementTask task, bool openAsGrid)
    : ctx_(std::move(ctx)), settings_(std::move(settings)), task_(task), openAsGrid_(openAsGrid) {}

StripSettings elementStripSettings(const PaletteContext& ctx, strip::Catalogue catalogue, int count,
                                   const std::string& prefix, const std::string& symbol,
                                   strip::LockTable locks, double firstY) {
    StripSettings s;
    s.prefix = prefix;
    s.thumbnailSymbol = symbol;
    s.lockTable = locks;
    s.noofPages = strip::pageCount(count);
    s.firstY = firstY;
    sqlconnect* sql = ctx.sql;
    // The lambda keeps the raw database pointer and not the context, so the connection must
    // outlive the strip. A null pointer gives an empty strip. The form is ignored here: single
    // line and grid get the same rows unless a caller replaces this function.
    s.rows = [sql, catalogue, count](strip::Form) {
        return sql ? strip::elementRows(*sql, catalogue, count) : std::vector<strip::CatalogueRow>{};
    };
    return s;
}

void ElementPalette::init() {
    strip_ = ThumbnailStrip::create(settings_, ctx_.parts);
    std::weak_ptr<ElementPalette> weak = std::static_pointer_cast<ElementPalette>(self());
    strip_->setOnPick([weak](StripCell& cell) {
        if (auto palette = weak.lock()) palette->pick(cell);
    });
    strip_->setOnLocked([weak](StripCell& cell) {
        auto palette = weak.lock();
        if (!palette) return;
        std::string message = palette->strip_->lockMessageOf(cell);
        // The general locked-item message comes from the language table when it is loaded.
        if (message == strip::kLockedItemMessage && palette->ctx_.text) {
            std::string translated = palette->ctx_.text(9, 'L');
            if (!translated.empty()) message = translated;
        }
        openLockPopup(palette->ctx_, message);
    });
    if (openAsGrid_)
        strip_->showMultiLineThumbnails();
    else
        strip_->showSingleLineThumbnails();
}

MovieClipPtr ElementPalette::newLayer() {
    return newLayerClip(*ctx_.parts.symbols, task_.layerSymbol);
}

void ElementPalette::pick(StripCell& cell) {
    // newLayer() is virtual and runs once per pick, before the task is sent, so a layer is made
    // even if the target screen has already gone.
    Params params{{"id", std::string(task_.command)},
                  {task_.numberKey, cell.id},
                  {"object", newLayer()},
                  {"type", cell.type},
                  {"coin", cell.coin}};
    sendTask(ctx_, std::move(params));
    if (ctx_.refreshCoins) ctx_.refreshCoins();
}

void ElementPalette::removeGlow(int frame) {
    if (strip_) strip_->removeGlow(frame);
}

void ElementPalette::removeAssets() {
    // Dropping the toggle listener first means a later click can no longer move the panel of a
    // closed palette.
    scope_.clear();
    if (strip_) strip_->removeAssets();
    // Only a palette that called enableFold() has this callback, so the others leave the second
    // arrow pair as it is.
    if (lowerStrip_) {
        for (auto& arrow : {ctx_.parts.leftArrow1, ctx_.parts.rightArrow1})
            if (arrow) arrow->setVisible(false);
    }
}

void ElementPalette::enableFold(std::function<std::shared_ptr<ThumbnailStrip>()> lowerStrip) {
    lowerStrip_ = std::move(lowerStrip);
    // The callback is stored before this test, so folding from code still reaches the lower strip
    // when the panel has no toggle.
    if (!ctx_.parts.toggle) return;
    std::weak_ptr<ElementPalette> weak = std::static_pointer_cast<ElementPalette>(self());
    scope_.listen(*ctx_.parts.toggle, MouseEvent::CLICK, [weak](Event&) {
        auto palette = weak.lock();
        if (!palette) return;
        if (palette->folded_)
            palette->showSecondRow();
        else
            palette->hideSecondRow();
    });
}

// Places the panel by its bottom edge; a positive panelHeight takes precedence over the measured
// height. With bottomY 600 and height 300, offset 56 gives y 356 and offset 180 gives y 480, so
// folding lowers the panel by 124.
void ElementPalette::placeFoldedPanel(double panelOffset) {
    const StripParts& p = ctx_.parts;
    if (!p.panel) return;
    double height = p.panelHeight > 0 ? p.panelHeight : p.panel->height();
    p.panel->setY(p.bottomY - height + panelOffset);
}

void ElementPalette::hideSecondRow() {
    folded_ = true;
    const StripParts& p = ctx_.parts;
    placeFoldedPanel(180);
    // Read after placeFoldedPanel(), because the arrows are set relative to the panel's new
    // position. Without a panel they are measured from 0.
    double panelY = p.panel ? p.panel->y() : 0;
    for (auto& arrow : {p.leftArrow, p.rightArrow})
        if (arrow) arrow->setY(panelY + 100);
    for (auto& arrow : {p.leftArrow1, p.rightArrow1})
        if (arrow) arrow->setVisible(false);
    if (p.toggle) p.toggle->setScaleY(1);
    // The lower palette may be gone or not yet have a strip or window, so each link is tested and
    // the rest of the fold still happens.
    if (auto lower = lowerStrip_ ? lowerStrip_() : nullptr)
        if (lower->window()) lower->window()->setVisible(false);
    if (p.alignOtherButtons) p.alignOtherButtons();
    setPageToFirst();
}

void ElementPalette::showSecondRow() {
    folded_ = false;
    const StripParts& p = ctx_.parts;
    placeFoldedPanel(56);
    double panelY = p.panel ? p.panel->y() : 0;
    for (auto& arrow : {p.leftArrow1, p.rightArrow1}) {
        if (!arrow) continue;
        arrow->setY(panelY + 240);
        arrow->setVisible(true);
    }
    for (auto& arrow : {p.leftArrow, p.rightArrow})
        if (arrow) arrow->setY(panelY + 90);
    if (p.toggle) p.toggle->setScaleY(-1);
    if (auto lower = lowerStrip_ ? lowerStrip_() : nullptr)
        if (lower->window()) lower->window()->setVisible(true);
    if (p.alignOtherButtons) p.alignOtherButtons();
    setPageToFirst();
}

// Resets the upper strip, then the looks of both arrow pairs, then the lower strip if one is
// found.
void ElementPalette::setPageToFirst() {
    // A slide under way stops first, so the row does not land a page away after the reset.
    if (strip_) strip_->setPageToFirst();
    const StripParts& p = ctx_.parts;
    for (auto& arrow : {p.leftArrow, p.leftArrow1})
        if (arrow) arrow->gotoAndStop(strip::kArrowInactive);
    for (auto& arrow : {p.rightArrow, p.rightArrow1})
        if (arrow) arrow->gotoAndStop(strip::kArrowActive);
    if (auto lower = lowerStrip_ ? lowerStrip_() : nullptr) lower->setPageToFirst();
}
