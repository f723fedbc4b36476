#pragma once
// One logger for the whole program. Platform code reports errors here (and as events or results
// to its callers); nothing secret is ever passed to it. The level comes from --log-level.
#include <sstream>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

void setLogLevel(LogLevel level);
LogLevel logLevel();
// Parses "debug", "info", "warn", "error", "off"; returns false on anything else.
bool parseLogLevel(std::string_view text, LogLevel& out);
void logMessage(LogLevel level, std::string_view message);
// Tests can capture log lines; nullptr restores stderr.
using LogSink = void (*)(LogLevel, std::string_view);
void setLogSink(LogSink sink);

template <typename... Args>
void logAt(LogLevel level, const Args&... args) {
    if (level < logLevel()) return;
    std::ostringstream out;
    (out << ... << args);
    logMessage(level, out.str());
}
template <typename... Args>
void logDebug(const Args&... args) {
    logAt(LogLevel::Debug, args...);
}
template <typename... Args>
void logInfo(const Args&... args) {
    logAt(LogLevel::Info, args...);
}
template <typename... Args>
void logWarn(const Args&... args) {
    logAt(LogLevel::Warn, args...);
}
template <typename... Args>
void logError(const Args&... args) {
    logAt(LogLevel::Error, args...);
}

}  // namespace platform
