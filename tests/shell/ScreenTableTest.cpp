// The README's table of screens and popups against the catalogue: every registered id has a row,
// every row's id is registered, and the header each row names is there. A new screen, a renamed
// class or a moved folder shows here before a reader follows a stale row.
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/core/BuildInfo.h"
#include "support/TestGame.h"

using namespace testgame;

namespace {

struct Row {
    std::vector<std::string> ids;
    std::string header;  // "src/studio/ingame/IngameScreen"
};

// The `code` spans of a cell, in order.
std::vector<std::string> codeSpans(const std::string& cell) {
    std::vector<std::string> out;
    for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
        size_t close = cell.find('`', open + 1);
        if (close == std::string::npos) break;
        if (close > open + 1) out.push_back(cell.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return out;
}

// The rows of the table under "## Screens and popups"; an id cell may list several ids.
std::vector<Row> readmeRows() {
    std::ifstream in(std::string(platform::build::kSourceDir) + "/README.md");
    std::vector<Row> rows;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## Screens and popups";
        if (!inSection || line.rfind("| `", 0) != 0) continue;
        std::vector<std::string> cells;
        for (size_t start = 1, bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
            cells.push_back(line.substr(start, bar - start));
        if (cells.size() < 3) continue;
        Row row;
        row.ids = codeSpans(cells[0]);
        if (auto header = codeSpans(cells[2]); !header.empty()) row.header = header.front();
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

using ScreenTable = GameTest;

TEST_F(ScreenTable, ReadmeNamesEveryRegisteredIdAndItsHeader) {
    const std::vector<Row> rows = readmeRows();
    ASSERT_FALSE(rows.empty()) << "no table under \"## Screens and popups\" in README.md";
    std::set<std::string> listed;
    for (const Row& row : rows) {
        EXPECT_TRUE(
            std::filesystem::exists(std::string(platform::build::kSourceDir) + "/" + row.header + ".h"))
            << row.header << ".h, named for " << row.ids.front();
        for (const std::string& id : row.ids) {
            EXPECT_TRUE(listed.insert(id).second) << id << " has two rows";
            EXPECT_TRUE(app->catalogue().has(id)) << id << " has a row but is not registered";
        }
    }
    for (const std::string& id : app->catalogue().ids()) EXPECT_TRUE(listed.count(id)) << id << " has no row";
}
