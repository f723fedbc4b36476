#pragma once
// Every folder's screens and popups in the catalogue, in folder order, each id registered once.
// main() calls it once; the benchmarks and
// the tests' game (tests/support/TestGame) call it for each of their runs, after
// resetGameStatics (beside it) has emptied what the run before left.
#include "career/registerCareerScreens.h"
#include "contests/registerContestScreens.h"
#include "services/registerServicesScreens.h"
#include "shell/registerShellScreens.h"
#include "shell/screens/ScreenCatalogue.h"
#include "studio/registerStudioScreens.h"

inline void registerAllScreens(ScreenCatalogue& catalogue) {
    registerShellScreens(catalogue);
    registerStudioScreens(catalogue);
    registerCareerScreens(catalogue);
    registerContestScreens(catalogue);
    registerServicesScreens(catalogue);
}
