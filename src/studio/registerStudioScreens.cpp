#include "studio/registerStudioScreens.h"

#include "shell/Game.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenCatalogue.h"
#include "studio/GameStudioLinks.h"

void registerStudioScreens(ScreenCatalogue& catalogue) {
    // The design object reads the shell's statics through these.
    StudioLinks::setCurrent(&GameStudioLinks::instance());
    for (const std::string& id : Game::garmentScreens()) addPlaceholderScreen(catalogue, id, "TrialScreen");
    addPlaceholderScreen(catalogue, "ingameScreen", "IngameScreen");
    addPlaceholderPopup(catalogue, "tipPopup", "TipScreen", "removeTipPopup");
}
