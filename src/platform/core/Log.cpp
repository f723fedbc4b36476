/*
 * Filters messages against one process-wide level, then hands each survivor to the installed sink
 * or, without one, to stderr. Level names serve both the stderr prefix and the parser, so the two
 * cannot drift apart.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {
namespace {
LogLevel gLevel = LogLevel::Warn;
LogSink gSink = nullptr;
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warn:
            return "warn";
        case LogLevel::Error:
            return "error";
        // Off lands here, which is how parseLogLevel matches "off".
        default:
            return "off";
    }
}
}  // namespace

void setLogLevel(LogLevel level) {
    gLevel = level;
}
LogLevel logLevel() {
    return gLevel;
}
void setLogSink(LogSink sink) {
    gSink = sink;
}

bool parseLogLevel(std::string_view text, LogLevel& out) {
    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error, LogLevel::Off}) {
        if (text == levelName(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

void logMessage(LogLevel level, std::string_view message) {
    if (level < gLevel) return;
    if (gSink) {
        gSink(level, message);
        return;
    }
    // A string_view need not end in a null, so the length bounds the print.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace platform
