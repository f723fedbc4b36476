#include "career/registerCareerScreens.h"

#include "career/designer/DesignerScreen.h"
#include "career/gameIntro/GamePlayIntroScreen.h"
#include "career/levelSelect/LevelSelect.h"
#include "career/output/OutputScreen.h"
#include "career/preview/PreviewScreen.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenCatalogue.h"

void registerCareerScreens(ScreenCatalogue& catalogue) {
    GamePlayIntroScreen::registerScreen(catalogue);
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
