#include "career/registerCareerScreens.h"

#include "career/customerList/CustomerScreen.h"
#include "career/designer/DesignerScreen.h"
#include "career/gameIntro/GamePlayIntroScreen.h"
#include "career/levelSelect/LevelSelect.h"
#include "career/orderBoard/CustomerOrderScreen.h"
#include "career/output/OutputScreen.h"
#include "career/preview/PreviewScreen.h"
#include "career/production/ProductionScreen.h"
#include "career/reward/RewardScreen.h"
#include "career/rewardPanel/RewardPopUp.h"
#include "career/rules/DeliveryPayout.h"
#include "career/story/StoryScreen.h"
#include "career/tutorial/TutorialScreen.h"
#include "shell/DocumentClass.h"
#include "shell/ShellSeams.h"
#include "shell/popup/PopUp.h"
#include "shell/screens/ScreenCatalogue.h"
#include "studio/ingame/IngameScreen.h"
#include "studio/ingame/StudioHooks.h"

void registerCareerScreens(ScreenCatalogue& catalogue) {
    // The design screen shows its collect-reward button from the panel's latest scan.
    StudioHooks::current().rewardCount = [] { return RewardPopUp::NoOfCust; };
    GamePlayIntroScreen::registerScreen(catalogue);
    StoryScreen::registerScreen(catalogue);
    catalogue.add<LevelSelect>("levelSelect");
    LevelSelect::installHooks();
    CustomerScreen::registerScreen(catalogue);
    CustomerOrderScreen::registerScreen(catalogue);
    catalogue.add<OutputScreen>("outputScreen");
    OutputScreen::installHooks();
    OutputScreen::currentDress = [] { return IngameScreen::myCurrentDress; };
    ProductionScreen::registerScreen(catalogue);
    // The message popup's confirmed "finish" and "removeOrder" reach the board or the production
    // screen through the actions they implement.
    auto finish = [](Screen& s) {
        if (auto* a = dynamic_cast<shellseams::GarmentActions*>(&s)) a->finishGarment();
    };
    PopUp::careerFinishGarment = finish;
    PopUp::productionFinishGarment = finish;
    PopUp::careerResetDB = [](Screen& s) {
        if (auto* a = dynamic_cast<shellseams::GarmentActions*>(&s)) a->resetDB();
    };
    RewardScreen::registerScreen(catalogue);
    catalogue.add<PreviewScreen>("addPreviewScreen");
    catalogue.add<DesignerScreen>("addDesignerScreen");
    TutorialScreen::registerScreen(catalogue);
    RewardPopUp::registerScreen(catalogue);
}
