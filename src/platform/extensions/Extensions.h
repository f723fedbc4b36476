#pragma once
// The outside services of this process, one of each, installed by the host: the desktop
// stand-ins in both hosts, the recording fakes in tests. Game code reaches them through
// Extensions::current().
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Installed.h"
#include "platform/extensions/Adverts.h"
#include "platform/extensions/Analytics.h"
#include "platform/extensions/DeviceInformation.h"
#include "platform/extensions/GameServices.h"
#include "platform/extensions/Notifications.h"
#include "platform/extensions/RemotePush.h"

namespace platform {

class Device;
class Settings;

struct Extensions : Installed<Extensions> {
    std::unique_ptr<AdMediation> adverts;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<RemotePush> push;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<WebAnalytics> webAnalytics;
    std::unique_ptr<VisitAnalytics> visitAnalytics;
    std::unique_ptr<DeviceInformation> deviceInformation;
};

// The desktop stand-ins, keeping their files in storageDir. presenter may be null (headless).
Extensions makeDesktopExtensions(const Settings& settings, const Device& device,
                                 const std::string& storageDir, AdOverlayPresenter* presenter);

// A full set of fakes, with typed access to each for the test.
class FakeExtensions {
    Extensions all_;  // first, so that the references below can be bound to its members

  public:
    FakeExtensions();
    FakeExtensions(const FakeExtensions&) = delete;
    FakeExtensions& operator=(const FakeExtensions&) = delete;
    Extensions& extensions() { return all_; }
    // Installs them as current; the destructor puts the previous set back.
    void install();
    ~FakeExtensions();

    FakeAdMediation& adverts;
    FakeLocalNotifications& notifications;
    FakeRemotePush& push;
    FakeGameServices& gameServices;
    FakeWebAnalytics& webAnalytics;
    FakeVisitAnalytics& visitAnalytics;
    FakeDeviceInformation& deviceInformation;

  private:
    std::optional<Extensions::Scope> installed_;
};

}  // namespace platform
