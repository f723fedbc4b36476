#pragma once
// What the game knows of the device it runs on and of its own life there: the system language,
// the screen in pixels and dots per inch, the application's id and version, activation and
// deactivation, the launch report, the exit request and opening a URL outside the game.
//
// The host makes one Device from the launch options and installs it as current; the game's
// start-up and lifecycle code reads it and listens to it. The hosts call activate() and
// deactivate() (window focus), and requestExit() ends the run through the host's handler.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Installed.h"
#include "platform/core/Result.h"
#include "platform/device/LaunchOptions.h"
#include "platform/loop/Signal.h"

namespace platform {

// A screen as a real device of the class would have it. The game classes a device as a tablet
// when its longer side in inches (pixels / dpi) is 5 or more.
struct DeviceProfile {
    DeviceKind kind;
    int widthPx;
    int heightPx;
    double dpi;
    std::string model;
};
const DeviceProfile& deviceProfile(DeviceKind kind);

enum class LaunchReason { Standard, Notification };
// How the application was started: normally, or from a notification with its arguments (the
// first a JSON text).
struct LaunchReport {
    LaunchReason reason = LaunchReason::Standard;
    std::vector<std::string> arguments;
};

// Hands a checked URL to the outside world.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual Status open(const std::string& url) = 0;
};

// Desktop: runs xdg-open with the URL as its one argument (no shell) and reaps it from the loop.
class DesktopUrlOpener : public UrlOpener {
  public:
    Status open(const std::string& url) override;
};

// Headless and tests: appends each URL as one line to a log file (<app storage>/opened-urls.log).
class RecordingUrlOpener : public UrlOpener {
  public:
    explicit RecordingUrlOpener(std::string logPath) : logPath_(std::move(logPath)) {}
    Status open(const std::string& url) override;

  private:
    std::string logPath_;
};

class Device : public Installed<Device> {
  public:
    Device(const LaunchOptions& options, std::unique_ptr<UrlOpener> opener);

    // Two-letter lower-case code: --lang, else LC_ALL, LC_MESSAGES, LANG; "en" when none names
    // a language.
    const std::string& language() const { return language_; }
    const DeviceProfile& profile() const { return profile_; }
    int screenWidthPx() const { return profile_.widthPx; }
    int screenHeightPx() const { return profile_.heightPx; }
    double screenDpi() const { return profile_.dpi; }

    // From the build.
    static std::string appId();
    static std::string versionNumber();
    static std::string versionLabel();

    // Lifecycle notices, delivered on the loop. A notice that repeats the current state (two
    // deactivations in a row) is not passed on.
    Signal<>& activateListeners() { return activate_; }
    Signal<>& deactivateListeners() { return deactivate_; }
    void activate();
    void deactivate();
    bool active() const { return active_; }

    // The launch report of this run, delivered on the loop to each listener once, when it is
    // added. --launch-arg makes it a notification launch with those arguments.
    using LaunchFn = std::function<void(const LaunchReport&)>;
    uint64_t addLaunchListener(LaunchFn fn);
    void removeLaunchListener(uint64_t id) { launchListeners_->erase(id); }
    const LaunchReport& launchReport() const { return launchReport_; }

    // Asks the host to end the run; the host sets the handler. Only the first request counts.
    void setExitHandler(std::function<void()> handler) { exitHandler_ = std::move(handler); }
    void requestExit();
    bool exitRequested() const { return exitRequested_; }

    // Opens an http, https or mailto URL in the browser or mail program. Any other scheme, or a
    // malformed URL, is refused with a log line. Spaces, control characters and non-ASCII bytes
    // are percent-encoded first, so the URL reaches the opener as one well-formed line.
    Status openUrl(std::string_view url);

  private:
    std::string language_;
    DeviceProfile profile_;
    std::unique_ptr<UrlOpener> opener_;
    Signal<> activate_;
    Signal<> deactivate_;
    std::shared_ptr<std::map<uint64_t, LaunchFn>> launchListeners_ =
        std::make_shared<std::map<uint64_t, LaunchFn>>();
    uint64_t nextLaunchId_ = 1;
    LaunchReport launchReport_;
    bool active_ = true;
    std::function<void()> exitHandler_;
    bool exitRequested_ = false;
};

// "pl_PL.UTF-8" -> "pl"; "" for a value that names no language ("C", "POSIX", "fil_PH").
std::string languageFromLocale(std::string_view locale);
// The URL as openUrl would pass it on, or an error saying why it is refused.
Result<std::string> checkedUrl(std::string_view url);

}  // namespace platform
