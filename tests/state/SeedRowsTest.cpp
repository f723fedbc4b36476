// The seed rows of dataClass against what the game's data must hold: spot checks of the catalogue, the
// summaries that each generation must match, and every count and rule of the career orders.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "state/CityTable.h"
#include "state/dataClass.h"

namespace {

// Tests below index this list directly: position c gives city number c + 1, which sets customer
// numbers, hearts and the opening order of categories. It therefore has to keep the table's order
// and hold the twelve cities that the career tests walk through.
const std::vector<std::string> kCities = [] {
    std::vector<std::string> ids;
    for (const CityInfo& c : CityTable::kAll) ids.emplace_back(c.id);
    return ids;
}();

// Cells are compared as text, so a spot can expect "200" whether the seed holds an integer or a
// string. Rows count from 0 here. An empty string comes back empty while a value that is neither
// text nor integer becomes "<null>", which keeps the two apart in the checks for empty seed
// values.
std::string text(const SeedGeneration& g, std::size_t row, std::string_view column) {
    SqlValue v = g.value(row, column);
    if (v.isText()) return v.text();
    if (v.isInteger()) return std::to_string(v.integer());
    return "<null>";
}

// Cuts the customer ID at its first digit: "LA7" gives "LA". An ID without digits comes back
// whole, because substr accepts npos as its length.
std::string cityOf(const std::string& custID) {
    return custID.substr(0, custID.find_first_of("0123456789"));
}

// "a=1, b=2" from a count map, in key order.
std::string summary(const std::map<std::string, int>& counts) {
    // The map sorts its keys as text, so the expected strings must follow that order too, with
    // "100" ahead of "50". A key that was never counted is absent rather than shown as 0, and an
    // empty map gives an empty string.
    std::string out;
    for (const auto& [k, n] : counts) out += (out.empty() ? "" : ", ") + k + "=" + std::to_string(n);
    return out;
}

// A value missing from the map starts at 0 on first use. Nulls are counted under "<null>", so the
// counts always add up to the number of rows and an unexpected value shows up as a key of its own
// in the summary.
std::map<std::string, int> countBy(const SeedGeneration& g, std::string_view column) {
    std::map<std::string, int> out;
    for (std::size_t r = 0; r < g.rows.size(); ++r) ++out[text(g, r, column)];
    return out;
}

}  // namespace

// ---- Catalogue

TEST(CatalogueSeed, SpotChecks) {
    struct Spot {
        const SeedGeneration& gen;
        std::size_t row;  // from 1, in insert order
        const char* column;
        const char* expected;
    };
    const std::vector<Spot> spots = {
        {dataClass::colorsArray, 16, "colorcode", "0xfe4354"},
        {dataClass::colorsArray, 16, "coins", "200"},
        {dataClass::colorsArray, 16, "label", "color16"},
        {dataClass::colorsArray, 2, "colorcode", "0xED1C24"},
        {dataClass::colorsArray, 80, "colorcode", "0x5B5B5B"},
        {dataClass::canvasArray3, 14, "label", "party10"},
        {dataClass::canvasArray3, 14, "state", "lock"},
        {dataClass::canvasArray3, 22, "label", "casual13"},
        {dataClass::canvasArray3, 22, "state", "lock"},
        {dataClass::canvasArray3, 32, "label", "casual11"},
        {dataClass::canvasArray3, 32, "state", "lock"},
        {dataClass::canvasArray3, 33, "state", "unlock"},
        {dataClass::canvasArray3, 34, "type", "pant6"},
        {dataClass::canvasArray3, 34, "label", "party4"},
        {dataClass::canvasArray3, 76, "subType", "party"},
        {dataClass::canvasArray3, 121, "subType", "formal3"},
        {dataClass::canvasArray3, 121, "unlockCity", "SAUPAULO"},
        {dataClass::canvasArray3, 1, "coins", "2000"},
        {dataClass::canvasArray3, 13, "coins", "50"},
        {dataClass::canvasArray3, 237, "label", "casual23"},
        {dataClass::canvasArray3, 237, "type", "shoes"},
        {dataClass::canvasArray2, 31, "label", "casual2"},
        {dataClass::canvasArray2, 30, "label", "party6"},
        {dataClass::canvasArray2, 2, "state", "lock"},
        {dataClass::canvasArray1, 1, "label", "casual7"},
        {dataClass::canvasArray1, 128, "unlockCity", "TOKYO"},
        {dataClass::canvasArray, 1, "label", "formal4"},
        {dataClass::canvasArray, 90, "type", "sarong"},
        // First and last prints of every generation.
        {dataClass::printsArray3, 1, "label", "funkyanimal14"},
        {dataClass::printsArray3, 6, "label", "floral12"},
        {dataClass::printsArray3, 83, "label", "oriental1"},
        {dataClass::printsArray, 1, "label", "floral12"},
        {dataClass::printsArray, 78, "label", "oriental1"},
        {dataClass::printsArray2, 1, "label", "abstract6"},
        {dataClass::printsArray2, 3, "type", "abstract"},
        {dataClass::printsArray2, 4, "type", "animal"},
        {dataClass::printsArray2, 5, "label", "block7"},
        {dataClass::printsArray2, 5, "type", "animal"},
        {dataClass::printsArray2, 52, "label", "oriental1"},
        {dataClass::printsArray1, 1, "ID", "26"},
        {dataClass::printsArray1, 1, "label", "abstract3"},
        {dataClass::printsArray1, 17, "ID", "42"},
        {dataClass::printsArray1, 17, "label", "oriental4"},
        {dataClass::texturesArray3, 1, "label", "fur1"},
        {dataClass::texturesArray3, 75, "label", "leather3"},
        {dataClass::texturesArray, 1, "label", "lace5"},
        {dataClass::texturesArray2, 1, "label", "knitted11"},
        {dataClass::texturesArray1, 1, "ID", "26"},
        {dataClass::texturesArray1, 1, "label", "denim6"},
        {dataClass::texturesArray1, 15, "label", "shimmer11"},
        {dataClass::accArray, 8, "label", "broches2"},
        {dataClass::accArray1, 1, "label", "belts4"},
        {dataClass::patternArray1, 1, "ID", "26"},
        {dataClass::patternArray1, 15, "label", "wavey5"},
        {dataClass::itemArray, 10, "ID", "shoes"},
        {dataClass::itemArray, 11, "ID", "bag"},
        {dataClass::cityArray, 12, "hearts", "84"},
    };
    // The spots count rows from 1 and text() counts from 0, hence the s.row - 1. The assertion has
    // to come before the read, since a short table would otherwise be read past its end. A spot of
    // row 0 would pass the assertion and then wrap around, so the numbering must start at 1.
    for (const auto& s : spots) {
        SCOPED_TRACE(s.gen.table + " row " + std::to_string(s.row) + " " + s.column);
        ASSERT_LE(s.row, s.gen.rows.size());
        EXPECT_EQ(text(s.gen, s.row - 1, s.column), s.expected);
    }
}

