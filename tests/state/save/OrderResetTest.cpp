#include <gtest/gtest.h>
#include <sqlite3.h>

#include "SaveTestSupport.h"

using namespace savetest;
using G = GameObj;
using D = DocumentGlobals;

namespace {

void setGarment(SaveEnv& env, const char* cust, const char* order, const char* item, const char* status,
                int score) {
    env.sql().updateTable(
        "UPDATE orders SET status = ?, score = ?, hearts = ?, output = ?, timeStamp = ? WHERE custID = ? AND "
        "orderID = ? AND itemID = ?",
        {status, score, 4, std::string("ModivaneResource/") + cust + order + item + ".png", "1700000000000",
         cust, order, item});
}

// BARCELONA3 ord1 has three garments: one in production, one ready, one not started.
void garmentsOfOneOrder(SaveEnv& env) {
    setGarment(env, "BARCELONA3", "ord1", "item1", "production", 250);
    setGarment(env, "BARCELONA3", "ord1", "item2", "ready", 100);
    setGarment(env, "BARCELONA3", "ord1", "item3", "start", 0);
}

}  // namespace

TEST(OrderReset, OwesTheCoinsOfGarmentsInProductionOrReady) {
    SaveEnv env;
    garmentsOfOneOrder(env);
    setGarment(env, "NEWYORK7", "ord2", "item1", "ready", 40);  // orders the career never offers too
    const int rowsBefore = std::stoi(env.dbValue("SELECT COUNT(*) FROM orders"));
    env.sql().deleteTable("DELETE FROM orders WHERE custID = ? AND orderID = ?", {"LA4", "ord1"});
    const int rowsLeft = std::stoi(env.dbValue("SELECT COUNT(*) FROM orders"));
    ASSERT_LT(rowsLeft, rowsBefore);

    SavedGame::checkForCustomerState();
    EXPECT_EQ(D::previousScore, 390);
    EXPECT_EQ(
        env.dbValue("SELECT COUNT(*) FROM orders WHERE status <> ? OR isDelivered <> ? OR score <> 0 OR "
                    "hearts <> 0 OR timeStamp <> ? OR output <> ?",
                    {"start", "true", "0", ""}),
        "0");
    EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM orders WHERE custID = ? AND orderID = ?", {"LA4", "ord1"}),
              "0");
    EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM orders"), std::to_string(rowsLeft));

    // A second walk finds everything at its start and owes nothing more.
    SavedGame::checkForCustomerState();
    EXPECT_EQ(D::previousScore, 390);
}

// The reset and the payout of what it owes are one commit with the rest of the load: a start cut
// short before that commit (here refused) leaves the orders and the wallet as they were, and the next
// start pays the coins exactly once.
TEST(OrderReset, CoinsOwedArePaidInTheSameCommitAsTheReset) {
    SaveEnv env;
    env.placeFixture("label_1.8.json");  // a step that resets the orders, then rebuilds them
    env.restart();
    garmentsOfOneOrder(env);

    sqlite3_commit_hook(
        env.sql().nativeHandle(), [](void*) { return 1; }, nullptr);
    SavedGame::initSharedObjectData();
    sqlite3_commit_hook(env.sql().nativeHandle(), nullptr, nullptr);
    EXPECT_NE(SavedGame::startProblem(), "");
    EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM orders WHERE status <> ?", {"start"}), "2");
    EXPECT_EQ(env.coinFile().count("totalCoins"), 0u);  // no wallet saved by the load
    EXPECT_EQ(env.mainFile().at("_versionLabel"), StoreValue("1.8"));

    env.restart();
    SavedGame::initSharedObjectData();
    EXPECT_EQ(SavedGame::startProblem(), "");
    EXPECT_EQ(G::totalCoins, 2500 + 350);
    EXPECT_EQ(env.coinFile().at("totalCoins"), StoreValue(2850));
    for (int i = 0; i < 2; ++i) {
        env.restart();
        SavedGame::initSharedObjectData();
        EXPECT_EQ(G::totalCoins, 2850);
    }
}

TEST(OrderReset, AFreshSaveDoesNotInheritCoinsOwedToAnOldOne) {
    SaveEnv env;
    garmentsOfOneOrder(env);
    SavedGame::checkForCustomerState();
    // The saved game is gone (app data of the stores cleared) but the database stayed.
    env.restart();
    SavedGame::initSharedObjectData();
    EXPECT_EQ(G::totalCoins, 3000);
    env.restart();
    SavedGame::initSharedObjectData();
    EXPECT_EQ(G::totalCoins, 3000);
}
