#include "shell/registerShellScreens.h"

#include "platform/assets/Bind.h"
#include "shell/Game.h"
#include "shell/popup/PopUp.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenCatalogue.h"
#include "shell/teaser/Teaser.h"
#include "state/GameObj.h"

void registerShellScreens(ScreenCatalogue& catalogue) {
    // The container placed in the root's art as GameMc.
    platform::registerSymbolClass<Game>("Game");
    catalogue.add<Teaser>("teaser");
    catalogue.add<PopUp>("addPopUp");
    // The home screen's Continue: the game intro once, then the hub.
    addPlaceholderScreen(catalogue, "introScreen", "IntroScreen", false,
                         {"btnContinue",
                          "Continue",
                          [](PlaceholderScreen& s) {
                              s.changeScreen(
                                  GameObj::isGamePlayIntroShown ? "challengeScreen" : "gamePlayIntroScreen",
                                  "introScreen");
                          },
                          {}});
    addPlaceholderScreen(catalogue, "challengeScreen", "ChallengeScreen");
    addPlaceholderPopup(catalogue, "settingScreen", "SettingScreen", "removeSettingScreen");
    addPlaceholderPopup(catalogue, "addDailyBonus", "DailyBonusScreen", "removeDailyBonus");
    addPlaceholderPopup(catalogue, "addChallengePopUp", "ChallengePopUp", "removeChallengePopUp");
}