// Pins the shape of each generation: its table, row count, column count per row and numbering.
// Generations of one table differ in size and in whether they name an ID, so a row slipped into
// the wrong one shows up here first.
TEST(CatalogueSeed, GenerationsHaveTheirSizesColumnsAndNumbering) {
    struct Gen {
        const SeedGeneration& gen;
        const char* table;
        std::size_t rows;
        int firstId;  // 0: the insert names no ID
    };
    const std::vector<Gen> gens = {
        {dataClass::canvasArray, "canvas", 90, 1},       {dataClass::canvasArray1, "canvas", 128, 1},
        {dataClass::canvasArray2, "canvas", 225, 1},     {dataClass::canvasArray3, "canvas", 237, 0},
        {dataClass::accArray1, "accessories", 15, 0},    {dataClass::accArray, "accessories", 40, 0},
        {dataClass::patternArray, "patterns", 25, 1},    {dataClass::patternArray1, "patterns", 15, 26},
        {dataClass::printsArray1, "prints", 17, 26},     {dataClass::printsArray2, "prints", 52, 1},
        {dataClass::printsArray, "prints", 78, 1},       {dataClass::printsArray3, "prints", 83, 0},
        {dataClass::texturesArray1, "textures", 15, 26}, {dataClass::texturesArray2, "textures", 53, 1},
        {dataClass::texturesArray, "textures", 65, 1},   {dataClass::texturesArray3, "textures", 75, 0},
        {dataClass::colorsArray, "colors", 80, 1},       {dataClass::itemArray, "items", 11, 0},
        {dataClass::cityArray, "city", 12, 0},           {dataClass::customerArray, "customers", 42, 0},
        {dataClass::customerArray1, "customers", 42, 0}, {dataClass::orderArray, "orders", 424, 0},
        {dataClass::orderArray1, "orders", 205, 0},
    };
    for (const auto& g : gens) {
        SCOPED_TRACE(g.gen.table + " " + std::to_string(g.rows));
        EXPECT_EQ(g.gen.table, g.table);
        EXPECT_EQ(g.gen.rows.size(), g.rows);
        // Only the first column is looked at, so an insert that names its ID has to name it first.
        const bool namesId = !g.gen.columns.empty() && g.gen.columns.front() == "ID";
        // Items and cities are keyed by words such as "shoes", so they do name an ID although
        // their firstId is 0. Without this exception the next check would fail for both.
        const bool textKey = g.gen.table == "items" || g.gen.table == "city";
        EXPECT_EQ(namesId, g.firstId != 0 || textKey);
        for (std::size_t r = 0; r < g.gen.rows.size(); ++r) {
            // Fatal on purpose of the lookup below: a row shorter than the column list would have
            // no cell for some of its columns.
            ASSERT_EQ(g.gen.rows[r].size(), g.gen.columns.size());
            if (g.firstId) {
                // IDs rise by one from firstId without gaps. The second set of patterns starts at
                // 26 and has 15 rows, so its last ID is 26 + 14 = 40, and it continues where the
                // 25 rows of the first set end.
                EXPECT_EQ(text(g.gen, r, "ID"), std::to_string(g.firstId + int(r)));
            }
        }
    }
    // The live orders have one column more than the older ones. The seed value test reads bagNum
    // from the live orders only.
    EXPECT_EQ(dataClass::orderArray.columns.size(), 24u);
    EXPECT_EQ(dataClass::orderArray.columns.back(), "bagNum");
    EXPECT_EQ(dataClass::orderArray1.columns.size(), 23u);
}

// The three summaries each add up to the 237 live cuts, so moving a row from one value to another
// breaks two counts at once. The values pant6 and formal3 are counted under their own names, once
// each; the spot checks place them at rows 34 and 121.
TEST(CatalogueSeed, LiveCutsMatchTheirSummary) {
    const auto& cuts = dataClass::canvasArray3;
    EXPECT_EQ(summary(countBy(cuts, "type")),
              "bag=18, beachwear=21, dress=34, jacket=17, pant=16, pant6=1, sarong=5, scarf=14, shoes=40, "
              "short=12, "
              "skirt=24, top=35");
    EXPECT_EQ(summary(countBy(cuts, "subType")), "casual=139, formal=50, formal3=1, party=47");
    EXPECT_EQ(
        summary(countBy(cuts, "unlockCity")),
        "BARCELONA=5, BERLIN=5, CAPETOWN=10, FASHIONSHOW=12, LA=67, LONDON=4, MILAN=3, NEWYORK=93, PARIS=3, "
        "SAUPAULO=10, SHANGHAI=9, SYDNEY=8, TOKYO=8");
    std::vector<std::size_t> locked;
    // Locked rows are noted counting from 1, to match the numbering of the spot checks. The price
    // depends on the city alone: 2000 for the twelve FASHIONSHOW cuts and 50 for the other 225.
    for (std::size_t r = 0; r < cuts.rows.size(); ++r) {
        if (text(cuts, r, "state") == "lock") locked.push_back(r + 1);
        EXPECT_EQ(text(cuts, r, "coins"), text(cuts, r, "unlockCity") == "FASHIONSHOW" ? "2000" : "50");
    }
    EXPECT_EQ(locked, (std::vector<std::size_t>{14, 22, 32}));
    // Indices 179 to 236 are the last 58 rows. With 67 LA cuts in the summary above, nine more LA
    // cuts lie before this block.
    for (std::size_t r = 179; r < 237; ++r) EXPECT_EQ(text(cuts, r, "unlockCity"), "LA");
}

