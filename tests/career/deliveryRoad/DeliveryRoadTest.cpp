// The end of the career's order road driven by the scripts tests/e2e/delivery_*.txt and guides_*.txt in
// a headless run, in the tablet and phone profiles, each in English and in a language with long
// words: seven LA customers served through their order boards and the reward screen, the level gained
// and PARIS opened with the city-done message and the new city's welcome; a garment in production when
// the process ends, still counting down after the new start, then ready and delivered; the story and
// the tutorial from the hub; LA's whole road through the real screens under a remote economy. Where a
// step belongs to a screen the scripts do not drive here (the studio and the
// output screen that make the garments, the hub's tiles), the test does what that screen does and the
// script goes on. The screenshots land in the test's working folder, delivery_<profile>_<file>.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fakes/TestFiles.h"
#include "platform/host/Navigation.h"
#include "state/BackendContent.h"
#include "state/CityTable.h"
#include "support/Scripts.h"
#include "support/TestGame.h"

using testgame::Profile;
using testgame::TestGame;

namespace {

using G = GameObj;

class DeliveryRoad : public ::testing::TestWithParam<Profile> {
  protected:
    // The script with its shots renamed for this profile.
    std::string run(TestGame& r, const std::string& name) {
        return r.runScript(name, "delivery_" + std::string(GetParam().name) + "_");
    }
    testgame::Options options(const std::string& dir = "") const {
        return {.lang = GetParam().lang, .device = GetParam().device, .dataDir = dir, .home = true};
    }
};

// The first order board shows the career's introduction once; the back key closes it.
void closeFirstBoardIntro(TestGame& r) {
    EXPECT_EQ(r.run("expect popup addChallengePopUp\nback"), "");
}

}  // namespace

TEST_P(DeliveryRoad, SevenCustomersOfLAThenParisOpensWithItsWelcome) {
    TestGame r(options());
    r.openCity(1);
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        // One heart each, two for the last: the eighth heart opens the contests.
        r.readyOrder("LA" + std::to_string(n), "ord1", 120, n < 7 ? 1 : 2);
        r.openBoard(n);
        if (n == 1) closeFirstBoardIntro(r);
        ASSERT_EQ(run(r, n < 7 ? "delivery_serve.txt" : "delivery_serve_citydone.txt"), "");
        // A level for each of the first three deliveries; the fourth threshold needs seven hearts.
        if (n < 7) {
            EXPECT_EQ(G::currentLevel, std::min(n + 1, 4));
        }
    }
    // The seventh delivery gained the level that met LA's requirement: PARIS open at its first level,
    // and the seventh customer served in the same delivery showed the city-done message at once.
    EXPECT_TRUE(G::levelCompletedArr[2]);
    EXPECT_FALSE(G::levelCompletedArr[3]);
    EXPECT_EQ(G::currentLevel, 5);
    EXPECT_EQ(G::CityCustAttended[1], 7);
    EXPECT_EQ(G::storedHeart, 8);
    EXPECT_TRUE(G::isChallengeUnlocked);
    EXPECT_EQ(G::LastLevelPlayed, 2);
    ASSERT_TRUE(r.game().designerScreen);
    EXPECT_EQ(G::totalCoins, 3000 + 6 * 120 + 180);
    EXPECT_EQ(G::totalGems, 50 + 4 * 3);

    // The city-done message's OK moves the career to PARIS; its list greets with the welcome.
    ASSERT_EQ(run(r, "delivery_new_city.txt"), "");
    EXPECT_EQ(G::cityName, "PARIS");
    EXPECT_FALSE(G::showDesignerScreen);
}

TEST_P(DeliveryRoad, AGarmentInProductionWhenTheProcessEndsIsDeliveredAfterTheNextStart) {
    fakes::TempDir dir{"delivery-quit"};
    int32_t coins = 0;
    {
        TestGame r(options(dir.str()));
        r.openCity(1);
        DocumentClass::sqlConn->updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {600, "top"});
        r.openBoard(1);
        closeFirstBoardIntro(r);
        // The output screen's Production of the top (item1); the pants are ready already.
        r.readyOrder("LA1", "ord1", 150, 4);
        r.setRow("LA1", 1, "production");
        Game::currentorderNum = 1;
        Game::currentItemID = "item1";
        r.openScreen("productionScreen", "customerOrderScreen");
        ASSERT_EQ(run(r, "delivery_production_quit.txt"), "");
        coins = G::totalCoins;
    }
    {
        TestGame r(options(dir.str()));
        EXPECT_EQ(r.column("status", "LA1", 1), "production");
        r.openCity(1);
        r.openBoard(1);
        ASSERT_EQ(run(r, "delivery_production_resume.txt"), "");
        EXPECT_EQ(G::totalCoins, coins + 150 * 5 / 2);
        EXPECT_EQ(r.column("status", "LA1", 1), "start");
    }
}

