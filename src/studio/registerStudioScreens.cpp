#include "studio/registerStudioScreens.h"

#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenCatalogue.h"

void registerStudioScreens(ScreenCatalogue& catalogue) {
    for (const char* id : {"beachwearScreen", "dressScreen", "topScreen", "scarfScreen", "pantScreen", "jacketScreen",
                           "skirtScreen", "shortScreen", "sarongScreen", "bagScreen", "shoesScreen"})
        addPlaceholderScreen(catalogue, id, "TrialScreen");
    addPlaceholderScreen(catalogue, "ingameScreen", "IngameScreen");
    addPlaceholderPopup(catalogue, "tipPopup", "TipScreen", "removeTipPopup");
}
