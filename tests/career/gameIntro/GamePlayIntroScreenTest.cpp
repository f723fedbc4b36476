// The game intro page in a headless run: its texts come from the chosen language, it counts as
// shown the moment it opens (saved), and Next opens the hub.
#include <gtest/gtest.h>

#include "career/gameIntro/GameIntroRules.h"
#include "career/gameIntro/GamePlayIntroScreen.h"
#include "fakes/TestFiles.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "support/TestGame.h"

namespace {

using platform::DeviceKind;
using platform::TextField;
using testgame::Options;
using testgame::TestGame;

std::string text(TestGame& run, const std::string& path) {
    auto screen = std::static_pointer_cast<platform::MovieClip>(run.game().findLive("gamePlayIntroScreen"));
    if (!screen) return "<no screen>";
    return platform::requireChild<TextField>(*screen, path)->text();
}

TEST(GamePlayIntroScreen, ShowsTheTextsOfTheChosenLanguage) {
    for (const char* lang : {"en", "fr", "pl", "tr"}) {
        SCOPED_TRACE(lang);
        TestGame run(Options{.lang = lang, .device = DeviceKind::Tablet, .dataDir = ""});
        ASSERT_EQ(run.run("wait 700\ntap introScreen/btnContinue\nexpect screen gamePlayIntroScreen"), "");
        ASSERT_EQ(DocumentClass::lang, lang);
        gameintro::Texts t = gameintro::texts(DocumentClass::TipText);
        EXPECT_FALSE(t.gameIntro1.empty());
        EXPECT_EQ(t.gameIntro1, DocumentClass::TipText.other(0, "B"));
        EXPECT_EQ(text(run, "gameIntro1"), t.gameIntro1);
        EXPECT_EQ(text(run, "gameIntro2"), DocumentClass::TipText.other(0, "C"));
        EXPECT_EQ(text(run, "btnNext/txt"), DocumentClass::TipText.other(35, "G"));
        // Every text fits the box the art gives it.
        for (const char* name : {"gameIntro1", "gameIntro2"}) {
            auto screen =
                std::static_pointer_cast<platform::MovieClip>(run.game().findLive("gamePlayIntroScreen"));
            auto f = platform::requireChild<TextField>(*screen, name);
            EXPECT_LE(f->textHeight(), f->boxHeight()) << name;
        }
    }
}

TEST(GamePlayIntroScreen, NextOpensTheHubWithHomeAsTheWayBack) {
    TestGame run;
    ASSERT_EQ(run.run("wait 700\ntap introScreen/btnContinue\ntap gamePlayIntroScreen/btnNext\n"
                      "expect screen challengeScreen"),
              "");
    EXPECT_EQ(DocumentClass::PreviousScreen, "introScreen");
}

TEST(GamePlayIntroScreen, CountsAsShownOnceOpenedEvenWithoutNext) {
    fakes::TempDir dir{"gameintro"};
    {
        TestGame run(Options{.lang = "en", .device = DeviceKind::Tablet, .dataDir = dir.str()});
        EXPECT_FALSE(GameObj::isGamePlayIntroShown);
        ASSERT_EQ(run.run("wait 700\ntap introScreen/btnContinue\nexpect screen gamePlayIntroScreen"), "");
        EXPECT_TRUE(GameObj::isGamePlayIntroShown);
        // Back goes home; the next Continue skips the intro.
        ASSERT_EQ(run.run("back\nexpect screen introScreen\ntap introScreen/btnContinue\nexpect screen "
                          "challengeScreen"),
                  "");
    }
    {
        // Closing the app while it was open counted too: the next start's Continue goes to the hub.
        TestGame run(Options{.lang = "en", .device = DeviceKind::Tablet, .dataDir = dir.str()});
        EXPECT_TRUE(GameObj::isGamePlayIntroShown);
        ASSERT_EQ(run.run("wait 700\ntap introScreen/btnContinue\nexpect screen challengeScreen"), "");
    }
}

}  // namespace
