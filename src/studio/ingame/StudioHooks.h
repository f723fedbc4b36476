#pragma once
// StudioHooks: the two services of the folders above the studio that its screens call and that
// no seam of the shell offers: the collect-rewards count (NoOfCust of RewardPopUp, career) and the
// achievement unlock (AchievementManager, services). The folder that owns each installs its
// function at start; while a function is empty the screens go on without it (no collect button,
// no unlock).
#include <functional>

struct StudioHooks {
    // NoOfCust of RewardPopUp: the orders the last collect-rewards scan found.
    std::function<int()> rewardCount;
    // unlock of AchievementManager (achievement number).
    std::function<void(int number)> unlockAchievement;

    static StudioHooks& current();
};
