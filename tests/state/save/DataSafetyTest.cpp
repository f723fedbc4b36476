// The saved game and the working database under damaged files, locks, refused commits and kills: no coin
// or progress the player had is lost without a warning, a store file of an earlier version that cannot
// be read is never replaced, and a damaged database comes back from its last good copy.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "SaveTestSupport.h"
#include "platform/core/Log.h"
#include "state/SaveCodec.h"

using namespace savetest;
using G = GameObj;
using D = DocumentGlobals;

namespace {

std::vector<std::string> gWarnings;
void captureWarnings(platform::LogLevel level, std::string_view line) {
    if (level >= platform::LogLevel::Warn) gWarnings.emplace_back(line);
}

struct WarningCapture {
    WarningCapture() {
        gWarnings.clear();
        platform::setLogSink(captureWarnings);
    }
    ~WarningCapture() { platform::setLogSink(nullptr); }
    bool any(std::string_view word) const {
        for (const auto& w : gWarnings)
            if (w.find(word) != std::string::npos) return true;
        return false;
    }
};

// Runs the enclosed file access as an ordinary user, so that permission problems are real when the
// tests run as root.
struct AsOrdinaryUser {
    bool switched = ::geteuid() == 0 && ::seteuid(65534) == 0;
    ~AsOrdinaryUser() {
        if (switched && ::seteuid(0) != 0) std::abort();
    }
};

std::vector<fs::path> keptAside(const fs::path& folder, const std::string& file) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().starts_with(file + ".corrupt-")) out.push_back(e.path());
    return out;
}

// A player two starts in: progress saved, and a wallet of 777 coins and 9 gems in the marked coin store.
void playedGame(SaveEnv&) {
    SavedGame::initSharedObjectData();
    G::currentLevel = 12;
    G::totalCoins = 777;
    G::totalGems = 9;
    SavedGame::flushSharedObjectData();
    SavedGame::flushCoinDB();
}

}  // namespace

