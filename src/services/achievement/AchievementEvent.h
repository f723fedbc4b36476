#pragma once
// AchievementEvent: what the game-service handler (ACHHandler) reports to AchievementManager:
// sign-in success and failure, a passed unlock (data: the service id) and the sign-out. Not
// bubbling, not cancelable.
#include <any>
#include <string>

#include "platform/display/Event.h"

struct AchievementEvent : platform::Event {
    static constexpr const char* ACH_INIT_SUCCESS = "ACHInitSuccess";
    static constexpr const char* ACH_INIT_FAIL = "ACHInitFail";
    static constexpr const char* ACH_UNLOCK_SUCCESS = "ACHUnlockSuccess";
    static constexpr const char* ACH_UNLOCK_FAIL = "ACHUnlockFail";
    static constexpr const char* ACH_SIGNOUT_SUCCESS = "ACHSignOutSuccess";

    explicit AchievementEvent(std::string type, std::any data = {})
        : Event(std::move(type), false, false), data(std::move(data)) {}

    std::any data;
};
