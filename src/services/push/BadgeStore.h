#pragma once
// The badge text a store keeps under badgeNumber: "gcmSO" for the Android registration, "pnsSO"
// for the count the home screen's more-games button shows. Nothing (no key, or null) when cleared.
// AndroidPNSHelper and ApplePNSHelper share it.
#include <optional>
#include <string>

namespace push {

std::optional<std::string> readBadge(const char* storeName);
// Writes the badge (nothing: null) and flushes the store.
void writeBadge(const char* storeName, const std::optional<std::string>& badge);

}  // namespace push
