#pragma once
// StudioHooks: the few services of the shell and the career that the studio's screens call and
// that no seam of the shell offers yet: the sound manager's playSound, the city customer tables
// and the Cities records of the language table (the tip popup), the collect-rewards count
// (NoOfCust of RewardPopUp) and the achievement unlock. The folder that owns each service
// installs its function at start; an empty function means the service is not there and the
// screens go on without it (no music, empty tip texts, no collect button, no unlock).
#include <functional>
#include <optional>
#include <string>

struct StudioHooks {
    struct CustomerTexts {
        std::string event, tip;
    };
    // SoundManager::callBack().playSound(name, loop).
    std::function<void(const std::string& name, bool loop)> playSound;
    // The event and tip of entry index (from 0) of the customer table of city 1 to 12.
    std::function<std::optional<CustomerTexts>(int city, int index)> customerTexts;
    // Attribute letter of record n of the language table's Cities records; "" when absent.
    std::function<std::string(int record, const std::string& letter)> citiesText;
    // NoOfCust of RewardPopUp: the orders the last collect-rewards scan found.
    std::function<int()> rewardCount;
    // unlock of AchievementManager (achievement number).
    std::function<void(int number)> unlockAchievement;

    static StudioHooks& current();
};
