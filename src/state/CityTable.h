#pragma once
// CityTable: the twelve career cities in their fixed order, the one place that knows them. Number p (1 to
// 12) is the city's index in levelCompletedArr, CityCustAttended and dynamicHeartArray; its id is the key
// of table `city`, the prefix of its customer ids ("LA1") and the member name in the remote
// configuration; its levels are the stretch of the heart ladder (levelHeartArr) that it spans. Used by
// the seed rows, the order reset, the heart ladder, the remote configuration, and next by the city map,
// the order boards and the rewards.
#include <array>
#include <cstddef>
#include <string_view>

struct CityInfo {
    std::string_view id;    // "LA" ... "NEWYORK"
    std::string_view name;  // how the game names the city to the player
    int levels;             // levels of the heart ladder in this city
    int lastLevel;          // the ladder level at which the city ends
};

class CityTable {
  public:
    CityTable() = delete;

    static constexpr int kCities = 12;

    static constexpr std::array<CityInfo, kCities> kAll = {{
        {"LA", "Los Angeles", 4, 4},
        {"PARIS", "Paris", 5, 9},
        {"MILAN", "Milan", 5, 14},
        {"LONDON", "London", 5, 19},
        {"BERLIN", "Berlin", 6, 25},
        {"BARCELONA", "Barcelona", 6, 31},
        {"SYDNEY", "Sydney", 6, 37},
        {"TOKYO", "Tokyo", 6, 43},
        {"SHANGHAI", "Shanghai", 6, 49},
        {"CAPETOWN", "Cape Town", 6, 55},
        {"SAUPAULO", "Sau Paulo", 6, 61},
        {"NEWYORK", "New York", 6, 67},
    }};

    // City number p, 1 to 12.
    static constexpr const CityInfo& city(int p) { return kAll[std::size_t(p - 1)]; }
    // The id of city p; empty outside 1 to 12.
    static constexpr std::string_view idOf(int p) { return p >= 1 && p <= kCities ? city(p).id : ""; }
    // The number of the city with this id; 0 for any other text.
    static constexpr int numberOf(std::string_view id) {
        for (int p = 1; p <= kCities; ++p)
            if (kAll[std::size_t(p - 1)].id == id) return p;
        return 0;
    }
    // The ladder level on which city p begins.
    static constexpr int firstLevel(int p) { return city(p).lastLevel - city(p).levels + 1; }
};

// Each city begins where the one before ends.
static_assert([] {
    for (int p = 2; p <= CityTable::kCities; ++p)
        if (CityTable::firstLevel(p) != CityTable::city(p - 1).lastLevel + 1) return false;
    return CityTable::firstLevel(1) == 1;
}());