// Ties the older cut generations to the live one by a fixed row offset. Inserting or removing a
// live cut shifts everything behind it, so such an edit breaks these comparisons even if the older
// rows are untouched.
TEST(CatalogueSeed, OlderCutGenerationsAreSlicesOfTheLiveCuts) {
    const auto& live = dataClass::canvasArray3;
    // The older 225 rows line up with the live rows from index 12 on, and 225 + 12 = 237 reaches
    // exactly the last live cut.
    for (std::size_t r = 0; r < 225; ++r) {
        for (const char* col : {"label", "state", "type", "subType", "coins", "unlockCity"}) {
            // Index 30 is row 31, whose label the spot checks pin to casual2. Only its label is
            // exempt; the other five columns still have to agree with the live row. The
            // std::string makes this a comparison of text rather than of pointers.
            if (r == 30 && std::string(col) == "label") continue;
            EXPECT_EQ(text(dataClass::canvasArray2, r, col), text(live, r + 12, col)) << r << col;
        }
    }
    // These 128 rows match live indices 51 to 178, which ends just before the LA block at 179.
    // State is checked against "lock" and not against the live row, because the live generation
    // locks only rows 14, 22 and 32, all ahead of this range.
    for (std::size_t r = 0; r < 128; ++r) {
        EXPECT_EQ(text(dataClass::canvasArray1, r, "label"), text(live, r + 51, "label"));
        EXPECT_EQ(text(dataClass::canvasArray1, r, "state"), "lock");
    }
    // The first generation is not compared row by row like the two above, so its content is held
    // by four summaries of 90 rows each and by the number of cuts it shares with the live ones.
    const auto& first = dataClass::canvasArray;
    EXPECT_EQ(summary(countBy(first, "type")),
              "beachwear=8, dress=17, jacket=10, pant=8, sarong=5, scarf=10, short=8, skirt=8, top=16");
    EXPECT_EQ(summary(countBy(first, "subType")), "casual=50, formal=21, party=19");
    EXPECT_EQ(
        summary(countBy(first, "unlockCity")),
        "BARCELONA=6, BERLIN=5, CAPETOWN=10, LA=9, LONDON=4, MILAN=3, NEWYORK=15, PARIS=3, SAUPAULO=10, "
        "SHANGHAI=9, SYDNEY=8, TOKYO=8");
    EXPECT_EQ(summary(countBy(first, "state")), "lock=90");
    // Sixty of the first cuts recur among the live ones (same type, label and city).
    std::multiset<std::string> liveKeys;
    // The key joins type, label and city because a label alone is not unique: casual2 or party6
    // can occur for several types. State and price are left out, so a cut still counts as the same
    // one when those differ.
    for (std::size_t r = 0; r < live.rows.size(); ++r) {
        liveKeys.insert(text(live, r, "type") + "/" + text(live, r, "label") + "/" +
                        text(live, r, "unlockCity"));
    }
    // Each first-generation row adds 1 at most, however many live cuts share its key, since the
    // count is reduced to a yes or no.
    int recurring = 0;
    for (std::size_t r = 0; r < first.rows.size(); ++r) {
        recurring += liveKeys.count(text(first, r, "type") + "/" + text(first, r, "label") + "/" +
                                    text(first, r, "unlockCity")) > 0;
    }
    EXPECT_EQ(recurring, 60);
}

