#pragma once
// SavedGame: the saved game in its two stores. The main store "Modivane" keeps one key per saved static,
// spelled like the static; the coin store "MDV_coin" keeps the wallet and its marker. initSharedObjectData
// is the load at start (or the first-run write), with the version-upgrade ladder handleVersionVar and the
// order reset checkForCustomerState inside it; flushSharedObjectData and flushCoinDB are the two saves
// that every subsystem calls after changing saved state.
//
// The shell's DocumentClass derives from this class and from DocumentGlobals, so these are reached as
// DocumentClass::flushSharedObjectData() and so on. The load runs once per process, after the stores
// (openStores) and the database (DocumentGlobals::sqlConn) are open and the version pair is set.
//
// Coins owed by the order reset are kept crash-safe: the reset records them in the database in the same
// transaction that resets the orders, and the coin store records how much of that record has been paid,
// in the same flush that pays it into the wallet. A start interrupted anywhere in between pays the rest
// at the next start, exactly once.
//
// The two stores fail apart: a damaged main store (set aside by the platform) starts the progress anew
// but keeps the coin store's wallet untouched; a store file that cannot be read at all makes both
// stores hold their writes for the run, so nothing on disk is replaced by values the game never read.
#include <string>
#include <vector>

namespace platform {
class Stores;
}

class SavedGame {
  protected:
    // Only the shell's root and container derive from it; nothing else makes one.
    SavedGame() = default;

  public:
    // Start step 5: the main store and the coin store into DocumentGlobals.
    static void openStores(platform::Stores& stores);

    static void initSharedObjectData();
    static void flushSharedObjectData();
    static void flushCoinDB();
    // The player rated the game: rateUsClick set and saved, and every garment cut unlocked. The
    // rate offers of the city map and the message popup and the outside link all end here.
    static void recordRating();
    static void generateUserID();
    static void handleVersionVar();
    // Returns whether the reset committed; when it did not, the orders and the coins owed are as they
    // were, and the ladder leaves the stored label for the next start to try again.
    static bool checkForCustomerState();

    // The keys that every save writes into the main store, in table order.
    static const std::vector<std::string>& savedKeys();

    // Coin-store key: how much of the database's record of owed coins has been paid into the wallet.
    static constexpr const char* kOwedPaidKey = "coinsOwedPaid";
    // The database's running total of coins owed by order resets (0 when it has none).
    static double owedCoinsRecorded();
};
