#include <gtest/gtest.h>

#include "platform/assets/SymbolLibrary.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/InputText.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollList.h"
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

// A list in a holder at y 100: content 280 wide at the holder's top, a window 400 high, the track at
// x 300; the library's Track is 12 wide and its Slider 70 high.
struct ListFixture : ControlsFixture {
    SymbolLibrary library;
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    int clicks = 0;
    void SetUp() override {
        ControlsFixture::SetUp();
        ASSERT_TRUE(library
                        .loadText("symbols/list.json", R"({"symbols": [
            {"name": "Track", "art": [{"rect": [0, 0, 12, 100], "fill": "#f1d6e4"}]},
            {"name": "Slider", "art": [{"rect": [0, 0, 14, 70], "fill": "#d63d86"}]}]})")
                        .ok());
        holder->setY(100);
        stage->addChild(holder);
    }
    std::shared_ptr<Sprite> content(double height) {
        auto c = box(280, height);
        c->addEventListener(MouseEvent::CLICK, [this](Event&) { ++clicks; });
        return c;
    }
    bool clicksAt(double x, double y) {
        const int before = clicks;
        tap(x, y);
        return clicks > before;
    }
};

TEST_F(ListFixture, ATallListShowsItsWindowOnlyAndItsBarMovesContentAndThumbTogether) {
    auto rows = content(1000);
    ScrollList list(*holder, rows, {0, 0, 280, 400}, 300, library);
    ASSERT_TRUE(list.bar());
    // Built in this order: the press area beneath the content, then above it mask, track, slider.
    ASSERT_EQ(holder->numChildren(), 5);
    EXPECT_EQ(holder->children()[0], holder->getChildByName("scrollArea"));
    EXPECT_EQ(holder->children()[1], rows);
    EXPECT_EQ(rows->mask(), holder->getChildByName("mask"));
    auto track = holder->getChildByName("track"), slider = holder->getChildByName("slider");
    ASSERT_TRUE(track && slider);
    EXPECT_EQ(holder->getChildIndex(track.get()), 3);
    EXPECT_EQ(holder->getChildIndex(slider.get()), 4);
    EXPECT_DOUBLE_EQ(track->x(), 300);
    EXPECT_DOUBLE_EQ(track->height(), 400);
    EXPECT_DOUBLE_EQ(slider->x(), 299);
    EXPECT_DOUBLE_EQ(slider->y(), 0);

    // Clipped: the rows below the window take no tap.
    EXPECT_TRUE(clicksAt(100, 100 + 390));
    EXPECT_FALSE(clicksAt(100, 100 + 450));

    // Halfway: the content up by half its overflow, the thumb half way down its travel.
    list.bar()->setScrollPosition(0.5);
    EXPECT_DOUBLE_EQ(rows->y(), -300);
    EXPECT_DOUBLE_EQ(slider->y(), 165);
    // A tap near the track's bottom: the end of the list shows, still within the window only.
    tap(305, 100 + 400 - 2);
    EXPECT_DOUBLE_EQ(list.bar()->scrollPosition(), 1);
    EXPECT_DOUBLE_EQ(rows->y(), -600);
    EXPECT_DOUBLE_EQ(slider->y(), 330);
    EXPECT_TRUE(clicksAt(100, 100 + 20));
    EXPECT_FALSE(clicksAt(100, 100 + 410));

    list.release();
    tap(305, 100 + 10);
    EXPECT_DOUBLE_EQ(rows->y(), -600) << "released: the track takes no more taps";
}

// Ten rows 80 high, 100 apart (980 in all, 580 more than the window), so that a press can also land
// between two rows.
struct RowsFixture : ListFixture {
    std::shared_ptr<Sprite> rows = std::make_shared<Sprite>();
    std::vector<int> tapped;
    void SetUp() override {
        ListFixture::SetUp();
        for (int i = 0; i < 10; ++i) {
            auto row = box(280, 80);
            row->setY(i * 100);
            row->addEventListener(MouseEvent::CLICK, [this, i](Event&) { tapped.push_back(i); });
            rows->addChild(row);
        }
    }
    void drag(double x, double fromY, double toY, int steps = 8) {
        input.pointerDown(x, fromY);
        for (int i = 1; i <= steps; ++i) {
            loop.runFor(100);  // slower than a swipe
            input.pointerMove(x, fromY + (toY - fromY) * i / steps);
        }
        input.pointerUp(x, toY);
    }
};

