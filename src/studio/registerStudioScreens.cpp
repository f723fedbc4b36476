#include "studio/registerStudioScreens.h"

#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/popup/PopUp.h"
#include "shell/screens/ScreenCatalogue.h"
#include "studio/GameStudioLinks.h"
#include "studio/ingame/IngameScreen.h"
#include "studio/picker/TrialScreen.h"
#include "studio/tip/TipScreen.h"

void registerStudioScreens(ScreenCatalogue& catalogue) {
    // The design object reads the shell's statics through these.
    StudioLinks::setCurrent(&GameStudioLinks::instance());
    for (const std::string& id : Game::garmentScreens()) catalogue.add<TrialScreen>(id);
    catalogue.add<IngameScreen>("ingameScreen");
    catalogue.add<TipScreen>("tipPopup");

    // What the container's cases call in the studio's classes.
    Game::resetAccessoryCount = [] { AccessoryClass::accessoryCount = 0; };
    Game::clearCurrentDress = [] { IngameScreen::myCurrentDress.reset(); };
    // The rate offer opened from the picker shows its cuts unlocked.
    PopUp::pickerShowUnlocked = [](Screen& s) {
        if (auto* picker = dynamic_cast<TrialScreen*>(&s)) picker->handlePurchase();
    };
    Game::displayAgain = [] {
        if (IngameScreen* screen = IngameScreen::getInstance()) screen->displayAgain();
    };
    // The decorating screen's own answer; the city map's (installed later) keeps this one for
    // "ingameScreen" by calling it first.
    auto earlier = DocumentClass::rewardVisibilityHook;
    DocumentClass::rewardVisibilityHook = [earlier](const std::string& screenId) {
        if (screenId == "ingameScreen") {
            if (IngameScreen* screen = IngameScreen::getInstance()) screen->handleRewardVisibility();
            return;
        }
        if (earlier) earlier(screenId);
    };
}
