#include "shell/registerShellScreens.h"

#include "platform/assets/Bind.h"
#include "shell/Game.h"
#include "shell/challengePopUp/ChallengePopUp.h"
#include "shell/clips/Clips.h"
#include "shell/dailyBonus/DailyBonusScreen.h"
#include "shell/home/IntroScreen.h"
#include "shell/hub/ChallengeScreen.h"
#include "shell/popup/PopUp.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenCatalogue.h"
#include "shell/settings/SettingScreen.h"
#include "shell/teaser/Teaser.h"

void registerShellScreens(ScreenCatalogue& catalogue) {
    // The container placed in the root's art as GameMc.
    platform::registerSymbolClass<Game>("Game");
    catalogue.add<Teaser>("teaser");
    catalogue.add<PopUp>("addPopUp");
    IntroScreen::registerScreen(catalogue);
    ChallengeScreen::registerScreen(catalogue);
    catalogue.add("settingScreen", [](ScreenContext& c, const std::string&) -> ScreenPtr {
        return std::make_shared<SettingScreen>(c);
    });
    catalogue.add("addDailyBonus", [](ScreenContext& c, const std::string&) -> ScreenPtr {
        return std::make_shared<DailyBonusScreen>(c);
    });
    catalogue.add<ChallengePopUp>("addChallengePopUp");
    Shutter::registerSymbol();
    RateLabel::registerSymbol();
}
