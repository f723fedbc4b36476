/*
 * Keeps pending notifications in a map by id and mirrors them to a JSON file. The constructor
 * loads the file once; after that the map is the authority, and changes rewrite the whole file
 * through save(). Loading is all or nothing, so one malformed entry rejects the complete list. The
 * fake keeps a similar map but touches no file.
 */
#include "platform/extensions/Notifications.h"

#include <filesystem>
#include <limits>

#include "platform/core/Log.h"
#include "platform/storage/FileIo.h"

namespace platform {
namespace {

using json = nlohmann::json;

json toJson(const LocalNotification& n) {
    return {{"id", n.id},     {"timeMs", n.timeMs}, {"title", n.title},
            {"text", n.text}, {"action", n.action}, {"payload", n.payload}};
}

// Title, text and action must be present as strings; only payload may be missing. On false, n may
// be partly filled, so the caller must discard it.
bool fromJson(const json& j, LocalNotification& n) {
    if (!j.is_object()) return false;
    auto id = j.find("id");
    auto time = j.find("timeMs");
    if (id == j.end() || !id->is_number_integer() || time == j.end() || !time->is_number_integer())
        return false;
    // The range is checked in 64 bits before narrowing: 2147483648 is refused here, where the cast
    // would turn it into -2147483648.
    int64_t id64 = id->get<int64_t>();
    if (id64 < std::numeric_limits<int32_t>::min() || id64 > std::numeric_limits<int32_t>::max())
        return false;
    n.id = int32_t(id64);
    n.timeMs = time->get<int64_t>();
    for (auto [key, field] : {std::pair{"title", &n.title}, {"text", &n.text}, {"action", &n.action}}) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return false;
        *field = it->get<std::string>();
    }
    auto payload = j.find("payload");
    n.payload = payload == j.end() ? json::object() : *payload;
    return true;
}

}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(std::string filePath) : path_(std::move(filePath)) {
    std::error_code ec;
    // A missing file is the normal first run: the list starts empty without a warning.
    if (!std::filesystem::exists(path_, ec)) return;
    auto text = fileio::readAll(path_, FileKind::Small);
    // With exceptions off, bad JSON parses to a discarded value, and a failed read gives null.
    // Neither is an object, so both reach the !ok branch.
    json file = text ? json::parse(*text, nullptr, false) : json();
    bool ok = file.is_object() && file.contains("notifications") && file["notifications"].is_array();
    if (ok) {
        for (const auto& item : file["notifications"]) {
            LocalNotification n;
            if (!fromJson(item, n)) {
                ok = false;
                break;
            }
            pending_[n.id] = std::move(n);
        }
    }
    if (!ok) {
        // Drops the entries that were read before the bad one.
        pending_.clear();
        if (Status aside = fileio::moveAside(path_, ".corrupt"); !aside)
            logWarn("local notifications: ", path_, " is unreadable and cannot be kept aside (",
                    aside.error(), "); starting empty");
        else
            logWarn("local notifications: ", path_, " is unreadable; kept aside as .corrupt, starting empty");
    }
}

Status DesktopLocalNotifications::save() const {
    json list = json::array();
    // The map iterates by id, so the file order does not depend on scheduling order.
    for (const auto& [id, n] : pending_) list.push_back(toJson(n));
    json file = {{"version", 1}, {"notifications", std::move(list)}};
    Status s =
        fileio::writeAtomic(path_, file.dump(1, '\t', false, json::error_handler_t::replace) + "\n", false);
    if (!s) logWarn("local notifications: cannot write ", path_, ": ", s.error());
    return s;
}

Status DesktopLocalNotifications::schedule(const LocalNotification& notification) {
    // The map changes before the save, so on a failed status the notification is still pending in
    // memory.
    pending_[notification.id] = notification;
    return save();
}

void DesktopLocalNotifications::cancel(int32_t id) {
    // A failed save is logged by save(); the notices stay cancelled in memory either way.
    if (pending_.erase(id)) (void)save();
}

void DesktopLocalNotifications::cancelAll() {
    pending_.clear();
    (void)save();  // logged by save(), as above
}

std::vector<LocalNotification> DesktopLocalNotifications::pending() const {
    std::vector<LocalNotification> out;
    for (const auto& [id, n] : pending_) out.push_back(n);
    return out;
}

Status FakeLocalNotifications::schedule(const LocalNotification& notification) {
    log.record("schedule " + std::to_string(notification.id));
    pending[notification.id] = notification;
    return Status::success();
}

void FakeLocalNotifications::cancel(int32_t id) {
    log.record("cancel " + std::to_string(id));
    pending.erase(id);
}

void FakeLocalNotifications::cancelAll() {
    log.record("cancelAll");
    pending.clear();
}

}  // namespace platform
