// The two contest lists drawn in the tablet and phone profiles and in Polish: tabs of every kind
// (new with each fee, in progress, complete, submitted collapsed and expanded, in the last hour) and
// the fashion-week list, every text within its box, and shots in the test's working folder
// (lists_<profile>_<case>.png).
#include <gtest/gtest.h>

#include "contests/ContestArt.h"
#include "contests/ContestRun.h"
#include "support/Scripts.h"

using contestrun::Contest;
using contestrun::ContestRun;
using testgame::Profile;

// Holds no state of its own: GetParam supplies the device, the language and the name that goes
// into the shots' file names.
class ThemeListArt : public ::testing::TestWithParam<Profile> {};

TEST_P(ThemeListArt, ListsFitTheirTexts) {
    ContestRun r(contestrun::onHome(GetParam().lang, GetParam().device));
    // Both introductions count as seen, the fashion-week one because the stored event name equals
    // the current one; otherwise a dialog could open over the list and into the shot.
    GameObj::isChallengeTutShown = true;
    GameObj::FashionShowText = GameObj::spclThemeName;
    const std::string shot = "lists_" + std::string(GetParam().name) + "_";
    r.add(Contest{"101",
                  {0, 150},
                  {5, 1000},
                  {"dress", "shoes"},
                  3 * 86'400,
                  4 * 86'400,
                  false,
                  false,
                  "Garden Party at the Lake"});
    // 5000 s reads 01:23:20 on the normal clock; contest 103 below, with 3000 s, is under an hour
    // and gets the last-hour clock.
    r.add(Contest{"102", {3, 0}, {0, 800}, {"dress"}, 5000, 90'000, false, true, "Night at the Opera"});
    r.record("102").outfits["dress"].status = "production";
    // Ready only in ten minutes, so the tab stays in progress while the list is drawn.
    r.record("102").outfits["dress"].timeStamp = std::to_string(r.now() + 600'000);
    r.add(Contest{
        "103", {2, 200}, {12, 2500}, {"dress", "shoes"}, 3000, 90'000, false, true, "Rock and Roll Prom"});
    r.record("103").outfits["dress"].status = "ready";
    r.add(Contest{"104", {0, 0}, {0, 0}, {"top"}, 40'000, 7200, false, false, "Street Style"}).submission = 1;
    r.add(Contest{"105", {0, 300}, {4, 0}, {"top"}, 40'000, 9000, false, false, "Winter Wedding"})
        .submission = 1;
    r.navigate("themeScreen", "challengeScreen");
    // theme_5 is contest 105: tabs are numbered by list position, although submitted ones are
    // drawn first. 104 stays collapsed, so one shot has both forms.
    ASSERT_EQ(r.run("tap themeScreen/container/theme_5/btnExpand"), "");
    // Not fatal, so a text that overflows still leaves a shot to look at.
    EXPECT_EQ(contestart::overflowing(*r.game().themeScreen), std::vector<std::string>{});
    EXPECT_EQ(r.run("shot " + shot + "contests.png"), "");

    GameObj::spclThemeTapped = true;
    for (const char* id : {"201", "202"}) {
        Contest c{id,     {0, 150}, {10, 1000}, {"dress", "shoes"}, 50'000,
                  90'000, true,     false,      "Fashion Week Gala"};
        r.add(c).description = "A red-carpet look for the closing night of the week.";
    }
    r.record("202").challengeStarted = true;
    r.navigate("fashionThemeScreen", "challengeScreen");
    EXPECT_EQ(contestart::overflowing(*r.game().fashionThemeScreen), std::vector<std::string>{});
    EXPECT_EQ(r.run("shot " + shot + "fashion.png"), "");
}

// The names must be unique: GoogleTest builds the test names from them, and a repeated one would
// overwrite another profile's shots.
INSTANTIATE_TEST_SUITE_P(Profiles, ThemeListArt,
                         ::testing::Values(Profile{"tablet", platform::DeviceKind::Tablet, "en"},
                                           Profile{"phone", platform::DeviceKind::Phone, "en"},
                                           Profile{"polish", platform::DeviceKind::Tablet, "pl"}),
                         [](const auto& info) { return std::string(info.param.name); });
