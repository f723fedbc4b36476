#pragma once
// The four element palettes of the decorating screen, each an ElementPalette with its table,
// thumbnail asset, task and layer:
// - PatternClass (Pattern tab): patterns in one line on the main arrows; its toggle folds the
//   colour row beneath (the ColorPalette in its pattern mode).
// - PrintClass and TextureClass (Print tab): prints on the upper line with the main arrows,
//   textures on the lower line with the second pair; the print strip's toggle folds the texture
//   row.
// - AccessoryClass (Accessory tab): a two-row grid at open, the toggle switches to one line;
//   every pick places one more accessory, in a node named "acc" + a running number.
#include <memory>

#include "studio/palettes/ElementPalette.h"

class ColorPalette;
class TextureClass;

class PatternClass : public ElementPalette {
  public:
    explicit PatternClass(PaletteContext ctx);
    // The colour strip beneath, which the toggle folds (colorPalette of the decorating screen).
    void setColorPalette(std::weak_ptr<ColorPalette> palette);
    void init() override;
    void hideColorOption() { hideSecondRow(); }
    void showColorOption() { showSecondRow(); }
    using ElementPalette::setPageToFirst;

  private:
    std::weak_ptr<ColorPalette> colorPalette_;
};

class TextureClass : public ElementPalette {
  public:
    explicit TextureClass(PaletteContext ctx);
    void init() override;
};

class PrintClass : public ElementPalette {
  public:
    explicit PrintClass(PaletteContext ctx);
    // The texture strip beneath (texture of the decorating screen).
    void setTexture(std::weak_ptr<TextureClass> texture);
    void init() override;
    void hideTextureOption() { hideSecondRow(); }
    void showTextureOption() { showSecondRow(); }
    using ElementPalette::setPageToFirst;

  private:
    std::weak_ptr<TextureClass> texture_;
};

class AccessoryClass : public ElementPalette {
  public:
    explicit AccessoryClass(PaletteContext ctx);
    // Running number of the accessory nodes made while the decorating screen is open; the
    // screen container sets it to 0 whenever it opens the decorating screen.
    static int accessoryCount;

  protected:
    platform::MovieClipPtr newLayer() override;
};
