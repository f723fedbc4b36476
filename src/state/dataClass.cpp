// The catalogue's seed rows and the generations derived from them. The live rows are listed here as
// they stand in the game's data; the older generations of a table are slices of its live rows (each
// newer generation put its new rows in front of the older ones), with the few differences noted where
// they are built. All generations are built once, at start, in the order of this file.
#include "state/dataClass.h"

#include <sstream>

#include "state/CityTable.h"

namespace {

// Splits on runs of whitespace, so a table string broken over several literals needs a space at
// the end of each piece but the last. Without it the last label of one piece and the first of the
// next would join into one word and later rows would move up by one.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Strips digits from the end only: "casual12" gives "casual" and "funkyanimal14" gives
// "funkyanimal". A label without a number comes back unchanged, and one made wholly of digits
// comes back empty.
std::string withoutDigits(std::string_view label) {
    std::size_t end = label.size();
    while (end > 0 && label[end - 1] >= '0' && label[end - 1] <= '9') --end;
    return std::string(label.substr(0, end));
}

// ---- Cuts. Each line: garment type, unlocking city, labels in ID order. A label ending in "!" is
// seeded locked; "label=style" gives a style other than the label's word.
struct CutLine {
    // The views point at string literals, which live as long as the program. cutRows copies their
    // text into SqlValue, so the finished rows do not depend on these tables.
    std::string_view type;
    std::string_view city;
    // The order of labels and of lines sets row positions, and the slices below pick rows by
    // position. A label inserted in the middle moves what follows it, so the start numbers in the
    // slice calls have to move with it.
    std::string_view labels;
};

// clang-format off
constexpr CutLine kLiveCuts[] = {
    {"dress", "FASHIONSHOW", "casual11 casual12 casual13 casual14 casual15"},
    {"top", "FASHIONSHOW", "casual18 casual19 party12"},
    {"jacket", "FASHIONSHOW", "formal8 formal9"},
    {"skirt", "FASHIONSHOW", "formal5 casual13"},
    {"dress", "NEWYORK", "formal8 party10! party9 casual8 party11 casual9 casual10"},
    {"top", "NEWYORK", "casual11 party8 casual13! party9 casual12 party10 party11 casual14 casual15 casual16 casual17"},
    {"pant", "NEWYORK", "casual10 casual11! party3"},
    {"pant6", "NEWYORK", "party4"},
    {"skirt", "NEWYORK", "party4 casual8 formal4 casual9 party5 casual10 casual11 party6 casual12"},
    {"beachwear", "NEWYORK", "casual14 casual15 casual16 casual17 casual18 casual19 casual20 casual21"},
    {"dress", "NEWYORK", "casual7 formal5 formal6 formal7 party8"},
    {"top", "NEWYORK", "casual8 casual9 casual10 party6 party7"},
    {"pant", "NEWYORK", "casual7 casual8 casual9 formal2 party2"},
    {"skirt", "NEWYORK", "casual5 casual6 casual7 formal3 party3"},
    {"short", "NEWYORK", "casual8 casual9 casual10 party2 casual7=party"},
    {"scarf", "NEWYORK", "casual5 casual6 casual7 formal6"},
    {"jacket", "NEWYORK", "casual7 casual8 casual9 formal6 formal7"},
    {"beachwear", "NEWYORK", "casual9 casual10 casual11 casual12 casual13"},
    {"scarf", "TOKYO", "casual4 formal5"},
    {"short", "TOKYO", "party1"},
    {"skirt", "TOKYO", "casual4 casual2"},
    {"dress", "SHANGHAI", "party6"},
    {"dress", "CAPETOWN", "casual4"},
    {"jacket", "SHANGHAI", "casual5 formal5"},
    {"pant", "LA", "casual1"},
    {"scarf", "SHANGHAI", "formal4"},
    {"short", "SHANGHAI", "casual3"},
    {"skirt", "SHANGHAI", "party1"},
    {"top", "BARCELONA", "party1"},
    {"top", "SYDNEY", "party4"},
    {"dress", "CAPETOWN", "formal3"},
    {"beachwear", "CAPETOWN", "casual5"},
    {"jacket", "CAPETOWN", "casual4"},
    {"scarf", "CAPETOWN", "party2 casual3"},
    {"short", "CAPETOWN", "casual6"},
    {"top", "SHANGHAI", "formal4"},
    {"top", "SAUPAULO", "party5"},
    {"dress", "CAPETOWN", "party3"},
    {"dress", "SAUPAULO", "party5"},
    {"dress", "TOKYO", "casual6"},
    {"beachwear", "SAUPAULO", "casual2 casual4 casual1"},
    {"pant", "LA", "formal1"},
    {"scarf", "SAUPAULO", "formal3=formal3"},
    {"short", "SAUPAULO", "casual5"},
    {"top", "LA", "formal1"},
    {"top", "SAUPAULO", "casual6"},
    {"top", "CAPETOWN", "formal3"},
    {"dress", "TOKYO", "party7"},
    {"beachwear", "NEWYORK", "casual6"},
    {"pant", "LA", "party1"},
    {"scarf", "NEWYORK", "formal1"},
    {"short", "NEWYORK", "casual1 casual2"},
    {"skirt", "NEWYORK", "formal1"},
    {"top", "BERLIN", "casual3"},
    {"top", "SHANGHAI", "party3"},
    {"dress", "NEWYORK", "formal4"},
    {"dress", "SYDNEY", "casual5"},
    {"sarong", "NEWYORK", "casual1 casual2 casual3 casual4 casual5"},
    {"jacket", "LA", "formal4 formal2"},
    {"pant", "BERLIN", "casual2"},
    {"pant", "SHANGHAI", "casual5"},
    {"pant", "SAUPAULO", "casual4"},
    {"scarf", "LA", "party1"},
    {"short", "LA", "casual4"},
    {"top", "LA", "casual1"},
    {"top", "NEWYORK", "casual4"},
    {"dress", "NEWYORK", "party4"},
    {"dress", "PARIS", "formal1"},
    {"jacket", "PARIS", "formal3"},
    {"dress", "PARIS", "party1"},
    {"dress", "MILAN", "casual1"},
    {"scarf", "MILAN", "casual2"},
    {"jacket", "LONDON", "casual2 party1"},
    {"skirt", "LONDON", "casual1"},
    {"top", "CAPETOWN", "party2"},
    {"dress", "MILAN", "party2"},
    {"dress", "BERLIN", "casual2"},
    {"pant", "NEWYORK", "casual3"},
    {"skirt", "BERLIN", "casual3"},
    {"top", "NEWYORK", "casual5"},
    {"dress", "BERLIN", "formal2"},
    {"jacket", "BARCELONA", "formal1"},
    {"scarf", "BARCELONA", "formal2"},
    {"top", "BARCELONA", "formal2"},
    {"top", "LONDON", "casual2"},
    {"beachwear", "SYDNEY", "casual7 casual3 casual8"},
    {"pant", "SYDNEY", "casual6"},
    {"skirt", "SYDNEY", "formal2 party2"},
    {"top", "SAUPAULO", "casual7"},
    {"dress", "BARCELONA", "casual3"},
    {"jacket", "TOKYO", "casual6"},
    {"bag", "LA", "casual1 party1 formal1 casual2 formal2 formal3 formal4 casual3 casual4 casual5 party2 casual6 "
                  "formal5 casual7 casual8 casual9 casual10 party3"},
    {"shoes", "LA", "casual1 casual2 formal1 casual3 casual4 party1 casual5 party2 formal2 formal3 casual6 casual7 "
                    "casual8 formal4 casual9 party3 casual10 casual11 casual12 party4 formal5 casual13 formal6 "
                    "formal7 formal8 casual14 formal9 formal10 casual15 casual16 casual17 casual18 casual19 "
                    "casual20 party5 formal11 casual21 formal12 casual22 casual23"},
};

// The first cuts, from before bags and shoes; every row locked.
constexpr CutLine kFirstCuts[] = {
    {"jacket", "LA", "formal4 party1"}, {"pant", "LA", "casual1 formal1 party1"}, {"scarf", "LA", "formal3"},
    {"short", "LA", "casual1"}, {"top", "LA", "casual1 formal1"},
    {"dress", "PARIS", "formal1 party1"}, {"jacket", "PARIS", "formal1"},
    {"dress", "MILAN", "casual1 party2"}, {"scarf", "MILAN", "formal1"},
    {"jacket", "LONDON", "formal2 formal3"}, {"skirt", "LONDON", "formal1"}, {"top", "LONDON", "casual2"},
    {"dress", "BERLIN", "casual2 formal2"}, {"pant", "BERLIN", "casual2"}, {"skirt", "BERLIN", "casual1"},
    {"top", "BERLIN", "casual3"},
    {"dress", "BARCELONA", "casual3"}, {"jacket", "BARCELONA", "casual2"}, {"scarf", "BARCELONA", "party1"},
    {"short", "BARCELONA", "casual2"}, {"top", "BARCELONA", "formal2 party1"},
    {"beachwear", "SYDNEY", "casual6 casual7 casual8"}, {"pant", "SYDNEY", "casual6"},
    {"skirt", "SYDNEY", "casual3 formal2"}, {"top", "SYDNEY", "party4"}, {"dress", "SYDNEY", "casual5"},
    {"jacket", "TOKYO", "casual6"}, {"scarf", "TOKYO", "casual4 formal5"}, {"short", "TOKYO", "casual7"},
    {"skirt", "TOKYO", "casual4 party2"}, {"dress", "TOKYO", "casual6 party7"},
    {"jacket", "SHANGHAI", "casual5 formal5"}, {"pant", "SHANGHAI", "casual5"}, {"scarf", "SHANGHAI", "formal4"},
    {"short", "SHANGHAI", "party1"}, {"skirt", "SHANGHAI", "casual2"}, {"top", "SHANGHAI", "formal4 party3"},
    {"dress", "SHANGHAI", "party6"},
    {"beachwear", "CAPETOWN", "casual1"}, {"jacket", "CAPETOWN", "casual4"}, {"scarf", "CAPETOWN", "formal2 party2"},
    {"short", "CAPETOWN", "casual3"}, {"top", "CAPETOWN", "formal3 party2"},
    {"dress", "CAPETOWN", "casual4 formal3 party3"},
    {"beachwear", "SAUPAULO", "casual3 casual4 casual5"}, {"pant", "SAUPAULO", "casual4"},
    {"scarf", "SAUPAULO", "casual3"}, {"short", "SAUPAULO", "casual6"}, {"top", "SAUPAULO", "casual6 casual7 party5"},
    {"dress", "SAUPAULO", "party5"},
    {"beachwear", "NEWYORK", "casual2"}, {"pant", "NEWYORK", "casual3"}, {"scarf", "NEWYORK", "casual2"},
    {"short", "NEWYORK", "casual4 casual5"}, {"skirt", "NEWYORK", "party1"}, {"top", "NEWYORK", "casual4 casual5"},
    {"dress", "NEWYORK", "formal4 party4"}, {"sarong", "NEWYORK", "casual1 casual2 casual3 casual4 casual5"},
};

// ---- Elements. Each line: unlocking city, then "label:coins" in ID order; the type is the label's word.
struct ElementLine {
    // A city may have several lines. The order of rows counts first, so lines of the same city
    // that stand apart must not be merged: that would renumber the rows between them.
    std::string_view city;
    std::string_view items;
};

// LA to BARCELONA fill positions 1 to 25 and SYDNEY 26 to 40. accArray1 takes its 15 rows by that
// split, so a row added before SYDNEY would push one of SYDNEY's out of it.
constexpr ElementLine kAccessories[] = {
    {"LA", "anchor1:50 belts1:100 bows1:50 broches1:150 heartshaped1:100"},
    {"PARIS", "belts2:100 bows2:100 broches2:50 glitter1:70 paris1:70"},
    {"MILAN", "beads1:50 belts3:50 bows3:50 heartshaped2:50"},
    {"LONDON", "bows4:100 broches3:150 london1:70 music1:100"},
    {"BERLIN", "black1:50 bows5:50 broches4:50 studdedheart1:150"},
    {"BARCELONA", "broches5:150 heartshaped3:50 music2:50"},
    {"SYDNEY", "belts4:250 bows6:100 bows7:300 bows8:200 bows9:250 broches6:150 broches7:200 broches8:150 "
               "broches9:75 broches10:75 glitter2:75 glitter3:250 glitter4:100 glitter5:75 glitter6:200"},
};

// The split is the same as for accessories: 25 rows for the first six cities, then 15 for SYDNEY.
// Here the two parts are seeded with their positions as IDs, 1 to 25 and 26 to 40.
constexpr ElementLine kPatterns[] = {
    {"LA", "dotted1:70 funky1:150 geometric1:50 geometric2:50 wavey1:100"},
    {"PARIS", "floral1:50 funky2:50 funky3:100 geometric3:70 wavey2:50"},
    {"MILAN", "checkers1:70 dotted2:50 dotted3:50 geometric4:50"},
    {"LONDON", "geometric5:50 geometric6:50 geometric7:50 wavey3:70"},
    {"BERLIN", "geometric8:70 geometric9:70 stars1:100 stripes1:100"},
    {"BARCELONA", "geometric10:50 stars2:50 stripes2:70"},
    {"SYDNEY", "aztec1:150 heart1:200 animal1:200 animal2:200 dotted4:75 floral2:75 funky4:100 funky5:100 "
               "geometric11:50 stripes3:50 stripes4:100 stripes5:150 stripes6:100 wavey4:150 wavey5:150"},
};

// 83 rows. The five FASHIONSHOW rows come first, so printsArray starts at 6; the run from
// abstract6 at position 32 to the end is what secondPrints takes; and the SYDNEY block of 17 from
// abstract3 is at 57 to 73. Rows added at the front raise those three start numbers by the same
// amount.
constexpr ElementLine kPrints[] = {
    {"FASHIONSHOW", "funkyanimal14:200 animal11:200 abstract8:200 funkyanimal15:200 abstract9:200"},
    {"LONDON", "floral12:100 floral13:75"},
    {"BERLIN", "heartshaped2:75"},
    {"LONDON", "floral14:75"},
    {"SYDNEY", "animal8:100"},
    {"LONDON", "floral15:50"},
    {"SYDNEY", "funkyanimal8:50 animal9:100 funkyanimal9:150"},
    {"LONDON", "floral16:100 floral17:175"},
    {"SYDNEY", "funkyanimal10:100"},
    {"LONDON", "floral18:100 floral19:150"},
    {"SYDNEY", "funkyanimal11:200"},
    {"MILAN", "feather3:100"},
    {"SYDNEY", "funkyanimal12:150"},
    {"MILAN", "feather4:250"},
    {"BERLIN", "oriental6:200 heartshaped3:150"},
    {"LONDON", "floral20:150"},
    {"SYDNEY", "funkyanimal13:100 animal10:100"},
    {"LONDON", "floral21:150 floral22:100"},
    {"BERLIN", "heartshaped4:150"},
    {"SYDNEY", "abstract6:50 abstract7:150 animal7:200 block6:75 block7:75 block8:50 funkyanimal5:150 "
               "funkyanimal6:150 funkyanimal7:150 oriental5:200"},
    {"MILAN", "abstract1:50 animal3:150 block2:150 floral4:70"},
    {"LONDON", "block3:200 feather2:100 funkyanimal2:200 shell1:100"},
    {"BERLIN", "abstract2:50 floral5:70 floral6:70 oriental2:200"},
    {"BARCELONA", "animal4:150 aztec1:200 oriental3:150"},
    {"SYDNEY", "abstract3:50 abstract4:150 abstract5:75 animal5:250 animal6:200 aztec2:250 aztec3:300 block4:50 "
               "block5:50 floral7:100 floral8:75 floral9:75 floral10:100 floral11:50 funkyanimal3:200 "
               "funkyanimal4:150 oriental4:100"},
    {"LA", "animal1:50 block1:100 feather1:100 floral1:50 funkyanimal1:100"},
    {"PARIS", "animal2:200 floral2:50 floral3:50 heartshaped1:150 oriental1:200"},
};

// 75 rows. The ten FASHIONSHOW rows put lace5 at position 11, where texturesArray starts. Position
// 23 is knitted11, the start of texturesArray2, and the SYDNEY block of 15 from denim6 is at 48 to
// 62, which texturesArray1 takes.
constexpr ElementLine kTextures[] = {
    {"FASHIONSHOW", "fur1:200 fur2:200 fur3:200 fur4:200 fur5:200 leather9:200 knitted17:200 leather10:200 "
                    "leather11:200 fur6:200"},
    {"SYDNEY", "lace5:100"},
    {"LONDON", "shimmer12:150"},
    {"SYDNEY", "knitted14:175"},
    {"LONDON", "shimmer13:175 leather7:150"},
    {"SYDNEY", "knitted15:100 lace6:150 knitted16:100"},
    {"LONDON", "leather8:75 shimmer14:100 shimmer15:150"},
    {"SYDNEY", "denim9:100 knitted11:100 knitted12:150 knitted13:75 lace3:100 lace4:150 checkers1:75 checkers2:100 "
               "checkers3:50 weaves1:75 weaves2:100 weaves3:50 weaves4:50 weaves5:150"},
    {"MILAN", "shimmer3:150"},
    {"LONDON", "corduroy2:100 denim4:150 knitted4:150 shimmer4:100"},
    {"BERLIN", "knitted5:100 knitted6:150 leather4:200 shimmer5:150"},
    {"BARCELONA", "corduroy3:100 denim5:150 shimmer6:150"},
    {"SYDNEY", "denim6:50 denim7:100 denim8:150 knitted7:200 knitted8:150 knitted9:250 knitted10:250 lace2:300 "
               "leather5:350 leather6:250 shimmer7:100 shimmer8:150 shimmer9:250 shimmer10:250 shimmer11:100"},
    {"LA", "denim1:50 denim2:100 knitted1:100 leather1:200 shimmer1:200"},
    {"PARIS", "corduroy1:150 knitted2:200 lace1:250 leather2:250 shimmer2:150"},
    {"MILAN", "denim3:250 knitted3:200 leather3:250"},
};

// ---- Colours: "code:coins" for ID 1 to 80; the code keeps its letter case.
constexpr std::string_view kColors =
    "FDFDFD:50 ED1C24:75 ff00fc:50 1F201E:50 FF6517:50 FAE04D:75 2BB673:75 9DDCF9:50 A52672:75 FDB2C2:50 "
    "F32FCF:100 00FFBF:150 FF0000:50 FF6761:150 6633FF:50 fe4354:200 3fcd79:150 fa4789:200 4a9deb:75 f2d63a:75 "
    "b45b3e:50 00deff:50 fff842:50 f9b616:50 bcf8ff:100 00b4ff:75 41dac5:150 63d8ff:75 00b1aa:250 1d82e9:150 "
    "f5ff3f:150 66e508:75 ffde00:75 ccff00:200 30ba00:75 ff009c:250 00fffc:75 a2ff00:75 ff5400:75 0030ff:150 "
    "49444a:50 9158b7:75 9d0019:150 999a00:50 ff9a00:50 6600a2:200 09016c:50 121f9e:200 58096e:50 3b2fe6:50 "
    "34a836:250 cfeeff:150 b30025:150 ff0034:250 003154:50 FFB632:50 B06500:50 FF8F00:50 FAC34F:75 F4E159:75 "
    "AD7B3E:100 E8B86B:250 946935:150 7F5034:75 CC9275:150 8A3324:50 7B4A12:200 562F07:50 8F7F73:50 9C3108:50 "
    "354F26:100 115519:50 585F13:150 A9B35D:50 6A521E:200 E0DDEC:250 BCE2E8:75 FFFFCC:75 8E918F:200 5B5B5B:75";

// ---- Garment types with their production times in seconds.
struct ItemLine {
    // The declared schema lets orders.itemType refer to this ID, so the spelling here has to match
    // the item types used in the orders.
    std::string_view id;
    int time;
};
constexpr ItemLine kItems[] = {{"dress", 12}, {"top", 8},   {"jacket", 10}, {"scarf", 2},  {"beachwear", 6}, {"skirt", 8},
                               {"short", 4},  {"pant", 6},  {"sarong", 3},  {"shoes", 3},  {"bag", 3}};
// clang-format on

const std::vector<std::string> kCutColumns = {"ID",      "label", "state",     "type",
                                              "subType", "coins", "unlockCity"};
// The four element tables share this layout. With the ID in front, label is at index 1, state at 2
// and type at 3, which the generation builders use when they patch single cells. Cuts agree up to
// type, but their subType moves coins and unlockCity one place to the right.
const std::vector<std::string> kElementColumns = {"ID", "label", "state", "type", "coins", "unlockCity"};

using Rows = std::vector<std::vector<SqlValue>>;

// Cut rows without ID: label, state, type, subType, coins, unlockCity.
Rows cutRows(const CutLine* lines, std::size_t n, bool allLocked) {
    // The order of values must match kCutColumns without its first entry, because slice puts the
    // ID in front and insertStatement pairs values with columns by position alone.
    Rows rows;
    for (std::size_t i = 0; i < n; ++i) {
        for (const auto& w : words(lines[i].labels)) {
            std::string label = w;
            bool locked = allLocked;
            // The lock mark is taken off before the style is looked for, so it has to be the very
            // last character, also after an "=style". "party10!" becomes the label "party10" with
            // state "lock". Under allLocked the mark changes nothing but is still removed.
            if (!label.empty() && label.back() == '!') {
                label.pop_back();
                locked = true;
            }
            std::string style;
            // "casual7=party" gives label "casual7" and style "party", where the label's own word
            // would give "casual". The style is copied out before the label is cut short, since
            // resizing first would lose it.
            if (auto eq = label.find('='); eq != std::string::npos) {
                style = label.substr(eq + 1);
                label.resize(eq);
            } else {
                style = withoutDigits(label);
            }
            // The price depends on the city alone: 2000 for a FASHIONSHOW cut and 50 for one of
            // any other city, whatever its type or style.
            const int coins = lines[i].city == "FASHIONSHOW" ? 2000 : 50;
            rows.push_back({label, locked ? "lock" : "unlock", lines[i].type, style, coins, lines[i].city});
        }
    }
    return rows;
}

// Element rows without ID: label, state, type, coins, unlockCity; all seeded locked.
Rows elementRows(const ElementLine* lines, std::size_t n) {
    // Values follow kElementColumns without the ID. There is no lock mark here: the state is
    // "lock" for each row, and a "!" in an item would not be understood.
    Rows rows;
    for (std::size_t i = 0; i < n; ++i) {
        for (const auto& w : words(lines[i].items)) {
            // "belts1:100" splits into label "belts1" and 100 coins, and the type becomes "belts".
            // An item without a colon would hand its whole text to std::stoi, which throws when no
            // number leads it; as these lists are built during static initialisation, that would
            // end the program at start.
            auto colon = w.find(':');
            std::string label = w.substr(0, colon);
            int coins = std::stoi(w.substr(colon + 1));
            rows.push_back({label, "lock", withoutDigits(label), coins, lines[i].city});
        }
    }
    return rows;
}

// Rows [first, first + count) of a list (first counted from 1, as the table's IDs are), with the IDs
// firstId upward put in front.
Rows slice(const Rows& live, std::size_t first, std::size_t count, int firstId) {
    // Copies the rows and leaves the live list untouched, so a builder can patch its own
    // generation freely. For lockedCuts, (52, 128, 1) reads indexes 51 to 178 and numbers them 1
    // to 128.
    Rows out;
    // Testing first before subtracting keeps the unsigned first - 1 from wrapping round at 0. A
    // range past the end gives an empty list instead of a shortened one.
    if (first < 1 || first - 1 + count > live.size()) return out;  // caught by the seed tests
    for (std::size_t i = 0; i < count; ++i) {
        // The braces make a row holding one value, the ID; the source cells follow it, so each
        // cell's index grows by one compared with the live row.
        std::vector<SqlValue> row{firstId + static_cast<int>(i)};
        const auto& src = live[first - 1 + i];
        row.insert(row.end(), src.begin(), src.end());
        out.push_back(std::move(row));
    }
    return out;
}

// The counterpart of slice for generations whose statement leaves out the ID column and so leaves
// the numbering to the database. The range rules are the same: positions count from 1 and a range
// that does not fit gives an empty list.
Rows withoutIds(const Rows& live, std::size_t first, std::size_t count) {
    if (first < 1 || first - 1 + count > live.size()) return {};
    return Rows(live.begin() + static_cast<std::ptrdiff_t>(first - 1),
                live.begin() + static_cast<std::ptrdiff_t>(first - 1 + count));
}

std::vector<std::string> tail(const std::vector<std::string>& columns) {
    // Drops the leading "ID" name so that the columns match rows that carry no ID. The list must
    // hold at least one name, because begin() + 1 is not valid on an empty one.
    return std::vector<std::string>(columns.begin() + 1, columns.end());
}

// These five lists must stay above the dataClass members at the end: objects of one source file
// are initialised from top to bottom, and the generations copy from these. They also need the
// tables' column lists and helpers to stand as they do, with the column names defined first.
const Rows kLiveCutRows = cutRows(kLiveCuts, std::size(kLiveCuts), false);
const Rows kLiveAccessoryRows = elementRows(kAccessories, std::size(kAccessories));
const Rows kLivePatternRows = elementRows(kPatterns, std::size(kPatterns));
const Rows kLivePrintRows = elementRows(kPrints, std::size(kPrints));
const Rows kLiveTextureRows = elementRows(kTextures, std::size(kTextures));

SeedGeneration firstCuts() {
    const Rows rows = cutRows(kFirstCuts, std::size(kFirstCuts), true);
    // No rows are left out here; slice is used just to number the whole list from 1.
    return {"canvas", kCutColumns, slice(rows, 1, rows.size(), 1)};
}

SeedGeneration lockedCuts() {
    // Live rows 52 to 179, every one locked.
    Rows rows = slice(kLiveCutRows, 52, 128, 1);
    // Index 2 is the state, because slice has put the ID at 0. The rows marked "!" in the live
    // table are at positions 14, 22 and 32, before this range, so without this loop the whole
    // generation would be seeded as "unlock". The range ends at 179, just before the first bag.
    for (auto& row : rows) row[2] = "lock";
    return {"canvas", kCutColumns, rows};
}

SeedGeneration thirdCuts() {
    // Live rows 13 to 237; its row 31 (live row 43, a skirt) carried the label "casual2" then.
    Rows rows = slice(kLiveCutRows, 13, 225, 1);
    // Index 30 is the 31st row, live position 13 + 30 = 43, whose live label is "casual12". The
    // style needs no change, since both labels reduce to "casual". The access is unchecked and
    // slice returns nothing when the range does not fit, so the live list must keep at least 237
    // rows.
    rows[30][1] = "casual2";
    return {"canvas", kCutColumns, rows};
}

SeedGeneration secondPrints() {
    // Live rows 32 to 83; three of them had other types then.
    Rows rows = slice(kLivePrintRows, 32, 52, 1);
    // Column 3 is the type. Index 2 stands for live position 34, then 35 and 36 follow. If the
    // prints are reordered, these indexes have to be moved to the same three labels, or other
    // prints would get the changed types.
    rows[2][3] = "abstract";  // animal7
    rows[3][3] = "animal";    // block6
    rows[4][3] = "animal";    // block7
    return {"prints", kElementColumns, rows};
}

SeedGeneration colors() {
    Rows rows;
    int id = 1;
    for (const auto& w : words(kColors)) {
        // The first word becomes the row 1, "color1", "0xFDFDFD", 50. The code is stored as text
        // with its prefix, not as a number, and the ID also forms the label, so moving a colour in
        // the list changes both.
        auto colon = w.find(':');
        rows.push_back(
            {id, "color" + std::to_string(id), "0x" + w.substr(0, colon), std::stoi(w.substr(colon + 1))});
        ++id;
    }
    return {"colors", {"ID", "label", "colorcode", "coins"}, rows};
}

// The table's own ID column is left out, so the database numbers the rows. bagNum has to stay
// last, because the older orders drop it by cutting off the final name. addOrderRows writes its
// values in exactly this order.
const std::vector<std::string> kOrderColumns = {
    "orderID",     "status",        "hint",        "hint100",       "hint60",     "hint40",
    "hint10",      "output",        "itemID",      "custID",        "itemType",   "timeStamp",
    "score",       "hearts",        "isDelivered", "patternUsed",   "colorUsed",  "printUsed",
    "textureUsed", "accessoryUsed", "coinSpent",   "instantFinish", "canvasType", "bagNum"};

// The rows of one order in their seed state: not designed, no picture, no score, not delivered.
void addOrderRows(Rows& rows, const CareerOrder& order, bool withBagNum) {
    // An order takes one row per garment. Two garments give rows "item1" and "item2" that share
    // the order ID, customer and hints and differ in item type and canvas type; an order without
    // garments adds no row.
    for (std::size_t i = 0; i < order.garmentCount(); ++i) {
        std::vector<SqlValue> row;
        row.reserve(kOrderColumns.size());
        // Takes an SqlValue, so each argument is converted to its stored kind here: texts stay
        // text and the counts become whole numbers.
        auto add = [&row](SqlValue v) { row.push_back(std::move(v)); };
        add(order.orderID);
        add("start");
        // The general hint comes first and then the four numbered ones from 100 down to 10, as in
        // the column list. Swapping two would still insert without complaint, because these are
        // all text columns.
        for (auto hint : {order.hint, order.hint100, order.hint60, order.hint40, order.hint10}) add(hint);
        add("");  // output
        add("item" + std::to_string(i + 1));
        add(order.custID);
        add(order.garments[i].itemType);
        add("");  // timeStamp
        add(0);   // score
        add(0);   // hearts
        // Stored as the word, because isDelivered is declared TEXT; a reader has to compare text
        // and not a number.
        add("false");
        // Seven zeros fill patternUsed to instantFinish. Together with the 15 values before them
        // and canvasType after them that makes 23, the number of columns without bagNum.
        for (int used = 0; used < 7; ++used) add(0);  // the five use counts, coinSpent, instantFinish
        add(order.garments[i].canvasType);
        // The flag must agree with the column list the caller pairs with the rows: 24 names when
        // it is true, 23 when it is false. A mismatch would bind a different number of values than
        // the statement has placeholders.
        if (withBagNum) add(0);
        rows.push_back(std::move(row));
    }
}

SeedGeneration liveOrders() {
    Rows rows;
    // The row order follows careerOrders and, within an order, its garments. As the rows carry no
    // ID, this is also the order in which they are offered for insertion.
    for (const auto& order : dataClass::careerOrders) addOrderRows(rows, order, true);
    return {"orders", kOrderColumns, rows};
}

SeedGeneration olderLaterCityOrders() {
    // The orders of SYDNEY to NEWYORK as they were before bags and shoes: the live orders, with the 26
    // that changed since in their earlier form.
    Rows rows;
    // 6 * 14 = 84 skips the indexes 0 to 83, which are the first six cities at 14 orders each. The
    // start depends on careerOrders staying grouped by city in that order.
    for (std::size_t i = 6 * 14; i < dataClass::kCareerOrderCount; ++i) {
        const CareerOrder* order = &dataClass::careerOrders[i];
        for (const auto& older : dataClass::olderCareerOrders) {
            // Both the customer and the order ID have to match. The replacement has the same two
            // keys, so the loop can go on comparing after a match; if two older entries shared
            // them, the later one would win. An order without a match keeps its live form.
            if (older.custID == order->custID && older.orderID == order->orderID) order = &older;
        }
        addOrderRows(rows, *order, false);
    }
    // Leaves off the last name, bagNum, to fit rows built with withBagNum false.
    return {"orders", std::vector<std::string>(kOrderColumns.begin(), kOrderColumns.end() - 1), rows};
}

SeedGeneration customers(int firstCity, int lastCity) {
    Rows rows;
    for (int c = firstCity; c <= lastCity; ++c) {
        for (int k = 1; k <= 7; ++k) {
            const std::string id(CityTable::idOf(c));
            // Customers are numbered straight through the cities, seven to each: city 7 starts at
            // 7 * 6 + 1 = 43. The customer ID is the city's ID followed by k, from 1 to 7. The two
            // generations built from this, cities 1 to 6 and 7 to 12, therefore number 1 to 42 and
            // 43 to 84 without overlap.
            rows.push_back({7 * (c - 1) + k, id + std::to_string(k), id, 0, 0, 0, 0});
        }
    }
    return {"customers", {"custNum", "custID", "city", "score", "hearts", "deliverCount", "snapCount"}, rows};
}

SeedGeneration items() {
    Rows rows;
    // The price is 50 for each garment type; the time comes from the table line.
    for (const auto& item : kItems) rows.push_back({item.id, item.time, 50});
    return {"items", {"ID", "itemTime", "price"}, rows};
}

SeedGeneration cities() {
    Rows rows;
    // The hearts value grows by seven per city, so city 1 gets 7 and city 3 gets 21. Money starts
    // at 0. Cities count from 1 up to and including kCities.
    for (int c = 1; c <= CityTable::kCities; ++c) rows.push_back({std::string(CityTable::idOf(c)), 7 * c, 0});
    return {"city", {"ID", "hearts", "money"}, rows};
}

}  // namespace

