#pragma once
// SavedStores: where the saved game's two stores live, the main store "Modivane" and the coin store
// "MDV_coin": rows of table savedStores in the working database (store, key, value in the store
// file form), beside the order rows, so that one transaction carries a game action's store changes
// and row changes together (GameAction.h). The game code sees them as ever, as platform::Store
// objects reached through DocumentGlobals; only their backend differs from a file store's.
//
// The stores of earlier versions were two JSON files in <app storage>/stores. open() moves them into
// the database once, at the first start that finds no savedStores table, in one transaction that also
// creates the table: a start killed during the move leaves the files as they were and the next start
// moves them again; after the commit the files are renamed to <name>.json.migrated and never read
// again. The same transaction pays, once, what the build before this one recorded as owed and unpaid
// (its delivery ledger and its record of coins owed by an order reset) and drops those records.
// SavedGame::openStores calls it at start, once the database is open.
#include <memory>
#include <string>

#include "platform/storage/Store.h"

class sqlconnect;

class DatabaseStoreBackend : public platform::StoreBackend {
  public:
    DatabaseStoreBackend(sqlconnect& sql, std::string store) : sql_(sql), store_(std::move(store)) {}
    Loaded load() override;
    platform::Status write(const platform::StoreRecord& values, const platform::StoreKeys& changed) override;

  private:
    sqlconnect& sql_;
    std::string store_;
};

namespace savedstores {

inline constexpr const char* kMainStore = "Modivane";
inline constexpr const char* kCoinStore = "MDV_coin";

// The two stores from the database into DocumentGlobals (moving the files in first when they were
// never moved). False, with the reason in problem, when the saved game cannot be had: no usable
// database, a store file that exists but cannot be read now, or a move that could not commit; the
// stores are then not opened and nothing was changed.
bool open(platform::Stores& stores, sqlconnect& sql, std::string& problem);

}  // namespace savedstores
