#pragma once
// A whole game-state process for the saved-game tests: app storage, documents and the packaged
// database in temporary folders, a virtual loop, the stores, a working database and a recording
// services fake, with restart() standing for the next start of the app on the same device. The saved
// game's stores live in the working database; fixtures of earlier versions are placed as the store
// files those versions wrote, which the next start moves in. The saved
// game's stores live in the working database; fixtures of earlier versions are placed as the store
// files those versions wrote, which the next start moves in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "fakes/TestClock.h"
#include "fakes/TestFiles.h"
#include "platform/core/BuildInfo.h"
#include "platform/loop/Loop.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "platform/storage/StoreCodec.h"
#include "state/DocumentGlobals.h"
#include "state/GameObj.h"
#include "state/SavedGame.h"
#include "state/StateServices.h"
#include "state/StateTestSupport.h"

namespace savetest {

namespace fs = std::filesystem;
using platform::StoreRecord;
using platform::StoreValue;

// The wall clock of the virtual loop at its start (a time beyond 32 bits).
constexpr int64_t kStartMs = fakes::kClockStartMs;

using fakes::readFile;
using fakes::writeFile;

inline fs::path fixture(const std::string& name) {
    return fs::path(platform::build::kSourceDir) / "tests/state/save/fixtures" / name;
}

// The values of a store file as the platform reads it (empty when there is no file).
inline StoreRecord storeFile(const fs::path& path) {
    if (!fs::exists(path)) return {};
    auto decoded = platform::decodeStore(readFile(path));
    EXPECT_TRUE(decoded.ok()) << path;
    return decoded.ok() ? *decoded : StoreRecord{};
}

class SaveEnv {
  public:
    // root: the folder holding app storage ("data") and documents ("home"); a temporary folder unless
    // given (the full-disk run gives a small file system of its own).
    explicit SaveEnv(std::string label = "2.1", std::string number = "4.2.0", fs::path root = {})
        : root_(root.empty() ? dir.path() : std::move(root)),
          label_(std::move(label)),
          number_(std::move(number)) {
        fs::create_directories(storage());
        fs::create_directories(documents());
        platform::Loop::setCurrent(&loop);
        platform::Files::setCurrent(&files);
        start();
    }
    ~SaveEnv() {
        stop();
        platform::Files::setCurrent(nullptr);
        platform::Loop::setCurrent(nullptr);
    }

    // The next start of the app: everything in memory back to its start value, the files as they were
    // last flushed (restart flushes nothing, so it also stands for a crash).
    void restart() {
        stop();
        start();
    }

    fs::path storage() const { return root_ / "data"; }
    fs::path documents() const { return root_ / "home"; }
    // The store files of earlier versions (moved into the database at the first start that finds them).
    fs::path storeFilePath(const std::string& name) const { return storage() / "stores" / (name + ".json"); }
    // What the saved game's stores hold in the working database (what the last saves committed).
    StoreRecord mainFile() { return storedValues("Modivane"); }
    StoreRecord coinFile() { return storedValues("MDV_coin"); }
    StoreRecord storedValues(const std::string& store) {
        auto values = sql().readStore(store);
        EXPECT_TRUE(values.has_value()) << store;
        return values ? *values : StoreRecord{};
    }

    // Back to a save of an earlier version: the two stores as files again (the database's values) and
    // no store table, so the next restart() moves them in.
    void unmigrate() {
        if (!sql().hasStoreTable()) return;
        for (const char* name : {"Modivane", "MDV_coin"}) {
            const StoreRecord values = storedValues(name);
            fs::remove(storeFilePath(name));
            if (values.empty()) continue;
            auto text = platform::encodeStore(values);
            ASSERT_TRUE(text.ok());
            writeFile(storeFilePath(name), *text);
        }
        sql().deleteTable("DROP TABLE savedStores");
    }
    // Puts a fabricated store in place, as the store file an earlier version left; takes effect at the
    // next restart().
    void placeStore(const std::string& name, const StoreRecord& values) {
        unmigrate();
        auto text = platform::encodeStore(values);
        ASSERT_TRUE(text.ok());
        writeFile(storeFilePath(name), *text);
    }
    void placeFixture(const std::string& fixtureName, const std::string& storeName = "Modivane") {
        ASSERT_TRUE(fs::exists(fixture(fixtureName))) << fixtureName;
        unmigrate();
        writeFile(storeFilePath(storeName), readFile(fixture(fixtureName)));
    }

    platform::Store& main() { return *DocumentGlobals::sharedObjectData; }
    platform::Store& coin() { return *DocumentGlobals::sharedObjectDataStartUp; }
    sqlconnect& sql() { return *DocumentGlobals::sqlConn; }

    // One value of the working database, read through the game's connection.
    std::string dbValue(const std::string& query, const std::vector<SqlValue>& values = {}) {
        sql().selectTable(query, values);
        return sql().getResult().value_or("<null>");
    }

    statetest::TempDir dir;
    fs::path root_;
    platform::Loop loop{std::make_unique<platform::VirtualClock>(kStartMs)};
    platform::Files files{statetest::packagedAppFolder().str(), (root_ / "data").string(),
                          (root_ / "home").string()};
    std::unique_ptr<platform::Stores> stores;
    RecordingStateServices services;

  private:
    void start() {
        GameObj::restoreDefaults();
        DocumentGlobals::restoreDefaults();
        GameStatics::restoreDefaults();
        DocumentGlobals::_versionLabel = label_;
        DocumentGlobals::_gameVersion = number_;
        services = RecordingStateServices();
        StateServices::setCurrent(&services);
        stores = std::make_unique<platform::Stores>(storage().string());
        platform::Stores::setCurrent(stores.get());
        DocumentGlobals::sqlConn = std::make_unique<sqlconnect>(
            "modivane.db", statetest::packagedAppFolder().str(), storage().string());
        SavedGame::openStores(*stores);
    }
    void stop() {
        loop.drain();
        DocumentGlobals::sqlConn.reset();
        DocumentGlobals::sharedObjectData = nullptr;
        DocumentGlobals::sharedObjectDataStartUp = nullptr;
        platform::Stores::setCurrent(nullptr);
        stores.reset();
        StateServices::setCurrent(nullptr);
    }

    std::string label_;
    std::string number_;
};

}  // namespace savetest