// For the items generation this gives "INSERT INTO items (ID, itemTime, price) VALUES (?, ?, ?)".
// Table and column names are pasted in, so they must come from the program's own lists; cell
// values are left to be bound, one per placeholder and in column order.
std::string SeedGeneration::insertStatement() const {
    std::string names, marks;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names += (i ? ", " : "") + columns[i];
        marks += i ? ", ?" : "?";
    }
    return "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
}

// The column is searched first. An unknown name gives NULL even when the row number is out of
// range, while a known name with a bad row makes at() throw std::out_of_range. Rows count from 0
// here, unlike the IDs.
SqlValue SeedGeneration::value(std::size_t row, std::string_view column) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == column) return rows.at(row).at(i);
    }
    return {};
}

const SeedGeneration dataClass::canvasArray = firstCuts();
const SeedGeneration dataClass::canvasArray1 = lockedCuts();
const SeedGeneration dataClass::canvasArray2 = thirdCuts();
// The full live list, 237 rows of six values. tail removes "ID" from the names to match, so the
// database gives the numbers; the other cut generations bring their own.
const SeedGeneration dataClass::canvasArray3 = {"canvas", tail(kCutColumns), kLiveCutRows};
// Positions 26 to 40, the SYDNEY accessories, added without IDs.
const SeedGeneration dataClass::accArray1 = {"accessories", tail(kElementColumns),
                                             withoutIds(kLiveAccessoryRows, 26, 15)};
