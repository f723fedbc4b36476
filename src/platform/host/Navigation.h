#pragma once
// What the script driver asks of the game about navigation: the node a screen id or popup id
// names, and which screen and popup are current. The game shell installs its answers at start;
// until then a first path segment is looked up as a named child of the stage and "current"
// answers are empty.
#include <functional>
#include <string>

#include "platform/core/Installed.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class Stage;

struct NavigationProbe : Installed<NavigationProbe> {
    // The live node of a screen id or popup id, or null when none is open.
    std::function<DisplayObjectPtr(const std::string& id)> findRoot;
    std::function<std::string()> currentScreen;
    std::function<std::string()> currentPopup;

    // current(): the probe of this process, a process-wide one unless another is installed.
    // Unset members fall back to the stage lookup above.
    static NavigationProbe& installedFallback();
    static void reset();
};

// The node named by id for the driver: the installed probe, else the stage's child of that name.
DisplayObjectPtr findNavigationRoot(Stage& stage, const std::string& id);

}  // namespace platform
