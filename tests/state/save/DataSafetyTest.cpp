// The saved game and the working database under damaged files, locks, refused commits and kills: no coin
// or progress the player had is lost without a warning, and a healthy store is never overwritten
// because its partner failed.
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

// What a damaged or unreadable store file leads to, for either store: what is set aside, what is kept
// byte for byte, what the game plays with, and that it says so.
TEST(DataSafety, DamagedStoreFiles) {
    enum class Damage { garbage, newerVersion, noPermission, huge, fifo };
    struct Case {
        const char* label;
        const char* store;
        Damage damage;
        int32_t coinsAfter;  // the wallet the game plays with
    };
    const std::vector<Case> cases = {
        {"main: garbage", "Modivane", Damage::garbage, 777},
        {"main: newer version", "Modivane", Damage::newerVersion, 777},
        {"main: no permission", "Modivane", Damage::noPermission, 777},
        {"main: huge", "Modivane", Damage::huge, 777},
        {"main: FIFO", "Modivane", Damage::fifo, 777},
        // The wallet itself is gone: the main store's first-start copy is all that is left.
        {"coin: garbage", "MDV_coin", Damage::garbage, 3000},
        {"coin: no permission", "MDV_coin", Damage::noPermission, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveEnv env;
        playedGame(env);
        const fs::path damaged = env.storeFilePath(c.store);
        const std::string other = c.store == std::string("Modivane") ? "MDV_coin" : "Modivane";
        const std::string otherBytes = readFile(env.storeFilePath(other));
        const std::string original = readFile(damaged);
        switch (c.damage) {
            case Damage::garbage:
                writeFile(damaged, "\x01\x02 not a store");
                break;
            case Damage::newerVersion:
                writeFile(damaged, R"({"version":99,"values":{}})");
                break;
            case Damage::noPermission:
                ::chmod(damaged.c_str(), 0);
                break;
            case Damage::huge:
                ASSERT_EQ(::truncate(damaged.c_str(), off_t(100) << 30), 0);
                break;
            case Damage::fifo:
                fs::remove(damaged);
                ASSERT_EQ(::mkfifo(damaged.c_str(), 0644), 0);
                break;
        }

        WarningCapture warnings;
        if (c.damage == Damage::noPermission) {
            // Only the stores are opened as the ordinary user; the folder stays closed to them.
            env.restart();
            D::sharedObjectData = nullptr;
            D::sharedObjectDataStartUp = nullptr;
            auto stores = std::make_unique<platform::Stores>(env.storage().string());
            {
                ::chmod(env.storage().c_str(), 0777);
                ::chmod((env.storage() / "stores").c_str(), 0777);
                ::chmod(env.storeFilePath(other).c_str(), 0644);
                AsOrdinaryUser user;
                SavedGame::openStores(*stores);
            }
            SavedGame::initSharedObjectData();
            EXPECT_EQ(G::totalCoins, c.coinsAfter) << "played with in memory";
            // Nothing written: both files exactly as they were, nothing set aside.
            ::chmod(damaged.c_str(), 0644);
            EXPECT_EQ(readFile(damaged), original);
            EXPECT_EQ(readFile(env.storeFilePath(other)), otherBytes);
            EXPECT_TRUE(keptAside(damaged.parent_path(), damaged.filename().string()).empty());
            EXPECT_TRUE(warnings.any("saves nothing"));
            D::sharedObjectData = nullptr;
            D::sharedObjectDataStartUp = nullptr;
            continue;
        }
        env.restart();
        SavedGame::initSharedObjectData();

        EXPECT_EQ(G::totalCoins, c.coinsAfter);
        EXPECT_EQ(keptAside(damaged.parent_path(), damaged.filename().string()).size(), 1u);
        EXPECT_TRUE(warnings.any(c.store));
        EXPECT_TRUE(env.services.events.empty()) << "a lost store is no new user";
        if (other == "MDV_coin") {
            // The healthy wallet is untouched on disk, and the new main store holds its copy.
            EXPECT_EQ(readFile(env.storeFilePath(other)), otherBytes);
            EXPECT_EQ(env.mainFile().at("totalCoins"), StoreValue(777));
            EXPECT_EQ(G::totalGems, 9);
        } else {
            // Progress survives; the wallet is rebuilt from what the main store had.
            EXPECT_EQ(G::currentLevel, 12);
            EXPECT_EQ(env.coinFile().at("totalCoins"), StoreValue(3000));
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

// A damaged working database is set aside and replaced by a fresh copy with the coins it still shows owed;
// a locked or read-only one is kept and reported. The stores are never touched by any of it.
TEST(DataSafety, DamagedWorkingDatabase) {
    enum class Outcome { replaced, kept };
    struct Case {
        const char* label;
        void (*damage)(const std::string& path);
        Outcome outcome;
        int coinsRecovered;  // owed coins the next load pays
    };
    const std::vector<Case> cases = {
        {"empty", [](const std::string& p) { writeFile(p, ""); }, Outcome::replaced, 0},
        {"truncated", [](const std::string& p) { writeFile(p, readFile(p).substr(0, 8192)); },
         Outcome::replaced, 0},
        {"scrambled schema", [](const std::string& p) { scramblePage(p, 1); }, Outcome::replaced, 0},
        // The orders still read: what was spent on the garments in production is owed.
        {"scrambled catalogue page", [](const std::string& p) { scramblePage(p, rootPage(p, "canvas")); },
         Outcome::replaced, 250},
        {"FIFO",
         [](const std::string& p) {
             fs::remove(p);
             ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
         },
         Outcome::replaced, 0},
        {"read-only", [](const std::string& p) { ::chmod(p.c_str(), 0444); }, Outcome::kept, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveEnv env;
        playedGame(env);
        env.sql().updateTable("UPDATE orders SET status = ?, score = ? WHERE custID = ? AND itemID = ?",
                              {"production", 250, "LA1", "item1"});  // one garment in production in ord1
        env.sql().updateTable("UPDATE orders SET status = ? WHERE custID = ? AND orderID = ?",
                              {"start", "LA1", "ord2"});
        const std::string mainBytes = readFile(env.storeFilePath("Modivane"));
        const std::string coinBytes = readFile(env.storeFilePath("MDV_coin"));
        D::sqlConn.reset();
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
        EXPECT_FALSE(gWarnings.empty());
        if (c.outcome == Outcome::replaced) {
            EXPECT_TRUE(env.sql().usable());
            EXPECT_TRUE(env.sql().replacedDamagedCopy());
            EXPECT_EQ(keptAside(env.storage(), "modivane.db").size(), 1u);
            EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM orders"), "424");
            EXPECT_TRUE(warnings.any("fresh copy"));
        } else {
            EXPECT_FALSE(env.sql().usable());
            EXPECT_TRUE(keptAside(env.storage(), "modivane.db").empty());
            env.sql().updateTable("UPDATE city SET money = ?", {1});
            EXPECT_EQ(env.sql().lastOutcome(), StatementOutcome::failed);
            EXPECT_TRUE(warnings.any("read-only"));
            EXPECT_EQ(env.dbValue("SELECT status FROM orders WHERE custID = ? AND itemID = ? AND orderID = ?",
                                  {"LA1", "item1", "ord1"}),
                      "production");
        }
        // The stores are as the last save left them.
        EXPECT_EQ(readFile(env.storeFilePath("Modivane")), mainBytes);
        EXPECT_EQ(readFile(env.storeFilePath("MDV_coin")), coinBytes);

        // The next load pays what the damaged copy owed, once.
        ::chmod(path.c_str(), 0644);
        env.restart();
        SavedGame::initSharedObjectData();
        EXPECT_EQ(G::totalCoins, 777 + c.coinsRecovered);
        env.restart();
        SavedGame::initSharedObjectData();
        EXPECT_EQ(G::totalCoins, 777 + c.coinsRecovered);
    }
}

// Another program holding a write lock: statements wait for it a few seconds, then fail with a warning,
// and work again once it lets go; nothing is set aside.
TEST(DataSafety, LockedWorkingDatabase) {
    SaveEnv env;
    D::sqlConn.reset();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath(env).c_str(), &other), SQLITE_OK);
    // A print unlocked by hand, so the rebuild step below has something to write.
    ASSERT_EQ(
        sqlite3_exec(other, "UPDATE prints SET state = 'unlock' WHERE ID = 1", nullptr, nullptr, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    WarningCapture warnings;
    openDatabase(env);
    const auto start = std::chrono::steady_clock::now();
    env.sql().updateTable("UPDATE city SET money = ? WHERE ID = ?", {5, "LA"});
    EXPECT_EQ(env.sql().lastOutcome(), StatementOutcome::failed);
    EXPECT_GE(std::chrono::steady_clock::now() - start,
              std::chrono::milliseconds(sqlconnect::kBusyTimeoutMs / 2));
    EXPECT_TRUE(warnings.any("locked"));
    // A rebuild step gives up at its first failure instead of waiting on every statement.
    EXPECT_FALSE(env.sql().handleOrderUpdateForV_2_0());
    EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM canvas"), "237");

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    env.sql().updateTable("UPDATE city SET money = ? WHERE ID = ?", {5, "LA"});
    EXPECT_EQ(env.sql().lastOutcome(), StatementOutcome::done);
    EXPECT_EQ(env.dbValue("SELECT money FROM city WHERE ID = ?", {"LA"}), "5");
    EXPECT_TRUE(keptAside(env.storage(), "modivane.db").empty());
}

namespace {

// Refuses the commit whose number (from 1) it is given; counts them all.
struct CommitRefusal {
    int refuse;
    int seen = 0;
    static int hook(void* self) {
        auto* r = static_cast<CommitRefusal*>(self);
        return ++r->seen == r->refuse ? 1 : 0;
    }
};

}  // namespace

// A start whose order reset or rebuild cannot commit stores no label; the next start takes the steps
// again, and the coins owed for the garment in production are paid exactly once.
TEST(DataSafety, ARefusedCommitIsTriedAgainAtTheNextStart) {
    struct Case {
        const char* label;
        int refuse;  // step "1.9": commit 1 is the order reset, commit 2 its rebuild
    };
    for (const Case& c : {Case{"order reset refused", 1}, Case{"rebuild refused", 2}}) {
        SCOPED_TRACE(c.label);
        SaveEnv env;
        env.placeFixture("label_1.9.json");
        env.restart();
        env.sql().updateTable(
            "UPDATE orders SET status = ?, score = ? WHERE custID = ? AND orderID = ? AND itemID = ?",
            {"production", 250, "LA1", "ord1", "item1"});
        const int32_t wallet = savecodec::readInt(env.main().get("totalCoins"));
        CommitRefusal refusal{c.refuse};
        sqlite3_commit_hook(env.sql().nativeHandle(), &CommitRefusal::hook, &refusal);

        WarningCapture warnings;
        SavedGame::initSharedObjectData();
        EXPECT_GE(refusal.seen, c.refuse);
        EXPECT_TRUE(warnings.any("next start"));
        EXPECT_EQ(env.mainFile().at("_versionLabel"), StoreValue("1.9"));
        EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM canvas"), "237") << "no later step ran";
        const int paidFirst = G::totalCoins - wallet;
        EXPECT_EQ(paidFirst, c.refuse == 1 ? 0 : 250);
        if (c.refuse == 1) {
            EXPECT_EQ(env.dbValue("SELECT status FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                                  {"LA1", "ord1", "item1"}),
                      "production");
        }

        for (int start = 2; start <= 3; ++start) {
            env.restart();
            SavedGame::initSharedObjectData();
            EXPECT_EQ(G::totalCoins, wallet + 250) << "start " << start;
            EXPECT_EQ(env.mainFile().at("_versionLabel"), StoreValue("2.1"));
            EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM orders WHERE status <> ?", {"start"}), "0");
        }
    }
}

namespace {

// An old save (no label: steps A, B and "2.1") with a garment in production, in a folder of its own.
void placeOldSave(const fs::path& storage) {
    fs::create_directories(storage / "stores");
    writeFile(storage / "stores" / "Modivane.json", readFile(fixture("label_absent.json")));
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
        SavedGame::openStores(stores);
        D::sqlConn = std::make_unique<sqlconnect>("modivane.db", statetest::packagedAppFolder().str(),
                                                  storage.string());
        SavedGame::initSharedObjectData();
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
    const StoreRecord main = storeFile(storage / "stores" / "Modivane.json");
    const StoreRecord coin = storeFile(storage / "stores" / "MDV_coin.json");
    out.push_back("label " +
                  savecodec::readText(main.count("_versionLabel") ? &main.at("_versionLabel") : nullptr));
    out.push_back(
        "coins " +
        std::to_string(
            savecodec::readInt(coin.count("totalCoins") ? &coin.at("totalCoins") : nullptr).value()));
    return out;
}

}  // namespace

// Starts of an old save killed at random moments (one to three times), then one that runs to its end:
// the tables, the label and the wallet (with the owed coins paid once) are those of a start never
// interrupted.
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
