/*
 * Builds the services of one run in dependency order and installs them through scopes, so later
 * steps can already use the earlier ones. Settings are loaded before the extensions that take
 * them, and the device exists before the advert presenter needs its screen size. Teardown mostly
 * follows from the members' reverse declaration order.
 */
#include "platform/host/AppEnvironment.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/media/Sound.h"
#include "platform/text/PangoTextEngine.h"

namespace platform {

AppEnvironment::AppEnvironment(const AppConfig& config, Stage* stage) {
    const LaunchOptions& o = config.launch;
    files_ = std::make_unique<Files>(config.appDir, o.resolvedDataDir(), o.resolvedDocumentsDir());
    filesInstalled_.emplace(*files_);
    std::unique_ptr<UrlOpener> opener;
    if (config.headless)
        opener = std::make_unique<RecordingUrlOpener>(o.resolvedDataDir() + "/opened-urls.log");
    else
        opener = std::make_unique<DesktopUrlOpener>();
    device_ = std::make_unique<Device>(o, std::move(opener));
    deviceInstalled_.emplace(*device_);
    // Unreadable settings are logged by the load and leave every setting at its default.
    (void)Settings::current().loadForLaunch(config.appDir, o.settingsFile);
    stores_ = std::make_unique<Stores>(o.resolvedDataDir());
    storesInstalled_.emplace(*stores_);
    http_ = std::make_unique<HttpClient>(Loop::current());
    httpInstalled_.emplace(*http_);
    random_ = std::make_unique<Random>(config.headless ? Random::kFixedSeed : Random::entropySeed());
    randomInstalled_.emplace(*random_);
    // Without a stage the presenter stays null, and the extensions are handed that null pointer.
    if (stage)
        adPresenter_ =
            std::make_unique<StageAdPresenter>(*stage, device_->screenWidthPx(), device_->screenHeightPx());
    extensions_ =
        makeDesktopExtensions(Settings::current(), *device_, o.resolvedDataDir(), adPresenter_.get());
    extensionsInstalled_.emplace(extensions_);
    setSoundFolder(config.appDir + "/sounds");
    // Headless time is virtual, so only the clock-timed mixer can follow it.
    initAudio(config.headless ? AudioOutput::Silent : AudioOutput::Auto);
    installPangoTextEngine();
    // A failed load is only logged: construction goes on and the library is installed regardless.
    if (Status s = symbols_.loadFolder(config.appDir); !s) logError(s.error());
    symbolsInstalled_.emplace(symbols_);
}

// The other services are still installed while the sound shuts down, since members are destroyed
// only after this body.
AppEnvironment::~AppEnvironment() {
    symbolsInstalled_.reset();
    shutdownAudio();
}

}  // namespace platform
