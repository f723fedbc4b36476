#pragma once
// The two analytics services: the web-analytics tracker that takes the game's events (category,
// action, and a label or a value) and the visit service that counts visits and takes a few named
// events. The game's event tracker is their one caller.
//
// The desktop stand-ins append every call as one JSON line to <app storage>/analytics.log, e.g.
//   {"timeMs":1700000000000,"service":"web","call":"event","category":"More Games","action":"Tap","value":1}
// Keys and property ids are never written there. The fakes record calls.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/extensions/CallLog.h"

namespace platform {

class WebAnalytics {
  public:
    virtual ~WebAnalytics() = default;
    virtual bool isSupported() const = 0;
    // Starts the extension with the vendor's developer key and makes the tracker for the
    // property id, dispatching every dispatchSeconds. False when there is no tracker.
    virtual bool start(const std::string& developerKey, const std::string& propertyId,
                       int dispatchSeconds) = 0;
    virtual void sendEvent(const std::string& category, const std::string& action,
                           const std::optional<std::string>& label, const std::optional<int64_t>& value) = 0;
};

class VisitAnalytics {
  public:
    using Params = std::map<std::string, std::string>;
    virtual ~VisitAnalytics() = default;
    virtual void startSession(const std::string& key) = 0;
    virtual void endSession() = 0;
    // The service's own debug logging.
    virtual void setLogEnabled(bool on) = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual void logEvent(const std::string& name, const Params& params = {}) = 0;
};

// Appends JSON lines to one file; shared by the two desktop stand-ins. The time comes from the
// loop's wall clock, so headless runs write virtual times.
class AnalyticsLog {
  public:
    explicit AnalyticsLog(std::string path) : path_(std::move(path)) {}
    void write(nlohmann::json line) const;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

class DesktopWebAnalytics : public WebAnalytics {
  public:
    explicit DesktopWebAnalytics(std::string logPath) : log_(std::move(logPath)) {}
    bool isSupported() const override { return true; }
    bool start(const std::string& developerKey, const std::string& propertyId, int dispatchSeconds) override;
    void sendEvent(const std::string& category, const std::string& action,
                   const std::optional<std::string>& label, const std::optional<int64_t>& value) override;

  private:
    AnalyticsLog log_;
    bool started_ = false;
};

class DesktopVisitAnalytics : public VisitAnalytics {
  public:
    explicit DesktopVisitAnalytics(std::string logPath) : log_(std::move(logPath)) {}
    void startSession(const std::string& key) override;
    void endSession() override;
    void setLogEnabled(bool) override {}
    void setUserId(const std::string& userId) override;
    void logEvent(const std::string& name, const Params& params) override;

  private:
    AnalyticsLog log_;
};

// Records "start <key> <property id> <seconds>" and "event <category>|<action>|<label or ->|<value or ->".
class FakeWebAnalytics : public WebAnalytics {
  public:
    bool isSupported() const override { return supported; }
    bool start(const std::string& developerKey, const std::string& propertyId, int dispatchSeconds) override;
    void sendEvent(const std::string& category, const std::string& action,
                   const std::optional<std::string>& label, const std::optional<int64_t>& value) override;

    bool supported = true;
    CallLog log;
};

// Records "startSession <key>", "endSession", "setLogEnabled on|off", "setUserId <id>" and
// "event <name>" followed by " <param>=<value>" for each parameter.
class FakeVisitAnalytics : public VisitAnalytics {
  public:
    void startSession(const std::string& key) override { log.record("startSession " + key); }
    void endSession() override { log.record("endSession"); }
    void setLogEnabled(bool on) override { log.record(std::string("setLogEnabled ") + (on ? "on" : "off")); }
    void setUserId(const std::string& userId) override { log.record("setUserId " + userId); }
    void logEvent(const std::string& name, const Params& params) override;

    CallLog log;
};

}  // namespace platform
