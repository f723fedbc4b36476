#include "state/SavedStores.h"

#include <unistd.h>

#include "platform/core/Log.h"
#include "state/DocumentGlobals.h"
#include "state/sqlconnect.h"

using platform::Store;
using platform::StoreKeys;

DatabaseStoreBackend::Loaded DatabaseStoreBackend::load() {
    Loaded out;
    std::optional<platform::StoreRecord> values = sql_.readStore(store_);
    if (!values) {
        out.state = platform::StoreLoadState::unreadable;
        out.holdWrites = true;
        platform::logWarn("store '", store_,
                          "': cannot be read from the database; nothing is saved to it in this run");
        return out;
    }
    out.state = values->empty() ? platform::StoreLoadState::fresh : platform::StoreLoadState::loaded;
    out.values = std::move(*values);
    return out;
}

platform::Status DatabaseStoreBackend::write(const platform::StoreRecord& values, const StoreKeys& changed) {
    if (sql_.writeStore(store_, values, changed)) return platform::Status::success();
    return platform::Error{sql_.transactionBroken() ? "the game action's transaction failed"
                                                    : "the database refused the write"};
}

namespace savedstores {

namespace {

StoreKeys allKeys(const platform::StoreRecord& values) {
    StoreKeys keys;
    for (const auto& [key, value] : values) keys.insert(key);
    return keys;
}

// After the move (this start's or an earlier one cut short before it got here).
void retireFiles(const platform::Stores& stores) {
    for (const char* name : {kMainStore, kCoinStore}) {
        const std::string path = stores.filePath(name);
        if (::access(path.c_str(), F_OK) != 0) continue;
        if (::rename(path.c_str(), (path + ".migrated").c_str()) != 0)
            platform::logWarn("saved game: ", path, " was moved into the database but cannot be renamed; ",
                              "it is not read again");
    }
}

bool migrate(platform::Stores& stores, sqlconnect& sql, std::string& problem) {
    // The file stores load as they always did: a damaged file is set aside and starts empty.
    Store main(kMainStore, stores.filePath(kMainStore));
    Store coin(kCoinStore, stores.filePath(kCoinStore));
    for (const Store* s : {&main, &coin}) {
        if (s->loadState() == Store::LoadState::unreadable) {
            problem = "the saved game's store file " + stores.filePath(s->name()) + " cannot be read now";
            return false;
        }
    }
    const bool any = !main.values().empty() || !coin.values().empty();
    bool ok = sql.begin(true) && sql.createStoreTable();
    ok = ok && sql.writeStore(kMainStore, main.values(), allKeys(main.values()));
    ok = ok && sql.writeStore(kCoinStore, coin.values(), allKeys(coin.values()));
    if (!ok) {
        sql.rollback();
        problem = "the saved game could not be moved into the database";
        return false;
    }
    if (!sql.commit()) {
        problem = "the saved game could not be moved into the database (the commit failed)";
        return false;
    }
    if (any) platform::logInfo("saved game: the store files were moved into the database");
    return true;
}

}  // namespace

bool open(platform::Stores& stores, sqlconnect& sql, std::string& problem) {
    if (!sql.usable()) {
        problem = sql.problem().empty() ? "no usable database" : sql.problem();
        return false;
    }
    if (!sql.hasStoreTable() && !migrate(stores, sql, problem)) {
        platform::logWarn("saved game: ", problem, "; nothing was changed");
        return false;
    }
    retireFiles(stores);
    DocumentGlobals::sharedObjectData =
        &stores.adopt(kMainStore, std::make_unique<DatabaseStoreBackend>(sql, kMainStore));
    DocumentGlobals::sharedObjectDataStartUp =
        &stores.adopt(kCoinStore, std::make_unique<DatabaseStoreBackend>(sql, kCoinStore));
    return true;
}

}  // namespace savedstores
