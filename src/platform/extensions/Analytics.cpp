/*
 * Turns analytics calls into JSON lines on disk for the desktop classes, and into plain strings in
 * a CallLog for the fakes. A desktop method builds an object naming its service and call, and
 * AnalyticsLog::write stamps it with the time and appends it. The web class drops events until
 * start has been called; the visit class has no such gate. A failed append goes to the debug log
 * and is not reported to the caller.
 */
#include "platform/extensions/Analytics.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/loop/Loop.h"
#include "platform/storage/FileIo.h"

namespace platform {
namespace {

int64_t wallMs() {
    if (Loop* loop = Loop::currentOrNull()) return loop->wallClockMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void AnalyticsLog::write(nlohmann::json line) const {
    // The stamp goes in first and update() overwrites equal keys, so a "timeMs" in line would
    // replace it.
    nlohmann::json out = {{"timeMs", wallMs()}};
    out.update(line);
    // An indent of -1 keeps the record on one line. The replace handler substitutes invalid UTF-8,
    // where the default handler would throw.
    Status s =
        fileio::append(path_, out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    if (!s) logDebug("analytics: cannot append to ", path_, ": ", s.error());
}

bool DesktopWebAnalytics::start(const std::string&, const std::string&, int dispatchSeconds) {
    // Neither the developer key nor the property id is written anywhere.
    started_ = true;
    log_.write({{"service", "web"}, {"call", "start"}, {"dispatchSeconds", dispatchSeconds}});
    return true;
}

void DesktopWebAnalytics::sendEvent(const std::string& category, const std::string& action,
                                    const std::optional<std::string>& label,
                                    const std::optional<int64_t>& value) {
    if (!started_) return;  // no tracker yet
    nlohmann::json line = {{"service", "web"}, {"call", "event"}, {"category", category}, {"action", action}};
    // An absent label or value leaves its key out, while a value of 0 is still written.
    if (label) line["label"] = *label;
    if (value) line["value"] = *value;
    log_.write(std::move(line));
}

void DesktopVisitAnalytics::startSession(const std::string&) {
    log_.write({{"service", "visit"}, {"call", "startSession"}});
}

void DesktopVisitAnalytics::endSession() {
    log_.write({{"service", "visit"}, {"call", "endSession"}});
}

void DesktopVisitAnalytics::setUserId(const std::string& userId) {
    log_.write({{"service", "visit"}, {"call", "setUserId"}, {"userId", userId}});
}

void DesktopVisitAnalytics::logEvent(const std::string& name, const Params& params) {
    nlohmann::json line = {{"service", "visit"}, {"call", "event"}, {"name", name}};
    if (!params.empty()) line["params"] = params;
    log_.write(std::move(line));
}

bool FakeWebAnalytics::start(const std::string& developerKey, const std::string& propertyId,
                             int dispatchSeconds) {
    log.record("start " + developerKey + " " + propertyId + " " + std::to_string(dispatchSeconds));
    return supported;
}

void FakeWebAnalytics::sendEvent(const std::string& category, const std::string& action,
                                 const std::optional<std::string>& label,
                                 const std::optional<int64_t>& value) {
    log.record("event " + category + "|" + action + "|" + (label ? *label : "-") + "|" +
               (value ? std::to_string(*value) : "-"));
}

void FakeVisitAnalytics::logEvent(const std::string& name, const Params& params) {
    std::string call = "event " + name;
    // Params is a sorted map, so the text follows key order, not insertion order: b=2 and a=1 give
    // " a=1 b=2".
    for (const auto& [k, v] : params) call += " " + k + "=" + v;
    log.record(call);
}

}  // namespace platform
