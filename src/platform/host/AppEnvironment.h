#pragma once
// The process-wide services of one run, set up the same way by both hosts: the three file
// roots, the device, the settings, the sound folder and mixer, and the symbol library. main()
// makes one after the host (whose loop must already be current) and keeps it for the run;
// the start-up benchmark does the same.
#include <memory>
#include <string>

#include "platform/assets/SymbolLibrary.h"
#include "platform/device/Device.h"
#include "platform/device/LaunchOptions.h"
#include "platform/storage/Files.h"

namespace platform {

struct AppConfig {
    LaunchOptions launch;
    std::string appDir;  // the application folder (read-only content)
    bool headless = false;
};

class AppEnvironment {
  public:
    explicit AppEnvironment(const AppConfig& config);
    ~AppEnvironment();
    AppEnvironment(const AppEnvironment&) = delete;
    AppEnvironment& operator=(const AppEnvironment&) = delete;

    Files& files() { return *files_; }
    Device& device() { return *device_; }
    SymbolLibrary& symbols() { return symbols_; }

  private:
    std::unique_ptr<Files> files_;
    std::unique_ptr<Device> device_;
    SymbolLibrary symbols_;
};

}  // namespace platform
