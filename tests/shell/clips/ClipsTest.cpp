// The introduction popup's five states and the shell's small clips (shutter, rate label).
#include <gtest/gtest.h>

#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/TextField.h"
#include "shell/ShellSeams.h"
#include "shell/challengePopUp/ChallengePopUp.h"
#include "shell/clips/Clips.h"
#include "support/TestGame.h"

using namespace platform;

// Ten openings share one running game, five labels with two buttons each, so an instance left over
// from one round would disturb the next.
TEST(ChallengePopUp, EachIntroductionShowsItsTextsAndEitherButtonCloses) {
    testgame::TestGame run;
    ASSERT_EQ(run.run("wait 700"), "");
    struct Case {
        std::string label, message, caption;
    };
    for (const Case& c :
         {Case{"challenge", "4B", "33J"}, Case{"vote", "4C", "33J"}, Case{"winner", "4D", "33J"},
          Case{"normalMode", "4E", "38K"}, Case{"fashionWeek", "4F", "38K"}}) {
        SCOPED_TRACE(c.label);
        for (const std::string button : {"btnCool", "btnClose"}) {
            NavigationEvent e(NavigationEvent::CHANGE_SCREEN,
                              NavigationEvent::popup("addChallengePopUp", c.label), true);
            run.game().dispatchEvent(e);
            auto popup = run.game().challengePopUp;
            ASSERT_TRUE(popup);
            EXPECT_EQ(popup->currentLabel(), c.label);
            // A reference is a record number followed by one letter: stoi stops at the first
            // non-digit, so "33J" gives record 33 and letter "J".
            auto text = [](const std::string& ref) {
                return shellseams::otherText(std::stoi(ref), ref.substr(ref.size() - 1));
            };
            EXPECT_EQ(requireChild<TextField>(*popup, "txt")->text(), text(c.message));
            EXPECT_EQ(requireChild<TextField>(*popup, "btnCool/txt")->text(), text(c.caption));
            ASSERT_EQ(run.run("tap addChallengePopUp/" + button), "");
            // The game's pointer must be empty again before the next round opens the same popup.
            EXPECT_FALSE(run.game().challengePopUp);
            EXPECT_EQ(DocumentClass::ScreenType, "screen");
        }
    }
}

TEST(Clips, ShutterAsksForThePopupOnceAtTheFlashEndAndRests) {
    testgame::TestGame run;
    // The snapshot screen that holds the clip, counting the popups asked of it.
    struct Holder : Screen {
        explicit Holder(ScreenContext& c) : Screen(c, "", "finalScreen") {}
        void showPopup() override { ++asked; }
        int asked = 0;
    };
    // Declared before the holder, which takes it by reference, so that it is destroyed after it.
    ScreenContext context;
    auto holder = std::make_shared<Holder>(context);
    auto shutter = std::dynamic_pointer_cast<Shutter>(SymbolLibrary::current().create("Shutter"));
    ASSERT_TRUE(shutter);
    // The clip sits inside the holder so that its request for a popup lands in the counter.
    holder->addChild(shutter);
    run.host().stage().addChild(holder);
    // In a shorter clip the flash end would never be reached, and the count below would fail for
    // an unrelated reason.
    ASSERT_GE(shutter->totalFrames(), Shutter::kFlashEnd);
    // Frame 1 is the resting frame, so play starts one past it. The wait leaves room for a second
    // pass, which would raise the count to 2.
    shutter->gotoAndPlay(2);
    ASSERT_EQ(run.run("wait 2000"), "");
    EXPECT_EQ(holder->asked, 1);
    EXPECT_EQ(shutter->currentFrame(), 1);
    run.host().stage().removeChild(holder);
}

TEST(Clips, RateLabelShowsTheOfferOnlyInItsSecondState) {
    testgame::TestGame run;
    auto label = std::dynamic_pointer_cast<RateLabel>(SymbolLibrary::current().create("RateLabel"));
    ASSERT_TRUE(label);
    run.host().stage().addChild(label);
    // The offer text belongs to frame 2; the short wait lets the clip run before the text is read.
    label->gotoAndStop(2);
    ASSERT_EQ(run.run("wait 100"), "");
    EXPECT_EQ(requireChild<TextField>(*label, "txt")->text(), shellseams::otherText(36, "L"));
    run.host().stage().removeChild(label);
}