// Checks the four element tables by city and, on the way, two rules for each of their rows: it
// starts locked, and its type is its label without the trailing number.
TEST(CatalogueSeed, ElementsMatchTheirPriceRangesByCity) {
    // Rows, lowest and highest price per unlocking city, as "n:lo-hi".
    auto ranges = [](const SeedGeneration& g) {
        std::map<std::string, std::vector<int>> prices;
        for (std::size_t r = 0; r < g.rows.size(); ++r) {
            // std::stoi throws on a price that is not a number, "<null>" included, so such a row
            // fails the test instead of slipping into a range.
            prices[text(g, r, "unlockCity")].push_back(std::stoi(text(g, r, "coins")));
            EXPECT_EQ(text(g, r, "state"), "lock");
            std::string label = text(g, r, "label");
            // Drops the digits at the end of the label: in "funkyanimal14" the last non-digit is
            // at index 10, so the first 11 characters, "funkyanimal", must be the type. This link
            // matters for the career, where hints are matched against types and not against
            // labels.
            EXPECT_EQ(text(g, r, "type"), label.substr(0, label.find_last_not_of("0123456789") + 1));
        }
        std::map<std::string, std::string> out;
        for (auto& [city, p] : prices) {
            // The iterators can be dereferenced without a check, because a city enters the map
            // only together with its first price. Prices 50, 75 and 150 would give "3:50-150".
            auto [lo, hi] = std::minmax_element(p.begin(), p.end());
            out[city] = std::to_string(p.size()) + ":" + std::to_string(*lo) + "-" + std::to_string(*hi);
        }
        return out;
    };
    using M = std::map<std::string, std::string>;
    EXPECT_EQ(ranges(dataClass::accArray), (M{{"LA", "5:50-150"},
                                              {"PARIS", "5:50-100"},
                                              {"MILAN", "4:50-50"},
                                              {"LONDON", "4:70-150"},
                                              {"BERLIN", "4:50-150"},
                                              {"BARCELONA", "3:50-150"},
                                              {"SYDNEY", "15:75-300"}}));
    // The patterns are split over two generations of 25 and 15 rows, and the expected ranges cover
    // all 40. Joining them in a copy leaves the shared seed as it is for the other tests.
    SeedGeneration patterns = dataClass::patternArray;
    patterns.rows.insert(patterns.rows.end(), dataClass::patternArray1.rows.begin(),
                         dataClass::patternArray1.rows.end());
    EXPECT_EQ(ranges(patterns), (M{{"LA", "5:50-150"},
                                   {"PARIS", "5:50-100"},
                                   {"MILAN", "4:50-70"},
                                   {"LONDON", "4:50-70"},
                                   {"BERLIN", "4:70-100"},
                                   {"BARCELONA", "3:50-70"},
                                   {"SYDNEY", "15:50-200"}}));
    EXPECT_EQ(ranges(dataClass::printsArray3), (M{{"LA", "5:50-100"},
                                                  {"PARIS", "5:50-200"},
                                                  {"MILAN", "6:50-250"},
                                                  {"LONDON", "15:50-200"},
                                                  {"BERLIN", "8:50-200"},
                                                  {"BARCELONA", "3:150-200"},
                                                  {"SYDNEY", "36:50-300"},
                                                  {"FASHIONSHOW", "5:200-200"}}));
    EXPECT_EQ(ranges(dataClass::texturesArray3), (M{{"LA", "5:50-200"},
                                                    {"PARIS", "5:150-250"},
                                                    {"MILAN", "4:150-250"},
                                                    {"LONDON", "10:75-175"},
                                                    {"BERLIN", "4:100-200"},
                                                    {"BARCELONA", "3:100-150"},
                                                    {"SYDNEY", "34:50-350"},
                                                    {"FASHIONSHOW", "10:200-200"}}));
    // Colours are counted by price alone and do not go through the ranges above, which need a
    // city, a state and a type for each row. The six counts add up to the 80 colours.
    std::map<std::string, int> colourPrices;
    for (std::size_t r = 0; r < 80; ++r) ++colourPrices[text(dataClass::colorsArray, r, "coins")];
    EXPECT_EQ(summary(colourPrices), "100=4, 150=13, 200=8, 250=6, 50=28, 75=21");
}

// ---- Career

namespace {

// One career order gathered from its rows, one garment per row. Garments keep their row order, and
// comparisons between generations depend on that order as well as on the content.
struct Order {
    std::string custID, orderID;
    std::vector<std::pair<std::string, std::string>> garments;  // type, style
    std::vector<std::string> hints;                             // hint, hint100, hint60, hint40, hint10
};

// The position in this array is the index into Order::hints and into the counters of the hint
// test, so the order here must not change without changing those.
const char* kHintColumns[] = {"hint", "hint100", "hint60", "hint40", "hint10"};

// The orders of a generation, row by row, checking that every row of an order carries its hints.
std::vector<Order> ordersOf(const SeedGeneration& g) {
    // A new order opens whenever the customer or the order ID differs from the previous row, so
    // the rows of an order must stand together. An order split in two places would come out as two
    // entries and upset the count of 168. The checks use EXPECT because gtest's fatal assertions
    // cannot be used in a function that returns a value.
    std::vector<Order> out;
    for (std::size_t r = 0; r < g.rows.size(); ++r) {
        const std::string cust = text(g, r, "custID"), ord = text(g, r, "orderID");
        std::vector<std::string> hints;
        for (const char* h : kHintColumns) hints.push_back(text(g, r, h));
        if (out.empty() || out.back().custID != cust || out.back().orderID != ord) {
            out.push_back({cust, ord, {}, hints});
        }
        // Taken only after the possible push_back, which may move the vector's elements and would
        // leave an earlier reference dangling.
        Order& o = out.back();
        EXPECT_EQ(o.hints, hints) << cust << " " << ord << ": hints differ between rows";
        // The garment is not added yet, so size() + 1 is the number this row must carry: item1 for
        // the first row of an order, item2 for the next. A gap, a repeat or a swap of rows within
        // an order fails here.
        EXPECT_EQ(text(g, r, "itemID"), "item" + std::to_string(o.garments.size() + 1)) << cust << ord;
        o.garments.push_back({text(g, r, "itemType"), text(g, r, "canvasType")});
    }
    return out;
}

std::string garmentList(const Order& o) {
    std::string s;
    for (const auto& [type, style] : o.garments) s += (s.empty() ? "" : ", ") + type + " " + style;
    return s;
}

// The first hints of the eight orders that the hint test treats as guided; Print and Pattern each
// serve two of them. None of these is a category name: block6 and broches2 name single elements,
// while the categories are block and broches.
const std::set<std::string> kGuidedHints = {"red1", "Print", "Pattern", "Accessory", "broches2", "block6"};

}  // namespace

