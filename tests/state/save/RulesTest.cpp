/*
 * Puts GameObj's statics into a known state, calls one of its rules, and checks what came out in
 * the lists, the working database or the saved contest record. The catalogue tests count commits
 * as well as opened rows, the ladder tests feed city totals in and read back level requirements
 * and table city, and the contest tests prune an item list and later refill it from origItem. The
 * rules work on static state, so these tests depend on SaveEnv restoring the defaults before they
 * assign anything.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "SaveTestSupport.h"
#include "state/ImageWriter.h"
#include "state/SaveCodec.h"

using namespace savetest;
using G = GameObj;

namespace {

// Row 0 is a placeholder, so that city p sits at index p. Hearts are running totals:
// cityTotals(10, 500) gives {10, 0} for city 1, {20, 500} for city 2 and {120, 5500} for city 12.
std::vector<std::vector<double>> cityTotals(int perCity, int coinsStep = 0) {
    std::vector<std::vector<double>> out = {{0, 0}};
    for (int p = 1; p <= 12; ++p) out.push_back({double(perCity * p), double(coinsStep * (p - 1))});
    return out;
}

std::vector<Int32> levels(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

// Both ends are included, hence the + 1: slice(list, 1, 4) gives four elements. Nothing checks the
// range, so to must be below the list's size.
std::vector<Int32> slice(const std::vector<Int32>& list, int from, int to) {
    return {list.begin() + from, list.begin() + to + 1};
}

}  // namespace

TEST(ProgressRules, CalculateItemOpensTheWholeCatalogue) {
    SaveEnv env;
    // Locking the rows first means that rows already open in the packaged database cannot make the
    // check pass.
    for (const char* table : {"textures", "accessories", "patterns", "prints", "canvas"})
        env.sql().updateTable(std::string("UPDATE ") + table + " SET state = ?", {"lock"});
    G::calculateItem();
    for (const char* table : {"textures", "accessories", "patterns", "prints", "canvas"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(env.dbValue(std::string("SELECT COUNT(*) FROM ") + table + " WHERE state <> ?", {"unlock"}),
                  "0");
    }
}

// The five tables open in one commit (one set of disk syncs per start); a commit that fails leaves
// every table as it was, never some open and some locked.
TEST(ProgressRules, CalculateItemOpensTheCatalogueInOneCommit) {
    // SQLite calls the hook as a commit is about to happen, and a nonzero return turns that commit
    // into a rollback. The count goes up before the answer, so a refused commit is seen too.
    struct Commits {
        bool refuse;
        int seen = 0;
        static int hook(void* self) {
            auto* c = static_cast<Commits*>(self);
            ++c->seen;
            return c->refuse ? 1 : 0;
        }
    };
    const char* tables[] = {"textures", "accessories", "patterns", "prints", "canvas"};
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "commit refused" : "commit accepted");
        SaveEnv env;
        for (const char* table : tables)
            env.sql().updateTable(std::string("UPDATE ") + table + " SET state = ?", {"lock"});
        Commits commits{refuse};
        // Installed after the locking updates, because those commit as well and would be counted
        // or refused.
        sqlite3_commit_hook(env.sql().nativeHandle(), &Commits::hook, &commits);
        G::calculateItem();
        // The hook holds a pointer to commits, which is destroyed before env at the end of this
        // pass, so it must be taken off first.
        sqlite3_commit_hook(env.sql().nativeHandle(), nullptr, nullptr);
        EXPECT_EQ(commits.seen, 1);
        for (const char* table : tables) {
            SCOPED_TRACE(table);
            // After a refused commit the locked rows must equal the table's full row count; after
            // an accepted one none may be left.
            EXPECT_EQ(
                env.dbValue(std::string("SELECT COUNT(*) FROM ") + table + " WHERE state = ?", {"lock"}),
                refuse ? env.dbValue(std::string("SELECT COUNT(*) FROM ") + table) : "0");
        }
        // The connection is usable afterwards: no transaction left open.
        env.sql().updateTable("BEGIN");
        // SQLite rejects a BEGIN inside an open transaction, so this catches one left behind by
        // calculateItem.
        EXPECT_NE(env.sql().lastOutcome(), StatementOutcome::failed);
        env.sql().updateTable("ROLLBACK");
    }
}

TEST(ProgressRules, HeartLadderFromTheCityTotals) {
    SaveEnv env;
    // Copied before the list is zeroed below, so a match shows that the ladder was computed and
    // not simply left in place.
    const std::vector<Int32> defaults = G::levelHeartArr;

    // 7 hearts a city gives the default ladder.
    G::levelHeartArr.assign(10, 0);
    G::dynamicHeartArray = cityTotals(7);
    G::updateCityHeartsRequirement();
    EXPECT_EQ(G::levelHeartArr, defaults);
    // 42 is 6 x 7 and 84 is 12 x 7: levels 31 and 67 ask for the full totals of cities 6 and 12.
    EXPECT_EQ(G::levelHeartArr[31], 42);
    EXPECT_EQ(G::levelHeartArr[67], 84);

    // 10 a city, and coins 0, 500, 1000 ... into table city.
    G::dynamicHeartArray = cityTotals(10, 500);
    G::updateCityHeartsRequirement();
    EXPECT_EQ(slice(G::levelHeartArr, 1, 4), levels({2, 4, 6, 10}));
    EXPECT_EQ(slice(G::levelHeartArr, 5, 9), levels({12, 14, 16, 18, 20}));
    // The steps within a city need not be even: from city 4's total of 40 the levels climb by one
    // to 45, then the last jumps to city 5's total of 50.
    EXPECT_EQ(slice(G::levelHeartArr, 20, 25), levels({41, 42, 43, 44, 45, 50}));
    EXPECT_EQ(G::levelHeartArr[67], 120);
    // MILAN is row 3, so 3 x 10 hearts; NEWYORK is row 12, so 11 x 500 coins.
    EXPECT_EQ(env.dbValue("SELECT hearts FROM city WHERE ID = ?", {"MILAN"}), "30");
    EXPECT_EQ(env.dbValue("SELECT money FROM city WHERE ID = ?", {"LA"}), "0");
    EXPECT_EQ(env.dbValue("SELECT money FROM city WHERE ID = ?", {"PARIS"}), "500");
    EXPECT_EQ(env.dbValue("SELECT money FROM city WHERE ID = ?", {"NEWYORK"}), "5500");

    // Two cities with the same total: the later one's levels all equal it.
    G::dynamicHeartArray[3] = {20, 0};
    G::updateCityHeartsRequirement();
    // Level 9 closes city 2 at 20. Row 3 now adds no hearts, so levels 10 to 14 have nothing to
    // climb and must not fall below or pass 20.
    EXPECT_EQ(slice(G::levelHeartArr, 9, 14), levels({20, 20, 20, 20, 20, 20}));
}

TEST(ProgressRules, HeartLadderStopsAtTheFirstCityNeverReceived) {
    SaveEnv env;
    const std::vector<Int32> defaults = G::levelHeartArr;
    // With rows for cities 1 and 2 alone, levels 1 to 9 are recomputed and 10 to 67 must keep
    // their defaults.
    G::dynamicHeartArray = {{0, 0}, {10, 0}, {20, 100}};
    G::updateCityHeartsRequirement();
    EXPECT_EQ(slice(G::levelHeartArr, 1, 9), levels({2, 4, 6, 10, 12, 14, 16, 18, 20}));
    EXPECT_EQ(slice(G::levelHeartArr, 10, 67), slice(defaults, 10, 67));
    EXPECT_EQ(env.dbValue("SELECT money FROM city WHERE ID = ?", {"PARIS"}), "100");
    // MILAN has no row here, so its 21 hearts (3 x 7, as in the default ladder) stay.
    EXPECT_EQ(env.dbValue("SELECT hearts FROM city WHERE ID = ?", {"MILAN"}), "21");
}

TEST(ContestOrderRules, PruningByTheChosenGarment) {
    struct Case {
        const char* design;
        std::vector<std::string> before, after;
    };
    const std::vector<std::string> all = G::allItem;
    // The lists are compared in order, so pruning must also keep the sequence of what remains. The
    // bottoms differ: shortScreen keeps beachwear and sarong, while pantScreen and skirtScreen
    // drop them.
    const std::vector<Case> cases = {
        {"topScreen", {"dress", "top", "pant", "scarf", "shoes"}, {"top", "pant", "scarf", "shoes"}},
        {"jacketScreen",
         {"dress", "top", "pant", "scarf", "shoes"},
         {"dress", "top", "pant", "scarf", "shoes"}},
        {"beachwearScreen", all, {"scarf", "jacket", "beachwear", "sarong", "shoes", "bag"}},
        {"sarongScreen", all, {"scarf", "jacket", "beachwear", "sarong", "shoes", "bag"}},
        {"dressScreen", all, {"dress", "scarf", "jacket", "shoes", "bag"}},
        {"pantScreen", all, {"top", "pant", "scarf", "jacket", "shoes", "bag"}},
        {"skirtScreen", all, {"top", "skirt", "scarf", "jacket", "shoes", "bag"}},
        {"shortScreen", all, {"top", "short", "scarf", "jacket", "beachwear", "sarong", "shoes", "bag"}},
        {"bagScreen", all, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        SaveEnv env;
        // The load sets the saved statics, runningContest among them, so it has to come before the
        // contest is filled in.
        SavedGame::initSharedObjectData();
        G::contestId = "c1";
        G::runningContest["c1"].allItem = c.before;
        G::runningContest["c1"].origItem = all;
        G::SELECTED_DESIGN = c.design;
        G::manageChallengeOrders();
        EXPECT_EQ(G::runningContest["c1"].allItem, c.after);
        EXPECT_EQ(G::runningContest["c1"].orderLength, Int32(c.after.size()));
        // Pruning must leave origItem whole, because modifyOrderList refills allItem from it.
        EXPECT_EQ(G::runningContest["c1"].origItem, all);
        // Saved also when nothing was removed.
        const StoreRecord main = env.mainFile();
        ASSERT_TRUE(main.count("runningContest"));
        EXPECT_EQ(savecodec::readContests(&main.at("runningContest")).at("c1").allItem, c.after);
    }
}

TEST(ContestOrderRules, PruningTwiceRemovesNothingMore) {
    SaveEnv env;
    G::contestId = "c1";
    G::runningContest["c1"].allItem = G::allItem;
    G::SELECTED_DESIGN = "beachwearScreen";
    G::manageChallengeOrders();
    const auto once = G::runningContest["c1"].allItem;
    G::manageChallengeOrders();
    EXPECT_EQ(G::runningContest["c1"].allItem, once);

    // A contest id that names no record changes nothing and creates none.
    G::contestId = "gone";
    G::manageChallengeOrders();
    G::modifyOrderList();
    // Uses count, since operator[] would create the very record that must not exist.
    EXPECT_FALSE(G::runningContest.count("gone"));
}

TEST(ContestOrderRules, RemoveValueFromArray) {
    std::vector<std::string> list = {"a", "b", "a", "c"};
    // The values to remove include one the list lacks and one repeated beyond its occurrences;
    // neither may disturb "b". The list is edited in place and returned by reference.
    auto& same = G::removeValueFromArray(list, {"a", "x", "c", "a", "a"});
    EXPECT_EQ(&same, &list);
    EXPECT_EQ(list, (std::vector<std::string>{"b"}));
}

TEST(ContestOrderRules, AnAcceptedEntryResetsTheContest) {
    SaveEnv env;
    SavedGame::initSharedObjectData();
    G::contestId = "c1";
    ContestRecord& r = G::runningContest["c1"];
    r.theme = "Winter Gala";
    r.challengeStarted = true;
    r.origItem = {"dress", "top", "scarf", "shoes"};
    r.allItem = {"dress", "scarf"};
    r.orderLength = 5;  // more than the list holds: only the list's pictures are deleted
    for (const auto& type : G::allItem)
        if (type != "bag") r.outfits[type] = {"ready", type + ".png", "1700000000000", 8, type + "3"};
    for (const char* type : {"dress", "scarf", "top"})
        writeFile(env.storage() / ImageWriter::contestPicturePath(r.theme, type), "png");

    // Pictures have to be deleted by the pruned list before it is refilled: dress and scarf lose
    // theirs, while top, found in origItem alone, keeps its own. Then allItem gets the four
    // original items and orderLength becomes 4.
    G::modifyOrderList();

    EXPECT_FALSE(fs::exists(env.storage() / "ModivaneChallengeResource/Winter Galadress.png"));
    EXPECT_FALSE(fs::exists(env.storage() / "ModivaneChallengeResource/Winter Galascarf.png"));
    EXPECT_TRUE(fs::exists(env.storage() / "ModivaneChallengeResource/Winter Galatop.png"));
    EXPECT_FALSE(r.challengeStarted);
    EXPECT_EQ(r.allItem, r.origItem);
    EXPECT_EQ(r.orderLength, 4);
    // No outfit was set up for bag, and the reset must not add one.
    EXPECT_FALSE(r.outfits.count("bag"));
    for (const auto& [type, outfit] : r.outfits) {
        SCOPED_TRACE(type);
        EXPECT_EQ(outfit.status, "start");
        EXPECT_EQ(outfit.output, "");
        EXPECT_EQ(outfit.timeStamp, "");
        EXPECT_EQ(outfit.orderTime, 0);
        // The label is the one outfit field checked here that survives the reset.
        EXPECT_EQ(outfit.itemLabel, type + "3");
    }
    // Later pruning leaves the full list alone.
    G::SELECTED_DESIGN = "dressScreen";
    G::manageChallengeOrders();
    // Pruning for dressScreen takes top out of allItem. Finding it still in origItem shows that
    // the reset copied the list instead of sharing it.
    EXPECT_EQ(r.origItem, (std::vector<std::string>{"dress", "top", "scarf", "shoes"}));
    const StoreRecord main = env.mainFile();
    ASSERT_TRUE(main.count("runningContest"));
    const auto saved = savecodec::readContests(&main.at("runningContest")).at("c1");
    EXPECT_EQ(saved.allItem, (std::vector<std::string>{"dress", "scarf", "shoes"}));
    EXPECT_FALSE(saved.challengeStarted);
}
