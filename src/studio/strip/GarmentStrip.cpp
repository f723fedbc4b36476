/*
 * Holds the fixed table of garment kinds and turns an entry into the settings of a strip. A caller
 * finds its kind by screen id and passes it to garmentStripSettings. The cuts are not read there
 * but later, each time the strip calls the rows function.
 */
#include "studio/strip/GarmentStrip.h"

#include <cmath>

#include "state/GameObj.h"

namespace {

// Slot n stands at index n - 1, from beachwear (1) at 0 to bag (11) at 10, so entries must keep
// their order.
const GarmentStripKind kKinds[] = {
    {"beachwearScreen", "beachwear", "BeachwearThumbnail", "beachThumb", GameObj::beachDressCount},
    {"dressScreen", "dress", "DressThumbnail", "dressThumb", GameObj::dressCount},
    {"jacketScreen", "jacket", "JacketThumbnail", "jacketThumb", GameObj::jacketCount},
    {"pantScreen", "pant", "PantThumbnail", "pantThumb", GameObj::pantCount},
    {"scarfScreen", "scarf", "ScarfThumbnail", "scarfThumb", GameObj::scarfCount},
    {"shortScreen", "short", "ShortThumbnail", "shortThumb", GameObj::shortCount},
    {"skirtScreen", "skirt", "SkirtThumbnail", "skirtThumb", GameObj::skirtCount},
    {"topScreen", "top", "TopThumbnail", "topThumb", GameObj::topCount},
    {"sarongScreen", "sarong", "SarongThumbnail", "sarongThumb", GameObj::sarongCount},
    {"shoesScreen", "shoes", "ShoesThumbnail", "shoesThumb", GameObj::shoesCount},
    {"bagScreen", "bag", "BagThumbnail", "bagThumb", GameObj::bagCount},
};

}  // namespace

std::optional<GarmentStripKind> garmentStripKind(std::string_view screenId) {
    for (const auto& k : kKinds)
        if (k.screenId == screenId) return k;
    return std::nullopt;
}

const GarmentStripKind* garmentStripKinds(int& count) {
    count = int(std::size(kKinds));
    return kKinds;
}

StripSettings garmentStripSettings(const GarmentStripKind& kind, sqlconnect* sql) {
    StripSettings s;
    s.prefix = std::string(kind.prefix);
    s.thumbnailSymbol = std::string(kind.symbol);
    s.badge = StripBadge::Rate;
    s.hasGrid = true;
    s.noofPages = std::ceil(strip::pageCount(kind.count));
    s.firstY = 72;
    s.inactiveRightWhenOnePage = true;
    s.singlePlacement = PanelPlacement{270, 110};
    s.gridPlacement = PanelPlacement{130, 120 + strip::kWidthDiff + 30};
    // kind.kind is only a view, while the rows function outlives this call, so the function owns a
    // copy of the word. The connection is held as a bare pointer and must last as long as the
    // strip can be rebuilt.
    std::string word(kind.kind);
    s.rows = [sql, word](strip::Form) {
        // Without a connection the strip gets an empty list.
        return sql ? strip::cutRows(*sql, word) : std::vector<strip::CatalogueRow>{};
    };
    return s;
}
