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
// The two stores live in the working database (SavedStores.h). The whole load - the ladder with its
// order reset and rebuild steps, the payout of the coins that reset owes, the first-run writes - is
// one durable transaction: a start killed anywhere in it leaves the saved game as the previous start
// left it, and a load that cannot commit stops the start (startProblem()) rather than play on a
// saved game the disk does not hold. A start that loaded cleanly renews the database's last good
// copy. A save inside a game action joins the action's transaction (GameAction.h); a save outside
// one is a transaction of its own.
//
// A main store without its first-run mark is no proof of a first start: when the coin store says it
// held a wallet (its marker), that wallet is kept and only the progress starts anew.
#include <string>
#include <vector>

#include "platform/storage/StoreValue.h"

namespace platform {
class Stores;
}

class SavedGame {
  protected:
    // Only the shell's root and container derive from it; nothing else makes one.
    SavedGame() = default;

  public:
    // The main store and the coin store into DocumentGlobals, from the working database (which must
    // be open: DocumentGlobals::sqlConn); false when they cannot be had (startProblem() says why).
    static bool openStores(platform::Stores& stores);
    // Why this start cannot go on with the saved game ("" when it can): the stores cannot be had or
    // the load could not be saved. The start then stops before the player plays.
    static const std::string& startProblem();

    static void initSharedObjectData();
    static void flushSharedObjectData();
    static void flushCoinDB();
    // The player rated the game: rateUsClick set and saved, and every garment cut unlocked. The
    // rate offers of the city map and the message popup and the outside link all end here.
    static void recordRating();
    static void generateUserID();
    static void handleVersionVar();
    // Returns whether the reset went through; when it did not, the orders and the coins owed are as
    // they were, and the ladder leaves the stored label for the next start to try again.
    static bool checkForCustomerState();

    // The keys that every save writes into the main store, in table order.
    static const std::vector<std::string>& savedKeys();

    // Every saved static and the wallet as store values, and back: what a refused game action puts
    // back (GameAction).
    static std::vector<platform::StoreValue> captureSavedStatics();
    static void restoreSavedStatics(const std::vector<platform::StoreValue>& values);
};