// The store files of an earlier version, damaged or missing, at the start that moves them into the
// database: what is set aside, what the game plays with, and that it says so. A store missing or
// damaged never resets a wallet that the coin store still holds.
TEST(DataSafety, DamagedStoreFilesAtTheMoveIntoTheDatabase) {
    enum class Damage { garbage, newerVersion, huge, fifo, missing, noFirstRunMark };
    struct Case {
        const char* label;
        const char* store;
        Damage damage;
        int32_t coinsAfter;  // the wallet the game plays with
        int32_t levelAfter;
    };
    const std::vector<Case> cases = {
        {"main: garbage", "Modivane", Damage::garbage, 777, 1},
        {"main: newer version", "Modivane", Damage::newerVersion, 777, 1},
        {"main: huge", "Modivane", Damage::huge, 777, 1},
        {"main: FIFO", "Modivane", Damage::fifo, 777, 1},
        {"main: missing", "Modivane", Damage::missing, 777, 1},
        {"main: without its first-run mark", "Modivane", Damage::noFirstRunMark, 777, 1},
        // The wallet itself is gone: the main store's first-start copy is all that is left.
        {"coin: garbage", "MDV_coin", Damage::garbage, 3000, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveEnv env;
        playedGame(env);
        env.unmigrate();
        const fs::path damaged = env.storeFilePath(c.store);
        switch (c.damage) {
            case Damage::garbage:
                writeFile(damaged, "\x01\x02 not a store");
                break;
            case Damage::newerVersion:
                writeFile(damaged, R"({"version":99,"values":{}})");
                break;
            case Damage::huge:
                ASSERT_EQ(::truncate(damaged.c_str(), off_t(100) << 30), 0);
                break;
            case Damage::fifo:
                fs::remove(damaged);
                ASSERT_EQ(::mkfifo(damaged.c_str(), 0644), 0);
                break;
            case Damage::missing:
                fs::remove(damaged);
                break;
            case Damage::noFirstRunMark: {
                StoreRecord values = storeFile(damaged);
                values.erase("previouslyViewed");
                auto text = platform::encodeStore(values);
                ASSERT_TRUE(text.ok());
                writeFile(damaged, *text);
                break;
            }
        }

        WarningCapture warnings;
        env.restart();
        SavedGame::initSharedObjectData();
        EXPECT_EQ(SavedGame::startProblem(), "");
        EXPECT_EQ(G::totalCoins, c.coinsAfter);
        EXPECT_EQ(G::currentLevel, c.levelAfter);
        const bool setAside = c.damage != Damage::missing && c.damage != Damage::noFirstRunMark;
        EXPECT_EQ(keptAside(damaged.parent_path(), damaged.filename().string()).size(), setAside ? 1u : 0u);
        EXPECT_TRUE(warnings.any(setAside ? c.store : "main store"));
        EXPECT_TRUE(env.services.events.empty()) << "a lost store is no new user";
        if (c.store == std::string("Modivane")) {
            EXPECT_EQ(G::totalGems, 9);
        }
        // Moved in: the files are not read again, and the next start plays on from the database.
        EXPECT_FALSE(fs::exists(env.storeFilePath("Modivane")));
        EXPECT_FALSE(fs::exists(env.storeFilePath("MDV_coin")));
        env.restart();
        SavedGame::initSharedObjectData();
        EXPECT_EQ(G::totalCoins, c.coinsAfter);
        EXPECT_EQ(G::currentLevel, c.levelAfter);
    }
}

// A store file that is there but cannot be read now (no permission) stops the start before anything is
// changed; once it can be read, the next start moves the whole saved game in.
TEST(DataSafety, AStoreFileThatCannotBeReadStopsTheStartAndChangesNothing) {
    for (const char* store : {"Modivane", "MDV_coin"}) {
        SCOPED_TRACE(store);
        SaveEnv env;
        playedGame(env);
        env.restart();
        env.unmigrate();
        const fs::path unreadable = env.storeFilePath(store);
        const std::string mainBytes = readFile(env.storeFilePath("Modivane"));
        const std::string coinBytes = readFile(env.storeFilePath("MDV_coin"));
        ::chmod(unreadable.c_str(), 0);
        ::chmod(env.storage().c_str(), 0777);
        ::chmod((env.storage() / "stores").c_str(), 0777);
        ::chmod(env.storeFilePath(store == std::string("Modivane") ? "MDV_coin" : "Modivane").c_str(), 0644);

        WarningCapture warnings;
        D::sharedObjectData = D::sharedObjectDataStartUp = nullptr;
        {
            AsOrdinaryUser user;
            ASSERT_TRUE(user.switched) << "needs to run as root to make a file unreadable to the game";
            EXPECT_FALSE(SavedGame::openStores(*env.stores));
        }
        EXPECT_NE(SavedGame::startProblem().find("cannot be read"), std::string::npos);
        EXPECT_FALSE(env.sql().hasStoreTable());
        ::chmod(unreadable.c_str(), 0644);
        EXPECT_EQ(readFile(env.storeFilePath("Modivane")), mainBytes);
        EXPECT_EQ(readFile(env.storeFilePath("MDV_coin")), coinBytes);

        env.restart();
        SavedGame::initSharedObjectData();
        EXPECT_EQ(G::totalCoins, 777);
        EXPECT_EQ(G::currentLevel, 12);
    }
}

// The move itself is one transaction: a start killed during it leaves the files as they were (the next
// start moves them again), and one killed after its commit finds the move done and the files retired.
TEST(DataSafety, TheMoveIntoTheDatabaseIsWholeOrNotAtAll) {
    SaveEnv env;
    playedGame(env);
    env.unmigrate();
    env.restart();
    env.unmigrate();
    const std::string mainBytes = readFile(env.storeFilePath("Modivane"));
    // Cut short before its commit (here: the commit refused).
    D::sharedObjectData = D::sharedObjectDataStartUp = nullptr;
    sqlite3_commit_hook(
        env.sql().nativeHandle(), [](void*) { return 1; }, nullptr);
    EXPECT_FALSE(SavedGame::openStores(*env.stores));
    sqlite3_commit_hook(env.sql().nativeHandle(), nullptr, nullptr);
    EXPECT_FALSE(env.sql().hasStoreTable());
    EXPECT_EQ(readFile(env.storeFilePath("Modivane")), mainBytes);
    // Cut short after the commit, before the files were renamed: they are retired, never read again.
    env.restart();
    SavedGame::initSharedObjectData();
    writeFile(env.storeFilePath("MDV_coin"), R"({"version":1,"values":{"totalCoins":5}})");
    env.restart();
    SavedGame::initSharedObjectData();
    EXPECT_EQ(G::totalCoins, 777);
    EXPECT_EQ(G::currentLevel, 12);
    EXPECT_FALSE(fs::exists(env.storeFilePath("MDV_coin")));
    EXPECT_TRUE(fs::exists(env.storeFilePath("MDV_coin").string() + ".migrated"));
}

// The build before this one left a delivery recorded but not paid into either store, and coins an
// order reset owes that the coin store had not seen paid: the move pays them once, with the hearts,
// and drops the records; a saved game that is gone inherits nothing.
TEST(DataSafety, WhatTheBuildBeforeLeftUnpaidIsPaidOnceAtTheMove) {
    for (const bool played : {true, false}) {
        SCOPED_TRACE(played ? "played" : "the saved game is gone");
        SaveEnv env;
        playedGame(env);  // 777 coins, in the marked coin store
        env.unmigrate();
        // Entry 1 was paid into both stores, entry 2 into neither; 300 coins owed, 100 of them paid.
        env.sql().updateTable(
            "CREATE TABLE deliveryLedger (ID INTEGER PRIMARY KEY AUTOINCREMENT, custID TEXT, orderID TEXT, "
            "coins "
            "INTEGER, hearts INTEGER)");
        env.sql().updateTable(
            "INSERT INTO deliveryLedger (custID, orderID, coins, hearts) VALUES "
            "('LA1', 'ord1', 500, 4), ('LA2', 'ord1', 400, 3)");
        env.sql().updateTable("CREATE TABLE coinsOwed (ID INTEGER PRIMARY KEY NOT NULL, total INTEGER)");
        env.sql().updateTable("INSERT INTO coinsOwed (ID, total) VALUES (1, 300)");
        StoreRecord main = storeFile(env.storeFilePath("Modivane"));
        StoreRecord coin = storeFile(env.storeFilePath("MDV_coin"));
        main["storedHeart"] = StoreValue(10);
        main["deliveryHeartsPaid"] = StoreValue(1.0);
        coin["deliveryCoinsPaid"] = StoreValue(1.0);
        coin["coinsOwedPaid"] = StoreValue(100.0);
        if (!played) main.clear();
        env.placeStore("Modivane", main);
        env.placeStore("MDV_coin", coin);

        for (int start = 0; start < 2; ++start) {
            env.restart();
            SavedGame::initSharedObjectData();
            EXPECT_EQ(G::totalCoins, played ? 777 + 400 + 200 : 777) << "start " << start;
            EXPECT_EQ(G::storedHeart, played ? 10 + 3 : 0);
            EXPECT_EQ(env.dbValue(
                          "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('deliveryLedger', 'coinsOwed')"),
                      "0");
            EXPECT_EQ(env.coinFile().count("deliveryCoinsPaid") + env.coinFile().count("coinsOwedPaid") +
                          env.mainFile().count("deliveryHeartsPaid"),
                      0u);
        }
    }
}

namespace {

std::string dbPath(SaveEnv& env) {
    return (env.storage() / "modivane.db").string();
}

int rootPage(const std::string& path, const char* table) {
    auto rows = statetest::query(
        path, std::string("SELECT rootpage FROM sqlite_master WHERE name = '") + table + "'");
    return rows.empty() ? 0 : std::stoi(*rows[0][0]);
}

// Overwrites one page of the file with noise; page 1 holds the header and the schema.
void scramblePage(const std::string& path, int page) {
    std::string bytes = readFile(path);
    const std::size_t pageSize = 4096;
    std::mt19937 noise(page);
    for (std::size_t i = 0; i < pageSize && (page - 1) * pageSize + i < bytes.size(); ++i)
        bytes[(page - 1) * pageSize + i] = char(noise());
    writeFile(path, bytes);
}

void openDatabase(SaveEnv& env) {
    D::sqlConn = std::make_unique<sqlconnect>("modivane.db", statetest::packagedAppFolder().str(),
                                              env.storage().string());
}

}  // namespace

// A damaged working database is set aside and replaced by its last good copy, taken at the last clean
// start (what was played after it is lost, and the warning says so); without a good copy, by a fresh
// copy of the packaged file, the loss stated in one warning line. A read-only one is kept and the game
// does not play on it.
TEST(DataSafety, DamagedWorkingDatabase) {
    enum class Outcome { lastGood, fresh, kept };
    struct Case {
        const char* label;
        void (*damage)(const std::string& path);
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"empty", [](const std::string& p) { writeFile(p, ""); }, Outcome::lastGood},
        {"truncated", [](const std::string& p) { writeFile(p, readFile(p).substr(0, 8192)); },
         Outcome::lastGood},
        {"scrambled schema", [](const std::string& p) { scramblePage(p, 1); }, Outcome::lastGood},
        {"scrambled catalogue page", [](const std::string& p) { scramblePage(p, rootPage(p, "canvas")); },
         Outcome::lastGood},
        {"a table gone", [](const std::string& p) { statetest::exec(p, "DROP TABLE prints"); },
         Outcome::lastGood},
        {"a column gone",
         [](const std::string& p) { statetest::exec(p, "ALTER TABLE customers DROP COLUMN deliverCount"); },
         Outcome::lastGood},
        {"FIFO",
         [](const std::string& p) {
             fs::remove(p);
             ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
         },
         Outcome::lastGood},
        {"no good copy",
         [](const std::string& p) {
             fs::remove(p + ".last-good");
             writeFile(p, "");
         },
         Outcome::fresh},
        {"the good copy damaged too",
         [](const std::string& p) {
             scramblePage(p + ".last-good", 1);
             writeFile(p, "");
         },
         Outcome::fresh},
        {"read-only", [](const std::string& p) { ::chmod(p.c_str(), 0444); }, Outcome::kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveEnv env;
        playedGame(env);
        env.sql().updateTable("UPDATE orders SET status = ?, score = ? WHERE custID = ? AND itemID = ?",
                              {"production", 250, "LA1", "item1"});
        // A clean start takes the good copy; then the player plays on.
        env.restart();
        SavedGame::initSharedObjectData();
        ASSERT_TRUE(fs::exists(dbPath(env) + ".last-good"));
        G::totalCoins = 888;
        SavedGame::flushCoinDB();
        D::sqlConn.reset();
        D::sharedObjectData = D::sharedObjectDataStartUp = nullptr;
        const std::string path = dbPath(env);
        c.damage(path);

        WarningCapture warnings;
        if (c.outcome == Outcome::kept) {
            ::chmod(env.storage().c_str(), 0777);
            AsOrdinaryUser user;
            openDatabase(env);
        } else {
            openDatabase(env);
        }
        if (c.outcome == Outcome::kept) {
            EXPECT_FALSE(env.sql().usable());
            EXPECT_NE(env.sql().problem().find("read-only"), std::string::npos);
            EXPECT_TRUE(keptAside(env.storage(), "modivane.db").empty());
            ::chmod(path.c_str(), 0644);
            env.restart();
            SavedGame::initSharedObjectData();
            EXPECT_EQ(G::totalCoins, 888);
            continue;
        }
        EXPECT_TRUE(env.sql().usable());
        EXPECT_TRUE(env.sql().replacedDamagedCopy());
        EXPECT_EQ(env.sql().restoredLastGoodCopy(), c.outcome == Outcome::lastGood);
        EXPECT_EQ(keptAside(env.storage(), "modivane.db").size(), 1u);
        EXPECT_TRUE(
            warnings.any(c.outcome == Outcome::lastGood ? "last good copy" : "the saved game is lost"));

        D::sqlConn.reset();
        env.restart();
        SavedGame::initSharedObjectData();
        if (c.outcome == Outcome::lastGood) {
            // As the last clean start left it.
            EXPECT_EQ(G::totalCoins, 777);
            EXPECT_EQ(G::currentLevel, 12);
            EXPECT_EQ(env.dbValue("SELECT status FROM orders WHERE custID = ? AND itemID = ? AND orderID = ?",
                                  {"LA1", "item1", "ord1"}),
                      "production");
        } else {
            EXPECT_EQ(G::totalCoins, 3000);
            EXPECT_EQ(G::currentLevel, 1);
            EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM orders WHERE status <> ?", {"start"}), "0");
        }
    }
}

// The same damage found at every start (a disk that keeps failing) never pushes out the copy set aside
// first, which is the one that still holds the player's data.
TEST(DataSafety, RepeatedDamageKeepsTheFirstCopySetAside) {
    SaveEnv env;
    playedGame(env);
    D::sqlConn.reset();
    D::sharedObjectData = D::sharedObjectDataStartUp = nullptr;
    const std::string first = readFile(dbPath(env)).substr(0, 12288);
    for (int start = 0; start < 5; ++start) {
        writeFile(dbPath(env), start == 0 ? first : readFile(dbPath(env)).substr(0, 12288));
        WarningCapture warnings;
        openDatabase(env);
        EXPECT_TRUE(env.sql().replacedDamagedCopy());
        D::sqlConn.reset();
    }
    const auto kept = keptAside(env.storage(), "modivane.db");
    ASSERT_GE(kept.size(), 1u);
    ASSERT_LE(kept.size(), 3u);
    auto sorted = kept;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(readFile(sorted.front()), first);
}

// Another program holding the database when the game starts: the start waits the busy timeout once,
// then stops with the reason, changing nothing; with the other program gone, the next start plays.
// (Once the game has the file it holds it for the whole run, so no program can take it mid-game.)
TEST(DataSafety, LockedWorkingDatabase) {
    SaveEnv env;
    playedGame(env);
    D::sqlConn.reset();
    D::sharedObjectData = D::sharedObjectDataStartUp = nullptr;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath(env).c_str(), &other), SQLITE_OK);
    // A print unlocked by hand, so the rebuild step below has something to write.
    ASSERT_EQ(
        sqlite3_exec(other, "UPDATE prints SET state = 'unlock' WHERE ID = 1", nullptr, nullptr, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    WarningCapture warnings;
    const auto start = std::chrono::steady_clock::now();
    openDatabase(env);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(sqlconnect::kBusyTimeoutMs / 2));
    EXPECT_LT(waited, std::chrono::milliseconds(sqlconnect::kBusyTimeoutMs * 3));
    EXPECT_FALSE(env.sql().usable());
    EXPECT_NE(env.sql().problem().find("in use by another program"), std::string::npos);
    EXPECT_FALSE(SavedGame::openStores(*env.stores));
    EXPECT_TRUE(keptAside(env.storage(), "modivane.db").empty());

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    D::sqlConn.reset();
    env.restart();
    SavedGame::initSharedObjectData();
    EXPECT_EQ(G::totalCoins, 777);
    EXPECT_EQ(G::currentLevel, 12);
    // And now the game holds the file: another program cannot even read it.
    ASSERT_EQ(sqlite3_open(dbPath(env).c_str(), &other), SQLITE_OK);
    sqlite3_busy_timeout(other, 0);
    EXPECT_NE(sqlite3_exec(other, "SELECT COUNT(*) FROM orders", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

// A start whose load (ladder, order reset, rebuild, the payout of what the reset owes) cannot commit
// stops with the reason and changes nothing; the next start takes the steps again and pays the coins
// owed for the garment in production exactly once.
TEST(DataSafety, ARefusedLoadIsTriedAgainAtTheNextStart) {
    SaveEnv env;
    env.placeFixture("label_1.9.json");
    env.restart();
    env.sql().updateTable(
        "UPDATE orders SET status = ?, score = ? WHERE custID = ? AND orderID = ? AND itemID = ?",
        {"production", 250, "LA1", "ord1", "item1"});
    const int32_t wallet = savecodec::readInt(env.main().get("totalCoins"));

    sqlite3_commit_hook(
        env.sql().nativeHandle(), [](void*) { return 1; }, nullptr);
    WarningCapture warnings;
    SavedGame::initSharedObjectData();
    sqlite3_commit_hook(env.sql().nativeHandle(), nullptr, nullptr);
    EXPECT_NE(SavedGame::startProblem(), "");
    EXPECT_TRUE(warnings.any("the game stops"));
    EXPECT_EQ(env.mainFile().at("_versionLabel"), StoreValue("1.9"));
    EXPECT_EQ(env.dbValue("SELECT status FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                          {"LA1", "ord1", "item1"}),
              "production");

    for (int start = 2; start <= 3; ++start) {
        env.restart();
        SavedGame::initSharedObjectData();
        EXPECT_EQ(SavedGame::startProblem(), "");
        EXPECT_EQ(G::totalCoins, wallet + 250) << "start " << start;
        EXPECT_EQ(env.mainFile().at("_versionLabel"), StoreValue("2.1"));
        EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM orders WHERE status <> ?", {"start"}), "0");
    }
}

namespace {

// An old save (no label: steps A, B and "2.1") with a garment in production, in a folder of its own.
void placeOldSave(const fs::path& storage) {
    fs::create_directories(storage / "stores");
    writeFile(storage / "stores" / "Modivane.json", readFile(fixture("label_absent.json")));
    writeFile(storage / "stores" / "MDV_coin.json",
              R"({"version":1,"values":{"totalCoins":600,"totalGems":7,"previouslyViewed":true}})");
    writeFile(storage / "modivane.db", readFile(statetest::packagedAppFolder().path() / "modivane.db"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((storage / "modivane.db").c_str(), &db), SQLITE_OK);
    sqlite3_exec(
        db, "UPDATE orders SET status = 'production', score = 250 WHERE custID = 'LA1' AND itemID = 'item1'",
        nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// One start of the game on that folder, as the process would run it: stores, database, load.
void startIn(const fs::path& storage) {
    platform::Loop loop{std::make_unique<platform::VirtualClock>(kStartMs)};
    platform::Loop::setCurrent(&loop);
    platform::Files files{statetest::packagedAppFolder().str(), storage.string(),
                          (storage / "home").string()};
    platform::Files::setCurrent(&files);
    GameObj::restoreDefaults();
    DocumentGlobals::restoreDefaults();
    GameStatics::restoreDefaults();
    D::_versionLabel = "2.1";
    D::_gameVersion = "4.2.0";
    RecordingStateServices services;
    StateServices::setCurrent(&services);
    {
        platform::Stores stores(storage.string());
        platform::Stores::setCurrent(&stores);
        D::sqlConn = std::make_unique<sqlconnect>("modivane.db", statetest::packagedAppFolder().str(),
                                                  storage.string());
        if (SavedGame::openStores(stores)) SavedGame::initSharedObjectData();
        loop.drain();
        D::sqlConn.reset();
        D::sharedObjectData = nullptr;
        D::sharedObjectDataStartUp = nullptr;
        platform::Stores::setCurrent(nullptr);
    }
    StateServices::setCurrent(nullptr);
    platform::Files::setCurrent(nullptr);
    platform::Loop::setCurrent(nullptr);
}

// Every table the upgrade touches, as sorted rows of text, with the saved wallet and label.
std::vector<std::string> outcome(const fs::path& storage) {
    std::vector<std::string> out;
    const std::string db = (storage / "modivane.db").string();
    for (const char* table : {"orders", "canvas", "items", "colors", "accessories", "patterns", "prints",
                              "textures", "city", "customers"}) {
        std::vector<std::string> rows;
        for (const auto& row : statetest::query(db, std::string("SELECT * FROM ") + table)) {
            std::string line = table;
            for (const auto& cell : row) {
                line += '|';
                line.append(cell ? *cell : std::string("<null>"));
            }
            rows.push_back(std::move(line));
        }
        std::sort(rows.begin(), rows.end());
        out.push_back(std::string(table) + " rows: " + std::to_string(rows.size()));
        out.insert(out.end(), rows.begin(), rows.end());
    }
    auto store = [&db](const char* name) {
        StoreRecord values;
        for (const auto& row : statetest::query(
                 db, std::string("SELECT key, value FROM savedStores WHERE store = '") + name + "'")) {
            auto value = platform::decodeStoreValue(row[1].value_or(""));
            if (value) values.emplace(row[0].value_or(""), *value);
        }
        return values;
    };
    const StoreRecord main = store("Modivane");
    const StoreRecord coin = store("MDV_coin");
    out.push_back("label " +
                  savecodec::readText(main.count("_versionLabel") ? &main.at("_versionLabel") : nullptr));
    out.push_back(
        "coins " +
        std::to_string(
            savecodec::readInt(coin.count("totalCoins") ? &coin.at("totalCoins") : nullptr).value()));
    return out;
}

}  // namespace

// Starts of an old save (store files of an earlier version) killed at random moments (one to three
// times), then one that runs to its end: the tables, the label and the wallet (with the owed coins paid
// once) are those of a start never interrupted.
TEST(DataSafety, KilledUpgradeStartsEndLikeAnUninterruptedOne) {
    statetest::TempDir dir;
    const fs::path reference = dir.path() / "reference";
    placeOldSave(reference);
    const auto t0 = std::chrono::steady_clock::now();
    startIn(reference);
    const auto oneStart =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);
    const std::vector<std::string> expected = outcome(reference);
    ASSERT_NE(std::find(expected.begin(), expected.end(), "orders rows: 629"), expected.end());

    std::mt19937 random(20261229);
    std::uniform_int_distribution<int64_t> when(0, oneStart.count());
    int kills = 0;
    for (int trial = 0; trial < 10; ++trial) {
        SCOPED_TRACE(trial);
        const fs::path killed = dir.path() / ("killed" + std::to_string(trial));
        placeOldSave(killed);
        for (int round = 0; round <= trial % 3; ++round) {
            pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                platform::setLogLevel(platform::LogLevel::Off);
                startIn(killed);
                ::_exit(0);
            }
            ::usleep(useconds_t(when(random)));
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
            if (WIFSIGNALED(status)) ++kills;
        }
        startIn(killed);
        EXPECT_EQ(outcome(killed), expected);
    }
    EXPECT_GE(kills, 5) << "most of the 19 starts should have been cut short";
}
