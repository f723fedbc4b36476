#pragma once
// What a host does to start the game: the ScreenContext of the run from its AppEnvironment,
// and the driver's view of navigation (screen ids and popup ids name their live nodes; the
// current screen and popup are the records of DocumentClass). main() and the start-up benchmark
// use these, then register the folders' screens and call DocumentClass::launch.
#include "shell/screens/ScreenContext.h"

namespace platform {
class AppEnvironment;
class Stage;
}  // namespace platform

ScreenContext makeScreenContext(platform::AppEnvironment& env, platform::Stage& stage);
// Installs the driver's navigation probe; uninstalled by platform::NavigationProbe::reset().
void installNavigationProbe();
