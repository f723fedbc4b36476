#include "career/registerCareerScreens.h"

#include "career/gameIntro/GamePlayIntroScreen.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenCatalogue.h"

void registerCareerScreens(ScreenCatalogue& catalogue) {
    GamePlayIntroScreen::registerScreen(catalogue);
    addPlaceholderScreen(catalogue, "storyScreen", "StoryScreen");
    addPlaceholderScreen(catalogue, "levelSelect", "LevelSelect");
    addPlaceholderScreen(catalogue, "customerScreen", "CustomerScreen", true);
    addPlaceholderScreen(catalogue, "customerOrderScreen", "CustomerOrderScreen", true);
    addPlaceholderScreen(catalogue, "outputScreen", "OutputScreen");
    addPlaceholderScreen(catalogue, "productionScreen", "ProductionScreen");
    addPlaceholderScreen(catalogue, "rewardScreen", "RewardScreen");
    addPlaceholderPopup(catalogue, "addPreviewScreen", "PreviewScreen", "removePreviewScreen");
    addPlaceholderPopup(catalogue, "addDesignerScreen", "DesignerScreen", "removeDesignerScreen");
    addPlaceholderPopup(catalogue, "addTutorialScreen", "TutorialScreen", "removeTutorialScreen");
    addPlaceholderPopup(catalogue, "addRewardPopUp", "RewardPopUp", "removeRewardPopUp");
}
