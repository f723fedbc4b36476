#include "career/registerCareerScreens.h"

#include "career/designer/DesignerScreen.h"
#include "career/levelSelect/LevelSelect.h"
#include "career/output/OutputScreen.h"
#include "career/preview/PreviewScreen.h"
#include "shell/DocumentClass.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenCatalogue.h"
#include "state/GameObj.h"

void registerCareerScreens(ScreenCatalogue& catalogue) {
    // The game intro is seen once: marked and saved on arrival; Next leads to the hub.
    addPlaceholderScreen(catalogue, "gamePlayIntroScreen", "GamePlayIntroScreen", false,
                         {"btnNext", "Next", [](PlaceholderScreen& s) { s.changeScreen("challengeScreen", "introScreen"); },
                          [] {
                              GameObj::isGamePlayIntroShown = true;
                              DocumentClass::flushSharedObjectData();
                          }});
    addPlaceholderScreen(catalogue, "storyScreen", "StoryScreen");
    catalogue.add<LevelSelect>("levelSelect");
    LevelSelect::installHooks();
    addPlaceholderScreen(catalogue, "customerScreen", "CustomerScreen", true);
    addPlaceholderScreen(catalogue, "customerOrderScreen", "CustomerOrderScreen", true);
    catalogue.add<OutputScreen>("outputScreen");
    OutputScreen::installHooks();
    addPlaceholderScreen(catalogue, "productionScreen", "ProductionScreen");
    addPlaceholderScreen(catalogue, "rewardScreen", "RewardScreen");
    catalogue.add<PreviewScreen>("addPreviewScreen");
    catalogue.add<DesignerScreen>("addDesignerScreen");
    addPlaceholderPopup(catalogue, "addTutorialScreen", "TutorialScreen", "removeTutorialScreen");
    addPlaceholderPopup(catalogue, "addRewardPopUp", "RewardPopUp", "removeRewardPopUp");
}
