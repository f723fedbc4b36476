#include "platform/host/AppEnvironment.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/media/Sound.h"
#include "platform/text/PangoTextEngine.h"

namespace platform {

AppEnvironment::AppEnvironment(const AppConfig& config, Stage* stage) {
    const LaunchOptions& o = config.launch;
    files_ = std::make_unique<Files>(config.appDir, o.resolvedDataDir(), o.resolvedDocumentsDir());
    Files::setCurrent(files_.get());
    std::unique_ptr<UrlOpener> opener;
    if (config.headless)
        opener = std::make_unique<RecordingUrlOpener>(o.resolvedDataDir() + "/opened-urls.log");
    else
        opener = std::make_unique<DesktopUrlOpener>();
    device_ = std::make_unique<Device>(o, std::move(opener));
    Device::setCurrent(device_.get());
    Settings::current().loadForLaunch(config.appDir, o.settingsFile);
    stores_ = std::make_unique<Stores>(o.resolvedDataDir());
    Stores::setCurrent(stores_.get());
    http_ = std::make_unique<HttpClient>(Loop::current());
    HttpClient::setCurrent(http_.get());
    if (stage) adPresenter_ = std::make_unique<StageAdPresenter>(*stage, device_->screenWidthPx());
    extensions_ =
        makeDesktopExtensions(Settings::current(), *device_, o.resolvedDataDir(), adPresenter_.get());
    Extensions::setCurrent(&extensions_);
    setSoundFolder(config.appDir + "/sounds");
    // Headless time is virtual, so only the clock-timed mixer can follow it.
    initAudio(config.headless ? AudioOutput::Silent : AudioOutput::Auto);
    installPangoTextEngine();
    if (Status s = symbols_.loadFolder(config.appDir); !s) logError(s.error());
    SymbolLibrary::setCurrent(&symbols_);
}

AppEnvironment::~AppEnvironment() {
    SymbolLibrary::setCurrent(nullptr);
    shutdownAudio();
    Extensions::setCurrent(nullptr);
    HttpClient::setCurrent(nullptr);
    Stores::setCurrent(nullptr);
    Device::setCurrent(nullptr);
    Files::setCurrent(nullptr);
}

}  // namespace platform