const SeedGeneration dataClass::accArray = {"accessories", tail(kElementColumns), kLiveAccessoryRows};
const SeedGeneration dataClass::patternArray = {"patterns", kElementColumns,
                                                slice(kLivePatternRows, 1, 25, 1)};
// The IDs continue where patternArray stops at 25, so both can be in the table together without a
// clash of primary keys.
const SeedGeneration dataClass::patternArray1 = {"patterns", kElementColumns,
                                                 slice(kLivePatternRows, 26, 15, 26)};
// Live positions 57 to 73, but numbered 26 to 42. The first ID of a slice is independent of its
// place in the live list.
const SeedGeneration dataClass::printsArray1 = {"prints", kElementColumns, slice(kLivePrintRows, 57, 17, 26)};
const SeedGeneration dataClass::printsArray2 = secondPrints();
// Everything after the FASHIONSHOW rows, positions 6 to 83 as IDs 1 to 78, with the types as they
// are in the live list and without the changes secondPrints makes.
const SeedGeneration dataClass::printsArray = {"prints", kElementColumns, slice(kLivePrintRows, 6, 78, 1)};
const SeedGeneration dataClass::printsArray3 = {"prints", tail(kElementColumns), kLivePrintRows};
// The SYDNEY block from position 48 gets the IDs 26 to 40.
const SeedGeneration dataClass::texturesArray1 = {"textures", kElementColumns,
                                                  slice(kLiveTextureRows, 48, 15, 26)};
