/*
 * Binds the name of each career screen or popup to the class built for it. The rest of the career
 * asks for screens by these strings alone, as the reward screen does with "addDesignerScreen", so
 * a changed name here must change at its callers too.
 */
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
#include "career/story/StoryScreen.h"
#include "career/tutorial/TutorialScreen.h"
#include "shell/screens/ScreenCatalogue.h"

void registerCareerScreens(ScreenCatalogue& catalogue) {
    catalogue.add<GamePlayIntroScreen>("gamePlayIntroScreen");
    catalogue.add<StoryScreen>("storyScreen");
    catalogue.add<LevelSelect>("levelSelect");
    catalogue.add<CustomerScreen>("customerScreen");
    catalogue.add<CustomerOrderScreen>("customerOrderScreen");
    catalogue.add<OutputScreen>("outputScreen");
    // The first argument is the name that openers pass to changeScreen or openPopup; the class is
    // named nowhere else in this function.
    catalogue.add<ProductionScreen>("productionScreen");
    catalogue.add<RewardScreen>("rewardScreen");
    catalogue.add<PreviewScreen>("addPreviewScreen");
    catalogue.add<DesignerScreen>("addDesignerScreen");
    catalogue.add<TutorialScreen>("addTutorialScreen");
    catalogue.add<RewardPopUp>("addRewardPopUp");
}
