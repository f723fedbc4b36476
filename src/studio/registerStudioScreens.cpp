/*
 * Enters the studio's screens in the catalogue, with TrialScreen under every garment id, so that
 * the id alone decides the kind shown.
 */
#include "studio/registerStudioScreens.h"

#include "shell/Game.h"
#include "shell/screens/ScreenCatalogue.h"
#include "studio/ingame/IngameScreen.h"
#include "studio/picker/TrialScreen.h"
#include "studio/tip/TipScreen.h"

void registerStudioScreens(ScreenCatalogue& catalogue) {
    for (const std::string& id : Game::garmentScreens()) catalogue.add<TrialScreen>(id);
    catalogue.add<IngameScreen>("ingameScreen");
    catalogue.add<TipScreen>("tipPopup");
}
