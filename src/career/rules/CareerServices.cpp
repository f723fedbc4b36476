/*
 * Provides a placeholder that passes order notices to the platform's local notifications and a
 * recording version that appends the calls to vectors for later comparison. Both ignore a notice
 * of 60 seconds or less, and both ignore notices and cancellations while notifications are
 * unsupported, so they agree on which calls take effect.
 */
#include "career/rules/CareerServices.h"

#include "career/rules/ProductionClock.h"
#include "platform/core/Log.h"
#include "platform/extensions/Extensions.h"

namespace career {

namespace {

platform::LocalNotifications* notifications() {
    // Looked up afresh at each call, so the result follows the current extensions object and is
    // null when there is none.
    platform::Extensions* ext = platform::Extensions::currentOrNull();
    return ext ? ext->notifications.get() : nullptr;
}

}  // namespace

CareerServices& CareerServices::installedFallback() {
    static PlaceholderCareerServices placeholder;
    return placeholder;
}

void PlaceholderCareerServices::unlock(const std::string& name, int entry) {
    platform::logDebug("achievement " + std::to_string(entry) + " " + name + " (no achievement manager)");
}

bool PlaceholderCareerServices::notificationsSupported() const {
    platform::LocalNotifications* n = notifications();
    return n && n->isSupported();
}

void PlaceholderCareerServices::setLocalNotificationForOrder(int64_t waitSeconds, int32_t id) {
    // Exactly 60 is dropped and 61 goes through. The support test also covers the null case for
    // the notifications() call below.
    if (waitSeconds <= 60 || !notificationsSupported()) return;
    platform::LocalNotification notice;
    notice.id = id;
    // The clock value is in milliseconds, so a wait of 90 seconds adds 90000.
    notice.timeMs = loopWallClock()() + waitSeconds * 1000;
    notice.title = "Modivane";
    notice.text = "Ooh! The outfit\u2019s ready. Collect Reward Now!";
    notice.action = "Play now";
    notice.payload = {{"coins", 0}, {"name", "MDV"}};
    // A notice that cannot be kept is logged by the notifications service; the reward comes anyway.
    (void)notifications()->schedule(notice);
}

void PlaceholderCareerServices::cancelLocalNotification(int32_t id) {
    if (notificationsSupported()) notifications()->cancel(id);
}

void RecordingCareerServices::unlock(const std::string& name, int entry) {
    unlocks.emplace_back(name, entry);
}

void RecordingCareerServices::setLocalNotificationForOrder(int64_t waitSeconds, int32_t id) {
    if (waitSeconds > 60 && supported) scheduled.push_back({waitSeconds, id});
}

void RecordingCareerServices::cancelLocalNotification(int32_t id) {
    if (supported) cancelled.push_back(id);
}

}  // namespace career
