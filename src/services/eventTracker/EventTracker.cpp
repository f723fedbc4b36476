/*
 * Routes events to the web tracker and visits to the visit service, dropping calls for which the
 * service is not available. init starts the web tracker and records it in GAnalyticsTracker, and
 * triggerEvent reaches it through activeTracker, which checks the pointer again on each call. The
 * visit calls need no such state: each asks visitService anew, so they work whether or not init
 * has run.
 */
#include "services/eventTracker/EventTracker.h"

#include "platform/core/Log.h"
#include "platform/extensions/Extensions.h"
#include "services/eventTracker/TrackerRules.h"
#include "state/DocumentGlobals.h"
#include "state/GameObj.h"

using namespace platform;

// Borrowed from the run's extensions, which own the object; read it through activeTracker, as it
// may outlive what it points to.
WebAnalytics* EventTracker::GAnalyticsTracker = nullptr;

namespace {

constexpr int kDispatchSeconds = 1;

Extensions* extensions() {
    return Extensions::currentOrNull();
}

// The single gate for visit calls: null without extensions, without the service or with an empty
// key, and callers then do nothing.
VisitAnalytics* visitService() {
    Extensions* ext = extensions();
    if (!ext || !ext->visitAnalytics) return nullptr;
    // Without the game's key the visit service is off for the run.
    return GameObj::_AndroidAnalyticsKey.empty() ? nullptr : ext->visitAnalytics.get();
}

}  // namespace

void EventTracker::init() {
    if (DocumentGlobals::gamePlatform == "simulator") return;
    Extensions* ext = extensions();
    // Just the opening visit is tied to Android; the web tracker below is set up on other
    // platforms too.
    if (DocumentGlobals::gamePlatform == "android") {
        if (VisitAnalytics* visits = visitService()) {
            visits->startSession(GameObj::_AndroidAnalyticsKey);
            visits->setLogEnabled(false);
        } else {
            logInfo("analytics: no visit-service key set (analytics.visitKey); visits are not counted");
        }
    }
    // Cleared first, so that each early return below leaves no tracker from a previous init.
    GAnalyticsTracker = nullptr;
    WebAnalytics* web = ext ? ext->webAnalytics.get() : nullptr;
    if (!web) {
        logInfo("analytics: no web-analytics extension; events are not sent");
        return;
    }
    // Both values are passed to start, so one missing is enough to keep the tracker off.
    if (GameObj::APPKEY.empty() || GameObj::GATrackingID.empty()) {
        logInfo(
            "analytics: no property id or developer key set (analytics.webPropertyId, "
            "extensions.developerKey); events are not sent");
        return;
    }
    if (!web->isSupported()) {
        logDebug("ERROR::the web-analytics extension is not supported on this device");
        return;
    }
    if (!web->start(GameObj::APPKEY, GameObj::GATrackingID, kDispatchSeconds)) {
        logDebug("ERROR::the web-analytics tracker did not start");
        return;
    }
    // Set last: a tracker is recorded only once start has succeeded, so triggerEvent cannot send
    // to one that did not start.
    GAnalyticsTracker = web;
}

WebAnalytics* EventTracker::activeTracker() {
    // The tracker belongs to the run's extensions; once they are gone (or replaced) there is none.
    Extensions* ext = extensions();
    // Compares addresses without following the stored pointer, which may refer to an extension
    // already destroyed.
    if (!GAnalyticsTracker || !ext || ext->webAnalytics.get() != GAnalyticsTracker) return nullptr;
    return GAnalyticsTracker;
}

void EventTracker::triggerEvent(const std::string& category, const std::string& eventAction,
                                const std::string& eventLabel, int32_t eventValue) {
    if (DocumentGlobals::gamePlatform == "simulator") return;
    WebAnalytics* web = activeTracker();
    if (!web) return;
    // TrackerRules decides the final fields, so what is sent need not be the arguments as given.
    const tracker::TrackedEvent e = tracker::eventFor(category, eventAction, eventLabel, eventValue);
    web->sendEvent(e.category, e.action, e.label, e.value);
}

void EventTracker::startSession() {
    if (VisitAnalytics* visits = visitService()) visits->startSession(GameObj::_AndroidAnalyticsKey);
}

void EventTracker::endSession() {
    if (VisitAnalytics* visits = visitService()) visits->endSession();
}

void EventTracker::logVisitEvent(const std::string& name, const VisitParams& params) {
    VisitAnalytics* visits = visitService();
    if (!visits) return;
    VisitAnalytics::Params record;
    // The pairs are copied in order into a keyed record, so when a name occurs twice the later
    // value stays.
    for (const auto& [key, value] : params) record[key] = value;
    visits->logEvent(name, record);
}

void EventTracker::setVisitUserId(const std::string& userId) {
    VisitAnalytics* visits = visitService();
    if (!visits) return;
    visits->setUserId(userId);
    visits->setLogEnabled(false);
}

void EventTracker::restoreDefaults() {
    // Only forgets the tracker, without stopping it; events are dropped until init records one
    // again.
    GAnalyticsTracker = nullptr;
}
