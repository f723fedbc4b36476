#pragma once
// DocumentGlobals: the process-wide statics of the root object that the game state itself needs: the
// platform name, the version pair, the database connection, the two saved-game stores, the navigation
// record the picture store reads, and the saved counters and flags that belong to the root. The shell's
// DocumentClass derives from this class, so every subsystem reaches them by their own names
// (DocumentClass::sqlConn, DocumentClass::CurrentScreen ...). GameStatics does the same for the one
// saved static of the screen container (Game derives from it).
#include <cstdint>
#include <memory>
#include <string>

#include "state/Int32.h"
#include "state/sqlconnect.h"

namespace platform {
class Store;
}

class DocumentGlobals {
  protected:
    // Only the shell's root and container derive from it; nothing else makes one.
    DocumentGlobals() = default;

  public:
    // Every static back to its value at process start (tests start from here). Owned objects (the
    // connection) are dropped; the stores are left to their owner, platform::Stores.
    static void restoreDefaults();

    static std::string gamePlatform;  // "android"; never changed at run time
    static std::string lang;          // language code of the loaded text table
    // Version number and label: the descriptor's values from start step 3, replaced by the stored ones
    // when the saved game loads.
    static std::string _gameVersion;
    static std::string _versionLabel;

    static std::unique_ptr<sqlconnect> sqlConn;
    // The main store ("Modivane") and the coin store ("MDV_coin"); see SavedGame::openStores.
    static platform::Store* sharedObjectData;
    static platform::Store* sharedObjectDataStartUp;

    static std::string CurrentScreen;

    // Saved statics of the root.
    static double noOfGamePlays;
    static double noOfCustomers;
    static bool isGameCompleted;
    static bool isRewardAdded;
    static bool GLoggedIn;
    static bool rateUsClick;
    static double USERID;  // milliseconds since 1970 at the first start
    // Coins owed by the order reset at start, paid into the wallet at the end of the load.
    static Int32 previousScore;
    // Set by the remote configuration; stored only by the oldest upgrade step.
    static Int32 WatchAAdHour;
    static Int32 WatchAAdMinute;
};

class GameStatics {
  protected:
    // Only the shell's root and container derive from it; nothing else makes one.
    GameStatics() = default;

  public:
    static void restoreDefaults();

    static bool switchText;  // saved
};
