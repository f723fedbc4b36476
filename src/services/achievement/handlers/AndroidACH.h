#pragma once
// AndroidACH: ACHHandler over the platform's game-services extension (the desktop stand-in signs
// in as the settings' local player). init starts the extension with the developer key and the
// game's client id; once the service says it is ready the handler follows its sign-in, failure
// and sign-out reports and signs in. Made by AchievementManager::init on Android.
#include <string>

#include "platform/loop/Signal.h"
#include "services/achievement/handlers/ACHHandler.h"

namespace platform {
class GameServices;
enum class GameServiceEvent;
}  // namespace platform

class AndroidACH : public ACHHandler {
  public:
    // service must outlive the handler; the keys are not kept beyond init.
    AndroidACH(platform::GameServices& service, std::string developerKey, std::string clientId);

    void init() override;
    void unlock(const std::string& id) override;
    void showAchievement() override;
    bool checkSignedIn() override;
    void signOut() override;
    std::string playerId() override;
    std::string playerName() override;
    std::string playerImage() override;
    void signIn() override;

  private:
    void onServiceEvent(platform::GameServiceEvent event);
    void send(const char* type, std::any data = {});

    platform::GameServices& service_;
    std::string developerKey_;
    std::string clientId_;
    // One listener on the service for the whole run, however often it reports ready.
    platform::Connection serviceListener_;
    bool ready_ = false;
};
