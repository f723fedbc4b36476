/*
 * Assembles complete sets of services, either desktop ones configured from settings, device and
 * storage folder, or fakes. FakeExtensions owns a fake set and exposes each member by its concrete
 * type. Its references point into that set, and install() makes the same set current.
 */
#include "platform/extensions/Extensions.h"

#include "platform/core/Settings.h"
#include "platform/device/Device.h"

namespace platform {
namespace {

Extensions makeFakes() {
    Extensions e;
    e.adverts = std::make_unique<FakeAdMediation>();
    e.notifications = std::make_unique<FakeLocalNotifications>();
    e.push = std::make_unique<FakeRemotePush>();
    e.gameServices = std::make_unique<FakeGameServices>();
    e.webAnalytics = std::make_unique<FakeWebAnalytics>();
    e.visitAnalytics = std::make_unique<FakeVisitAnalytics>();
    e.deviceInformation = std::make_unique<FakeDeviceInformation>();
    return e;
}

}  // namespace

Extensions makeDesktopExtensions(const Settings& settings, const Device& device,
                                 const std::string& storageDir, AdOverlayPresenter* presenter) {
    Extensions e;
    e.adverts = std::make_unique<DesktopAdMediation>(device.screenWidthPx(), device.screenHeightPx(),
                                                     device.screenDpi(), presenter);
    e.notifications = std::make_unique<DesktopLocalNotifications>(storageDir + "/notifications.json");
    e.push = std::make_unique<DesktopRemotePush>(storageDir);
    // The picture URL stays empty. An empty player id makes every sign-in fail in
    // DesktopGameServices.
    GamePlayer local{settings.text(setting::kLocalPlayerId), settings.text(setting::kLocalPlayerName), ""};
    e.gameServices = std::make_unique<DesktopGameServices>(local, settings.flag(setting::kSignInFails));
    // Both analytics objects get the same path, so web and visit lines end up in one file.
    e.webAnalytics = std::make_unique<DesktopWebAnalytics>(storageDir + "/analytics.log");
    e.visitAnalytics = std::make_unique<DesktopVisitAnalytics>(storageDir + "/analytics.log");
    e.deviceInformation = std::make_unique<DesktopDeviceInformation>(device.profile().model);
    return e;
}

// The casts are unchecked and rely on makeFakes() creating exactly these types, so change both
// together. Replacing a pointer through extensions() would leave the matching reference dangling.
FakeExtensions::FakeExtensions()
    : all_(makeFakes()),
      adverts(static_cast<FakeAdMediation&>(*all_.adverts)),
      notifications(static_cast<FakeLocalNotifications&>(*all_.notifications)),
      push(static_cast<FakeRemotePush&>(*all_.push)),
      gameServices(static_cast<FakeGameServices&>(*all_.gameServices)),
      webAnalytics(static_cast<FakeWebAnalytics&>(*all_.webAnalytics)),
      visitAnalytics(static_cast<FakeVisitAnalytics&>(*all_.visitAnalytics)),
      deviceInformation(static_cast<FakeDeviceInformation&>(*all_.deviceInformation)) {}

void FakeExtensions::install() {
    // A repeated call keeps the existing scope and does not install the set twice.
    if (!installed_) installed_.emplace(all_);
}

// Members are destroyed in reverse order, so installed_ goes first, while all_ still exists.
FakeExtensions::~FakeExtensions() = default;

}  // namespace platform
