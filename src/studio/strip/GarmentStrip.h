#pragma once
// The garment picker's member of the thumbnail strip: for each of the eleven garment screen ids,
// the cut thumbnail asset and name prefix, the page count from the kind's count field, and the
// strip settings the picker builds with (two-row grid at entry, the toggle to one line, the rate
// badge on locked cuts, no price). TrialScreen creates its strip from garmentStripSettings().
#include <optional>
#include <string>
#include <string_view>

#include "studio/strip/ThumbnailStrip.h"

class sqlconnect;

struct GarmentStripKind {
    std::string_view screenId;  // "dressScreen"
    std::string_view kind;      // "dress": type of canvas
    std::string_view symbol;    // "DressThumbnail"
    std::string_view prefix;    // "dressThumb"
    int count;                  // dressCount of GameObj
};

// The kind of a garment screen id; none for any other id.
std::optional<GarmentStripKind> garmentStripKind(std::string_view screenId);
// The eleven kinds in the order of their garment kind slots (beachwear 1 ... bag 11).
const GarmentStripKind* garmentStripKinds(int& count);

// The picker's strip for a kind, reading the cuts of that kind from sql at every build. The
// picker stores the page count made whole (34 cuts: 7 pages).
StripSettings garmentStripSettings(const GarmentStripKind& kind, sqlconnect* sql);
