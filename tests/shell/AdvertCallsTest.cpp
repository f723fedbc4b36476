// The navigation's advert calls as one table: every screen and popup change that moves the banner
// or the exit advert, and the ones that leave them as they are.
#include <gtest/gtest.h>

#include "shell/ShellServices.h"
#include "shell/adverts/AdvertCalls.h"

using namespace advertcalls;

TEST(AdvertCalls, TheTable) {
    struct Row {
        Change change;
        const char* id;
        Calls want;
    };
    const Calls show{Banner::show, false}, hide{Banner::hide, false}, hideBoth{Banner::hide, true}, none{};
    const Row rows[] = {
        // The banner is wanted on the play screens, the contest screens and the studio.
        {Change::openScreen, "challengeScreen", show},
        {Change::openScreen, "themeScreen", show},
        {Change::openScreen, "fashionThemeScreen", show},
        {Change::openScreen, "voteThemeScreen", show},
        {Change::openScreen, "pastThemeScreen", show},
        {Change::openScreen, "leaderBoardScreen", show},
        {Change::openScreen, "challengeOrderScreen", show},
        {Change::openScreen, "finalScreen", show},
        {Change::openScreen, "levelSelect", show},
        {Change::openScreen, "customerScreen", show},
        {Change::openScreen, "customerOrderScreen", show},
        {Change::openScreen, "dressScreen", show},
        {Change::openScreen, "beachwearScreen", show},
        {Change::openScreen, "shoesScreen", show},
        {Change::openScreen, "ingameScreen", show},
        {Change::openScreen, "outputScreen", show},
        {Change::openScreen, "removeoutputScreen", show},
        {Change::openScreen, "productionScreen", show},
        // Not on the story, nor with the exit advert on the home screen.
        {Change::openScreen, "storyScreen", hide},
        {Change::openScreen, "introScreen", hideBoth},
        // The start clip, the game introduction and the reward screen leave it as it is.
        {Change::openScreen, "teaser", none},
        {Change::openScreen, "gamePlayIntroScreen", none},
        {Change::openScreen, "rewardScreen", none},
        {Change::openScreen, "dress", none},
        // The tutorial takes it away while it is open.
        {Change::openPopup, "addTutorialScreen", hide},
        {Change::closePopup, "removeTutorialScreen", show},
        {Change::openPopup, "addPopUp", none},
        {Change::closePopup, "removePopUp", none},
        {Change::openPopup, "removeTutorialScreen", none},
        // The back key closing a popup over the home screen takes both away.
        {Change::backKey, "introScreen", hideBoth},
        {Change::backKey, "levelSelect", none},
    };
    for (const Row& r : rows) EXPECT_EQ(callsFor(r.change, r.id), r.want) << r.id;
}

TEST(AdvertCalls, AppliedBannerFirst) {
    RecordingShellServices services;
    apply(services, {Banner::hide, true});
    apply(services, {Banner::show, false});
    apply(services, {});
    EXPECT_EQ(services.log.calls(), (std::vector<std::string>{"hideBanner", "hideExitBanner", "showBanner"}));
}
