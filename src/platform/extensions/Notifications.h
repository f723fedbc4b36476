#pragma once
// Local notifications: the return-visit reminders and the "garment ready" notices that the game
// schedules for a time in the future. Scheduling an id that is pending replaces it.
//
// DesktopLocalNotifications keeps the pending notifications in <app storage>/notifications.json
// (rewritten atomically on every change; an unreadable file is kept aside as .corrupt and the
// list starts empty), so a later run and a tester can see what a device would show.
// FakeLocalNotifications records calls and keeps the pending list in memory.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/extensions/CallLog.h"

namespace platform {

struct LocalNotification {
    int32_t id = 0;
    int64_t timeMs = 0;  // when to show it, milliseconds since 1970
    std::string title;
    std::string text;
    std::string action;  // the label of the notification's action button
    nlohmann::json payload = nlohmann::json::object();
    bool operator==(const LocalNotification&) const = default;
};

class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    virtual bool isSupported() const = 0;
    virtual Status schedule(const LocalNotification& notification) = 0;
    virtual void cancel(int32_t id) = 0;
    virtual void cancelAll() = 0;
};

class DesktopLocalNotifications : public LocalNotifications {
  public:
    explicit DesktopLocalNotifications(std::string filePath);
    bool isSupported() const override { return true; }
    Status schedule(const LocalNotification& notification) override;
    void cancel(int32_t id) override;
    void cancelAll() override;

    // Pending notifications by id.
    std::vector<LocalNotification> pending() const;

  private:
    Status save() const;
    std::string path_;
    std::map<int32_t, LocalNotification> pending_;
};

// Records "schedule <id>", "cancel <id>" and "cancelAll".
class FakeLocalNotifications : public LocalNotifications {
  public:
    bool isSupported() const override { return supported; }
    Status schedule(const LocalNotification& notification) override;
    void cancel(int32_t id) override;
    void cancelAll() override;

    bool supported = true;
    CallLog log;
    std::map<int32_t, LocalNotification> pending;
};

}  // namespace platform
