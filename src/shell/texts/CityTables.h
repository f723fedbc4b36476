#pragma once
// The builders of the per-city customer tables (Game::cityArr1 .. cityArr12). Each city's table
// has 14 entries: customers 1 to 7 with their order "ord1", then the same customers with "ord2".
// The start-up step calls buildCityTables once the text table has loaded and stores the results
// in Game; buildCityTable rebuilds one city.
#include <array>
#include <string>
#include <vector>

#include "shell/texts/CityCustomer.h"

class TextTable;
class sqlconnect;

inline constexpr int kCityCount = 12;
inline constexpr int kCustomersPerCity = 7;
inline constexpr int kEntriesPerCity = 2 * kCustomersPerCity;

// The `Cities` record of customer 1 of city c (1 to 12): 1, 8, 15 ... 78. Record 0 is unused.
inline constexpr int firstCityRecord(int city) {
    return kCustomersPerCity * (city - 1) + 1;
}

// City c's 14 entries. The texts come from the table's `Cities` records firstCityRecord(c) to +6;
// the order rows from table `orders` (and each garment type's time from table `items`) through
// db, one single-value statement per field, every value bound.
std::vector<CityCustomer> buildCityTable(int city, const TextTable& texts, sqlconnect& db);

// All twelve tables, city 1 first.
std::array<std::vector<CityCustomer>, kCityCount> buildCityTables(const TextTable& texts, sqlconnect& db);

// A database text read as a whole number: leading blanks and sign allowed, anything after the
// digits ignored; the empty text and a text that is not a number read as 0.
int wholeNumber(const std::string& text);
