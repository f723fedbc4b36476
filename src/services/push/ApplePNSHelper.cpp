/*
 * Binds the shared badge functions to a store name of its own, which keeps this badge apart from
 * the one AndroidPNSHelper holds in "gcmSO".
 */
#include "services/push/ApplePNSHelper.h"

#include "services/push/BadgeStore.h"

namespace {
constexpr const char* kStoreName = "pnsSO";
}

ApplePNSHelper& ApplePNSHelper::getInstance() {
    static ApplePNSHelper helper;
    return helper;
}

std::optional<std::string> ApplePNSHelper::getBadge() const {
    return push::readBadge(kStoreName);
}

void ApplePNSHelper::setBadge(const std::optional<std::string>& badge) {
    push::writeBadge(kStoreName, badge);
}

void ApplePNSHelper::resetBadge() {
    push::writeBadge(kStoreName, std::nullopt);
}
