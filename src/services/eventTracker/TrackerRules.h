#pragma once
// The rule of what one analytics event carries (no extension, no settings): the action "Tap"
// sends the value and no label, every other action the label and no value. EventTracker applies
// it to every event the game reports.
#include <cstdint>
#include <optional>
#include <string>

namespace tracker {

struct TrackedEvent {
    std::string category;
    std::string action;
    std::optional<std::string> label;
    std::optional<int64_t> value;
    bool operator==(const TrackedEvent&) const = default;
};

TrackedEvent eventFor(const std::string& category, const std::string& action, const std::string& label,
                      int32_t value);

}  // namespace tracker
