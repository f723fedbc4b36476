/*
 * Builds the strip of colour thumbnails and turns a tap on one into a fill task. init() settles
 * the design's colour charge, describes the strip in a StripSettings, then creates and shows it in
 * the form that patternMode() picks. Each thumbnail carries its own colour code, which
 * applyColor() reads back when the strip reports a pick. Until init() has run there is no strip,
 * and the removal methods then do nothing.
 */
#include "studio/palettes/ColorPalette.h"

#include <cstdlib>

#include "platform/assets/Bind.h"
#include "state/GameObj.h"

using namespace platform;

namespace {

// Reads the code as hexadecimal, so "ff8000" gives 0xFF8000. Parsing stops at the first character
// that is not a hex digit, and text with no leading number gives 0.
uint32_t colorValue(const std::string& code) {
    return uint32_t(std::strtoul(code.c_str(), nullptr, 16));
}

}  // namespace

ColorPalette::ColorPalette(PaletteContext ctx) : ctx_(std::move(ctx)) {}

void ColorPalette::init() {
    // The colour slot of a new design costs 50 from the start; a later pick refunds it.
    if (ctx_.isColorAdded && !ctx_.isColorAdded()) {
        // Marked before charging, so that a palette opened later for the same design finds the
        // flag set and skips the charge.
        if (ctx_.markColorAdded) ctx_.markColorAdded();
        if (ctx_.chargeColor) ctx_.chargeColor(kFirstOpenCharge);
    }

    StripSettings s;
    s.prefix = "color";
    s.thumbnailSymbol = "ColorThumbnail";
    s.frameByRowId = true;
    s.acceptBothPairs = true;
    s.noofPages = strip::pageCount(GameObj::colorCount);
    s.firstY = 70;
    sqlconnect* sql = ctx_.sql;
    s.rows = [sql](strip::Form) {
        return sql ? strip::colorRows(*sql, GameObj::colorCount) : std::vector<strip::CatalogueRow>{};
    };
    s.decorate = [](StripCell& cell, const strip::CatalogueRow&) {
        auto thumb = requireChild<MovieClip>(*cell.node, "ThumbMC");
        thumb->props()["col"] = cell.colorcode;
        requireChild<DisplayObject>(*thumb, "mc_Color")
            ->setColorTransform(ColorTransform::tint(colorValue(cell.colorcode)));
    };
    if (patternMode()) {
        // One line under the pattern strip, paged by the second pair; the toggle belongs to
        // the pattern strip, which folds this line.
        s.pair = strip::ArrowPair::Second;
        s.windowY = 140;
        s.beforeSelection = [](int& currentID) { currentID = 2; };
    } else {
        s.hasGrid = true;
        s.singlePlacement = PanelPlacement{180, 100};
        s.gridPlacement = PanelPlacement{130, 168};
    }
    strip_ = ThumbnailStrip::create(std::move(s), ctx_.parts);
    strip_->setCurrentID(1);
    // The palette owns the strip and the strip keeps this callback; a strong pointer here would
    // make the two keep each other alive.
    std::weak_ptr<ColorPalette> weak = std::static_pointer_cast<ColorPalette>(self());
    strip_->setOnPick([weak](StripCell& cell) {
        if (auto palette = weak.lock()) palette->applyColor(cell);
    });
    if (patternMode()) {
        strip_->showSingleLineThumbnails();
        // The same flip ElementPalette::showSecondRow() gives the toggle while both rows are
        // visible.
        if (ctx_.parts.toggle) ctx_.parts.toggle->setScaleY(-1);
    } else {
        strip_->showMultiLineThumbnails();
    }
    if (ctx_.refreshCoins) ctx_.refreshCoins();
}

void ColorPalette::applyColor(StripCell& cell) {
    auto thumb = requireChild<MovieClip>(*cell.node, "ThumbMC");
    std::string color = paramString(thumb->props(), "col", cell.colorcode);
    sendTask(ctx_,
             {{"id", std::string(studio_cmd::FILL_COLOR_TO_GARMENT)}, {"color", color}, {"coin", cell.coin}});
    if (ctx_.refreshCoins) ctx_.refreshCoins();
}

void ColorPalette::removePreviousSelectedColor() {
    if (strip_) strip_->removePreviousSelected();
}

void ColorPalette::removeAssets() {
    if (strip_) strip_->removeAssets();
}
