/*
 * Defines the shared statics and gives them their starting values in one place, so process start
 * and a later reset produce the same state. The initializer at the end calls both restoreDefaults
 * functions before main uses the values. The store pointers start as null and are filled in
 * elsewhere, which is why GameAction tests them before it takes a snapshot.
 */
#include "state/DocumentGlobals.h"

std::string DocumentGlobals::gamePlatform;
std::string DocumentGlobals::lang;
std::string DocumentGlobals::_gameVersion;
std::string DocumentGlobals::_versionLabel;
std::unique_ptr<sqlconnect> DocumentGlobals::sqlConn;
platform::Store* DocumentGlobals::sharedObjectData = nullptr;
platform::Store* DocumentGlobals::sharedObjectDataStartUp = nullptr;
std::string DocumentGlobals::CurrentScreen;
double DocumentGlobals::noOfGamePlays;
double DocumentGlobals::noOfCustomers;
bool DocumentGlobals::isGameCompleted;
bool DocumentGlobals::isRewardAdded;
bool DocumentGlobals::GLoggedIn;
bool DocumentGlobals::rateUsClick;
double DocumentGlobals::USERID;
Int32 DocumentGlobals::previousScore;
Int32 DocumentGlobals::WatchAAdHour;
Int32 DocumentGlobals::WatchAAdMinute;

bool GameStatics::switchText;

void DocumentGlobals::restoreDefaults() {
    gamePlatform = "android";
    lang = "en";
    // Start step 3 puts the descriptor's pair here before anything reads it.
    _gameVersion = "4.1";
    _versionLabel = "2.1";
    // Destroys the owned connection, so a raw pointer taken earlier from sqlConn.get() must not be
    // used after a reset.
    sqlConn.reset();
    sharedObjectData = nullptr;
    sharedObjectDataStartUp = nullptr;
    CurrentScreen.clear();
    noOfGamePlays = 0;
    noOfCustomers = 0;
    isGameCompleted = false;
    isRewardAdded = false;
    GLoggedIn = false;
    rateUsClick = false;
    USERID = 0;
    previousScore = 0;
    WatchAAdHour = 12;
    WatchAAdMinute = 0;
}

void GameStatics::restoreDefaults() {
    switchText = false;
}

namespace {
// The comma operator runs both resets and then yields true; the flag exists for that effect. It
// stands below the definitions because initialization within one source file runs from top to
// bottom.
const bool defaultsInPlace = (DocumentGlobals::restoreDefaults(), GameStatics::restoreDefaults(), true);
}  // namespace
