/*
 * Connects the remote-push extension, the device's launch reports, the badge store and the
 * registration server. initPNS attaches the listeners and asks for a token; the token comes back
 * through onToken, which works out the previous one and lets registerDevice store and report the
 * new one. Notifications and launches reach the badge through setBadge, with PushRules reading
 * their contents. The one helper holds the listeners and tokens until restoreDefaults clears them.
 */
#include "services/push/AndroidPNSHelper.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/extensions/Extensions.h"
#include "platform/net/Http.h"
#include "platform/storage/Store.h"
#include "services/push/BadgeStore.h"
#include "services/push/PushRules.h"

using namespace platform;

namespace {

constexpr const char* kStoreName = "gcmSO";

// Trailing slashes are dropped because registrationUrl starts its own path with one. An empty
// result means that no server is set.
std::string pushServer() {
    std::string base = Settings::current().text(setting::kPushRegistrationServer);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

}  // namespace

AndroidPNSHelper& AndroidPNSHelper::getInstance() {
    // Created on the first call and kept until the program ends, which lets the listeners below
    // capture this.
    static AndroidPNSHelper helper;
    return helper;
}

void AndroidPNSHelper::initPNS(const std::string& appID, const std::string& appVersion,
                               const std::string& environment) {
    applicationID = appID;
    applicationVersion = appVersion;
    applicationEnvironment = environment;
    // This comes before the push checks, so launches are handled even without an extension or a
    // sender id. The zero test keeps a repeated initPNS from adding a second listener.
    if (Device* device = Device::currentOrNull(); device && launchListener_ == 0) {
        launchDevice_ = device;
        launchListener_ = device->addLaunchListener([this](const LaunchReport& r) { onLaunch(r); });
    }
    Extensions* ext = Extensions::currentOrNull();
    RemotePush* pushService = ext ? ext->push.get() : nullptr;
    if (!pushService || !pushService->isSupported()) {
        logInfo("push: no remote-push extension on this device; not registered");
        return;
    }
    const std::string senderId = Settings::current().text(setting::kPushSenderId);
    if (senderId.empty()) {
        logInfo("push: no sender id set (push.senderId); not registered");
        return;
    }
    // The connected tests serve the same purpose here: a second initPNS must not make one token or
    // notification arrive twice.
    if (!tokenListener_.connected())
        tokenListener_ = pushService->tokenListeners().connect([this](const std::string& t) { onToken(t); });
    if (!notificationListener_.connected())
        notificationListener_ = pushService->notificationListeners().connect(
            [this](const nlohmann::json& p) { onNotification(p); });
    // Registration comes last so that both listeners are in place before a token can be reported.
    pushService->registerForPush(senderId);
}

void AndroidPNSHelper::onToken(const std::string& token) {
    regId = token;
    // The stored token has to be read before registerDevice overwrites it. With "A" in the store
    // and "B" arriving, lastregId becomes "A", regId "B", and the store then holds "B". With no
    // stored text lastregId stays empty.
    lastregId.clear();
    if (Stores* stores = Stores::currentOrNull())
        if (const StoreValue* stored = stores->open(kStoreName).get("regId")) lastregId = stored->textOr("");
    registerDevice();
}

void AndroidPNSHelper::registerDevice() {
    const std::string base = pushServer();
    if (base.empty()) {
        logInfo(
            "push: no push-registration server set (servers.pushRegistration); the token is not reported");
        return;
    }
    // Stored before the request goes: the next run reports this token as the old one.
    if (Stores* stores = Stores::currentOrNull()) {
        Store& store = stores->open(kStoreName);
        store.set("regId", StoreValue(regId));
        (void)store.flush();
    }
    HttpClient* http = HttpClient::currentOrNull();
    // Without a client nothing is sent, but the token is already stored by then.
    if (!http) return;
    const std::string url = push::registrationUrl(base, regId, lastregId, applicationID, applicationVersion,
                                                  applicationEnvironment);
    // The callback captures nothing and only logs, so a failed registration is not tried again
    // from here.
    http->get(url, [](const HttpReply& reply) {
        if (!reply.ok())
            logDebug("push: registration not taken (",
                     reply.answered() ? std::to_string(reply.status) : reply.error, ")");
    });
}

void AndroidPNSHelper::onNotification(const nlohmann::json& params) {
    // A notification without a badge leaves the stored one as it was.
    if (auto badge = push::badgeOf(params)) setBadge(badge);
}

void AndroidPNSHelper::onLaunch(const LaunchReport& report) {
    // Only the first argument is read; launches for other reasons are ignored.
    if (report.reason != LaunchReason::Notification || report.arguments.empty()) return;
    const push::LaunchRequest request = push::launchRequest(report.arguments.front());
    if (!request.parsed) {
        logWarn("push: the launch argument is not a JSON object; ignored");
        return;
    }
    // The badge is kept even when the address beside it is refused. An absent or empty badge does
    // not clear the stored one.
    if (request.badge) setBadge(request.badge);
    if (request.urlRefused) logWarn("push: the launch address is not http or https; not opened");
    if (request.url)
        if (Device* device = Device::currentOrNull())
            if (Status s = device->openUrl(*request.url); !s)
                logWarn("push: launch address not opened: ", s.error());
}

std::optional<std::string> AndroidPNSHelper::getBadge() const {
    return push::readBadge(kStoreName);
}

void AndroidPNSHelper::setBadge(const std::optional<std::string>& badge) {
    push::writeBadge(kStoreName, badge);
}

void AndroidPNSHelper::resetBadge() {
    push::writeBadge(kStoreName, std::nullopt);
}

void AndroidPNSHelper::restoreDefaults() {
    AndroidPNSHelper& h = getInstance();
    h.tokenListener_.disconnect();
    h.notificationListener_.disconnect();
    // The device may be gone already (a test's run ended first); only a live one is told.
    if (h.launchListener_ != 0 && h.launchDevice_ && h.launchDevice_ == Device::currentOrNull())
        h.launchDevice_->removeLaunchListener(h.launchListener_);
    // Pointer and id are reset together; the zero id is what allows a later initPNS to add its
    // listener again.
    h.launchDevice_ = nullptr;
    h.launchListener_ = 0;
    h.applicationID.clear();
    h.applicationVersion.clear();
    h.applicationEnvironment.clear();
    h.regId.clear();
    h.lastregId.clear();
}
