#pragma once
// The process-wide services of one run, set up the same way by both hosts: the three file
// roots, the device, the settings, the stores, the HTTP client, the random source (fixed seed
// headless, so scripts draw the same numbers every run; seeded from entropy on the desktop),
// the outside-service stand-ins (adverts drawn over the stage when one is given), the sound
// folder and mixer, and the symbol library. main() makes one after the host (whose loop must
// already be current) and keeps it for the run; the start-up benchmark does the same.
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/SymbolLibrary.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/device/LaunchOptions.h"
#include "platform/display/Stage.h"
#include "platform/extensions/Extensions.h"
#include "platform/host/StageAdPresenter.h"
#include "platform/loop/Loop.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"

namespace platform {

struct AppConfig {
    LaunchOptions launch;
    std::string appDir;  // the application folder (read-only content)
    bool headless = false;
};

class AppEnvironment {
  public:
    explicit AppEnvironment(const AppConfig& config, Stage* stage = nullptr);
    ~AppEnvironment();
    AppEnvironment(const AppEnvironment&) = delete;
    AppEnvironment& operator=(const AppEnvironment&) = delete;

    Files& files() { return *files_; }
    Device& device() { return *device_; }
    SymbolLibrary& symbols() { return symbols_; }
    Stores& stores() { return *stores_; }
    HttpClient& http() { return *http_; }
    Random& random() { return *random_; }
    Extensions& extensions() { return extensions_; }

  private:
    // Each service is installed right after it is made and uninstalled right before it goes:
    // the scopes sit after their instances, so they end first.
    std::unique_ptr<Files> files_;
    std::optional<Files::Scope> filesInstalled_;
    std::unique_ptr<Device> device_;
    std::optional<Device::Scope> deviceInstalled_;
    std::unique_ptr<Stores> stores_;
    std::optional<Stores::Scope> storesInstalled_;
    std::unique_ptr<HttpClient> http_;
    std::optional<HttpClient::Scope> httpInstalled_;
    std::unique_ptr<Random> random_;
    std::optional<Random::Scope> randomInstalled_;
    std::unique_ptr<StageAdPresenter> adPresenter_;
    Extensions extensions_;
    std::optional<Extensions::Scope> extensionsInstalled_;
    SymbolLibrary symbols_;
    std::optional<SymbolLibrary::Scope> symbolsInstalled_;
};

}  // namespace platform