// Fixes the sequence of the live orders: city by city, the ord1 of customers 1 to 7, then their
// ord2. Other tests find orders by position because of this. For example, the second city's first
// ord2 stands at index 14 + 7 = 21.
TEST(CareerSeed, RowOrderAndSeedValues) {
    const auto& g = dataClass::orderArray;
    auto orders = ordersOf(g);
    // Twelve cities times two orders times seven customers. It is fatal since the loops below
    // index the orders without a further check.
    ASSERT_EQ(orders.size(), 168u);
    std::size_t i = 0;
    for (const auto& city : kCities) {
        for (const char* ord : {"ord1", "ord2"}) {
            for (int k = 1; k <= 7; ++k, ++i) {
                EXPECT_EQ(orders[i].custID, city + std::to_string(k));
                EXPECT_EQ(orders[i].orderID, ord);
            }
        }
    }
    // The state every order row has before play. The empty values of output and timeStamp must be
    // empty strings, since a null would read as "<null>" and fail.
    const std::map<std::string, std::string> seed = {
        {"status", "start"},    {"output", ""},           {"timeStamp", ""},      {"score", "0"},
        {"hearts", "0"},        {"isDelivered", "false"}, {"patternUsed", "0"},   {"colorUsed", "0"},
        {"printUsed", "0"},     {"textureUsed", "0"},     {"accessoryUsed", "0"}, {"coinSpent", "0"},
        {"instantFinish", "0"}, {"bagNum", "0"}};
    for (std::size_t r = 0; r < g.rows.size(); ++r) {
        for (const auto& [col, v] : seed) EXPECT_EQ(text(g, r, col), v) << "row " << r + 1 << " " << col;
    }
}

// The totals here support each other: 84 orders of two, 80 of three and 4 of four garments make
// 168 + 240 + 16 = 424 rows, the size of the table. Likewise item3 occurs 84 times, once for each
// order of three or four.
TEST(CareerSeed, SizesGarmentsAndStyles) {
    const auto& g = dataClass::orderArray;
    auto orders = ordersOf(g);
    std::map<std::string, int> sizes;
    std::vector<std::string> four;
    for (const auto& o : orders) {
        ++sizes[std::to_string(o.garments.size())];
        if (o.garments.size() == 4) four.push_back(o.custID + " " + o.orderID);
        std::set<std::string> types;
        // insert reports false for a type already in the set, so no order may ask for the same
        // type of garment twice.
        for (const auto& gm : o.garments) EXPECT_TRUE(types.insert(gm.first).second) << o.custID << o.orderID;
    }
    EXPECT_EQ(summary(sizes), "2=84, 3=80, 4=4");
    EXPECT_EQ(four, (std::vector<std::string>{"LA7 ord2", "LONDON7 ord2", "BERLIN1 ord2", "BERLIN2 ord2"}));
    EXPECT_EQ(summary(countBy(g, "itemID")), "item1=168, item2=168, item3=84, item4=4");
    EXPECT_EQ(summary(countBy(g, "orderID")), "ord1=208, ord2=216");
    EXPECT_EQ(summary(countBy(g, "itemType")),
              "bag=42, beachwear=13, dress=51, jacket=67, pant=34, sarong=13, scarf=64, shoes=37, short=14, "
              "skirt=21, top=68");
    EXPECT_EQ(summary(countBy(g, "canvasType")), "casual=211, formal=84, formal =1, party=128");
    // The style "formal " with a trailing space is a key of its own in the summary above, counted
    // once. This loop ties it to its one row, so the same spelling anywhere else fails.
    for (std::size_t r = 0; r < g.rows.size(); ++r) {
        if (text(g, r, "canvasType") == "formal ") {
            EXPECT_EQ(text(g, r, "custID") + " " + text(g, r, "orderID") + " " + text(g, r, "itemID") + " " +
                          text(g, r, "itemType"),
                      "SYDNEY5 ord2 item1 dress");
        }
    }
    const std::set<std::string> beachCities = {"SYDNEY", "CAPETOWN", "SAUPAULO", "NEWYORK"};
    // An order with beachwear or a sarong must be exactly that pair, beachwear first, and belong
    // to one of the four cities. That is why both types occur 13 times in the totals: 4 in SYDNEY,
    // 3 in CAPETOWN, 4 in SAUPAULO and 2 in NEWYORK.
    for (const auto& o : orders) {
        bool beach = false;
        for (const auto& gm : o.garments) beach |= gm.first == "beachwear" || gm.first == "sarong";
        if (!beach) continue;
        EXPECT_EQ(o.garments.size(), 2u) << o.custID << o.orderID;
        EXPECT_EQ(o.garments[0].first + "+" + o.garments[1].first, "beachwear+sarong")
            << o.custID << o.orderID;
        EXPECT_TRUE(beachCities.count(cityOf(o.custID))) << o.custID;
    }
}

