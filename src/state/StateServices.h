#pragma once
// StateServices: what the game state calls in subsystems built above it: the analytics event of the
// event tracker, the achievement manager's list and its store, and the contest client's loader of the
// special theme's header picture. The services layer installs the real implementation at start (an
// InstallScope or setCurrent); until then (and in tests that register nothing) current() gives a placeholder
// that keeps the achievement list in memory, writes it to the store "achievements", and only logs the rest.
// RecordingStateServices is the test fake: the placeholder plus a record of every call.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Installed.h"
#include "platform/storage/StoreValue.h"

namespace platform {
class Store;
}

class StateServices : public platform::Installed<StateServices> {
  public:
    virtual ~StateServices() = default;

    // current() without an installed instance: the placeholder (setCurrent(nullptr) goes back to it).
    // The installed instance is not owned.
    static StateServices& installedFallback();

    // triggerEvent of EventTracker.
    virtual void triggerEvent(const std::string& category, const std::string& action,
                              const std::string& label = "", int32_t value = 1) = 0;

    // _achievementArr of AchievementManager in its stored form: index 0 and the numbers that carry no
    // achievement hold null, every other entry is [name, unlocked flag, game-service id].
    virtual platform::StoreValue::List achievementArr() const = 0;
    virtual void setAchievementArr(platform::StoreValue::List list) = 0;
    // _achievementSharedData of AchievementManager: the store "achievements" (nullptr when no stores).
    virtual platform::Store* achievementStore() = 0;
    // The game service's id of achievement n (1 to 18) in the manager's Android order.
    virtual std::string achievementServiceId(int n) const = 0;
    // updateAchievementsDB of AchievementManager: the list into its store, then a flush.
    virtual void updateAchievementsDB() = 0;

    // loadSpecialImage of ChallengeHelper.
    virtual void loadSpecialImage(const std::string& url) = 0;
};

class PlaceholderStateServices : public StateServices {
  public:
    PlaceholderStateServices();

    void triggerEvent(const std::string& category, const std::string& action, const std::string& label,
                      int32_t value) override;
    platform::StoreValue::List achievementArr() const override { return list_; }
    void setAchievementArr(platform::StoreValue::List list) override { list_ = std::move(list); }
    platform::Store* achievementStore() override;
    std::string achievementServiceId(int n) const override;
    void updateAchievementsDB() override;
    void loadSpecialImage(const std::string& url) override;

    // The names by achievement number, as the manager numbers them ("" where none).
    static const std::vector<std::string>& achievementNames();

  private:
    platform::StoreValue::List list_;
};

class RecordingStateServices : public PlaceholderStateServices {
  public:
    struct Event {
        std::string category, action, label;
        int32_t value;
        bool operator==(const Event&) const = default;
    };

    void triggerEvent(const std::string& category, const std::string& action, const std::string& label,
                      int32_t value) override;
    void updateAchievementsDB() override;
    void loadSpecialImage(const std::string& url) override;

    std::vector<Event> events;
    int achievementSaves = 0;
    std::vector<std::string> specialImages;
};
