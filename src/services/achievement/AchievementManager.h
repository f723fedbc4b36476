#pragma once
// AchievementManager: the seventeen achievements and the game-service sign-in. It keeps the
// achievement table (AchievementRules) in the store "achievements", signs the player in at start
// through its handler (AndroidACH over the game-services extension) and passes each newly earned
// achievement to the service. A sign-in success is also the player's identity for the contests:
// it fills the player fields of DocumentClass, sets GLoggedIn, registers the player with the
// contest server and sends every earned achievement again.
//
// One instance (getInstance), made on first use. The services folder routes to it what the lower
// folders ask of achievements (ShellServices, StateServices, the career's unlocks) and the outside
// links' achievements view, sign-in and sign-out. Without a handler (any platform but "android",
// or no client id or developer key set) isSignIn is false, playerID empty, and the rest does
// nothing.
#include <memory>
#include <string>

#include "platform/display/Event.h"
#include "services/achievement/AchievementRules.h"

namespace platform {
class Store;
}
class ACHHandler;

class AchievementManager {
  public:
    static AchievementManager& getInstance();

    // Once at start, after the saved game was loaded, with gamePlatform.
    void init(const std::string& platform = "dummyPlatform");
    // Achievement n earned; only n decides which (id is for the debug line).
    void unlock(const std::string& id, int n);
    // The service's own signed-in state.
    bool isSignIn();
    std::string playerID();
    void signIn();
    void signOut();
    void showAchievement();
    // Every earned achievement to the service again, in table order, while signed in.
    void checkOffline_Send();

    // The stored table becomes the table, else the table is stored; then a flush.
    static void initAchievementsDB();
    // The table into the store "achievements" and a flush.
    static void updateAchievementsDB();
    // _achievementSharedData: the store "achievements" of the run (nullptr without stores).
    static platform::Store* achievementSharedData();
    // _achievementArr, built in its fixed order on first use.
    static achievement::Table& achievementArr();

    // Signed in: a sign-in success seen and no sign-out or failure since. Gates unlock.
    static bool _achInitSuccess;

    ACHHandler* handler() const { return _achHandler.get(); }
    const std::string& platform() const { return _platform; }

    // Back to the state of a process that has not used achievements (tests, the end of a run):
    // no handler, no listeners, signed out, the table built again on next use.
    static void restoreDefaults();

  private:
    AchievementManager() = default;

    void onInitSuccess();
    void onInitFail();
    void onSignOut();
    // Adds the listener unless it is already there: sign-ins never pile listeners up.
    void listen(const char* type, platform::ListenerId& id, void (AchievementManager::*handler)());
    void stopListening(platform::ListenerId& id);
    static void tellSettingsPopup();

    static achievement::Table _achievementArr;
    std::string _platform = "dummyPlatform";
    std::shared_ptr<ACHHandler> _achHandler;
    platform::ListenerId initSuccessListener_ = 0;
    platform::ListenerId initFailListener_ = 0;
    platform::ListenerId signOutListener_ = 0;
};