// Splits the career totals by city, so that a garment moved from one city to another is noticed
// even though the overall counts stay the same.
TEST(CareerSeed, PerCityCounts) {
    // The three strings describe the same rows and have to change together. For LA, 8 orders of
    // two, 5 of three and 1 of four make 35 garments, and both the types and the styles add up to
    // 35.
    struct City {
        const char* sizes;     // 2 / 3 / 4 garments
        const char* garments;  // rows by type
        const char* styles;    // casual / formal / party rows
    };
    const std::map<std::string, City> table = {
        {"LA", {"8/5/1", "bag=2, jacket=6, pant=10, scarf=1, shoes=2, short=2, top=12", "16/9/10"}},
        {"PARIS", {"9/5/0", "bag=4, dress=6, jacket=4, pant=3, scarf=5, shoes=4, short=2, top=5", "13/9/11"}},
        {"MILAN", {"5/9/0", "bag=2, dress=6, jacket=10, pant=5, scarf=5, shoes=4, top=5", "14/14/9"}},
        {"LONDON",
         {"6/7/1", "bag=4, dress=3, jacket=5, pant=4, scarf=6, shoes=3, short=2, skirt=2, top=8", "24/7/6"}},
        {"BERLIN", {"5/7/2", "bag=4, dress=5, jacket=9, pant=3, scarf=8, shoes=1, skirt=3, top=6", "26/5/8"}},
        {"BARCELONA",
         {"7/7/0", "bag=3, dress=6, jacket=8, pant=1, scarf=4, shoes=4, short=3, skirt=1, top=5", "17/4/14"}},
        {"SYDNEY",
         {"11/3/0", "bag=5, beachwear=4, dress=4, jacket=2, sarong=4, scarf=5, shoes=3, skirt=2, top=2",
          "19/5/6"}},
        {"TOKYO", {"7/7/0", "bag=3, dress=6, jacket=7, pant=2, scarf=6, shoes=3, skirt=3, top=5", "16/7/12"}},
        {"SHANGHAI",
         {"3/11/0", "bag=6, dress=5, jacket=4, pant=2, scarf=8, shoes=3, short=2, skirt=3, top=6",
          "12/17/10"}},
        {"CAPETOWN",
         {"7/7/0",
          "bag=3, beachwear=3, dress=2, jacket=4, pant=2, sarong=3, scarf=4, shoes=4, short=1, skirt=3, "
          "top=6",
          "16/3/16"}},
        {"SAUPAULO",
         {"8/6/0",
          "bag=3, beachwear=4, dress=1, jacket=2, pant=1, sarong=4, scarf=6, shoes=2, short=2, skirt=3, "
          "top=6",
          "19/2/13"}},
        {"NEWYORK",
         {"8/6/0",
          "bag=3, beachwear=2, dress=7, jacket=6, pant=1, sarong=2, scarf=6, shoes=4, skirt=1, top=2",
          "19/2/13"}},
    };
    auto orders = ordersOf(dataClass::orderArray);
    for (const auto& [city, want] : table) {
        SCOPED_TRACE(city);
        // Indexed by the number of garments, so it has room for orders of up to four; a larger
        // order needs a larger array.
        int bySize[5] = {};
        std::map<std::string, int> types, styles;
        for (const auto& o : orders) {
            if (cityOf(o.custID) != city) continue;
            ++bySize[o.garments.size()];
            for (const auto& [type, style] : o.garments) ++types[type], ++styles[style];
        }
        EXPECT_EQ(
            std::to_string(bySize[2]) + "/" + std::to_string(bySize[3]) + "/" + std::to_string(bySize[4]),
            want.sizes);
        EXPECT_EQ(summary(types), want.garments);
        // Reading a style through operator[] gives 0 when a city has none, so the three numbers
        // are always present. Only exact names count: SYDNEY has 11 x 2 + 3 x 3 = 31 garments but
        // styles of 19 + 5 + 6 = 30, as its "formal " row falls outside all three.
        EXPECT_EQ(std::to_string(styles["casual"]) + "/" + std::to_string(styles["formal"]) + "/" +
                      std::to_string(styles["party"]),
                  want.styles);
    }
}

TEST(CareerSeed, GuidedCitiesHoldTheirOrdersExactly) {
    // The 28 orders of LA and PARIS: garments with styles, then the five hints ("-" for empty).
    const std::vector<std::string> expected = {
        "LA1 ord1: top formal, pant formal | red1 - - - -",
        "LA2 ord1: top casual, pant casual | Print - - - -",
        "LA3 ord1: top formal, pant formal | Pattern - - - -",
        "LA4 ord1: top casual, short casual | Accessory - - - -",
        "LA5 ord1: bag casual, shoes casual | funky funkyanimal geometric aztec -",
        "LA6 ord1: top formal, pant formal | Pattern - - - -",
        "LA7 ord1: bag party, shoes party | shimmer - glitter broches bows",
        "LA1 ord2: top casual, short casual | denim - - - -",
        "LA2 ord2: top casual, jacket party, pant party | bows - - funky -",
        "LA3 ord2: top formal, jacket party, pant party | anchor - - shimmer -",
        "LA4 ord2: top formal, jacket party, pant party | leather - - - -",
        "LA5 ord2: top casual, jacket casual, pant casual | funkyanimal - animal - feather",
        "LA6 ord2: top formal, jacket party, pant party | denim - - - -",
        "LA7 ord2: top casual, jacket casual, scarf casual, pant casual | floral - funkyanimal heartshaped -",
        "PARIS1 ord1: dress formal, scarf casual | broches2 - - - -",
        "PARIS2 ord1: dress party, bag party | block6 - - - -",
        "PARIS3 ord1: bag casual, shoes casual | Print - - - -",
        "PARIS4 ord1: bag casual, shoes party | animal - funkyanimal feather shell",
        "PARIS5 ord1: top formal, pant formal, shoes formal | floral - broches oriental abstract",
        "PARIS6 ord1: top casual, scarf casual, pant casual | funkyanimal animal - oriental floral",
        "PARIS7 ord1: bag formal, shoes formal | floral - oriental funkyanimal shell",
        "PARIS1 ord2: top formal, jacket formal, pant formal | leather - - - -",
        "PARIS2 ord2: top casual, jacket party, short party | shimmer glitter paris broches -",
        "PARIS3 ord2: dress party, scarf casual | oriental - floral - wavey",
        "PARIS4 ord2: dress party, scarf casual | funky - floral feather geometric",
        "PARIS5 ord2: top casual, short casual | paris - heartshaped - heartshaped",
        "PARIS6 ord2: dress party, jacket party | bows - - - funky",
        "PARIS7 ord2: dress party, jacket party, scarf casual | lace - - - -",
    };
    auto orders = ordersOf(dataClass::orderArray);
    std::vector<std::string> actual;
    // The first 28 orders are the first two cities with 14 orders each, in the sequence that the
    // row order test fixes.
    for (std::size_t i = 0; i < 28; ++i) {
        std::string line = orders[i].custID + " " + orders[i].orderID + ": " + garmentList(orders[i]) + " |";
        // Always writes five entries, so the place of a hint tells its column. In "shimmer -
        // glitter broches bows" the dash is an empty hint100 and glitter is hint60.
        for (const auto& h : orders[i].hints) line += " " + (h.empty() ? std::string("-") : h);
        actual.push_back(line);
    }
    EXPECT_EQ(actual, expected);
}

