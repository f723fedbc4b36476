#pragma once
// CareerServices: what the career's rule modules call outside the career and below the screens: the
// achievement unlock of the achievement manager and the order-ready notification of the root object.
// The services layer installs the real one at start with an InstallScope (the manager lives above the
// career); until then current() gives the placeholder, which schedules and cancels through the
// platform's local notifications and only logs unlocks. RecordingCareerServices is the test fake.
// Analytics go through StateServices, which already carries triggerEvent.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Installed.h"

namespace career {

class CareerServices : public platform::Installed<CareerServices> {
  public:
    virtual ~CareerServices() = default;

    // current() without an installed instance: the placeholder. The installed one is not owned.
    static CareerServices& installedFallback();

    // unlock of AchievementManager: the achievement's name and its entry number.
    virtual void unlock(const std::string& name, int entry) = 0;
    // Whether the mobile-utilities extension can schedule and cancel at all.
    virtual bool notificationsSupported() const = 0;
    // setLocalNotificationForOrder: the order-ready notice w seconds from now under id, only when w is
    // above 60 seconds.
    virtual void setLocalNotificationForOrder(int64_t waitSeconds, int32_t id) = 0;
    virtual void cancelLocalNotification(int32_t id) = 0;
};

class PlaceholderCareerServices : public CareerServices {
  public:
    void unlock(const std::string& name, int entry) override;
    bool notificationsSupported() const override;
    void setLocalNotificationForOrder(int64_t waitSeconds, int32_t id) override;
    void cancelLocalNotification(int32_t id) override;
};

class RecordingCareerServices : public CareerServices {
  public:
    void unlock(const std::string& name, int entry) override;
    bool notificationsSupported() const override { return supported; }
    void setLocalNotificationForOrder(int64_t waitSeconds, int32_t id) override;
    void cancelLocalNotification(int32_t id) override;

    struct Scheduled {
        int64_t waitSeconds;
        int32_t id;
        bool operator==(const Scheduled&) const = default;
    };
    bool supported = true;
    std::vector<std::pair<std::string, int>> unlocks;
    std::vector<Scheduled> scheduled;  // only the calls that would schedule (w above 60)
    std::vector<int32_t> cancelled;
};

}  // namespace career
