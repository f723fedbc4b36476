/*
 * Compares CityTable with a written-out list of the twelve cities, numbered from 1, then tries its
 * look-ups with ids and numbers that belong to no city.
 */
#include <gtest/gtest.h>

#include "state/CityTable.h"

// The twelve cities as the career knows them: their order, the stretch of the heart ladder each spans,
// and the look-ups both ways.
TEST(CityTable, OrderLevelsAndLookUps) {
    struct Row {
        const char* id;
        int levels;
        int lastLevel;
    };
    // lastLevel is the running sum of levels: PARIS ends at 4 + 5 = 9 and BERLIN at 19 + 6 = 25.
    const Row expected[] = {{"LA", 4, 4},        {"PARIS", 5, 9},     {"MILAN", 5, 14},
                            {"LONDON", 5, 19},   {"BERLIN", 6, 25},   {"BARCELONA", 6, 31},
                            {"SYDNEY", 6, 37},   {"TOKYO", 6, 43},    {"SHANGHAI", 6, 49},
                            {"CAPETOWN", 6, 55}, {"SAUPAULO", 6, 61}, {"NEWYORK", 6, 67}};
    ASSERT_EQ(CityTable::kCities, 12);
    for (int p = 1; p <= CityTable::kCities; ++p) {
        SCOPED_TRACE(p);
        const Row& r = expected[p - 1];
        EXPECT_EQ(CityTable::idOf(p), r.id);
        EXPECT_EQ(CityTable::city(p).levels, r.levels);
        EXPECT_EQ(CityTable::city(p).lastLevel, r.lastLevel);
        EXPECT_EQ(CityTable::numberOf(r.id), p);
        EXPECT_FALSE(CityTable::city(p).name.empty());
    }
    // City 5 starts one level after city 4 ends: 19 + 1 = 20.
    EXPECT_EQ(CityTable::firstLevel(5), 20);
    EXPECT_EQ(CityTable::city(10).name, "Cape Town");
    // Ids must match in full and in case; anything else gives 0, which is no city's number.
    for (const char* other : {"", "la", "LA1", "FASHIONSHOW", "multiplayer"})
        EXPECT_EQ(CityTable::numberOf(other), 0);
    EXPECT_EQ(CityTable::idOf(0), "");
    EXPECT_EQ(CityTable::idOf(13), "");
}
