#include "shell/registerShellScreens.h"

#include "platform/assets/Bind.h"
#include "shell/Game.h"
#include "shell/challengePopUp/ChallengePopUp.h"
#include "shell/clips/Clips.h"
#include "shell/dailyBonus/DailyBonusScreen.h"
#include "shell/home/IntroScreen.h"
#include "shell/hub/ChallengeScreen.h"
#include "shell/popup/PopUp.h"
#include "shell/screens/ScreenCatalogue.h"
#include "shell/settings/SettingScreen.h"
#include "shell/sound/VolumeControl.h"
#include "shell/teaser/Teaser.h"

void registerShellScreens(ScreenCatalogue& catalogue) {
    catalogue.add<Teaser>("teaser");
    catalogue.add<PopUp>("addPopUp");
    catalogue.add<IntroScreen>("introScreen");
    catalogue.add<ChallengeScreen>("challengeScreen");
    catalogue.add<SettingScreen>("settingScreen");
    catalogue.add<DailyBonusScreen>("addDailyBonus");
    catalogue.add<ChallengePopUp>("addChallengePopUp");

    // The classes bound to symbols of the shell's art: the container placed in the root's art as
    // GameMc, and the small clips of the screens.
    platform::registerSymbolClass<Game>("Game");
    VolumeControl::registerSymbol();
    PushNotificationUI::registerSymbol();
    Shutter::registerSymbol();
    RateLabel::registerSymbol();
}