// Positions 23 to 75. Position 22, denim9, belongs to the same SYDNEY line of the table but is
// outside this range.
const SeedGeneration dataClass::texturesArray2 = {"textures", kElementColumns,
                                                  slice(kLiveTextureRows, 23, 53, 1)};
const SeedGeneration dataClass::texturesArray = {"textures", kElementColumns,
                                                 slice(kLiveTextureRows, 11, 65, 1)};
const SeedGeneration dataClass::texturesArray3 = {"textures", tail(kElementColumns), kLiveTextureRows};
const SeedGeneration dataClass::colorsArray = colors();

const SeedGeneration dataClass::orderArray = liveOrders();
const SeedGeneration dataClass::orderArray1 = olderLaterCityOrders();
const SeedGeneration dataClass::customerArray = customers(1, 6);
const SeedGeneration dataClass::customerArray1 = customers(7, 12);
const SeedGeneration dataClass::itemArray = items();
const SeedGeneration dataClass::cityArray = cities();

// Each of these ten names has an entry in declaration(). A table added here needs one there as
// well, or its lookup yields the empty text.
const std::vector<std::string> dataClass::tableNames = {"orders",      "customers", "items",  "canvas",
                                                        "accessories", "patterns",  "prints", "textures",
                                                        "colors",      "city"};

