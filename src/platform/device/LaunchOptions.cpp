/*
 * Reads the shared command-line options into a LaunchOptions and works out default folders from
 * the environment. The argc/argv overload copies its arguments and passes them to the span
 * overload, which walks them once, left to right. Unknown arguments collect in rest, and the first
 * bad option ends the parse with an error. Parsing leaves unset folders empty; the resolved calls
 * fill in defaults when asked.
 */
#include "platform/device/LaunchOptions.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/core/BuildInfo.h"

namespace platform {
namespace {

// A variable set to empty text counts as unset.
std::string envOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return (v && *v) ? std::string(v) : fallback;
}

std::string homeDir() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    // The return copies pw_dir into a string, as a later password lookup may overwrite the
    // original.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

std::string LaunchOptions::resolvedAppDir() const {
    return appDir.empty() ? build::kAppDir : appDir;
}

std::string LaunchOptions::defaultDataDir() {
    return envOr("XDG_DATA_HOME", homeDir() + "/.local/share") + "/modivane";
}

std::string LaunchOptions::defaultDocumentsDir() {
    return homeDir();
}

Result<LaunchOptions> parseLaunchOptions(std::span<const std::string> args) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string> inlineValue;
        // The split is at the first '=', so "--launch-arg=a=b" has the value "a=b". An argument
        // without leading dashes, such as "a=b", stays whole.
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = std::string(arg.substr(eq + 1));
        }
        std::string* target = nullptr;
        std::string scratch;
        if (name == "--data-dir") {
            target = &o.dataDir;
        } else if (name == "--documents-dir") {
            target = &o.documentsDir;
        } else if (name == "--settings") {
            target = &o.settingsFile;
        } else if (name == "--lang") {
            target = &o.lang;
        } else if (name == "--device" || name == "--launch-arg" || name == "--log-level") {
            // These values are checked, converted or collected below, so they land in scratch
            // first.
            target = &scratch;
        } else {
            // The whole argument is kept, not just name, so an inline value goes with it.
            o.rest.emplace_back(arg);
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) return Error{std::string(name) + " needs a value"};
            // Advancing i keeps the value from being read as an option on the next pass.
            inlineValue = args[++i];
        }
        // An empty launch argument is allowed and still counts as one.
        if (inlineValue->empty() && name != "--launch-arg")
            return Error{std::string(name) + " needs a value"};
        *target = *inlineValue;
        if (name == "--device") {
            if (scratch == "tablet") {
                o.device = DeviceKind::Tablet;
            } else if (scratch == "phone") {
                o.device = DeviceKind::Phone;
            } else {
                return Error{"--device must be tablet or phone, not '" + scratch + "'"};
            }
        } else if (name == "--launch-arg") {
            o.launchArgs.push_back(scratch);
        } else if (name == "--log-level") {
            LogLevel level;
            if (!parseLogLevel(scratch, level)) {
                return Error{"--log-level must be debug, info, warn, error or off, not '" + scratch + "'"};
            }
            o.logLevel = level;
        }
    }
    return o;
}

Result<LaunchOptions> parseLaunchOptions(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseLaunchOptions(args);
}

}  // namespace platform
