#pragma once
// ColorPalette: the 80 catalogue colours on a thumbnail strip of the decorating screen. On the
// Colour tab it opens as the two-row grid on the main arrows (the toggle switches to one line)
// and tints the garment's base; on the Pattern tab a second instance sits as one line under the
// pattern strip, on the second arrow pair, and tints the pattern layer. A pick sends the task
// "FILL_COLOR_TO_GARMENT" with the colour's code and price. The first palette a design opens
// charges the colour slot 50 coins (isColorAdded of the design object), once per design.
// Created by the decorating screen at its start and at each Colour or Pattern tab opening;
// init() builds it, removeAssets() ends it. Made with std::make_shared (taps reach it weakly).
#include <memory>
#include <string>

#include "platform/display/Container.h"
#include "studio/palettes/PaletteContext.h"
#include "studio/strip/ThumbnailStrip.h"

class ColorPalette : public platform::Sprite {
  public:
    explicit ColorPalette(PaletteContext ctx);
    void init();
    void removeAssets();
    // Every glow of the shown form off.
    void removePreviousSelectedColor();

    bool patternMode() const { return ctx_.showColor == "pattern"; }
    const std::shared_ptr<ThumbnailStrip>& strip() const { return strip_; }
    int currentID() const { return strip_ ? strip_->currentID() : 0; }

    // The price of the colour slot at a design's start.
    static constexpr int kFirstOpenCharge = 50;

  private:
    void applyColor(StripCell& cell);

    PaletteContext ctx_;
    std::shared_ptr<ThumbnailStrip> strip_;
};
