#pragma once
// Game services: sign-in (the player's identity for the online contests), achievements and the
// service's own achievements view. The achievement handler drives it and follows its notices
// (ready, signed in, sign-in failed, signed out), which come on the loop.
//
// DesktopGameServices stands in with a local player from the settings: init is ready a moment
// later, a sign-in succeeds with that player unless the settings say sign-in fails, and unlocks
// are kept in memory for the run. FakeGameServices records calls; tests send its notices.
#include <set>
#include <string>

#include "platform/extensions/CallLog.h"
#include "platform/loop/Signal.h"

namespace platform {

struct GamePlayer {
    std::string id;
    std::string name;
    std::string pictureUrl;
    bool operator==(const GamePlayer&) const = default;
};

enum class GameServiceEvent { Ready, SignInSucceeded, SignInFailed, SignedOut };
const char* gameServiceEventName(GameServiceEvent event);

class GameServices {
  public:
    virtual ~GameServices() = default;
    virtual bool isSupported() const = 0;
    // Starts the service with the extension vendor's developer key and the game's client id;
    // Ready follows.
    virtual void init(const std::string& developerKey, const std::string& clientId) = 0;
    // SignInSucceeded or SignInFailed follows.
    virtual void signIn() = 0;
    // SignedOut follows.
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    // The signed-in player; empty fields when nobody is signed in.
    virtual GamePlayer player() const = 0;
    // Does nothing unless a player is signed in.
    virtual void unlock(const std::string& achievementId) = 0;
    virtual void showAchievements() = 0;

    Signal<GameServiceEvent>& listeners() { return listeners_; }

  protected:
    Signal<GameServiceEvent> listeners_;
};

class DesktopGameServices : public GameServices {
  public:
    static constexpr int64_t kDelayMs = 100;
    DesktopGameServices(GamePlayer localPlayer, bool signInFails)
        : local_(std::move(localPlayer)), signInFails_(signInFails) {}
    bool isSupported() const override { return true; }
    void init(const std::string& developerKey, const std::string& clientId) override;
    void signIn() override;
    void signOut() override;
    bool isSignedIn() const override { return signedIn_; }
    GamePlayer player() const override { return signedIn_ ? local_ : GamePlayer{}; }
    void unlock(const std::string& achievementId) override;
    void showAchievements() override;

    const std::set<std::string>& unlocked() const { return unlocked_; }

  private:
    GamePlayer local_;
    bool signInFails_;
    bool ready_ = false;
    bool signedIn_ = false;
    std::set<std::string> unlocked_;
};

// Records "init <developer key> <client id>", "signIn", "signOut", "unlock <id>" and
// "showAchievements". signedIn and player are what the service reports; send() delivers a
// notice on the loop.
class FakeGameServices : public GameServices {
  public:
    bool isSupported() const override { return supported; }
    void init(const std::string& developerKey, const std::string& clientId) override {
        log.record("init " + developerKey + " " + clientId);
    }
    void signIn() override { log.record("signIn"); }
    void signOut() override { log.record("signOut"); }
    bool isSignedIn() const override { return signedIn; }
    GamePlayer player() const override { return signedIn ? signedInPlayer : GamePlayer{}; }
    void unlock(const std::string& achievementId) override { log.record("unlock " + achievementId); }
    void showAchievements() override { log.record("showAchievements"); }
    void send(GameServiceEvent event) { listeners_.emitLater(event); }

    bool supported = true;
    bool signedIn = false;
    GamePlayer signedInPlayer{"fake-player", "Fake Player", ""};
    CallLog log;
};

}  // namespace platform
