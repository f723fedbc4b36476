/*
 * Runs adverts on a virtual clock and checks the placeholder nodes that the presenter puts on the
 * stage for them. The mediation works in device pixels and the presenter converts those to stage
 * units, so the expected positions depend on the profile given to both. An advert is created and
 * loaded, then the loop runs past the load delay before the layer is inspected. The layer has the
 * stage as parent while an advert is up and no parent once it has gone.
 */
#include <gtest/gtest.h>

#include "platform/extensions/Adverts.h"
#include "platform/host/StageAdPresenter.h"
#include "platform/input/InputRouter.h"
#include "platform/loop/Loop.h"

using namespace platform;

namespace {
struct AdFixture : ::testing::Test {
    // Declared in order of dependence: the presenter is given the stage and the mediation the
    // presenter, so destruction in reverse order ends the users first.
    Loop loop{std::make_unique<VirtualClock>(0)};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    StageAdPresenter presenter{*stage, 1536};  // tablet profile: 2 pixels per stage unit
    DesktopAdMediation ads{1536, 2048, 264, &presenter};
    void SetUp() override { Loop::setCurrent(&loop); }
    void TearDown() override { Loop::setCurrent(nullptr); }
};
}  // namespace

TEST_F(AdFixture, BannerShowsAsPlaceholderAboveTheStageAndGoesOnRemove) {
    auto screen = std::make_shared<Sprite>();
    stage->addChild(screen);
    auto banner = ads.create(AdKind::Banner, "unit-1");
    banner->setPosition(100, 1900);
    banner->load();
    // Asked for while the load is still pending; the banner is up once the loop has run past the
    // load delay.
    banner->show();
    loop.runFor(DesktopAdMediation::kLoadDelayMs + 50);
    ASSERT_TRUE(banner->isShown());
    ASSERT_EQ(presenter.layer()->parent(), stage.get());
    EXPECT_EQ(stage->getChildIndex(presenter.layer().get()), stage->numChildren() - 1);
    ASSERT_EQ(presenter.layer()->numChildren(), 1);
    auto node = presenter.layer()->getChildAt(0);
    // Pixels to stage units at 2 to 1: 100 / 2 = 50 and 1900 / 2 = 950.
    EXPECT_DOUBLE_EQ(node->x(), 50);
    EXPECT_DOUBLE_EQ(node->y(), 950);
    EXPECT_NEAR(node->width(), banner->creativeSize().width / 2.0, 2.0);
    // A screen added later still lies beneath the advert once it is shown again.
    stage->addChild(std::make_shared<Sprite>());
    banner->show();
    loop.runFor(10);
    EXPECT_EQ(stage->getChildIndex(presenter.layer().get()), stage->numChildren() - 1);
    banner->remove();
    loop.runFor(10);
    EXPECT_EQ(presenter.layer()->parent(), nullptr);
}

TEST_F(AdFixture, InterstitialCoversTheStageAndClosesOnClick) {
    auto ad = ads.create(AdKind::Interstitial, "unit-2");
    std::vector<AdEvent> events;
    ad->listeners().add([&](AdEvent e) { events.push_back(e); });
    ad->load();
    loop.runFor(DesktopAdMediation::kLoadDelayMs + 50);
    ASSERT_TRUE(ad->isReady());
    ad->show();
    loop.runFor(10);
    ASSERT_EQ(presenter.layer()->numChildren(), 1);
    InputRouter input(*stage);
    // The middle of the 768 x 1024 stage, which the full-screen placeholder covers.
    input.pointerDown(384, 512);
    input.pointerUp(384, 512);
    loop.runFor(10);
    EXPECT_FALSE(ad->isShown());
    EXPECT_EQ(presenter.layer()->parent(), nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), AdEvent::Clicked), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), AdEvent::Closed), events.end());
}

TEST(StageAdPresenter, OnAPhoneTheScreenStartsAboveTheStage) {
    Loop loop{std::make_unique<VirtualClock>(0)};
    Loop::Scope installed{loop};
    auto stage = std::make_shared<Stage>();
    // 1080 x 1920 pixels show the stage's width: 1365.3 units tall, 170.7 of them above the stage.
    StageAdPresenter presenter{*stage, 1080, 1920};
    DesktopAdMediation ads{1080, 1920, 420, &presenter};
    auto ad = ads.create(AdKind::Interstitial, "unit-3");
    ad->load();
    loop.runFor(DesktopAdMediation::kLoadDelayMs + 50);
    ad->show();
    // No loop turn since show(): the placeholder is already on the layer when it returns.
    ASSERT_EQ(presenter.layer()->numChildren(), 1);
    auto node = presenter.layer()->getChildAt(0);
    // 1080 / 768 = 1.40625 pixels per unit, so 1920 pixels are 1365.33 units; the 341.33 beyond
    // the stage's 1024 are split evenly above and below.
    EXPECT_NEAR(node->y(), -170.67, 0.01);
    EXPECT_NEAR(node->height(), 1365.33, 3.0);  // and its outline
    EXPECT_DOUBLE_EQ(node->x(), 0);
}
