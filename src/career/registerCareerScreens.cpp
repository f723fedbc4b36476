#include "career/registerCareerScreens.h"

#include "career/customerList/CustomerScreen.h"
#include "career/gameIntro/GamePlayIntroScreen.h"
#include "career/orderBoard/CustomerOrderScreen.h"
#include "career/production/ProductionScreen.h"
#include "career/reward/RewardScreen.h"
#include "career/rewardPanel/RewardPopUp.h"
#include "career/rules/DeliveryPayout.h"
#include "career/story/StoryScreen.h"
#include "career/tutorial/TutorialScreen.h"
#include "shell/DocumentClass.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenCatalogue.h"
#include "studio/ingame/StudioHooks.h"

void registerCareerScreens(ScreenCatalogue& catalogue) {
    // A delivery whose payout was recorded but not yet saved when the process ended is paid now.
    DocumentClass::afterSavedGameLoad = [] {
        if (DocumentClass::sqlConn)
            career::DeliveryPayout::settleInterruptedDeliveries(*DocumentClass::sqlConn);
    };
    // The design screen shows its collect-reward button from the panel's latest scan.
    StudioHooks::current().rewardCount = [] { return RewardPopUp::NoOfCust; };
    GamePlayIntroScreen::registerScreen(catalogue);
    StoryScreen::registerScreen(catalogue);
    addPlaceholderScreen(catalogue, "levelSelect", "LevelSelect");
    CustomerScreen::registerScreen(catalogue);
    CustomerOrderScreen::registerScreen(catalogue);
    addPlaceholderScreen(catalogue, "outputScreen", "OutputScreen");
    ProductionScreen::registerScreen(catalogue);
    RewardScreen::registerScreen(catalogue);
    addPlaceholderPopup(catalogue, "addPreviewScreen", "PreviewScreen", "removePreviewScreen");
    addPlaceholderPopup(catalogue, "addDesignerScreen", "DesignerScreen", "removeDesignerScreen");
    TutorialScreen::registerScreen(catalogue);
    RewardPopUp::registerScreen(catalogue);
}
