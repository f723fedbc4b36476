#pragma once
// EventTracker: the game's one front to analytics. Every event the screens and rules report
// (through ShellServices and StateServices, which the services folder routes here) goes to the
// web-analytics tracker as category, action and a label or a value (TrackerRules); the visit
// service counts visits, which the root opens and closes on activation and deactivation, and takes
// a few named events of its own (the outside links, the settings popup's tutorial).
//
// Both services are the platform's extensions (the desktop stand-ins append to analytics.log).
// Their keys are settings read through GameObj (APPKEY, GATrackingID, _AndroidAnalyticsKey); a
// service whose key is not set stays off for the run, said once at init. All operations are
// static and never fail towards the caller; nothing is queued or counted here.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class WebAnalytics;
}

class EventTracker {
  public:
    using VisitParams = std::vector<std::pair<std::string, std::string>>;

    // Start step 10: the visit (on Android) and the web tracker. Nothing on "simulator".
    static void init();
    // One event; nothing on "simulator" or without a tracker.
    static void triggerEvent(const std::string& category, const std::string& eventAction,
                             const std::string& eventLabel = "", int32_t eventValue = 1);
    // A visit at the visit service with the game's key, and its end; on every platform.
    static void startSession();
    static void endSession();
    // A named event straight to the visit service, with its parameters.
    static void logVisitEvent(const std::string& name, const VisitParams& params = {});
    // Start step 14: the visit service's user id, with its own event logging off.
    static void setVisitUserId(const std::string& userId);

    // The tracker made by init, or nullptr.
    static platform::WebAnalytics* activeTracker();
    // Back to the state before init (tests, and the end of a run).
    static void restoreDefaults();

  private:
    static platform::WebAnalytics* GAnalyticsTracker;
};
