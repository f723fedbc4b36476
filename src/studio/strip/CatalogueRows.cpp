/*
 * Turns catalogue tables into the row lists that strips show. The list builders walk the IDs
 * upwards from 1 and fill each row through read, the one place where a statement is run. The
 * connection holds the outcome of its latest statement, so each value is taken out before the next
 * query starts. Empty text stands for a missing value, and becomes 0 where a number is wanted.
 */
#include "studio/strip/CatalogueRows.h"

#include <algorithm>
#include <cstdlib>

#include "state/sqlconnect.h"

namespace strip {
namespace {

// The text a single-column query left, or the empty text (no row, NULL, or a failed query).
std::string read(sqlconnect& sql, const std::string& statement, const std::vector<SqlValue>& values) {
    sql.selectTable(statement, values);
    if (sql.lastOutcome() != StatementOutcome::row) return {};
    return sql.getResult().value_or("");
}

// Table and column names cannot be bound as values, so they are joined into the statement and must
// be fixed names from the code. The ID goes through the placeholder.
std::string column(sqlconnect& sql, Catalogue catalogue, const char* name, int id) {
    return read(sql, std::string("SELECT ") + name + " FROM " + tableName(catalogue) + " WHERE ID = ?", {id});
}

int toInt(const std::string& s) {
    // Empty or non-numeric text gives 0, and reading stops at the first character that is no
    // digit: "25abc" gives 25.
    return int(std::strtol(s.c_str(), nullptr, 10));
}

}  // namespace

const char* tableName(Catalogue catalogue) {
    switch (catalogue) {
        case Catalogue::Canvas:
            return "canvas";
        case Catalogue::Accessories:
            return "accessories";
        case Catalogue::Patterns:
            return "patterns";
        case Catalogue::Prints:
            return "prints";
        case Catalogue::Textures:
            return "textures";
        case Catalogue::Colors:
            return "colors";
    }
    return "canvas";
}

int rowCount(sqlconnect& sql, Catalogue catalogue) {
    return toInt(read(sql, std::string("SELECT COUNT(ID) FROM ") + tableName(catalogue), {}));
}

std::vector<CatalogueRow> elementRows(sqlconnect& sql, Catalogue catalogue, int count) {
    std::vector<CatalogueRow> rows;
    // A negative count would turn into a huge size_t, so it is raised to 0; the loop then adds
    // nothing.
    rows.reserve(size_t(std::max(count, 0)));
    for (int id = 1; id <= count; ++id) {
        CatalogueRow row;
        row.rowId = id;
        row.label = column(sql, catalogue, "label", id);
        row.type = column(sql, catalogue, "type", id);
        row.coins = toInt(column(sql, catalogue, "coins", id));
        row.state = column(sql, catalogue, "state", id);
        row.unlockCity = column(sql, catalogue, "unlockCity", id);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CatalogueRow> colorRows(sqlconnect& sql, int count) {
    std::vector<CatalogueRow> rows;
    for (int id = 1; id <= count; ++id) {
        CatalogueRow row;
        row.rowId = id;
        row.label = column(sql, Catalogue::Colors, "colorcode", id);
        row.coins = toInt(column(sql, Catalogue::Colors, "coins", id));
        // Set without a query, so locked() is false for every colour.
        row.state = "unlock";
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CatalogueRow> cutRows(sqlconnect& sql, std::string_view kind) {
    std::vector<CatalogueRow> rows;
    // The count doubles as the highest ID, so the IDs of canvas must run from 1 without gaps: with
    // 40 rows, an ID of 41 would not be reached.
    int total = rowCount(sql, Catalogue::Canvas);
    for (int id = 1; id <= total; ++id) {
        if (column(sql, Catalogue::Canvas, "type", id) != kind) continue;
        auto ofKind = [&](const char* name) {
            return read(sql, std::string("SELECT ") + name + " FROM canvas WHERE ID = ? AND type = ?",
                        {id, std::string(kind)});
        };
        CatalogueRow row;
        row.rowId = id;
        row.label = ofKind("label");
        row.type = ofKind("subType");
        row.state = ofKind("state");
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace strip
