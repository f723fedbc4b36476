/*
 * Derives a repeatable token from the seed and sender id and emits it to the token listeners after
 * a delay.
 */
#include "platform/extensions/RemotePush.h"

#include <cstdio>

#include "platform/core/Log.h"

namespace platform {
namespace {

uint64_t fnv1a64(std::string_view s, uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

void DesktopRemotePush::registerForPush(const std::string& senderId) {
    if (senderId.empty()) {
        logInfo("push: no sender id set; not registered");
        return;
    }
    uint64_t a = fnv1a64(seed_ + '\n' + senderId);
    // Starting from a with the inputs swapped makes the second half depend on the first.
    uint64_t b = fnv1a64(senderId + '\n' + seed_, a);
    // The text needs 8 + 32 characters plus the terminator, 41 bytes.
    char token[64];
    std::snprintf(token, sizeof token, "desktop-%016llx%016llx", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    token_.emitAfter(kTokenDelayMs, std::string(token));
}

}  // namespace platform
