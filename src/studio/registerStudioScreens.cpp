#include "studio/registerStudioScreens.h"

#include "shell/Game.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenCatalogue.h"

void registerStudioScreens(ScreenCatalogue& catalogue) {
    for (const std::string& id : Game::garmentScreens()) addPlaceholderScreen(catalogue, id, "TrialScreen");
    addPlaceholderScreen(catalogue, "ingameScreen", "IngameScreen");
    addPlaceholderPopup(catalogue, "tipPopup", "TipScreen", "removeTipPopup");
}
