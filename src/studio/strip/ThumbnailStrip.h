#pragma once
// ThumbnailStrip: the one strip behind every catalogue choice of the studio (the garment
// picker's cuts and the colour, pattern, print, texture and accessory palettes). It shows rows
// as thumbnails in a masked window five cells wide on the host's bottom panel, as a single line
// or a two-row grid, pages them with the host's arrow pair and horizontal swipes in a 0.3 s
// slide, shows a price or a lock on each cell, keeps the glow on the last pick and hands taps to
// its member (onPick, onLocked). The member classes (src/studio/palettes/, the picker) create it
// with their settings, call show() and, before they go, removeAssets(). The paging, position and
// lock rules it applies are the plain functions of StripRules.h.
//
// Everything the strip listens to goes through its form's ListenerScope, cleared when the form
// is taken down, so nothing of a strip outlives it on the panel or the arrows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/ListenerScope.h"
#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"
#include "studio/strip/CatalogueRows.h"
#include "studio/strip/StripRules.h"

namespace platform {
class SymbolLibrary;
}

// What the host screen lends a strip: its symbol library (the screen's symbols(), for the cells and
// the palettes' layer clips), the bottom panel with its toggle button and the two arrow pairs (each
// arrow: state 1 looks active, 2 inactive), where the visible bottom edge is, and its own
// re-placing of the buttons that stand on the panel.
struct StripParts {
    platform::SymbolLibrary* symbols = nullptr;
    std::shared_ptr<platform::DisplayObjectContainer> panel;  // mc_bottomPanelBg
    platform::MovieClipPtr toggle;                            // btn_downArrow
    platform::MovieClipPtr leftArrow, rightArrow;             // the main pair
    platform::MovieClipPtr leftArrow1, rightArrow1;           // the second pair
    double bottomY = 1024;                                    // bottomY of the screen geometry
    // The panel's own height (its art, without the strips on it); 0: measured when placed.
    double panelHeight = 0;
    std::function<void()> alignOtherButtons;
};

// One thumbnail on the strip.
struct StripCell {
    platform::MovieClipPtr node;
    int id = 0;     // number of the ThumbMC state: the element number (colours: the row ID)
    int rowId = 0;  // ID of the catalogue row
    int coin = 0;
    std::string type;       // category (elements) or style (cuts)
    std::string colorcode;  // colours only
    bool locked = false;
};

// How a member's thumbnails present themselves.
enum class StripBadge {
    Price,  // element strips: lock label or price on mc_lock, grey cover when locked
    Rate,   // garment picker: mc_grey and mc_lock hidden, the rate badge mc_rate on a locked cut
};

// Panel and arrow placement of a member that places the panel itself (alignStage): the panel's y
// is bottomY minus the panel's height plus the offset, the main arrows at the panel's y plus
// their offset.
struct PanelPlacement {
    double panelOffset = 0;
    double arrowOffset = 0;
};

struct StripSettings {
    std::string prefix;           // node name prefix ("print" makes print7)
    std::string thumbnailSymbol;  // library asset of a cell ("PrintThumbnail")
    strip::ArrowPair pair = strip::ArrowPair::Main;
    bool acceptBothPairs = false;  // the colour strip takes either pair's arrow names
    bool hasGrid = false;          // the toggle switches between single line and grid
    strip::LockTable lockTable = strip::LockTable::Cities;
    StripBadge badge = StripBadge::Price;
    // Picked by row label (elements, cuts) or by row ID (colours).
    bool frameByRowId = false;
    double noofPages = 1;
    // The single line's holders.
    double lineHolderY = 65;
    double maskY = 0;
    double windowY = 0;  // y of the single line's window in the panel
    double firstX = 52;
    double firstY = 70;
    // The garment picker shows its right arrow inactive when the kind fits one page.
    bool inactiveRightWhenOnePage = false;
    // Members that place the panel (colour on its tab, accessory, picker); null: the panel stays.
    std::optional<PanelPlacement> singlePlacement, gridPlacement;
    // The rows a form lists (the accessory grid and single line list different counts).
    std::function<std::vector<strip::CatalogueRow>(strip::Form)> rows;
    // Called for each cell once it is made and presented (the colour strip tints its swatch).
    std::function<void(StripCell&, const strip::CatalogueRow&)> decorate;
    // The glow test's id: the colour strip on the Pattern tab marks colour 2 at each build.
    std::function<void(int& currentID)> beforeSelection;
};

