/*
 * Fills either the value or the label of an event, the comparison with "Tap" being case-sensitive.
 */
#include "services/eventTracker/TrackerRules.h"

namespace tracker {

TrackedEvent eventFor(const std::string& category, const std::string& action, const std::string& label,
                      int32_t value) {
    if (action == "Tap") return {category, action, std::nullopt, value};
    return {category, action, label, std::nullopt};
}

}  // namespace tracker