TEST_F(RowsFixture, ADragOnTheListOrBetweenItsRowsScrollsItAndTheThumbFollows) {
    ScrollList list(*holder, rows, {0, 0, 280, 400}, 300, library);
    auto slider = holder->getChildByName("slider");
    struct Step {
        const char* name;
        double fromY, toY;  // stage y of the press and of the release (the holder is at y 100)
        double offset;      // how far the list is scrolled afterwards
    } steps[] = {
        {"up by 250 from a row", 150, -100, 250},
        {"up by 100 from between two rows", 240, 140, 350},
        {"past the end: it stops at the last row", 450, -600, 580},
        {"down by 150", 200, 350, 430},
        {"past the top", 120, 900, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        drag(100, s.fromY, s.toY);
        EXPECT_NEAR(list.bar()->offset(), s.offset, 1e-9);
        EXPECT_NEAR(rows->y(), -s.offset, 1e-9);
        EXPECT_NEAR(slider->y(), 330 * s.offset / 580, 1e-9) << "the thumb follows";
        EXPECT_TRUE(tapped.empty()) << "a drag taps no row";
    }
    // Still clipped to the window: a row scrolled above it takes no tap.
    drag(100, 450, 150);
    EXPECT_NEAR(list.bar()->offset(), 300, 1e-9);
    tap(100, 100 - 20);
    EXPECT_TRUE(tapped.empty());
}

TEST_F(RowsFixture, APressThatHardlyMovesStillTapsTheRowUnderIt) {
    ScrollList list(*holder, rows, {0, 0, 280, 400}, 300, library);
    list.bar()->setOffset(200);  // row 2 at the window's top
    drag(100, 150, 150 + ScrollList::kTapSlop - 1, 3);
    EXPECT_EQ(tapped, std::vector<int>({2}));
    EXPECT_NEAR(list.bar()->offset(), 200, 1e-9) << "a tap does not scroll";
    drag(100, 150, 150 + ScrollList::kTapSlop + 1, 3);
    EXPECT_EQ(tapped, std::vector<int>({2})) << "further than the slop: a drag";
    tap(100, 260);
    EXPECT_EQ(tapped, std::vector<int>({2, 3})) << "the next tap after a drag counts";
}

TEST_F(RowsFixture, TheWheelScrollsByNotchesWithinTheListsEnds) {
    ScrollList list(*holder, rows, {0, 0, 280, 400}, 300, library);
    auto slider = holder->getChildByName("slider");
    struct Turn {
        double x, y, notches, offset;
    } turns[] = {
        {100, 150, -1, ScrollList::kWheelStep},           // towards the user: down the list
        {100, 210, -2, 3 * ScrollList::kWheelStep},       // between two rows
        {100, 550, -1, 3 * ScrollList::kWheelStep},       // below the window: not the list
        {100, 300, -10, 580},                             // stops at the end
        {100, 300, 2, 580 - 2 * ScrollList::kWheelStep},  // away from the user: up
        {100, 300, 20, 0},
    };
    for (const Turn& t : turns) {
        input.wheel({t.x, t.y}, t.notches);
        EXPECT_NEAR(list.bar()->offset(), t.offset, 1e-9) << t.notches << " at y " << t.y;
        EXPECT_NEAR(slider->y(), 330 * t.offset / 580, 1e-9);
    }
    list.release();
    input.wheel({100, 300}, -3);
    EXPECT_NEAR(list.bar()->offset(), 0, 1e-9) << "released: the wheel does nothing";
    drag(100, 300, 100);
    EXPECT_NEAR(list.bar()->offset(), 0, 1e-9) << "released: nor a drag";
}

TEST_F(ListFixture, AListThatFitsGetsNoBarUnlessItsScreenAsksForOne) {
    struct Case {
        const char* name;
        double height;
        std::optional<bool> bar;
        bool expected;
    } cases[] = {
        {"shorter than the window", 300, std::nullopt, false},
        {"exactly as tall", 400, std::nullopt, false},
        {"taller", 401, std::nullopt, true},
        {"asked for, though it fits", 300, true, true},
        {"refused, though taller", 1000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder->removeChildren();
        auto rows = content(c.height);
        ScrollList list(*holder, rows, {0, 0, 280, 400}, 300, library, c.bar);
        EXPECT_EQ(list.bar() != nullptr, c.expected);
        EXPECT_EQ(holder->getChildByName("track") != nullptr, c.expected);
        EXPECT_EQ(holder->getChildByName("slider") != nullptr, c.expected);
        // Clipped to the window either way.
        EXPECT_EQ(rows->mask(), list.mask());
        EXPECT_EQ(list.mask()->getBounds(holder.get()).height, 400);
    }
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