// Checks that the hints name categories that exist and, apart from a listed few, are already open
// in the customer's city. It depends on the unlocking cities and types of the elements, so an edit
// to those tables can fail here without any order having changed.
TEST(CareerSeed, HintsFollowTheCatalogue) {
    auto orders = ordersOf(dataClass::orderArray);
    int set[5] = {};
    for (const auto& o : orders) {
        EXPECT_FALSE(o.hints[0].empty()) << o.custID << o.orderID;
        for (int i = 0; i < 5; ++i) set[i] += !o.hints[i].empty();
    }
    EXPECT_EQ(set[1], 22);  // hint100
    // This is hint60; the next two are hint40 and hint10, following kHintColumns. The main hint
    // has no count because the loop above requires it in each order.
    EXPECT_EQ(set[2], 113);
    EXPECT_EQ(set[3], 114);
    EXPECT_EQ(set[4], 117);

    // The categories each city has opened: the types of the elements that unlock in it or before.
    std::map<std::string, int> cityNumber;
    // Numbering starts at 1 so that an unknown city, which operator[] would add as 0, counts as
    // earlier than every opening and its hints land in the late list.
    for (std::size_t c = 0; c < kCities.size(); ++c) cityNumber[kCities[c]] = int(c) + 1;
    std::map<std::string, int> opensAt;  // category -> first city that has it
    SeedGeneration patterns = dataClass::patternArray;
    patterns.rows.insert(patterns.rows.end(), dataClass::patternArray1.rows.begin(),
                         dataClass::patternArray1.rows.end());
    const SeedGeneration* elements[] = {&dataClass::accArray, &patterns, &dataClass::printsArray3,
                                        &dataClass::texturesArray3};
    for (const SeedGeneration* g : elements) {
        for (std::size_t r = 0; r < g->rows.size(); ++r) {
            auto it = cityNumber.find(text(*g, r, "unlockCity"));
            if (it == cityNumber.end()) continue;  // FASHIONSHOW
            // emplace keeps an existing entry and reports it as not fresh, so the smaller city
            // number is then stored by hand. A category found in several tables or cities thus
            // ends with the earliest: seen at city 7 and later at city 3, it opens at 3.
            auto [pos, fresh] = opensAt.emplace(text(*g, r, "type"), it->second);
            if (!fresh) pos->second = std::min(pos->second, it->second);
        }
    }

    const std::set<std::string> categories = {
        "abstract", "anchor",  "animal",      "aztec",     "beads",   "belts",    "block",
        "bows",     "broches", "checkers",    "corduroy",  "denim",   "dotted",   "feather",
        "floral",   "funky",   "funkyanimal", "geometric", "glitter", "heart",    "heartshaped",
        "knitted",  "lace",    "leather",     "london",    "music",   "oriental", "paris",
        "shell",    "shimmer", "stars",       "stripes",   "wavey"};
    // All three sets are compared in full at the end, so a category no longer asked for, or an
    // exception that has gone, fails just like a new one.
    std::set<std::string> used, late, unmatched;
    const std::set<std::string> guidedOrders = {"LA1", "LA2",    "LA3",    "LA4",
                                                "LA6", "PARIS1", "PARIS2", "PARIS3"};
    for (const auto& o : orders) {
        const bool guided = o.orderID == "ord1" && guidedOrders.count(o.custID);
        // Works in both directions: the eight guided orders must carry a guided hint, and no other
        // order may. Only ord1 counts as guided, so the second order of LA1, with its hint denim,
        // goes through the category checks like the rest.
        EXPECT_EQ(guided, kGuidedHints.count(o.hints[0]) > 0) << o.custID << o.orderID;
        if (guided) continue;
        for (int i = 0; i < 5; ++i) {
            const std::string& h = o.hints[i];
            if (h.empty()) continue;
            const std::string where = o.custID + " " + o.orderID + " " + kHintColumns[i] + " " + h;
            // The match is exact, so "belt" is not taken for the category belts. Such hints are
            // collected and skipped, since they have no opening city to look up.
            if (!categories.count(h)) {
                unmatched.insert(where);
                continue;
            }
            used.insert(h);
            // Must come before the next line, where operator[] would add a missing category with
            // city 0 and make it look open everywhere. A category that only FASHIONSHOW elements
            // have would stop the test here.
            ASSERT_TRUE(opensAt.count(h)) << h;
            // Late means that the category first opens in a later city than the customer's: aztec
            // is asked for by LA5 but opens after LA. The late hints accepted below all sit in the
            // secondary columns, none in the main hint.
            if (opensAt[h] > cityNumber[cityOf(o.custID)]) late.insert(where);
        }
    }
    EXPECT_EQ(used, categories);
    EXPECT_EQ(unmatched, (std::set<std::string>{"BERLIN4 ord1 hint berlin", "SYDNEY3 ord2 hint belt"}));
    EXPECT_EQ(late, (std::set<std::string>{"LA5 ord1 hint40 aztec", "LA7 ord1 hint60 glitter",
                                           "PARIS4 ord1 hint10 shell", "PARIS7 ord1 hint10 shell",
                                           "PARIS5 ord1 hint10 abstract", "BERLIN1 ord1 hint100 heart"}));
}

