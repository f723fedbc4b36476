#include "career/registerCareerScreens.h"

#include "career/customerList/CustomerScreen.h"
#include "career/gameIntro/GamePlayIntroScreen.h"
#include "career/orderBoard/CustomerOrderScreen.h"
#include "career/production/ProductionScreen.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenCatalogue.h"

void registerCareerScreens(ScreenCatalogue& catalogue) {
    GamePlayIntroScreen::registerScreen(catalogue);
    addPlaceholderScreen(catalogue, "storyScreen", "StoryScreen");
    addPlaceholderScreen(catalogue, "levelSelect", "LevelSelect");
    CustomerScreen::registerScreen(catalogue);
    CustomerOrderScreen::registerScreen(catalogue);
    addPlaceholderScreen(catalogue, "outputScreen", "OutputScreen");
    ProductionScreen::registerScreen(catalogue);
    addPlaceholderScreen(catalogue, "rewardScreen", "RewardScreen");
    addPlaceholderPopup(catalogue, "addPreviewScreen", "PreviewScreen", "removePreviewScreen");
    addPlaceholderPopup(catalogue, "addDesignerScreen", "DesignerScreen", "removeDesignerScreen");
    addPlaceholderPopup(catalogue, "addTutorialScreen", "TutorialScreen", "removeTutorialScreen");
    addPlaceholderPopup(catalogue, "addRewardPopUp", "RewardPopUp", "removeRewardPopUp");
}
