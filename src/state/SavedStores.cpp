#include "state/SavedStores.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>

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

// A whole number of the last row of a query, or 0 (no such table, no row, NULL).
int64_t queried(sqlconnect& sql, const char* query, const std::vector<SqlValue>& values = {}) {
    sql.selectTable(query, values);
    if (sql.lastOutcome() != StatementOutcome::row || !sql.getResult()) return 0;
    return static_cast<int64_t>(std::strtod(sql.getResult()->c_str(), nullptr));
}

int64_t mark(const Store& store, const char* key) {
    const platform::StoreValue* v = store.get(key);
    if (!v) return 0;
    if (const auto* i = v->getIf<int32_t>()) return *i;
    if (const auto* d = v->getIf<double>()) return std::isfinite(*d) ? static_cast<int64_t>(*d) : 0;
    return 0;
}

// The build before this one kept a delivery's payout in table deliveryLedger and the coins an order
// reset owes in table coinsOwed, with marks in the stores of how much of each was paid, so that a
// process ending between its writes could pay the rest at the next start. Whatever such a process
// left unpaid is paid here once, in the move's transaction, and the records go: from now on one
// transaction carries a whole action. A saved game that is gone (no main store) owes nothing.
void settleRecordsOfTheBuildBefore(sqlconnect& sql, Store& main, Store& coin) {
    const bool played = main.has("previouslyViewed");
    const bool coinWallet = coin.get("previouslyViewed") && coin.get("previouslyViewed")->flagOr(false);
    Store& wallet = coinWallet ? coin : main;
    auto pay = [&](int64_t coins) {
        if (!played || coins <= 0) return;
        wallet.set("totalCoins", platform::StoreValue(int32_t(mark(wallet, "totalCoins") + coins)));
        platform::logWarn("saved game: ", coins,
                          " coins left unpaid by an interrupted start or delivery are paid");
    };
    if (const int64_t last = queried(sql, "SELECT MAX(ID) FROM deliveryLedger"); last > 0) {
        int64_t coinsPaid = mark(coin, "deliveryCoinsPaid"), heartsPaid = mark(main, "deliveryHeartsPaid");
        // Marks beyond the ledger's last entry belong to a database that was replaced since.
        if (coinsPaid > last) coinsPaid = 0;
        if (heartsPaid > last) heartsPaid = 0;
        pay(queried(sql, "SELECT TOTAL(coins) FROM deliveryLedger WHERE ID > ?", {coinsPaid}));
        const int64_t hearts =
            queried(sql, "SELECT TOTAL(hearts) FROM deliveryLedger WHERE ID > ?", {heartsPaid});
        if (played && hearts > 0)
            main.set("storedHeart", platform::StoreValue(int32_t(mark(main, "storedHeart") + hearts)));
    }
    pay(queried(sql, "SELECT total FROM coinsOwed WHERE ID = 1") - mark(coin, "coinsOwedPaid"));
    sql.deleteTable("DROP TABLE IF EXISTS deliveryLedger");
    sql.deleteTable("DROP TABLE IF EXISTS coinsOwed");
    main.erase("deliveryHeartsPaid");
    coin.erase("deliveryCoinsPaid");
    coin.erase("coinsOwedPaid");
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
    if (ok) settleRecordsOfTheBuildBefore(sql, main, coin);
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
