#pragma once
// What a palette of the decorating screen needs from its host, handed over when the host creates
// it: the panel and arrows its strip drives, the database, where its commands go (the decorating
// screen) and where the lock popup opens (the screen container), the language table, and the
// design object's first colour charge. The decorating screen fills one per tab opening; tests
// fill it with recording stand-ins.
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "studio/strip/ThumbnailStrip.h"

class sqlconnect;

// The command ids of the tasks the palettes send to the decorating screen (NavigationEvent
// CHANGE_TASK, params id).
namespace studio_cmd {
constexpr const char* FILL_COLOR_TO_GARMENT = "FILL_COLOR_TO_GARMENT";
constexpr const char* APPLY_PATTERN_TO_GARMENT = "APPLY_PATTERN_TO_GARMENT";
constexpr const char* APPLY_PRINT_TO_GARMENT = "APPLY_PRINT_TO_GARMENT";
constexpr const char* APPLY_TEXTURE_TO_GARMENT = "APPLY_TEXTURE_TO_GARMENT";
constexpr const char* APPLY_ACCESSORY_TO_GARMENT = "APPLY_ACCESSORY_TO_GARMENT";
}  // namespace studio_cmd

struct PaletteContext {
    StripParts parts;
    // The working database (DocumentClass::sqlConn).
    sqlconnect* sql = nullptr;
    // Tasks are dispatched on the decorating screen; the lock popup through the screen container.
    std::weak_ptr<platform::DisplayObject> screen;
    std::weak_ptr<platform::DisplayObject> game;
    // Sends a bubbling navigation event of that type with those params on target. The default
    // (sendNavigation) dispatches a bubbling NavigationEvent.
    std::function<void(platform::DisplayObject& target, const std::string& type, platform::Params params)>
        send;
    // Game::lockPopupText, shown by the message popup at "lockPopup".
    std::function<void(const std::string&)> setLockPopupText;
    // A text of the language table's otherData (record, attribute letter); empty when absent.
    std::function<std::string(int record, char letter)> text;
    // showColor of the decorating screen: "pattern" on the Pattern tab, "print" on the Print
    // tab, empty on the Colour tab.
    std::string showColor;
    // The design object's first colour charge: isColorAdded of GarmentClass and the charge of a
    // colour pick of 50 coins (calculateScore in the career, reduceCoins in contests).
    std::function<bool()> isColorAdded;
    std::function<void()> markColorAdded;
    std::function<void(int coin)> chargeColor;
    // Rewrites the decorating screen's coin counter with inGameCoins.
    std::function<void()> refreshCoins;
};

// The default sender: a bubbling NavigationEvent of that type holding params.
void sendNavigation(platform::DisplayObject& target, const std::string& type, platform::Params params);

// A context for the decorating screen's palettes with the game's own services: the database of
// DocumentClass, the screen container Game (its lockPopupText and the popups), the language
// table's otherData texts and the visible bottom edge. The screen adds the design object's
// colour charge, the coin counter and showColor.
PaletteContext gamePaletteContext(StripParts parts, std::weak_ptr<platform::DisplayObject> screen);

// Sends a task to the decorating screen (type CHANGE_TASK) and the lock popup to the screen
// container (CHANGE_SCREEN, popup "addPopUp" at "lockPopup"), through the context's sender.
void sendTask(const PaletteContext& ctx, platform::Params params);
void openLockPopup(const PaletteContext& ctx, const std::string& message);

// A new empty layer clip of the library (Pattern, Prints, Textures, Accessories) for a task's
// `object`; a plain clip when the library has none.
platform::MovieClipPtr newLayerClip(platform::SymbolLibrary& symbols, const std::string& symbol);