// The reference stays valid for the rest of the run, because both the list and the fallback are
// function statics. An unknown table gives an empty string and not an error, so a caller has to
// test for that before running the text as a statement.
const std::string& dataClass::declaration(std::string_view table) {
    static const std::vector<std::pair<std::string, std::string>> declarations = {
        {"orders",
         "CREATE TABLE orders (ID INTEGER PRIMARY KEY NOT NULL, orderID TEXT NOT NULL, status TEXT NOT NULL, "
         "hint TEXT NOT NULL, hint100 TEXT, hint60 TEXT, hint40 TEXT, hint10 TEXT, output TEXT NOT NULL, "
         "itemID TEXT NOT NULL, custID TEXT REFERENCES customers (custID), itemType TEXT REFERENCES items "
         "(ID), "
         "timeStamp TEXT, score INTEGER, hearts INTEGER, isDelivered TEXT NOT NULL, patternUsed INTEGER, "
         "colorUsed INTEGER, printUsed INTEGER, textureUsed INTEGER, accessoryUsed INTEGER, coinSpent "
         "INTEGER, "
         "instantFinish INTEGER, canvasType TEXT NOT NULL, bagNum INTEGER)"},
        {"customers",
         "CREATE TABLE customers (custNum INTEGER NOT NULL, custID TEXT PRIMARY KEY NOT NULL, city TEXT NOT "
         "NULL, "
         "score INTEGER, hearts INTEGER, deliverCount INTEGER, snapCount INTEGER)"},
        {"items",
         "CREATE TABLE items (ID TEXT PRIMARY KEY NOT NULL, itemTime INTEGER NOT NULL, price INTEGER NOT "
         "NULL)"},
        {"canvas",
         "CREATE TABLE canvas (ID INTEGER PRIMARY KEY NOT NULL, label TEXT, state TEXT, type TEXT, subType "
         "TEXT, "
         "coins INTEGER, unlockCity TEXT)"},
        {"accessories",
         "CREATE TABLE accessories (ID INTEGER PRIMARY KEY NOT NULL, label TEXT, state TEXT, type TEXT, "
         "coins INTEGER, unlockCity TEXT)"},
        {"patterns",
         "CREATE TABLE patterns (ID INTEGER PRIMARY KEY NOT NULL, label TEXT, state TEXT, type TEXT, coins "
         "INTEGER, "
         "unlockCity TEXT)"},
        {"prints",
         "CREATE TABLE prints (ID INTEGER PRIMARY KEY NOT NULL, label TEXT, state TEXT, type TEXT, coins "
         "INTEGER, "
         "unlockCity TEXT)"},
        {"textures",
         "CREATE TABLE textures (ID INTEGER PRIMARY KEY NOT NULL, label TEXT, state TEXT, type TEXT, coins "
         "INTEGER, "
         "unlockCity TEXT)"},
        {"colors",
         "CREATE TABLE colors (ID INTEGER PRIMARY KEY NOT NULL, label TEXT, colorcode TEXT, coins INTEGER)"},
        {"city", "CREATE TABLE city (ID TEXT PRIMARY KEY NOT NULL, hearts INTEGER, money INTEGER)"},
    };
    // Binding by reference matters: with a plain auto copy, the returned reference would point
    // into a loop variable that is already gone.
    for (const auto& [name, text] : declarations) {
        if (name == table) return text;
    }
    static const std::string none;
    return none;
}

// Lets the rows of one customer be found without reading the whole orders table; custID is not a
// key there, as a customer has several rows. IF NOT EXISTS allows the statement to be run again on
// a database that already has the index.
const std::string dataClass::ordersIndex = "CREATE INDEX IF NOT EXISTS orders_by_customer ON orders (custID)";