TEST(CareerSeed, GarmentsOfAnOrderCanBeWornTogether) {
    // Authoring rule of the career: an order never asks for two garments that the studio's contest
    // pruning would keep apart (a dress with a top, trousers with a skirt, beachwear with a dress ...).
    const std::map<std::string, std::set<std::string>> excludes = {
        {"beachwear", {"dress", "top", "pant", "skirt", "short"}},
        {"sarong", {"dress", "top", "pant", "skirt", "short"}},
        {"dress", {"top", "pant", "skirt", "short", "beachwear", "sarong"}},
        {"top", {"dress", "beachwear", "sarong"}},
        {"pant", {"dress", "skirt", "short", "beachwear", "sarong"}},
        {"skirt", {"dress", "pant", "short", "beachwear", "sarong"}},
        {"short", {"dress", "pant", "skirt"}},
    };
    for (const SeedGeneration* g : {&dataClass::orderArray, &dataClass::orderArray1}) {
        for (const auto& o : ordersOf(*g)) {
            for (const auto& a : o.garments) {
                auto it = excludes.find(a.first);
                if (it == excludes.end()) continue;
                // Each pair is tried from both sides, so it is enough for one of the two types to
                // list the other: short does not name beachwear, but beachwear names short. An
                // order's garment also meets itself here, which is harmless because no type
                // excludes itself.
                for (const auto& b : o.garments) {
                    EXPECT_FALSE(it->second.count(b.first))
                        << o.custID << " " << o.orderID << ": " << garmentList(o);
                }
            }
        }
    }
}

// Compares the older orders of the last six cities with the live ones and names exactly which
// differ. Changing a live order of these cities in garments or hints therefore means updating the
// list below.
TEST(CareerSeed, OlderLaterCityOrders) {
    auto older = ordersOf(dataClass::orderArray1);
    auto live = ordersOf(dataClass::orderArray);
    ASSERT_EQ(older.size(), 84u);
    int two = 0, three = 0;
    std::set<std::string> changed;
    for (std::size_t i = 0; i < older.size(); ++i) {
        const Order& o = older[i];
        // The first six cities take up 6 x 14 = 84 live orders, so older order i corresponds to
        // live order 84 + i. The fatal check that follows stops the test if the two sequences
        // drift apart, before unrelated orders are compared.
        const Order& l = live[84 + i];
        ASSERT_EQ(o.custID + o.orderID, l.custID + l.orderID);
        two += o.garments.size() == 2;
        three += o.garments.size() == 3;
        for (const auto& gm : o.garments) EXPECT_TRUE(gm.first != "bag" && gm.first != "shoes") << o.custID;
        if (o.garments != l.garments || o.hints != l.hints) changed.insert(o.custID + " " + o.orderID);
    }
    // Together these make all 84 orders, so no older order has four garments, and 47 x 2 + 37 x 3
    // = 205 is the row count of the older table.
    EXPECT_EQ(two, 47);
    EXPECT_EQ(three, 37);
    // Twenty-five first orders plus the second order of SYDNEY1 make 26 changed orders; the other
    // 58 have the same garments and hints in both generations.
    std::set<std::string> expected;
    for (const char* c :
         {"SYDNEY1",   "SYDNEY4",   "SYDNEY6",   "SYDNEY7",   "TOKYO1",    "TOKYO2",    "TOKYO5",
          "TOKYO7",    "SHANGHAI1", "SHANGHAI2", "SHANGHAI3", "SHANGHAI4", "SHANGHAI6", "SHANGHAI7",
          "CAPETOWN1", "CAPETOWN3", "CAPETOWN4", "CAPETOWN7", "SAUPAULO1", "SAUPAULO5", "SAUPAULO7",
          "NEWYORK2",  "NEWYORK3",  "NEWYORK5",  "NEWYORK6"}) {
        expected.insert(std::string(c) + " ord1");
    }
    expected.insert("SYDNEY1 ord2");
    EXPECT_EQ(changed, expected);
    for (std::size_t r = 0; r < dataClass::orderArray1.rows.size(); ++r) {
        EXPECT_EQ(text(dataClass::orderArray1, r, "status"), "start");
    }
}

// Customers, items and cities are small and regular enough to be checked in full, the customers
// and cities by formula from kCities.
TEST(CareerSeed, CustomersItemsAndCities) {
    // The customers come in two tables of 42, six cities each. They are joined in a copy because
    // the numbering runs on across them: the second table starts with customer 7 x 6 + 1 = 43.
    std::vector<std::vector<SqlValue>> customers = dataClass::customerArray.rows;
    customers.insert(customers.end(), dataClass::customerArray1.rows.begin(),
                     dataClass::customerArray1.rows.end());
    ASSERT_EQ(customers.size(), 84u);
    for (int c = 1; c <= 12; ++c) {
        for (int k = 1; k <= 7; ++k) {
            // Seven customers per city in city order. For c = 2 and k = 3 the index is 9, the
            // number 10 and the ID the second city's name followed by 3.
            const auto& row = customers[std::size_t(7 * (c - 1) + k - 1)];
            EXPECT_EQ(row,
                      (std::vector<SqlValue>{7 * (c - 1) + k, kCities[std::size_t(c - 1)] + std::to_string(k),
                                             kCities[std::size_t(c - 1)], 0, 0, 0, 0}));
        }
    }
    // Name, time and price of all items are joined into one string, so a single comparison covers
    // both the values and the sequence of the rows.
    std::string items;
    for (std::size_t r = 0; r < 11; ++r) {
        items += text(dataClass::itemArray, r, "ID") + " " + text(dataClass::itemArray, r, "itemTime") + " " +
                 text(dataClass::itemArray, r, "price") + ";";
    }
    EXPECT_EQ(items,
              "dress 12 50;top 8 50;jacket 10 50;scarf 2 50;beachwear 6 50;skirt 8 50;short 4 50;pant 6 50;"
              "sarong 3 50;shoes 3 50;bag 3 50;");
    for (std::size_t c = 0; c < 12; ++c) {
        // The second value grows by 7 with each city, from 7 for the first to 84 for the twelfth,
        // which is the hearts value that the spot checks expect in row 12.
        EXPECT_EQ(dataClass::cityArray.rows[c], (std::vector<SqlValue>{kCities[c], 7 * int(c + 1), 0}));
    }
}
