// The loading overlay: shown once however often it is asked for, blocking every touch below,
// and its spinner.
#include "platform/display/TextField.h"
#include "shell/ShellFixture.h"

using namespace shelltest;

class OverlayTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        launch();
        host.advance(600);
    }
};

TEST_F(OverlayTest, ShowTwiceHideOnceLeavesNoOverlay) {
    root->showAnimation();
    auto first = root->whitePatch;
    root->showAnimation();
    EXPECT_EQ(root->whitePatch, first);
    EXPECT_TRUE(GameObj::loadingVisible);
    EXPECT_NEAR(first->alpha(), 0.01, 1e-9);
    EXPECT_FALSE(first->getDescendant("btnCancel")->mouseEnabled());
    EXPECT_FALSE(first->getDescendant("progressBar")->visible());
    root->hideAnimation();
    EXPECT_FALSE(root->whitePatch);
    EXPECT_FALSE(root->loadingAnimation);
    EXPECT_FALSE(GameObj::loadingVisible);
    root->hideAnimation();  // hidden already: nothing
    EXPECT_FALSE(GameObj::loadingVisible);
}

// Every showing makes its own touch routes and the hiding ends them: nothing piles up on the root.
TEST_F(OverlayTest, ShowingsLeaveNoListenerRecordsBehind) {
    const size_t before = root->listenerRecords();
    for (int i = 0; i < 3; ++i) {
        root->showAnimation();
        root->hideAnimation();
    }
    EXPECT_EQ(root->listenerRecords(), before);
}

TEST_F(OverlayTest, NoTouchReachesTheScreenBelow) {
    root->showAnimation();
    // The home placeholder's Continue lies under the patch.
    auto btn = Game::getInstance()->introScreen->getDescendant("btnContinue");
    auto c = btn->getBounds(&host.stage());
    auto hit = host.stage().hitTest({c.x + c.width / 2, c.y + c.height / 2});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(root->whitePatch->contains(hit.get()));
    host.input().pointerDown({c.x + c.width / 2, c.y + c.height / 2});
    host.input().pointerUp({c.x + c.width / 2, c.y + c.height / 2});
    host.loop().drain();
    EXPECT_EQ(DocumentClass::CurrentScreen, "introScreen");
}

TEST_F(OverlayTest, AnEnabledCancelAbandonsTheWait) {
    root->showAnimation();
    root->makeOverlayOpaque("Cancel", "Loading");
    EXPECT_EQ(root->whitePatch->alpha(), 1);
    auto cancel = root->whitePatch->getDescendant("btnCancel");
    EXPECT_TRUE(cancel->mouseEnabled());
    auto b = cancel->getBounds(&host.stage());
    EXPECT_LE(b.y + b.height, 1024 - 29);
    host.input().pointerDown({b.x + b.width / 2, b.y + b.height / 2});
    host.input().pointerUp({b.x + b.width / 2, b.y + b.height / 2});
    host.loop().drain();
    EXPECT_TRUE(services.log.contains("cancelLoading"));
    EXPECT_FALSE(GameObj::loadingVisible);
}

TEST_F(OverlayTest, TheSpinnerTurnsThirtyDegreesEvery70Ms) {
    root->showAnimation();
    auto spinner = root->loadingAnimation;
    EXPECT_EQ(spinner->angle(), 0);
    EXPECT_EQ(spinner->x(), 384);
    EXPECT_EQ(spinner->y(), 512);
    host.advance(70 * 3);
    EXPECT_EQ(spinner->angle(), 90);
    host.advance(70 * 9);
    EXPECT_EQ(spinner->angle(), 0);  // a full turn in 840 ms
    // Bar 12 is the opaque one, at the start angle; bar 1 the faintest, 30 degrees after it.
    auto bar12 = spinner->getChildByName("bar12");
    auto bar1 = spinner->getChildByName("bar1");
    EXPECT_EQ(bar12->alpha(), 1);
    EXPECT_NEAR(bar1->alpha(), 1.0 / 12, 1e-9);
    EXPECT_NEAR(bar1->rotation(), 30, 1e-9);
    root->hideAnimation();
    host.advance(1000);
    EXPECT_EQ(spinner->angle(), 0);  // stopped with the overlay
}
