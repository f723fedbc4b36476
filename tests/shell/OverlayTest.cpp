// The loading overlay: shown once however often it is asked for, blocking every touch below,
// and its spinner.
#include "platform/display/TextField.h"
#include "shell/overlay/LoadingOverlay.h"
#include "support/TestGame.h"

using namespace testgame;

// Launches the game for each test and moves the host clock on 600 ms, so the home screen is up
// before the overlay is raised through the root. The tests then read the state the overlay shares
// with the game: the root's whitePatch and loadingAnimation, and GameObj::loadingVisible. Touches
// go in through the host's input, and the loop is drained before their effect is checked.
class OverlayTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        app->launch();
        app->host().advance(600);
    }
};

TEST_F(OverlayTest, ShowTwiceHideOnceLeavesNoOverlay) {
    app->root()->showAnimation();
    // Kept to compare identity: the second show must leave this same patch in place, which is why
    // a single hide is enough below.
    auto first = app->root()->whitePatch;
    app->root()->showAnimation();
    EXPECT_EQ(app->root()->whitePatch, first);
    EXPECT_TRUE(GameObj::loadingVisible);
    EXPECT_NEAR(first->alpha(), 0.01, 1e-9);
    EXPECT_FALSE(first->getDescendant("btnCancel")->mouseEnabled());
    EXPECT_FALSE(first->getDescendant("progressBar")->visible());
    app->root()->hideAnimation();
    EXPECT_FALSE(app->root()->whitePatch);
    EXPECT_FALSE(app->root()->loadingAnimation);
    EXPECT_FALSE(GameObj::loadingVisible);
    app->root()->hideAnimation();  // hidden already: nothing
    EXPECT_FALSE(GameObj::loadingVisible);
}

TEST_F(OverlayTest, NoTouchReachesTheScreenBelow) {
    app->root()->showAnimation();
    // The home placeholder's Continue lies under the patch.
    auto btn = Game::getInstance()->introScreen->getDescendant("btnContinue");
    auto c = btn->getBounds(&app->host().stage());
    // The button's centre in stage coordinates is hit-tested first: whatever is topmost there has
    // to belong to the patch. The real tap then checks the same thing through the input path.
    auto hit = app->host().stage().hitTest({c.x + c.width / 2, c.y + c.height / 2});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(app->root()->whitePatch->contains(hit.get()));
    app->host().input().pointerDown({c.x + c.width / 2, c.y + c.height / 2});
    app->host().input().pointerUp({c.x + c.width / 2, c.y + c.height / 2});
    // Drained first, so an unchanged screen cannot just mean that the tap was still waiting.
    app->host().loop().drain();
    EXPECT_EQ(DocumentClass::CurrentScreen, "introScreen");
}

TEST_F(OverlayTest, AnEnabledCancelAbandonsTheWait) {
    app->root()->showAnimation();
    app->root()->makeOverlayOpaque("Cancel", "Loading");
    EXPECT_EQ(app->root()->whitePatch->alpha(), 1);
    auto cancel = app->root()->whitePatch->getDescendant("btnCancel");
    EXPECT_TRUE(cancel->mouseEnabled());
    auto b = cancel->getBounds(&app->host().stage());
    // In stage coordinates the button's lower edge may reach 995 (1024 - 29) at most.
    EXPECT_LE(b.y + b.height, 1024 - 29);
    app->host().input().pointerDown({b.x + b.width / 2, b.y + b.height / 2});
    app->host().input().pointerUp({b.x + b.width / 2, b.y + b.height / 2});
    app->host().loop().drain();
    EXPECT_TRUE(app->services.log.contains("cancelLoading"));
    EXPECT_FALSE(GameObj::loadingVisible);
}

TEST_F(OverlayTest, TheSpinnerTurnsThirtyDegreesEvery70Ms) {
    app->root()->showAnimation();
    auto spinner = app->root()->loadingAnimation;
    EXPECT_EQ(spinner->angle(), 0);
    EXPECT_EQ(spinner->x(), 384);
    EXPECT_EQ(spinner->y(), 512);
    // Three steps of 30 degrees give 90; nine more make 360, which reads as 0 because the angle
    // wraps.
    app->host().advance(70 * 3);
    EXPECT_EQ(spinner->angle(), 90);
    app->host().advance(70 * 9);
    EXPECT_EQ(spinner->angle(), 0);  // a full turn in 840 ms
    // Bar 12 is the opaque one, at the start angle; bar 1 the faintest, 30 degrees after it.
    auto bar12 = spinner->getChildByName("bar12");
    auto bar1 = spinner->getChildByName("bar1");
    EXPECT_EQ(bar12->alpha(), 1);
    EXPECT_NEAR(bar1->alpha(), 1.0 / 12, 1e-9);
    EXPECT_NEAR(bar1->rotation(), 30, 1e-9);
    app->root()->hideAnimation();
    // A spinner still running would take 14 steps in 1000 ms: 420 degrees, read as 60. So the 0
    // below does show that it stopped. The local pointer keeps the spinner readable after the root
    // has let go of it.
    app->host().advance(1000);
    EXPECT_EQ(spinner->angle(), 0);  // stopped with the overlay
}
