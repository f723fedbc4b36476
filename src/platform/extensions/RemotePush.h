#pragma once
// Remote push: the game registers with the push service under its sender id and is told the
// device's registration token, and the parameters of each notification that arrives. Both
// notices come on the loop. (A launch from a notification is the Device's launch report.)
//
// DesktopRemotePush issues a token of its own a moment after registering: the same token for the
// same sender id and device seed in every run, as a real device keeps its token. An empty sender
// id gets no token, as a refused registration would. FakeRemotePush records calls; tests send
// tokens and notifications through it.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/extensions/CallLog.h"
#include "platform/loop/Signal.h"

namespace platform {

class RemotePush {
  public:
    virtual ~RemotePush() = default;
    virtual bool isSupported() const = 0;
    virtual void registerForPush(const std::string& senderId) = 0;

    Signal<std::string>& tokenListeners() { return token_; }
    Signal<nlohmann::json>& notificationListeners() { return notification_; }

  protected:
    Signal<std::string> token_;
    Signal<nlohmann::json> notification_;
};

class DesktopRemotePush : public RemotePush {
  public:
    static constexpr int64_t kTokenDelayMs = 200;
    // seed tells devices apart (the host passes the app-storage folder).
    explicit DesktopRemotePush(std::string seed) : seed_(std::move(seed)) {}
    bool isSupported() const override { return true; }
    void registerForPush(const std::string& senderId) override;

  private:
    std::string seed_;
};

// Records "register <sender id>".
class FakeRemotePush : public RemotePush {
  public:
    bool isSupported() const override { return supported; }
    void registerForPush(const std::string& senderId) override { log.record("register " + senderId); }
    void sendToken(const std::string& token) { token_.emitLater(token); }
    void sendNotification(const nlohmann::json& params) { notification_.emitLater(params); }

    bool supported = true;
    CallLog log;
};

}  // namespace platform
