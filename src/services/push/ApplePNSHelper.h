#pragma once
// ApplePNSHelper: the badge count of the store "pnsSO" that the home screen's more-games button
// shows as a dot, on every platform (the iOS registration itself is not started by this build,
// so only resetBadge writes the store here). The home screen reads it and the more-games link
// clears it, both through HomeServices.
#include <optional>
#include <string>

class ApplePNSHelper {
  public:
    static ApplePNSHelper& getInstance();

    std::optional<std::string> getBadge() const;
    void setBadge(const std::optional<std::string>& badge);
    void resetBadge();

  private:
    ApplePNSHelper() = default;
};
