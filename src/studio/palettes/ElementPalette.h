#pragma once
// ElementPalette: the common body of the four element palettes of the decorating screen
// (PatternClass, PrintClass, TextureClass, AccessoryClass). Each shows the rows of its catalogue
// table on a ThumbnailStrip; a tap on an unlocked thumbnail sends the decorating screen the
// palette's task with the element number, a new empty layer clip, the category and the price; a
// tap on a locked one opens the lock popup with the row's unlock message. The upper strip of a
// two-strip tab (pattern over colour, print over texture) also folds the lower row away and back
// with the panel's toggle. The decorating screen creates a palette at each tab opening, calls
// init(), adds the palette's own (empty) node, and calls removeAssets() before it drops it. A
// palette is made with std::make_shared: its taps reach it through a weak reference.
#include <functional>
#include <memory>
#include <string>

#include "platform/anim/ListenerScope.h"
#include "platform/display/Container.h"
#include "studio/palettes/PaletteContext.h"
#include "studio/strip/ThumbnailStrip.h"

// The task a palette sends and the layer it asks for.
struct ElementTask {
    const char* command;      // "APPLY_PRINT_TO_GARMENT"
    const char* numberKey;    // "printNum"
    const char* layerSymbol;  // "Prints"
};

class ElementPalette : public platform::Sprite {
  public:
    virtual void init();
    void removeAssets();
    // The glow of thumbnail prefix + frame off (a placed layer of that number was deleted).
    void removeGlow(int frame);

    const std::shared_ptr<ThumbnailStrip>& strip() const { return strip_; }
    int currentID() const { return strip_ ? strip_->currentID() : 0; }
    bool isRowFolded() const { return folded_; }

  protected:
    ElementPalette(PaletteContext ctx, StripSettings settings, ElementTask task, bool openAsGrid);
    // The layer node a pick sends as `object` (the accessory palette names its nodes).
    virtual platform::MovieClipPtr newLayer();
    // The upper strip of a two-strip tab folds the lower strip's row (found when toggled).
    void enableFold(std::function<std::shared_ptr<ThumbnailStrip>()> lowerStrip);
    // Folded: hideColorOption / hideTextureOption; shown: showColorOption / showTextureOption.
    void hideSecondRow();
    void showSecondRow();
    // Both rows back to their first page, with their arrows' first-page looks.
    void setPageToFirst();

    PaletteContext ctx_;

  private:
    void pick(StripCell& cell);
    void placeFoldedPanel(double panelOffset);

    StripSettings settings_;
    ElementTask task_;
    bool openAsGrid_;
    std::shared_ptr<ThumbnailStrip> strip_;
    platform::ListenerScope scope_;  // the fold toggle
    std::function<std::shared_ptr<ThumbnailStrip>()> lowerStrip_;
    bool folded_ = false;
};

// Settings every element strip shares: the thumbnail asset, the name prefix, its table's rows
// 1 to count, the lock table, the main arrow pair and the first cell at (52, firstY).
StripSettings elementStripSettings(const PaletteContext& ctx, strip::Catalogue catalogue, int count,
                                   const std::string& prefix, const std::string& symbol,
                                   strip::LockTable locks, double firstY);
