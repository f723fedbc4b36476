#pragma once
// AndroidPNSHelper: the device's registration for remote push. initPNS (start step 1, through
// ShellServices) registers with the push extension under the sender id; the token it reports is
// sent to the push-registration server ("/android_devices/add", PushRules) and kept in the store
// "gcmSO", whose earlier token becomes lastregId. The badge that a notification or a launch from
// one carries is kept there too, and a launch that names an http or https address opens it.
//
// The root reads regId and lastregId for the player registration and the push-status update.
// Settings: push.senderId and servers.pushRegistration; without either the registration is off
// for the run, said once. One object for the run (getInstance).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/loop/Signal.h"

namespace platform {
class Device;
struct LaunchReport;
}  // namespace platform

class AndroidPNSHelper {
  public:
    static AndroidPNSHelper& getInstance();

    void initPNS(const std::string& appID, const std::string& appVersion, const std::string& environment);

    std::optional<std::string> getBadge() const;
    void setBadge(const std::optional<std::string>& badge);
    void resetBadge();

    std::string applicationID;
    std::string applicationVersion;
    std::string applicationEnvironment;
    // The token of this run (empty until the push service gives one) and the one an earlier
    // report stored.
    std::string regId;
    std::string lastregId;

    // Back to the state before initPNS, listeners removed (tests, the end of a run).
    static void restoreDefaults();

  private:
    AndroidPNSHelper() = default;

    void onToken(const std::string& token);
    void registerDevice();
    void onNotification(const nlohmann::json& params);
    void onLaunch(const platform::LaunchReport& report);

    platform::Connection tokenListener_;
    platform::Connection notificationListener_;
    platform::Device* launchDevice_ = nullptr;
    uint64_t launchListener_ = 0;
};
