#pragma once
// dataClass: the seed rows of the game's database, held in generations. A generation is one ordered
// list of rows for one table together with the columns its insert names; the rebuild steps of
// sqlconnect write generations into tables, and tools/dbgen writes the newest generation of every
// table into the packaged database. The older generations exist only to bring databases of earlier
// versions forward; most of them are slices of the live rows (see dataClass.cpp).
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "state/SqlValue.h"

// A garment of a career order: its type (a key of table items) and the style the customer wants.
struct CareerGarment {
    std::string_view itemType;
    std::string_view canvasType;
};

// One authored career order: up to four garments (unused places are empty) and its five hints.
struct CareerOrder {
    std::string_view custID;
    std::string_view orderID;
    CareerGarment garments[4];
    std::string_view hint;
    std::string_view hint100;
    std::string_view hint60;
    std::string_view hint40;
    std::string_view hint10;

    std::size_t garmentCount() const {
        std::size_t n = 0;
        while (n < std::size(garments) && !garments[n].itemType.empty()) ++n;
        return n;
    }
};

// One generation of seed rows for one table.
struct SeedGeneration {
    std::string table;
    std::vector<std::string> columns;  // the columns its insert names, in order
    std::vector<std::vector<SqlValue>> rows;

    // "INSERT INTO <table> (<columns>) VALUES (?, ...)"
    std::string insertStatement() const;
    // The value of a named column in row i (a NULL value when the generation does not name it).
    SqlValue value(std::size_t row, std::string_view column) const;
};

class dataClass {
  public:
    dataClass() = delete;

    // ---- Catalogue
    static const SeedGeneration canvasArray;     // the first 90 cuts, all locked
    static const SeedGeneration canvasArray1;    // 128 cuts, all locked
    static const SeedGeneration canvasArray2;    // 225 cuts
    static const SeedGeneration canvasArray3;    // the live 237 cuts
    static const SeedGeneration accArray1;       // 15 accessories appended to the first 25
    static const SeedGeneration accArray;        // the live 40 accessories
    static const SeedGeneration patternArray;    // patterns 1 to 25 (packaged file only)
    static const SeedGeneration patternArray1;   // patterns 26 to 40
    static const SeedGeneration printsArray1;    // 17 prints, ID 26 to 42
    static const SeedGeneration printsArray2;    // 52 prints
    static const SeedGeneration printsArray;     // 78 prints
    static const SeedGeneration printsArray3;    // the live 83 prints
    static const SeedGeneration texturesArray1;  // 15 textures, ID 26 to 40
    static const SeedGeneration texturesArray2;  // 53 textures
    static const SeedGeneration texturesArray;   // 65 textures
    static const SeedGeneration texturesArray3;  // the live 75 textures
    static const SeedGeneration colorsArray;     // the 80 colours

    // ---- Career
    static const SeedGeneration orderArray;      // the live 424 order rows, with bagNum
    static const SeedGeneration orderArray1;     // 205 earlier rows of SYDNEY to NEWYORK, without bagNum
    static const SeedGeneration customerArray;   // customers 1 to 42 (packaged file only)
    static const SeedGeneration customerArray1;  // customers 43 to 84
    static const SeedGeneration itemArray;       // the 11 garment types
    static const SeedGeneration cityArray;       // the 12 cities

    // The ten tables, and the declaration of each in the current format.
    static const std::vector<std::string> tableNames;
    static const std::string& declaration(std::string_view table);
    // An index of the order rows by customer. A look-up through it still returns a customer's rows in
    // row order, so "the last row" of a query is the same with or without it; only a query that reads
    // nothing but custID itself over several customers could see them in another order.
    static const std::string ordersIndex;

    static constexpr std::size_t kCareerOrderCount = 168;
    static constexpr std::size_t kOlderCareerOrderCount = 26;
    // The live orders of all twelve cities, in table order (dataClassCareer.cpp).
    static const CareerOrder careerOrders[kCareerOrderCount];
    // The earlier form of the 26 later-city orders that changed when bags and shoes arrived.
    static const CareerOrder olderCareerOrders[kOlderCareerOrderCount];
};
