// The contest order board drawn in the tablet and phone profiles and in Polish: an ordinary entry with
// a garment of each state and a fashion-week entry, every text within its box, and shots in the
// test's working folder (board_<profile>_<case>.png).
#include <gtest/gtest.h>

#include "contests/ContestArt.h"
#include "contests/ContestRun.h"
#include "support/Scripts.h"

using contestrun::Contest;
using contestrun::ContestRun;
using testgame::Profile;

class ChallengeOrderArt : public ::testing::TestWithParam<Profile> {};

TEST_P(ChallengeOrderArt, BoardsFitTheirTexts) {
    ContestRun r(contestrun::onHome(GetParam().lang, GetParam().device));
    const std::string shot = "board_" + std::string(GetParam().name) + "_";
    ContestRecord& c =
        r.add(Contest{"101", {0, 150}, {}, {"dress", "pant", "scarf", "jacket", "shoes", "bag"}});
    c.outfits["dress"] =
        ContestOutfit{"production", "dress.png", std::to_string(r.now() + 5'400'000), 7200, "d1"};
    c.outfits["scarf"].status = "ready";
    GameObj::contestId = "101";
    r.navigate("challengeOrderScreen", "themeScreen");
    ASSERT_EQ(r.run("wait 1000"), "");
    EXPECT_EQ(contestart::overflowing(*r.game().challengeOrderScreen), std::vector<std::string>{});
    EXPECT_EQ(r.run("shot " + shot + "entry.png"), "");

    GameObj::spclThemeTapped = true;
    r.add(Contest{"102", {0, 0}, {}, {"top", "skirt"}, 3600, 7200, true, true, "Night at the Opera"});
    GameObj::contestId = "102";
    r.navigate("challengeOrderScreen", "fashionThemeScreen");
    EXPECT_EQ(contestart::overflowing(*r.game().challengeOrderScreen), std::vector<std::string>{});
    EXPECT_EQ(r.run("shot " + shot + "fashion.png"), "");
}

INSTANTIATE_TEST_SUITE_P(Profiles, ChallengeOrderArt,
                         ::testing::Values(Profile{"tablet", platform::DeviceKind::Tablet, "en"},
                                           Profile{"phone", platform::DeviceKind::Phone, "en"},
                                           Profile{"polish", platform::DeviceKind::Tablet, "pl"}),
                         [](const auto& info) { return std::string(info.param.name); });
