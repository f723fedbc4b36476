/*
 * Holds the decorating screen's numbers and name tables as functions that work only from their
 * arguments, apart from ToastClock, which keeps its count between ticks. Sizing takes two steps:
 * sizingFor() picks a target height from kind and cut, and uniformScale() turns such a height into
 * one scale for both axes. Names that match no entry get a default, a null or an empty result.
 */
#include "studio/ingame/IngameRules.h"

#include <cstdlib>
#include <iterator>
#include <string>

namespace ingame {

Sizing sizingFor(std::string_view screenId, int cut) {
    Sizing s;
    if (screenId == "scarfScreen") {
        static const double heights[] = {250, 300, 350, 290, 375, 350, 250, 350,
                                         230, 350, 290, 350, 350, 300, 300};
        // Cuts count from 1, the array from 0: cut 5 reads heights[4], 375. A cut outside the
        // table gets 300.
        s.height = cut >= 1 && cut <= int(std::size(heights)) ? heights[cut - 1] : 300;
        if (cut == 3 || cut == 6 || cut == 10) s.containerY = 400;
    } else if (screenId == "shortScreen") {
        s.height = 250;
    } else if (screenId == "topScreen") {
        s.height = 400;
        s.containerY = 450;
    } else if (screenId == "sarongScreen") {
        s.height = cut == 2 || cut == 5 ? 350 : 500;
        if (cut == 2 || cut == 5) s.containerX = 400;
    } else if (screenId == "dressScreen") {
        s.height = 600;
        s.containerY = 380;
    } else if (screenId == "bagScreen" || screenId == "shoesScreen") {
        s.height = 500;
        s.containerY = 380;
    } else {
        // Kinds without a branch of their own, and unknown screen ids, leave both container
        // positions unset, so the canvas stays where it is.
        s.height = 500;
    }
    return s;
}

double uniformScale(double naturalWidth, double naturalHeight, double targetHeight) {
    if (naturalHeight <= 0) return 1;
    double scale = targetHeight / naturalHeight;
    // A 400 x 250 design with target 500 first gets scale 2 and would be 800 wide, so it gets 450
    // / 400 = 1.125 and ends about 281 high, below the target.
    if (naturalWidth * scale >= 600 && naturalWidth > 0) scale = 450 / naturalWidth;
    return scale;
}

bool ToastClock::tick() {
    if (!running) return visible;
    ++counter;
    if (counter >= 4) visible = true;
    // Must follow the test for 4, which also holds at 8 and would otherwise leave the toast
    // showing.
    if (counter >= 8) {
        visible = false;
        counter = 0;
        running = false;
    }
    return visible;
}

PanelPlace panelPlace(PanelState state, double bottomY, double panelHeight) {
    PanelPlace p;
    switch (state) {
        case PanelState::OneStrip:
            p.panelY = bottomY - panelHeight + 180;
            p.arrowY = p.panelY + 100;
            break;
        case PanelState::OneStripAfterReset:
            p.panelY = bottomY - panelHeight + 180;
            p.arrowY = p.panelY + 90;
            break;
        case PanelState::TwoStrips:
            // With bottomY 1000 and panelHeight 400 the panel stands at 656, against 780 for one
            // strip; the arrow pairs follow at 746 and 896.
            p.panelY = bottomY - panelHeight + 56;
            p.arrowY = p.panelY + 90;
            p.secondPairY = p.panelY + 240;
            break;
    }
    return p;
}

namespace {
const TabSpec kTabs[] = {
    {"btnColor", "Color", "", false},
    {"btnPrint", "Print", "print", true},
    {"btnPattern", "Pattern", "pattern", true},
    {"btnAccessory", "Accessory", "", true},
};
}  // namespace

const TabSpec* tabOf(std::string_view button) {
    for (const TabSpec& t : kTabs)
        if (button == t.button) return &t;
    return nullptr;
}

const TabSpec* tabs(int& count) {
    count = int(std::size(kTabs));
    return kTabs;
}

CommandSpec commandOf(std::string_view id) {
    if (id == "FILL_COLOR_TO_GARMENT") return {Command::FillColor, "", 0};
    if (id == "APPLY_PATTERN_TO_GARMENT") return {Command::Pattern, "patternNum", 0.6};
    if (id == "APPLY_PRINT_TO_GARMENT") return {Command::Print, "printNum", 0.5};
    if (id == "APPLY_TEXTURE_TO_GARMENT") return {Command::Texture, "textureNum", 0.6};
    if (id == "APPLY_ACCESSORY_TO_GARMENT") return {Command::Accessory, "accessoryNum", 0.3};
    return {};
}

unsigned colorOf(std::string_view text) {
    if (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0)
        text.remove_prefix(2);
    else if (!text.empty() && text[0] == '#')
        text.remove_prefix(1);
    // Six hex digits at most keep the value within 0xRRGGBB. Shorter text is read as a plain
    // number: "#ff" gives 0x0000ff.
    if (text.empty() || text.size() > 6) return 0;
    // strtoul needs a terminating null, which a string_view does not promise.
    std::string s(text);
    char* end = nullptr;
    unsigned long v = std::strtoul(s.c_str(), &end, 16);
    // Text with a stray character, such as "12g", stops the parse early and gives 0, the same
    // value as black.
    return end && *end == '\0' ? unsigned(v) : 0;
}

std::string glowStripFor(std::string_view layerType, std::string_view currentTab) {
    if (layerType == "Accessory" && currentTab == "Accessory") return "Accessory";
    if (layerType == "Pattern" && currentTab == "Pattern") return "Pattern";
    if (layerType == "Print" && currentTab == "Print") return "Print";
    // The texture strip belongs to the Print tab, so a texture removed while Pattern is open gives
    // "".
    if (layerType == "Texture" && currentTab == "Print") return "Texture";
    return "";
}

}  // namespace ingame
