#pragma once
// The eleven garment kinds of the studio in slot order: the slot is the state of the design object
// (and the entry of customerArray of Game), the screen id opens the kind's garment picker, the
// count is the number of cut states, and the cut symbol is the library symbol whose states are the
// kind's cuts (state n is cut number n, labelled with the cut's label in table canvas). The
// build-time garment art generator and the design object both read this table.
#include <array>
#include <cstdint>
#include <string_view>

#include "state/GameObj.h"

struct GarmentKind {
    int slot;
    const char* kind;      // the kind word of table canvas and of the orders
    const char* screenId;  // kind + "Screen"
    int32_t count;         // cut states
    const char* cutSymbol;
};

inline constexpr std::array<GarmentKind, 11> kGarmentKinds = {{
    {1, "beachwear", "beachwearScreen", GameObj::beachDressCount, "BeachwearCuts"},
    {2, "dress", "dressScreen", GameObj::dressCount, "DressCuts"},
    {3, "jacket", "jacketScreen", GameObj::jacketCount, "JacketCuts"},
    {4, "pant", "pantScreen", GameObj::pantCount, "PantCuts"},
    {5, "scarf", "scarfScreen", GameObj::scarfCount, "ScarfCuts"},
    {6, "short", "shortScreen", GameObj::shortCount, "ShortCuts"},
    {7, "skirt", "skirtScreen", GameObj::skirtCount, "SkirtCuts"},
    {8, "top", "topScreen", GameObj::topCount, "TopCuts"},
    {9, "sarong", "sarongScreen", GameObj::sarongCount, "SarongCuts"},
    {10, "shoes", "shoesScreen", GameObj::shoesCount, "ShoesCuts"},
    {11, "bag", "bagScreen", GameObj::bagCount, "BagCuts"},
}};

// By screen id or kind word; null when none matches.
inline const GarmentKind* garmentKindOf(std::string_view name) {
    for (const GarmentKind& k : kGarmentKinds)
        if (name == k.screenId || name == k.kind) return &k;
    return nullptr;
}
inline const GarmentKind* garmentKindOfSlot(int slot) {
    return slot >= 1 && slot <= int(kGarmentKinds.size()) ? &kGarmentKinds[size_t(slot - 1)] : nullptr;
}
