#pragma once
// Tells whether the network is usable by asking one configured web address (setting
// "servers.probe"), on request and, when started, periodically. Every check ends in one status
// event: available when the address answered with a 2xx or 3xx status, unavailable on anything
// else. With no address configured every check reports unavailable. Events always come on a
// later loop turn, never inside check().
//
// The shell's start-up creates one and asks it at start and whenever the platform reports a
// network change; the flag the game tests follows the probe it started last.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/LifeToken.h"
#include "platform/net/Http.h"

namespace platform {

enum class NetworkStatus { Available, Unavailable };

class NetworkProbe {
  public:
    using Listener = std::function<void(NetworkStatus)>;

    // Probes the address of the setting "servers.probe" through the current HttpClient.
    NetworkProbe();
    // Probes the given address (empty: no address) through the given client.
    NetworkProbe(HttpClient& http, std::string address);
    ~NetworkProbe();
    NetworkProbe(const NetworkProbe&) = delete;
    NetworkProbe& operator=(const NetworkProbe&) = delete;

    void setListener(Listener listener) { listener_ = std::move(listener); }

    // Starts a check now; a check still in flight is dropped (only the newest one reports).
    void check();
    // Checks now and then every intervalMs of loop time until stop() (0: only now).
    void start(int64_t intervalMs);
    void stop();

    // Result of the latest finished check; none before the first.
    std::optional<NetworkStatus> status() const { return status_; }
    bool checking() const { return request_ != 0 || noAddressPosted_; }

  private:
    void report(NetworkStatus status);
    void scheduleNext();

    // The client while it exists: a probe may outlive it at shutdown.
    HttpClient* client() const { return httpLife_.expired() ? nullptr : http_; }

    HttpClient* http_;
    LifeToken::Watch httpLife_;
    std::string address_;
    Listener listener_;
    std::optional<NetworkStatus> status_;
    HttpClient::RequestId request_ = 0;
    bool noAddressPosted_ = false;
    int64_t intervalMs_ = 0;
    Loop::TaskId timer_ = 0;
    Loop* timerLoop_ = nullptr;
    uint64_t generation_ = 0;
    LifeToken alive_;
};

}  // namespace platform
