#pragma once
// Reading the rows a thumbnail strip lists from the catalogue tables of the working database.
// Each value of a row comes from its own single-column query on the row's ID (a bound value);
// the table names are the game's own, never outside text. Used by ThumbnailStrip's members (the
// five palettes and the garment picker) at every build, so a lock state changed meanwhile shows.
#include <string>
#include <string_view>
#include <vector>

class sqlconnect;

namespace strip {

enum class Catalogue { Canvas, Accessories, Patterns, Prints, Textures, Colors };

// The table of a catalogue ("canvas", "accessories", ...).
const char* tableName(Catalogue catalogue);

// One row as a strip shows it. Element rows carry label, type, coins, state and unlockCity;
// cuts carry label, subType (in type) and state; colours carry colorcode (in label) and coins.
struct CatalogueRow {
    int rowId = 0;
    std::string label;
    std::string type;
    int coins = 0;
    std::string state;
    std::string unlockCity;
    bool locked() const { return state == "lock"; }
};

// The number of rows of the table (a count of its IDs).
int rowCount(sqlconnect& sql, Catalogue catalogue);
// Element rows (accessories, patterns, prints, textures) 1 to count, in ID order; an ID without
// a row gives a row with an empty label, which the strip passes over.
std::vector<CatalogueRow> elementRows(sqlconnect& sql, Catalogue catalogue, int count);
// Colour rows 1 to count: label holds the colorcode text ("0x" and six hex digits).
std::vector<CatalogueRow> colorRows(sqlconnect& sql, int count);
// The cuts of one garment kind ("dress", ...): for every row ID of canvas, the row takes a cell
// when its type is the kind; others are skipped without leaving a gap.
std::vector<CatalogueRow> cutRows(sqlconnect& sql, std::string_view kind);

}  // namespace strip
