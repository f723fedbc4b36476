/*
 * Asks one web address for an answer and turns the outcome into a status for the listener. check()
 * sends a single request, and start() repeats it with a one-shot timer that scheduleNext() arms
 * again after each firing. Each check() and stop() raises generation_, so a reply or posted report
 * from before is ignored.
 */
#include "platform/net/NetworkProbe.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

NetworkProbe::NetworkProbe()
    : http_(HttpClient::currentOrNull()),
      httpLife_(http_ ? http_->lifeToken() : LifeToken::Watch()),
      address_(Settings::current().text(setting::kProbeAddress)) {}

NetworkProbe::NetworkProbe(HttpClient& http, std::string address)
    : http_(&http), httpLife_(http.lifeToken()), address_(std::move(address)) {}

NetworkProbe::~NetworkProbe() {
    stop();
}

void NetworkProbe::check() {
    HttpClient* http = client();
    if (request_ && http) http->abort(request_);
    request_ = 0;
    uint64_t gen = ++generation_;
    LifeToken::Watch alive = alive_.watch();
    if (address_.empty() || !http) {
        if (!http && !address_.empty()) logWarn("network probe: no HTTP client");
        // Keeps checking() true until the posted report runs, as request_ stays 0 on this path.
        noAddressPosted_ = true;
        if (Loop* loop = Loop::currentOrNull()) {
            loop->post([this, alive, gen] {
                if (alive.expired() || gen != generation_) return;
                noAddressPosted_ = false;
                report(NetworkStatus::Unavailable);
            });
        }
        return;
    }
    request_ = http->get(address_, [this, alive, gen](const HttpReply& reply) {
        if (alive.expired() || gen != generation_) return;
        // Cleared before report(), so the listener already sees checking() as false and may start
        // a new check.
        request_ = 0;
        // Redirects count as available: 204 and 302 do, 404 and 500 don't.
        bool up = reply.answered() && reply.status >= 200 && reply.status < 400;
        logDebug("network probe: ", up ? "available" : "unavailable");
        report(up ? NetworkStatus::Available : NetworkStatus::Unavailable);
    });
}

void NetworkProbe::report(NetworkStatus status) {
    status_ = status;
    if (listener_) {
        Listener copy = listener_;  // the listener may replace itself or destroy the probe
        copy(status);
    }
}

void NetworkProbe::start(int64_t intervalMs) {
    stop();
    // Zero or less means a single check, as scheduleNext() then arms no timer.
    intervalMs_ = std::max<int64_t>(0, intervalMs);
    check();
    scheduleNext();
}

void NetworkProbe::scheduleNext() {
    Loop* loop = Loop::currentOrNull();
    if (!loop || intervalMs_ <= 0) return;
    LifeToken::Watch alive = alive_.watch();
    timerLoop_ = loop;
    timer_ = loop->schedule(intervalMs_, [this, alive] {
        if (alive.expired()) return;
        timer_ = 0;
        check();
        scheduleNext();
    });
}

void NetworkProbe::stop() {
    // The timer is cancelled on the loop that armed it, which need not be the current one.
    if (timer_ && timerLoop_) timerLoop_->cancel(timer_);
    timer_ = 0;
    intervalMs_ = 0;
    if (HttpClient* http = client(); request_ && http) http->abort(request_);
    request_ = 0;
    noAddressPosted_ = false;
    // Drops a posted "no address" report too, which has no request to abort. status_ keeps the
    // last result.
    ++generation_;
}

}  // namespace platform
