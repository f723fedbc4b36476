/*
 * Holds the fallback probe and looks up the node a path starts from.
 */
#include "platform/host/Navigation.h"

#include "platform/display/Stage.h"

namespace platform {

NavigationProbe& NavigationProbe::installedFallback() {
    static NavigationProbe probe;
    return probe;
}

void NavigationProbe::reset() {
    current() = NavigationProbe{};
}

DisplayObjectPtr findNavigationRoot(Stage& stage, const std::string& id) {
    auto& probe = NavigationProbe::current();
    // An installed findRoot has the final word: its null is not followed by a stage lookup.
    if (probe.findRoot) return probe.findRoot(id);
    return stage.getChildByName(id);
}

}  // namespace platform
