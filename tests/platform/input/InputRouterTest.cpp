/*
 * Feeds pointer, wheel and key input to a router over a small stage and checks which nodes hear
 * which events. Coordinates go in as stage units; the router finds the node under the point, and
 * listeners write what they hear to a shared log that the tests compare in order. Press and
 * release are judged together, by place, distance and the virtual time run between them, to give a
 * click, a swipe or neither. Focus and typed text follow from the same taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "platform/input/InputRouter.h"
#include "platform/loop/Loop.h"

using namespace platform;

namespace {

// The filled rectangle gives the sprite an area that a point can hit. The position is in the
// parent's units, so a button at (50, 50) in a panel at (100, 100) starts at (150, 150) on the
// stage.
SpritePtr button(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x999999);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

// The loop is declared first and so outlives the stage and router. Its virtual clock lets a test
// choose exactly how long a press lasts.
struct Input : ::testing::Test {
    Loop loop{std::make_unique<VirtualClock>(0)};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    InputRouter input{*stage};
    std::vector<std::string> log;

    void SetUp() override { Loop::setCurrent(&loop); }
    void TearDown() override { Loop::setCurrent(nullptr); }

    // Logs "who:type@target" for the pointer events a node hears.
    void listen(const DisplayObjectPtr& node) {
        // Copying the pointer t into each listener is enough, since the event names are constants
        // that outlive the nodes.
        for (const char* t :
             {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, SwipeEvent::SWIPE}) {
            // The listener keeps a raw pointer to its own node. A shared one would make the node
            // own a listener that owns the node, and neither would be freed.
            node->addEventListener(t, [this, node = node.get(), t](Event& e) {
                auto* target = e.targetObject();
                log.push_back(node->name() + ":" + t + "@" + (target ? target->name() : "?"));
            });
        }
    }
    // No virtual time passes and the pointer does not move, so this is a click and not a swipe.
    void tap(double x, double y) {
        input.pointerDown(x, y);
        input.pointerUp(x, y);
    }
};

// On the stage the panel covers 100 to 400 both ways and the button 150 to 250 by 150 to 190. So
// (160, 160) hits the button, (300, 300) the panel alone and (600, 600) nothing, which leaves the
// stage itself as target. The target stays the same while the event bubbles.
TEST_F(Input, TheWheelBubblesFromTheNodeUnderThePointerOrGoesToTheStage) {
    auto panel = button("panel", 100, 100, 300, 300);
    auto ok = button("btnOk", 50, 50, 100, 40);
    panel->addChild(ok);
    stage->addChild(panel);
    for (const DisplayObjectPtr& node :
         {DisplayObjectPtr(ok), DisplayObjectPtr(panel), DisplayObjectPtr(stage)})
        node->addEventListener(MouseEvent::MOUSE_WHEEL, [this, node = node.get()](Event& e) {
            auto& m = static_cast<MouseEvent&>(e);
            auto* target = e.targetObject();
            log.push_back(node->name() + "@" + (target ? target->name() : "?") + " " +
                          std::to_string(int(m.delta)));
        });
    // Naming the stage after adding its listener is fine, because the listener reads the name when
    // an event arrives.
    stage->setName("stage");
    input.wheel({160, 160}, -2);
    input.wheel({300, 300}, 1);
    input.wheel({600, 600}, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"btnOk@btnOk -2", "panel@btnOk -2", "stage@btnOk -2",
                                             "panel@panel 1", "stage@panel 1", "stage@stage 3"}));
}

TEST_F(Input, TapSendsDownUpAndClickToTheNodeUnderThePointer) {
    auto panel = button("panel", 100, 100, 300, 300);
    auto ok = button("btnOk", 50, 50, 100, 40);
    panel->addChild(ok);
    stage->addChild(panel);
    listen(ok);
    double localX = -1, stageX = -1;
    ok->addEventListener(MouseEvent::CLICK, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        localX = m.localX();
        stageX = m.stageX;
    });
    tap(160, 170);
    EXPECT_EQ(
        log, (std::vector<std::string>{"btnOk:mouseDown@btnOk", "btnOk:mouseUp@btnOk", "btnOk:click@btnOk"}));
    EXPECT_EQ(stageX, 160);
    // The button's left edge is at 100 + 50 = 150 on the stage, so stage x 160 is 10 in its own
    // units.
    EXPECT_EQ(localX, 10);
}

// The click goes to the node that was pressed, not to the one under the release. Pressing the list
// and releasing on its row therefore gives list@list, while the reverse gives nothing, as the list
// is not inside the row.
TEST_F(Input, ClickOnlyWhenTheReleaseLandsOnThePressedNodeOrInsideIt) {
    auto list = button("list", 0, 0, 400, 400);
    auto row = button("row", 0, 0, 400, 50);
    list->addChild(row);
    auto other = button("other", 500, 0, 100, 100);
    stage->addChild(list);
    stage->addChild(other);
    for (auto& n : {DisplayObjectPtr(list), DisplayObjectPtr(row), DisplayObjectPtr(other)})
        n->addEventListener(MouseEvent::CLICK, [this, n = n.get()](Event& e) {
            log.push_back(n->name() + "@" + e.targetObject()->name());
        });

    struct Case {
        // The clicks are listed in the order heard, from the target up through its parents.
        Point down, up;
        std::vector<std::string> clicks;
    } cases[] = {
        {{10, 100}, {10, 10}, {"list@list"}},           // pressed the list, released on its row
        {{10, 10}, {10, 30}, {"row@row", "list@row"}},  // moved a little on the row: click bubbles
        {{10, 10}, {10, 100}, {}},                      // pressed the row, released beside it
        {{10, 10}, {550, 50}, {}},                      // onto another node
        {{700, 700}, {10, 10}, {}},                     // from empty stage onto a node: the stage's click
    };
    for (const Case& c : cases) {
        log.clear();
        input.pointerDown(c.down.x, c.down.y);
        // The first case travels 90 units straight up, far enough for a swipe if it were quick,
        // and a swipe would take the place of the click.
        loop.runFor(700);  // slow: never a swipe
        input.pointerUp(c.up.x, c.up.y);
        EXPECT_EQ(log, c.clicks) << c.down.x << "," << c.down.y << " -> " << c.up.x << "," << c.up.y;
    }
}

// A drag would stick if a node under the pointer could keep moves or the release from the stage.
// The blocker tries both, and the counters show that the stage still hears each event, and hears
// it once.
TEST_F(Input, StageHearsEveryMoveAndUpEvenOutsideNodesOrWhenStopped) {
    // A drag tool in the way the transform tool works: press on the target, then follow the
    // pointer through stage-wide moves until a stage-wide release.
    auto target = button("target", 100, 100, 50, 50);
    auto blocker = button("blocker", 300, 0, 100, 1024);
    blocker->addEventListener(MouseEvent::MOUSE_MOVE, [](Event& e) { e.stopPropagation(); });
    blocker->addEventListener(MouseEvent::MOUSE_UP, [](Event& e) { e.stopImmediatePropagation(); });
    stage->addChild(target);
    // Added after the target, so it lies on top. This matters at the release: the target has by
    // then been dragged to (340, 490) and also covers (350, 500).
    stage->addChild(blocker);
    bool dragging = false;
    Point grab;
    int moves = 0, ups = 0;
    target->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        dragging = true;
        // The offset of the press inside the target, here (10, 10). Subtracting it on each move
        // keeps the grabbed point under the pointer: a move to x 600 puts the target at 590.
        grab = {m.stageX - target->x(), m.stageY - target->y()};
    });
    stage->addEventListener(MouseEvent::MOUSE_MOVE, [&](Event& e) {
        ++moves;
        auto& m = static_cast<MouseEvent&>(e);
        if (dragging) target->setPosition(m.stageX - grab.x, m.stageY - grab.y);
    });
    stage->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) {
        ++ups;
        dragging = false;
    });

    input.pointerDown(110, 110);
    input.pointerMove(600, 900);  // empty stage
    EXPECT_EQ(target->x(), 590);
    input.pointerMove(350, 500);  // over the blocker, which stops the move
    EXPECT_EQ(target->x(), 340);
    loop.runFor(1000);
    input.pointerUp(350, 500);  // released over the blocker
    EXPECT_FALSE(dragging);
    EXPECT_EQ(moves, 2) << "each move heard exactly once";
    EXPECT_EQ(ups, 1);
    input.pointerMove(700, 10);  // a hover with no press is still a move
    EXPECT_EQ(moves, 3);
    // Unchanged by the hover, because the release ended the drag.
    EXPECT_EQ(target->x(), 340);
}

// The thumb covers 100 to 200 by 350 to 450 on the stage, and each press lands at its centre,
// (150, 400). A swipe is sent to the pressed node wherever the release falls: the upward case ends
// at (155, 280), above the strip, and still has the thumb as target. It then bubbles to the strip,
// where it is logged.
TEST_F(Input, SwipeVersusClick) {
    auto strip = button("baseHolder", 0, 300, 768, 200);
    auto thumb = button("thumb", 100, 50, 100, 100);
    strip->addChild(thumb);
    stage->addChild(strip);
    listen(strip);
    struct Case {
        double dx, dy;
        // Virtual time between press and release; 600 still counts as a swipe and 601 does not.
        int ms;
        std::string expected;  // last logged event
    } cases[] = {
        {-200, 10, 200, "baseHolder:swipe@thumb -1,0"},  // leftward: next page
        {150, -40, 300, "baseHolder:swipe@thumb 1,0"},    {5, -120, 100, "baseHolder:swipe@thumb 0,-1"},
        {0, 80, 600, "baseHolder:swipe@thumb 0,1"},        // at the time limit
        {-120, 0, 601, "baseHolder:mouseUp@baseHolder"},   // too slow, released off the thumb: no click
        {30, 0, 100, "baseHolder:click@thumb"},            // too short: a tap
        {100, 100, 100, "baseHolder:mouseUp@baseHolder"},  // diagonal: neither
        {-59, 0, 100, "baseHolder:mouseUp@baseHolder"},
    };
    // Must be added after listen(strip): listeners on a node run in the order added, so the
    // swipe's entry is already last in the log and the direction is appended to it.
    strip->addEventListener(SwipeEvent::SWIPE, [&](Event& e) {
        auto& s = static_cast<SwipeEvent&>(e);
        log.back()
            .append(" ")
            .append(std::to_string(s.offsetX))
            .append(",")
            .append(std::to_string(s.offsetY));
    });
    for (const Case& c : cases) {
        log.clear();
        input.pointerDown(150, 400);
        input.pointerMove(150 + c.dx / 2, 400 + c.dy / 2);
        loop.runFor(c.ms);
        input.pointerUp(150 + c.dx, 400 + c.dy);
        // Stops the test here if nothing was logged, since back() on an empty vector is undefined.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), c.expected) << c.dx << "," << c.dy << " in " << c.ms << " ms";
        // Looks through the whole log, because a click sent before the swipe would not show in the
        // last entry.
        for (auto& line : log)
            EXPECT_TRUE(c.expected.find("swipe") == std::string::npos ||
                        line.find("click") == std::string::npos)
                << "a swipe never also clicks";
    }
}

// Nodes leave the stage while the router is still working with them, once inside a click and once
// between press and release.
TEST_F(Input, PopupClosingItselfInItsClickAndPressTargetLeavingDuringThePress) {
    auto screen = button("screen", 0, 0, 768, 1024);
    stage->addChild(screen);
    int screenClicks = 0;
    screen->addEventListener(MouseEvent::CLICK, [&](Event&) { ++screenClicks; });
    // Tells whether the popup has really been freed. The block below drops the local handles,
    // which leaves the stage as its owner.
    std::weak_ptr<Sprite> watch;
    {
        auto popup = button("addPopUp", 200, 200, 300, 300);
        auto close = button("btnClose", 10, 10, 50, 50);
        popup->addChild(close);
        stage->addChild(popup);
        watch = popup;
        // A raw pointer again: a shared one would keep the button alive through its own listener.
        close->addEventListener(MouseEvent::CLICK, [this, raw = close.get()](Event&) {
            stage->removeChild(raw->parent());  // the popup goes away inside its own handler
            // Read after the popup has left the stage, so this relies on the dispatch keeping the
            // nodes on its path alive until it ends.
            log.push_back("closed:" + raw->name());
        });
    }
    tap(220, 220);
    EXPECT_EQ(log, (std::vector<std::string>{"closed:btnClose"}));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(screenClicks, 0) << "the click bubbled along the popup's path, not the screen's";
    tap(220, 220);
    EXPECT_EQ(screenClicks, 1) << "the next tap reaches what lay beneath";

    // A button that disappears on its own press: no click, no crash, the release still heard.
    auto vanishing = button("vanishing", 0, 0, 50, 50);
    stage->addChild(vanishing);
    int stageUps = 0, vanishingClicks = 0;
    // Captures the local handle by reference, so the listener owns nothing and the reset() below
    // really gives up the test's hold on the node.
    vanishing->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { stage->removeChild(vanishing); });
    vanishing->addEventListener(MouseEvent::CLICK, [&](Event&) { ++vanishingClicks; });
    stage->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { ++stageUps; });
    input.pointerDown(10, 10);
    vanishing.reset();  // nobody holds it now but the router
    input.pointerUp(10, 10);
    EXPECT_EQ(vanishingClicks, 0);
    EXPECT_EQ(stageUps, 1);
    EXPECT_EQ(screenClicks, 1) << "a press that began elsewhere does not click the screen";
}

// backKey() returns true when a listener called preventDefault() on the key event, and false tells
// the host to go on with its own handling. Hearing the event is not enough: the second press is
// seen but not consumed.
TEST_F(Input, BackKeyIsConsumedOnlyWhenPrevented) {
    EXPECT_FALSE(input.backKey()) << "nobody listens: the host may leave";
    int seen = 0;
    bool consume = true;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        auto& k = static_cast<KeyboardEvent&>(e);
        if (k.keyCode != KeyboardEvent::BACK) return;
        ++seen;
        if (consume) e.preventDefault();
    });
    EXPECT_TRUE(input.backKey());
    consume = false;
    EXPECT_FALSE(input.backKey());
    EXPECT_EQ(seen, 2);
    EXPECT_FALSE(input.keyDown('A')) << "other keys reach the same listener but are not the back key";
    // The listener returns early for other key codes, so the count stays at 2.
    EXPECT_EQ(seen, 2);
}

// Typed text has no target of its own; it goes to whichever input field the last tap focused and
// is dropped when there is none. A tap on anything else takes the focus away.
TEST_F(Input, TapsMoveTheFocusAndTypedTextGoesToTheFocusedField) {
    auto form = button("form", 0, 0, 768, 600);
    auto email = std::make_shared<TextField>();
    email->setName("email_id");
    email->setType(TextFieldType::Input);
    email->setWidth(300);
    email->setHeight(40);
    email->setPosition(50, 50);
    email->setMaxChars(12);
    auto note = std::make_shared<TextField>();
    note->setName("feedback");
    note->setType(TextFieldType::Input);
    note->setMultiline(true);
    note->setWidth(300);
    note->setHeight(100);
    note->setPosition(50, 200);
    auto caption = std::make_shared<TextField>();  // plain text: never focused
    caption->setWidth(300);
    caption->setHeight(40);
    caption->setPosition(50, 400);
    form->addChild(email);
    form->addChild(note);
    form->addChild(caption);
    stage->addChild(form);
    int changes = 0;
    for (auto& f : {email, note}) {
        f->addEventListener(FocusEvent::FOCUS_IN,
                            [this, f = f.get()](Event&) { log.push_back("in:" + f->name()); });
        f->addEventListener(FocusEvent::FOCUS_OUT,
                            [this, f = f.get()](Event&) { log.push_back("out:" + f->name()); });
        f->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    }

    // No field has the focus yet, so this text is dropped and is not kept for the field tapped
    // next.
    input.textInput("lost");
    EXPECT_FALSE(input.hasTextFocus());
    tap(60, 60);
    EXPECT_TRUE(input.hasTextFocus());
    input.textInput("anna@exämple.com");
    // These 12 characters take 13 bytes in UTF-8, as ä takes two; a limit counted in bytes would
    // cut the final e.
    EXPECT_EQ(email->text(), "anna@exämple") << "max 12 characters, counted as characters";
    input.keyDown(KeyboardEvent::BACKSPACE);
    EXPECT_EQ(email->text(), "anna@exämpl");
    tap(60, 210);
    input.textInput("Nice");
    // The field is multiline, so Enter adds a line break to its text.
    input.keyDown(KeyboardEvent::ENTER);
    input.textInput("game");
    EXPECT_EQ(note->text(), "Nice\ngame");
    tap(60, 410);  // the caption: focus goes nowhere
    EXPECT_FALSE(input.hasTextFocus());
    input.textInput("x");
    EXPECT_EQ(note->text(), "Nice\ngame");
    // The old field hears that it lost the focus before the new one hears that it gained it.
    EXPECT_EQ(log, (std::vector<std::string>{"in:email_id", "out:email_id", "in:feedback", "out:feedback"}));
    // One change for each edit that took effect: the address, the backspace, "Nice", Enter and
    // "game". The dropped "lost" and "x" add none.
    EXPECT_EQ(changes, 5);

    tap(60, 60);
    // Removing the focused field also clears the stage's focus; otherwise later text would still
    // reach a field that is no longer displayed.
    form->removeChild(email);  // the popup with the field closes
    input.textInput("late");
    EXPECT_EQ(email->text(), "anna@exämpl");
    EXPECT_EQ(stage->focus(), nullptr);
}

}  // namespace
