#pragma once
// ACHHandler: the one way AchievementManager talks to the platform's game service. It starts the
// service and signs in, unlocks achievements, opens the service's achievements view, answers for
// the signed-in player and signs out; it reports back by dispatching AchievementEvent on itself.
// AndroidACH is the implementation; tests drive the manager through it over the recording fake
// of the game-services extension.
#include <string>

#include "platform/display/Event.h"

class ACHHandler : public platform::EventDispatcher {
  public:
    ~ACHHandler() override = default;

    // Starts the game service and begins the sign-in.
    virtual void init() = 0;
    virtual void unlock(const std::string& id) = 0;
    virtual void showAchievement() = 0;
    // The service's own signed-in state.
    virtual bool checkSignedIn() = 0;
    virtual void signOut() = 0;
    // The signed-in player's id, display name and picture address; empty when nobody is signed in.
    virtual std::string playerId() = 0;
    virtual std::string playerName() = 0;
    virtual std::string playerImage() = 0;
    virtual void signIn() = 0;
};
