// Game actions over the working database: the saves and row changes of one action are one durable
// commit (actions and saves inside it join it), a refused commit puts everything back - the saved
// statics, the stores with what they still had to save, the rows, whatever the action registered -
// tells the player once and reports no analytics, and an action left without commit keeps nothing.
// A save outside any action is one transaction for both stores, whose keys stay to be saved when it
// fails.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "SaveTestSupport.h"
#include "state/GameAction.h"
#include "state/SaveCodec.h"

using namespace savetest;
using G = GameObj;

namespace {

struct Notice : RefusedActionNotice {
    std::vector<std::string> refused;
    void actionRefused(const std::string& action) override { refused.push_back(action); }
};

// Counts the database's commits, refusing them while refuse is set.
struct Commits {
    int seen = 0;
    bool refuse = false;
    static int hook(void* self) {
        auto* c = static_cast<Commits*>(self);
        ++c->seen;
        return c->refuse ? 1 : 0;
    }
    explicit Commits(SaveEnv& env) : db(env.sql().nativeHandle()) { sqlite3_commit_hook(db, &hook, this); }
    ~Commits() { sqlite3_commit_hook(db, nullptr, nullptr); }
    sqlite3* db;
};

std::string status(SaveEnv& env) {
    return env.dbValue(
        "SELECT status FROM orders WHERE custID = 'LA1' AND orderID = 'ord1' AND itemID = 'item1'");
}

void play(SaveEnv& env, const char* name, bool commit, bool* undone = nullptr) {
    GameAction action(name);
    G::totalCoins = G::totalCoins - 100;
    G::CityCustAttended[1] = G::CityCustAttended[1] + 1;
    env.sql().updateTable("UPDATE orders SET status = 'ready' WHERE custID = 'LA1' AND orderID = 'ord1'");
    StateServices::current().triggerEvent(name, "Tap");
    {
        GameAction inner("inside");
        SavedGame::flushSharedObjectData();
        SavedGame::flushCoinDB();
        EXPECT_TRUE(inner.commit()) << "an inner action only joins";
    }
    if (undone) action.onRefused([undone] { *undone = true; });
    if (commit) action.commit();
}

}  // namespace

TEST(GameAction, OneCommitForTheRowsAndBothStores) {
    SaveEnv env;
    SavedGame::initSharedObjectData();
    const int32_t coins = G::totalCoins;
    Commits commits(env);
    play(env, "sale", true);
    EXPECT_EQ(commits.seen, 1);
    EXPECT_EQ(env.coinFile().at("totalCoins"), StoreValue(coins - 100));
    EXPECT_EQ(savecodec::readInts(&env.mainFile().at("CityCustAttended"), {}, false)[1], 1);
    EXPECT_EQ(status(env), "ready");
    EXPECT_EQ(env.services.events.back().category, "sale");
    EXPECT_TRUE(env.main().pending().empty());
    EXPECT_FALSE(GameAction::running());
}

TEST(GameAction, ARefusedActionPutsEverythingBack) {
    Notice notice;
    RefusedActionNotice::Scope installed{notice};
    SaveEnv env;
    SavedGame::initSharedObjectData();
    G::currentLevel = 4;  // changed but not saved yet: still to be saved after the refusal
    env.main().set("currentLevel", StoreValue(4));
    const int32_t coins = G::totalCoins;
    const std::size_t events = env.services.events.size();
    bool undone = false;
    {
        Commits commits(env);
        commits.refuse = true;
        play(env, "sale", true, &undone);
    }
    EXPECT_EQ(G::totalCoins, coins);
    EXPECT_EQ(G::CityCustAttended[1], 0);
    EXPECT_EQ(G::currentLevel, 4);
    EXPECT_TRUE(undone);
    EXPECT_EQ(status(env), "start");
    EXPECT_EQ(env.services.events.size(), events) << "a refused action reports nothing";
    EXPECT_EQ(notice.refused, std::vector<std::string>{"sale"});
    EXPECT_EQ(env.main().pending().count("currentLevel"), 1u);
    EXPECT_EQ(env.coinFile().at("totalCoins"), StoreValue(coins));

    // The next save takes what was still to be saved, and the next action goes through.
    SavedGame::flushSharedObjectData();
    EXPECT_EQ(env.mainFile().at("currentLevel"), StoreValue(4));
    play(env, "sale", true);
    EXPECT_EQ(env.coinFile().at("totalCoins"), StoreValue(coins - 100));
    env.restart();
    SavedGame::initSharedObjectData();
    EXPECT_EQ(G::totalCoins, coins - 100);
    EXPECT_EQ(G::CityCustAttended[1], 1);
}

TEST(GameAction, AnActionLeftWithoutCommitKeepsNothingAndSaysNothing) {
    Notice notice;
    RefusedActionNotice::Scope installed{notice};
    SaveEnv env;
    SavedGame::initSharedObjectData();
    const int32_t coins = G::totalCoins;
    bool undone = false;
    play(env, "left", false, &undone);
    EXPECT_TRUE(undone);
    EXPECT_EQ(G::totalCoins, coins);
    EXPECT_EQ(status(env), "start");
    EXPECT_TRUE(notice.refused.empty());
    EXPECT_FALSE(env.sql().inTransaction());
}

TEST(GameAction, ASaveOutsideAnActionIsOneTransactionAndKeepsItsKeysWhenRefused) {
    SaveEnv env;
    SavedGame::initSharedObjectData();
    G::totalCoins = 1234;
    G::currentLevel = 9;
    {
        Commits commits(env);
        commits.refuse = true;
        SavedGame::flushSharedObjectData();
        EXPECT_EQ(commits.seen, 1) << "both stores in one transaction";
    }
    EXPECT_EQ(env.mainFile().at("currentLevel"), StoreValue(1));
    EXPECT_EQ(env.main().pending().count("currentLevel"), 1u);
    EXPECT_EQ(env.coin().pending().count("totalCoins"), 1u);
    SavedGame::flushSharedObjectData();
    EXPECT_EQ(env.mainFile().at("currentLevel"), StoreValue(9));
    EXPECT_EQ(env.coinFile().at("totalCoins"), StoreValue(1234));
}
