#pragma once
// The command-line options every host shares: where the three file roots and the settings are,
// which device profile and language to report, launch arguments and the log level. The host
// helper parses its own options (--headless, --script ...) from what this leaves over.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Result.h"

namespace platform {

enum class DeviceKind { Tablet, Phone };

struct LaunchOptions {
    std::string appDir;        // set by the host, not the command line; empty: the build's application folder
    std::string dataDir;       // --data-dir; empty: defaultDataDir()
    std::string documentsDir;  // --documents-dir; empty: defaultDocumentsDir()
    std::string settingsFile;  // --settings; empty: settings.json of the application folder
    DeviceKind device = DeviceKind::Tablet;  // --device tablet|phone
    std::string lang;                        // --lang; empty: from the environment
    std::vector<std::string> launchArgs;     // --launch-arg, in order (may repeat)
    std::optional<LogLevel> logLevel;        // --log-level
    // Every argument not recognised above, in order, with whatever followed it.
    std::vector<std::string> rest;

    std::string resolvedAppDir() const;
    std::string resolvedDataDir() const { return dataDir.empty() ? defaultDataDir() : dataDir; }
    std::string resolvedDocumentsDir() const {
        return documentsDir.empty() ? defaultDocumentsDir() : documentsDir;
    }

    // $XDG_DATA_HOME/modivane, else ~/.local/share/modivane.
    static std::string defaultDataDir();
    // The home folder ($HOME, else the password database's entry).
    static std::string defaultDocumentsDir();
};

// Options are "--name value" or "--name=value". A known option without its value, or with a
// value it cannot take (an unknown device or log level), is an error that names it.
Result<LaunchOptions> parseLaunchOptions(std::span<const std::string> args);
// argv[0] is skipped.
Result<LaunchOptions> parseLaunchOptions(int argc, const char* const* argv);

}  // namespace platform