TEST_P(DeliveryRoad, TheStoryAndTheTutorialFromTheHub) {
    TestGame r(options());
    // The hub's single-player entry while the story is unseen.
    G::GameMode = "Normal";
    r.openScreen("storyScreen", "challengeScreen");
    ASSERT_EQ(run(r, "guides_story.txt"), "");
    EXPECT_TRUE(G::isStoryShown);
    // The hub opens the tutorial over itself while it is unseen.
    r.openScreen("challengeScreen", "introScreen");
    NavigationEvent open(NavigationEvent::CHANGE_SCREEN, NavigationEvent::popup("addTutorialScreen", ""),
                         true);
    r.game().dispatchEvent(open);
    ASSERT_EQ(run(r, "guides_tutorial.txt"), "");
    EXPECT_TRUE(G::isTutorialShown);
}

// The road of tests/e2e/career_serve_la.txt, every step through the real screens from the home
// screen on, under an economy that the content server's remote configuration set: LA needs 7 stored
// hearts and PARIS 60 to open the city after it. The road's 25 hearts then open PARIS alone, so the
// city-done message's OK leads to PARIS's list with its welcome (with the shipped 7 hearts a city,
// the same road opens MILAN and LONDON as well and no welcome shows).
TEST_P(DeliveryRoad, UnderARemoteEconomyLAsRoadThroughTheRealScreensOpensParisWithItsWelcome) {
    const std::string shots = "delivery_remote_" + std::string(GetParam().name) + "_";
    TestGame r(options());
    // The reply's other numbers as the game holds them, so that only the cities change.
    nlohmann::json x = {{"ingame_coin", int32_t(G::totalCoins)},
                        {"ingame_gem", int32_t(G::totalGems)},
                        {"levelup_gems", int32_t(G::levelUpGems)},
                        {"InstantFinish_gems", int32_t(G::instantFinish_Gems)},
                        {"applovin_hour", int32_t(DocumentClass::WatchAAdHour)},
                        {"applovin_minute", int32_t(DocumentClass::WatchAAdMinute)},
                        {"applovin_gem", int32_t(G::ApplovinGems)},
                        {"applovin_freq", int32_t(G::ApplovinFrequency)},
                        {"MultiplayerHeartNeed", int32_t(G::challengeHeartNeed)},
                        {"dynamic_rateus", int32_t(G::IncentivizedRating)}};
    for (int c = 1; c <= 12; ++c)
        x["city_unlock"][std::string(CityTable::idOf(c))] = {{"S", c == 1 ? 7 : 50 + 10 * c}, {"C", 0}};
    nlohmann::json reply;
    reply["result"]["extras"] = x;
    ASSERT_TRUE(BackendContent::updateValues(reply, "https://content.example/games/init"));

    // The road up to the city-done message over the seventh reward screen.
    std::string road;
    std::istringstream lines(testgame::loadScript("career_serve_la.txt", shots));
    for (std::string line; std::getline(lines, line) && line != "tap addDesignerScreen/btnCool";)
        road += line + "\n";
    ASSERT_EQ(r.run(road), "");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "LA2");
    EXPECT_EQ(G::storedHeart, 25);
    EXPECT_TRUE(G::levelCompletedArr[2]);
    EXPECT_FALSE(G::levelCompletedArr[3]);

    // The back key leaves the message on the reward screen, its OK still taking the tap.
    ASSERT_EQ(r.run("back\nexpect screen rewardScreen\nexpect visible addDesignerScreen/btnCool true"), "");

    // OK: PARIS's list greets with its welcome; the welcome's OK clears the flag.
    ASSERT_EQ(r.run("tap addDesignerScreen/btnCool\nexpect screen customerScreen\nexpect popup "
                    "addDesignerScreen\nshot " +
                    shots + "paris_welcome.png"),
              "");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "PARIS1");
    EXPECT_EQ(G::cityName, "PARIS");
    ASSERT_EQ(r.run("tap addDesignerScreen/btnCool\nexpect screen customerScreen"), "");
    EXPECT_FALSE(G::showDesignerScreen);
    EXPECT_EQ(platform::NavigationProbe::current().currentPopup(), "");
}

INSTANTIATE_TEST_SUITE_P(Profiles, DeliveryRoad,
                         ::testing::Values(Profile{"tablet", platform::DeviceKind::Tablet, "en"},
                                           Profile{"phone", platform::DeviceKind::Phone, "en"},
                                           Profile{"polish", platform::DeviceKind::Tablet, "pl"},
                                           Profile{"phone_polish", platform::DeviceKind::Phone, "pl"}),
                         [](const auto& info) { return std::string(info.param.name); });