class ThumbnailStrip : public std::enable_shared_from_this<ThumbnailStrip> {
  public:
    // A tap on an unlocked cell, after the glow moved to it; a tap on a locked one.
    using CellAction = std::function<void(StripCell&)>;
    // Called after each form is built (listeners of the member that belong to the form).
    using FormHook = std::function<void(strip::Form)>;

    static std::shared_ptr<ThumbnailStrip> create(StripSettings settings, StripParts parts);
    ~ThumbnailStrip();

    void setOnPick(CellAction fn) { onPick_ = std::move(fn); }
    void setOnLocked(CellAction fn) { onLocked_ = std::move(fn); }
    void setOnFormBuilt(FormHook fn) { onFormBuilt_ = std::move(fn); }

    // Builds the opening form: showSingleLineThumbnails or showMultiLineThumbnails.
    void showSingleLineThumbnails();
    void showMultiLineThumbnails();
    // The toggle's two directions (members with a grid).
    void showMultiLineUI();
    void showSingleLineUI();
    // Page by an arrow name or a swipe offset, in the form on view.
    void swipeBaseOnButton(const std::string& arrowName);
    void onSwipeMoveBaseUI(int offsetX);
    // Every glow of the shown form off; the glow of the cell named prefix + frame off.
    void removePreviousSelected();
    void removeGlow(int frame);
    // Back to the first page at once, stopping a slide under way (a fold or a page reset).
    void setPageToFirst();
    // Every cell takes the unlocked look and a tap on it picks (the garment picker's reward).
    void unlockAll();
    // The lock popup's message for a locked cell: the label its badge shows, read back and
    // mapped by the strip's lock table.
    std::string lockMessageOf(const StripCell& cell) const;
    // Takes the shown form off the panel and drops its listeners.
    void removeAssets();

    // State, read by members, partner strips and tests.
    strip::Form form() const { return form_; }
    bool isMultiLineMenuVisible() const { return form_ == strip::Form::Grid && built_; }
    int currentPage() const { return currentPage_; }
    double noofPages() const { return settings_.noofPages; }
    bool isEnabled() const { return isEnabled_; }
    int currentID() const { return currentID_; }
    void setCurrentID(int id) { currentID_ = id; }
    const std::vector<StripCell>& cells() const { return cells_; }
    StripCell* cellById(int id);
    // mc_emptyBaseHolder / mc_emptyMultilineBaseHolder of the shown form, and its line holder.
    const std::shared_ptr<platform::Sprite>& window() const { return window_; }
    const std::shared_ptr<platform::Sprite>& lineHolder() const { return lineHolder_; }
    const StripSettings& settings() const { return settings_; }
    const StripParts& parts() const { return parts_; }
    // The arrow pair that pages this strip.
    platform::MovieClip* pairLeft() const;
    platform::MovieClip* pairRight() const;
    void setPairLooks(strip::ArrowLooks looks);

  private:
    ThumbnailStrip(StripSettings settings, StripParts parts);
    void build(strip::Form form);
    void takeDown();
    void makeCells(strip::Form form);
    void present(StripCell& cell, const strip::CatalogueRow& row);
    void placePanel(strip::Form form);
    void page(strip::Direction direction);
    void onTweenComplete();
    void tapped(int index);

    StripSettings settings_;
    StripParts parts_;
    strip::Form form_ = strip::Form::SingleLine;
    bool built_ = false;
    int currentPage_ = 1;
    bool isEnabled_ = true;
    int currentID_ = 0;
    std::shared_ptr<platform::Sprite> window_;
    std::shared_ptr<platform::Sprite> lineHolder_;
    std::vector<StripCell> cells_;
    platform::ListenerScope formScope_;
    CellAction onPick_, onLocked_;
    FormHook onFormBuilt_;
};
