#pragma once
// The decorating screen's rules as plain functions (no display include): the canvas size by
// garment kind and cut, the hint toast's clock, the panel places of its tab states, the tab table
// and the routing of the palettes' commands. IngameScreen applies them; tests read them as tables.
#include <optional>
#include <string>
#include <string_view>

namespace ingame {

// ---- Sizing (resizeGarment)
struct Sizing {
    double height = 500;               // the design object's drawn height
    std::optional<double> containerX;  // the canvas moves only where the table says
    std::optional<double> containerY;
};
// By garment screen id and the cut number of the design object's garment.
Sizing sizingFor(std::string_view screenId, int cut);
// The uniform scale for a design whose unscaled size is naturalWidth x naturalHeight: the height
// set to targetHeight, the horizontal scale made equal to the vertical one, and a design then
// 600 or more wide brought to 450 wide instead.
double uniformScale(double naturalWidth, double naturalHeight, double targetHeight);

// ---- Hint toast
// The one-second clock of the toast: shown from the fourth tick, hidden at the eighth, when the
// count goes back to 0 and the clock stops.
struct ToastClock {
    int counter = 0;
    bool running = false;
    bool visible = false;
    void start() { running = true; }
    // One tick; returns whether the toast shows after it.
    bool tick();
    void stop() {
        running = false;
        visible = false;
    }
};
// The toast runs while toastCount is 2 or less.
inline bool showsToast(int toastCount) {
    return toastCount <= 2;
}

// ---- Panel places
enum class PanelState { OneStrip, OneStripAfterReset, TwoStrips };
struct PanelPlace {
    double panelY = 0;
    double arrowY = 0;                  // leftArrow, rightArrow
    std::optional<double> secondPairY;  // leftArrow1, rightArrow1 (hidden when none)
};
PanelPlace panelPlace(PanelState state, double bottomY, double panelHeight);
// Start over and Done, and Clear, above the panel.
inline double doneButtonsY(double panelY) {
    return panelY - 80;
}
inline double clearButtonY(double panelY) {
    return panelY - 208;
}
// Each tab at bottomY less its own height + 35.
inline double tabY(double bottomY, double tabHeight) {
    return bottomY - tabHeight + 35;
}

// ---- Tabs
struct TabSpec {
    const char* button;      // btnColor ...
    const char* currentTab;  // "Color" ...
    const char* showColor;   // "", "print", "pattern"
    bool clearShown;
};
// The tab of a button name; null for any other name.
const TabSpec* tabOf(std::string_view button);
// The four tabs in their order on the screen.
const TabSpec* tabs(int& count);

// ---- Commands (CHANGE_TASK)
enum class Command { FillColor, Pattern, Print, Texture, Accessory, Ignored };
struct CommandSpec {
    Command command = Command::Ignored;
    const char* numberKey = "";  // the payload's element number ("printNum")
    double scale = 0;            // both axes
};
CommandSpec commandOf(std::string_view id);
// "0x7fb7e6" (or "#7fb7e6") as 0xRRGGBB; 0 for text that is no colour.
unsigned colorOf(std::string_view text);

// resetThumbnails: which open strip loses the glow of a removed layer's thumbnail: "Accessory",
// "Pattern", "Print" or "Texture", or "" when that strip is not open.
std::string glowStripFor(std::string_view layerType, std::string_view currentTab);

// The portrait state of a career customer: currentCust, less 7 above 7 (second orders).
inline int customerNumber(int currentCust) {
    return currentCust > 7 ? currentCust - 7 : currentCust;
}

}  // namespace ingame
