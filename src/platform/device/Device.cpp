/*
 * Gathers what the run knows of its device from the launch options and environment, then relays
 * lifecycle notices, launch reports, the exit request and URLs between host and game. The Device
 * constructor settles language, profile and launch report once; later calls move flags, listeners
 * and URLs. Launch delivery and the wait for a spawned opener go through the current Loop, so they
 * need not hold up the caller. openUrl runs a URL through checkedUrl and hands the opener the
 * encoded result.
 */
#include "platform/device/Device.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/BuildInfo.h"
#include "platform/core/Log.h"
#include "platform/storage/FileIo.h"

extern char** environ;

namespace platform {
namespace {

// The cast is needed because std::isalnum is undefined for negative values, which bytes from 0x80
// up have where char is signed.
bool isSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Reaps a spawned opener without blocking the game: checks again a little later until it ends.
void reapLater(pid_t pid) {
    Loop* loop = Loop::currentOrNull();
    if (!loop) return;
    loop->schedule(250, [pid] {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        // WNOHANG gives 0 while the child still runs, which schedules another check; the pid or -1
        // ends the chain.
        if (r == 0) reapLater(pid);
    });
}

std::string languageFromEnvironment() {
    // Unset and empty variables are passed over, but the first one with text decides: LC_ALL=C
    // with LANG=pl_PL gives "", and the constructor then picks "en".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return languageFromLocale(v);
    }
    return "";
}

}  // namespace

// Both profiles are function statics, so the returned reference stays valid after the call.
const DeviceProfile& deviceProfile(DeviceKind kind) {
    // Longer sides: 2048 / 264 = 7.8 inches (a tablet); 1920 / 420 = 4.6 inches (a phone).
    static const DeviceProfile tablet{DeviceKind::Tablet, 1536, 2048, 264.0, "MDV Tab 9.7"};
    static const DeviceProfile phone{DeviceKind::Phone, 1080, 1920, 420.0, "MDV Phone 5.2"};
    return kind == DeviceKind::Phone ? phone : tablet;
}

std::string languageFromLocale(std::string_view locale) {
    // A bare "pl" has no separator, and substr up to npos keeps it whole. "pt-BR" is cut to "pt";
    // "POSIX" stays five characters long and fails the size test.
    size_t end = locale.find_first_of("_.@-");
    std::string_view code = locale.substr(0, end);
    if (code.size() != 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
        !std::isalpha(static_cast<unsigned char>(code[1]))) {
        return "";
    }
    return lower(code);
}

Result<std::string> checkedUrl(std::string_view url) {
    size_t colon = url.find(':');
    // A found colon proves the text is not empty, so url[0] can be read.
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return Error{"not a URL"};
    }
    for (char c : url.substr(0, colon)) {
        if (!isSchemeChar(c)) return Error{"not a URL"};
    }
    // Lower case serves the comparison only; the result keeps the caller's spelling of the scheme.
    std::string scheme = lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https" && scheme != "mailto") {
        return Error{"scheme '" + scheme + "' is not opened"};
    }
    std::string_view rest = url.substr(colon + 1);
    if (scheme != "mailto") {
        if (!rest.starts_with("//")) return Error{scheme + " URL without a host"};
        std::string_view host = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
        if (host.empty()) return Error{scheme + " URL without a host"};
    }
    std::string out;
    out.reserve(url.size());
    static const char* hex = "0123456789ABCDEF";
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        // A space becomes %20 and the UTF-8 bytes C3 A9 become %C3%A9. '%' itself passes
        // unchanged, so a URL that is already encoded is not encoded twice.
        if (c <= 0x20 || c >= 0x7f) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

Status DesktopUrlOpener::open(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads end-of-file on standard input instead of sharing the host's.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so strerror takes rc and not errno. Success
    // means the opener was started; its exit status is not looked at.
    if (rc != 0) {
        logWarn("cannot start xdg-open: ", std::strerror(rc));
        return Error{std::string("cannot start xdg-open: ") + std::strerror(rc)};
    }
    reapLater(pid);
    return Status::success();
}

Status RecordingUrlOpener::open(const std::string& url) {
    Status s = fileio::append(logPath_, url + "\n");
    if (!s) logWarn("cannot record opened URL in ", logPath_, ": ", s.error());
    return s;
}

Device::Device(const LaunchOptions& options, std::unique_ptr<UrlOpener> opener)
    : profile_(deviceProfile(options.device)), opener_(std::move(opener)) {
    if (!options.lang.empty()) {
        // An unusable --lang does not fall back to the environment: "fil" ends as "en" whatever
        // LANG says.
        language_ = languageFromLocale(options.lang);
        if (language_.empty()) logWarn("--lang '", options.lang, "' names no language; using en");
    } else {
        language_ = languageFromEnvironment();
    }
    if (language_.empty()) language_ = "en";
    if (!options.launchArgs.empty()) launchReport_ = {LaunchReason::Notification, options.launchArgs};
}

std::string Device::appId() {
    return build::kAppId;
}
std::string Device::versionNumber() {
    return build::kVersionNumber;
}
std::string Device::versionLabel() {
    return build::kVersionLabel;
}

void Device::activate() {
    // active_ starts true, so activate() does nothing until a deactivate() has come first.
    if (active_) return;
    active_ = true;
    activate_.emitLater();
}

void Device::deactivate() {
    if (!active_) return;
    active_ = false;
    deactivate_.emitLater();
}

uint64_t Device::addLaunchListener(LaunchFn fn) {
    uint64_t id = nextLaunchId_++;
    (*launchListeners_)[id] = std::move(fn);
    // The task holds a weak pointer and its own copy of the report, not this, so it may run after
    // the Device is gone. Looking the id up on delivery means a listener removed in the meantime
    // is not called.
    std::weak_ptr<std::map<uint64_t, LaunchFn>> weak = launchListeners_;
    auto deliver = [weak, id, report = launchReport_] {
        auto listeners = weak.lock();
        if (!listeners) return;
        auto it = listeners->find(id);
        if (it == listeners->end()) return;
        LaunchFn fn = it->second;  // the listener may remove itself
        fn(report);
    };
    // Without a loop the listener runs before this call returns, so before the caller has its id.
    if (Loop* loop = Loop::currentOrNull()) {
        loop->post(deliver);
    } else {
        deliver();
    }
    return id;
}

void Device::requestExit() {
    if (exitRequested_) return;
    // Set before the handler runs, so a handler that calls requestExit() again returns at once.
    exitRequested_ = true;
    logInfo("exit requested");
    if (exitHandler_) exitHandler_();
}

Status Device::openUrl(std::string_view url) {
    auto checked = checkedUrl(url);
    if (!checked) {
        logWarn("URL not opened: ", checked.error());
        return Error{checked.error()};
    }
    if (!opener_) return Error{"no URL opener"};
    return opener_->open(*checked);
}

}  // namespace platform
