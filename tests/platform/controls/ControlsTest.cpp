#include <gtest/gtest.h>

#include "platform/controls/ComboBox.h"
#include "platform/controls/InputText.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"
#include "platform/loop/Loop.h"

using namespace platform;

namespace {

// Sprites, not shapes: only interactive nodes are hit targets, as the library symbols are.
std::shared_ptr<Sprite> box(double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

struct ControlsFixture : ::testing::Test {
    Loop loop{std::make_unique<VirtualClock>(0)};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    InputRouter input{*stage};
    void SetUp() override { Loop::setCurrent(&loop); }
    void TearDown() override { Loop::setCurrent(nullptr); }
    void tap(double x, double y) {
        input.pointerDown(x, y);
        input.pointerUp(x, y);
    }
};

// A list 1000 high in a 400-high window: track 400 high at x 300, thumb 40 high.
struct ScrollFixture : ControlsFixture {
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> content = box(280, 1000), mask = box(280, 400), track = box(10, 400),
                            thumb = box(12, 40);
    void SetUp() override {
        ControlsFixture::SetUp();
        holder->setY(100);
        stage->addChild(holder);
        for (auto& n : {content, mask, track, thumb}) holder->addChild(n);
        content->setMask(mask);
        track->setX(300);
        thumb->setX(299);
    }
};

}  // namespace

TEST_F(ScrollFixture, DraggingTheThumbMovesTheContentWithinTheMask) {
    ScrollBar bar(content, mask, track, thumb);
    input.pointerDown(305, 120);  // on the thumb, 20 below its top
    input.pointerMove(305, 300);  // thumb top to 180 of 360 travel: halfway
    EXPECT_NEAR(bar.scrollPosition(), 0.5, 1e-9);
    EXPECT_NEAR(content->y(), -300, 1e-9);
    input.pointerMove(305, 900);  // far below: clamped at the bottom
    EXPECT_NEAR(content->y(), -600, 1e-9);
    EXPECT_NEAR(thumb->y(), 360, 1e-9);
    input.pointerUp(305, 900);
    input.pointerMove(305, 100);  // released: moves no longer scroll
    EXPECT_NEAR(content->y(), -600, 1e-9);
}

TEST_F(ScrollFixture, TappingTheTrackJumpsAndReleaseDetaches) {
    {
        ScrollBar bar(content, mask, track, thumb);
        tap(305, 100 + 400 - 5);  // near the track's bottom
        EXPECT_NEAR(bar.scrollPosition(), 1.0, 1e-9);
        bar.setScrollPosition(0);
        EXPECT_NEAR(content->y(), 0, 1e-9);
    }
    // The bar is gone: its listeners must be too.
    tap(305, 300);
    EXPECT_NEAR(content->y(), 0, 1e-9);
}

TEST_F(ControlsFixture, ComboBoxOpensChoosesAndSendsChange) {
    auto combo = std::make_shared<ComboBox>();
    combo->setSize(200, 40);
    combo->setPrompt("Age group");
    combo->setItems({"Under 18", "18-30", "Over 30"});
    combo->setPosition(100, 100);
    stage->addChild(combo);
    int changes = 0;
    combo->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });

    EXPECT_EQ(combo->selectedIndex(), -1);
    EXPECT_EQ(combo->child<TextField>("label")->text(), "Age group");
    tap(150, 120);
    ASSERT_TRUE(combo->isOpen());
    tap(150, 100 + 40 * 2 + 20);  // the second item
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(combo->selectedIndex(), 1);
    EXPECT_EQ(combo->selectedLabel(), "18-30");
    EXPECT_EQ(combo->child<TextField>("label")->text(), "18-30");
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsFixture, InputTextShowsPromptOnlyWhileEmptyAndUnfocused) {
    TextFormat f;
    f.size = 18;
    auto field = std::make_shared<InputText>(300, 120, f);
    field->setPrompt("Your e-mail");
    stage->addChild(field);
    EXPECT_EQ(field->text(), "Your e-mail");
    EXPECT_EQ(field->value(), "");
    tap(50, 50);
    EXPECT_EQ(field->text(), "");
    input.textInput("ann@example.org");
    EXPECT_EQ(field->value(), "ann@example.org");
    stage->setFocus(nullptr);
    EXPECT_EQ(field->value(), "ann@example.org");
}
