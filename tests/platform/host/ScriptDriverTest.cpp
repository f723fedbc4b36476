/*
 * Runs small text scripts through a ScriptDriver on a headless host and checks the exit code, the
 * failing line, the message, the printed output and the effect on the display tree. The fixture
 * builds one screen whose nodes each pose a different problem for a tap: hidden, covered, masked,
 * not taking the mouse, or without area. NavigationProbe is state shared by the whole process: its
 * hooks tell the driver about screens and popups, so fixture tests set them as needed and the
 * fixture clears them before and after. Time is virtual and belongs to the host's loop, so it
 * carries on from one run of a script to the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "fakes/TestFiles.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Navigation.h"
#include "platform/host/ScriptDriver.h"
#include "platform/input/InputRouter.h"
#include "platform/media/ImageCodec.h"
#include "platform/storage/FileIo.h"

using namespace platform;

namespace {

// Draws the rectangle inside the sprite and leaves the sprite itself at 0, 0. As the parents used
// here are not moved either, the numbers are stage coordinates, and a tap aims at (x + w / 2, y +
// h / 2).
SpritePtr box(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// A screen with one of each situation a tap can meet.
struct DriverFixture : ::testing::Test {
    // host and out must stay above driver, which is constructed from them.
    HeadlessHost host;
    std::ostringstream out;
    ScriptDriver driver{host, out};
    SpritePtr screen = std::make_shared<Sprite>();
    int clicks = 0;
    int coverClicks = 0;
    TextFieldPtr field = std::make_shared<TextField>();

    // Later children lie above earlier ones, so the order of the addChild calls is part of the
    // set-up: cover hides under only because it is added after it.
    void SetUp() override {
        NavigationProbe::reset();
        screen->setName("screen");
        host.stage().addChild(screen);

        auto btn = box("btn", 100, 100, 200, 80);
        auto label = std::make_shared<TextField>();
        label->setName("label");
        label->setText("Go");
        label->setPosition(120, 120);
        btn->addChild(label);  // on top of the button, but part of it
        // The label has no listener of its own; a click on it bubbles up to this one.
        btn->addEventListener(MouseEvent::CLICK, [this](Event&) { ++clicks; });
        screen->addChild(btn);

        auto hidden = box("hiddenBtn", 0, 0, 50, 50);
        hidden->setVisible(false);
        screen->addChild(hidden);
        // The group is hidden while inner's own flag stays visible, so the driver has to look at
        // the ancestors to find out why inner cannot be tapped.
        auto group = std::make_shared<Sprite>();
        group->setName("group");
        group->setVisible(false);
        group->addChild(box("inner", 0, 0, 50, 50));
        screen->addChild(group);

        screen->addChild(box("under", 400, 100, 100, 100));
        // Spans 380 to 580 by 80 to 280 and so contains the whole of under (400 to 500 by 100 to
        // 200), including its centre (450, 150).
        auto cover = box("cover", 380, 80, 200, 200);
        cover->addEventListener(MouseEvent::CLICK, [this](Event&) { ++coverClicks; });
        screen->addChild(cover);

        // Shows x 0 to 200 and y 300 to 400 of the strip. The child inside lies wholly within it;
        // outside starts at x 300, so its centre (350, 350) is cut off.
        auto mask = std::make_shared<Shape>();
        mask->setName("stripMask");
        mask->graphics().beginFill(0);
        mask->graphics().drawRect(0, 300, 200, 100);
        screen->addChild(mask);
        auto strip = std::make_shared<Sprite>();
        strip->setName("strip");
        strip->addChild(box("inside", 0, 300, 100, 100));
        strip->addChild(box("outside", 300, 300, 100, 100));
        strip->setMask(mask);
        screen->addChild(strip);

        auto inert = box("inert", 0, 500, 100, 100);
        // With mouse children off, a press on part, whose centre is (20, 520), is credited to
        // inert instead.
        inert->setMouseChildren(false);
        inert->addChild(box("part", 10, 510, 20, 20));
        screen->addChild(inert);

        auto passive = box("passive", 200, 500, 100, 100);
        // Nothing else lies at its centre (250, 550), so a tap there finds no taker at all.
        passive->setMouseEnabled(false);
        screen->addChild(passive);

        screen->addChild(std::make_shared<Sprite>());  // unnamed, empty: no area
        // The sprite was added without a variable to hold it, so it is fetched back as the topmost
        // child to get its name.
        screen->getChildAt(screen->numChildren() - 1)->setName("empty");

        field->setName("field");
        // Only an input field can take the text of a type command, after a tap has given it focus.
        field->setType(TextFieldType::Input);
        field->setPosition(400, 600);
        field->setWidth(200);
        field->setHeight(40);
        screen->addChild(field);
    }
    // Hooks may capture the fixture or locals of a test, so they must not stay behind when those
    // are gone.
    void TearDown() override { NavigationProbe::reset(); }
};

// One command that must fail, with the start of the explanation it must give.
struct FailCase {
    const char* command;
    const char* reason;  // expected after "<script>:<line>: <command>: "
};

TEST_F(DriverFixture, FailingCommandsGiveLineAndReason) {
    // Gives "expect screen home" something to compare with. currentPopup stays unset on purpose:
    // "expect popup addPopUp" then reports that no popup is known, not that a different one is
    // open.
    NavigationProbe::current().currentScreen = [] { return std::string("screen"); };
    const FailCase cases[] = {
        {"jump 3",
         "unknown command 'jump' (commands: wait, tap, tapat, swipe, drag, wheel, back, type, shot, expect, "
         "print)"},
        {"tap screen/nope",
         "no 'nope' under 'screen' (it has: btn, hiddenBtn, group, under, cover, stripMask, strip, "
         "inert, passive, empty, field)"},
        {"tap ghost/btn", "no screen or popup 'ghost' (it has: screen)"},
        {"tap screen//btn", "bad path 'screen//btn': empty name"},
        {"tap screen/hiddenBtn", "'screen/hiddenBtn' is hidden"},
        {"tap screen/group/inner", "'screen/group/inner' is hidden: 'screen/group' is not visible"},
        {"tap screen/under", "'screen/under' is covered by 'screen/cover' at (450, 150)"},
        {"tap screen/strip/outside",
         "the centre (350, 350) of 'screen/strip/outside' is outside the mask of 'screen/strip'"},
        {"tap screen/inert/part",
         "'screen/inert/part' does not take taps: at (20, 520) the tap goes to 'screen/inert'"},
        {"tap screen/passive", "nothing takes a tap at the centre (250, 550) of 'screen/passive'"},
        {"tap screen/empty", "'screen/empty' has no area to tap"},
        {"tap", "usage: tap PATH"},
        {"wait soon", "bad number 'soon': milliseconds, a whole number from 0 to 86400000"},
        {"wait -5", "bad number '-5': milliseconds, a whole number from 0 to 86400000"},
        {"wait 1.5", "bad number '1.5': milliseconds, a whole number from 0 to 86400000"},
        {"wait 86400001", "bad number '86400001': milliseconds, a whole number from 0 to 86400000"},
        {"tapat 10 y", "bad number 'y'"},
        {"tapat 10", "usage: tapat X Y"},
        {"tapat 800 10", "(800, 10) is outside the 768 x 1024 stage"},
        {"swipe sideways", "usage: swipe left|right|up|down"},
        {"drag screen/btn 0", "usage: drag PATH DX DY"},
        {"drag screen/btn 0 far", "bad number 'far'"},
        {"drag screen/under 0 100", "'screen/under' is covered by 'screen/cover' at (450, 150)"},
        {"wheel screen/btn", "usage: wheel PATH NOTCHES"},
        {"wheel screen/hiddenBtn -1", "'screen/hiddenBtn' is hidden"},
        {"type hello", "no input field has focus"},
        {"expect screen home", "the current screen is 'screen', not 'home'"},
        {"expect popup addPopUp", "no current popup is known (nothing reports it yet)"},
        {"expect window x",
         "usage: expect screen ID|popup [ID]|text PATH VALUE|frame PATH N|LABEL|visible PATH true|false"},
        {"expect screen", "usage: expect screen ID"},
        {"expect text screen/btn/label Stop", "'screen/btn/label' reads \"Go\", not \"Stop\""},
        {"expect text screen/btn/label", "'screen/btn/label' reads \"Go\", not \"\""},
        {"expect text screen/btn Go", "'screen/btn' is not a text field (type Sprite)"},
        {"expect text screen/nope Go", "no 'nope' under 'screen'"},
        {"expect text", "usage: expect text PATH VALUE"},
        {"expect frame screen/btn 1", "'screen/btn' is not a movie clip (type Sprite)"},
        {"expect frame screen/btn", "usage: expect frame PATH N|LABEL"},
        {"expect visible screen/btn maybe", "usage: expect visible PATH true|false"},
        {"expect visible screen/btn false", "'screen/btn' is visible"},
        {"expect visible screen/hiddenBtn true", "'screen/hiddenBtn' is hidden"},
        {"expect visible screen/group/inner true",
         "'screen/group/inner' is hidden: 'screen/group' is not visible"},
        {"print everything", "usage: print screen|popup|tree [PATH]|where PATH"},
        {"shot /proc/no/such/place.png", "cannot write /proc/no/such/place.png"},
    };
    for (const FailCase& c : cases) {
        std::string script = "# a comment\n\nwait 10\n  " + std::string(c.command) + "\nwait 10\n";
        // The same driver runs every case, so a failed script must leave it able to run the next
        // one.
        ScriptResult r = driver.run("t.txt", script);
        EXPECT_EQ(r.exitCode, 1) << c.command;
        EXPECT_EQ(r.line, 4) << c.command;
        std::string want = "t.txt:4: " + std::string(c.command) + ": " + c.reason;
        // Compares just the beginning, so a reason in the table may stop before the message ends.
        EXPECT_EQ(r.message.substr(0, want.size()), want);
    }
    // Each failing tap was refused before any press was sent. For "tap screen/under" this means
    // that cover, which lies on top, did not get the click either.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(coverClicks, 0);
}

TEST_F(DriverFixture, TapReachesTheTargetThroughItsOwnChildren) {
    // The button and its label give two clicks. inside has no listener and only has to be
    // accepted. tapat names no target, so at (450, 150), where "tap screen/under" is refused, it
    // simply clicks cover.
    ScriptResult r =
        driver.run("t.txt", "tap screen/btn\ntap screen/btn/label\ntap screen/strip/inside\ntapat 450 150\n");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(coverClicks, 1);
}

TEST_F(DriverFixture, ExpectChecksTextsFramesAndVisibility) {
    auto clip = std::make_shared<MovieClip>();
    clip->setName("lamp");
    // Three frames with labels on the first and third; the middle one is left bare for the check
    // after gotoAndStop(2).
    clip->setFrames({FrameDecl{"off", {}, nullptr}, FrameDecl{}, FrameDecl{"on", {}, nullptr}});
    screen->addChild(clip);
    auto spaced = std::make_shared<TextField>();
    spaced->setName("spaced");
    spaced->setText(" two  words ");
    screen->addChild(spaced);
    auto blank = std::make_shared<TextField>();
    blank->setName("blank");
    screen->addChild(blank);
    // Quotes keep the outer spaces of a value, and the inner double space survives as well. Frames
    // count from 1, and a labelled frame matches by number or by label.
    ScriptResult r = driver.run("t.txt",
                                "expect text screen/btn/label Go\n"
                                "expect text screen/spaced \" two  words \"\n"
                                "expect text screen/blank \"\"\n"
                                "expect frame screen/lamp 1\nexpect frame screen/lamp off\n"
                                "expect visible screen/btn true\nexpect visible screen/hiddenBtn false\n"
                                "expect visible screen/group/inner false\n");
    EXPECT_EQ(r.exitCode, 0) << r.message;

    // Between labels a clip's frame has no label of its own: only its number matches.
    clip->gotoAndStop(2);
    r = driver.run("t.txt", "expect frame screen/lamp 2\nexpect frame screen/lamp off\n");
    EXPECT_EQ(r.message,
              "t.txt:2: expect frame screen/lamp off: 'screen/lamp' shows frame 2 of 3, not 'off'");
    clip->gotoAndStop("on");
    r = driver.run("t.txt", "expect frame screen/lamp 1\n");
    EXPECT_EQ(r.message,
              "t.txt:1: expect frame screen/lamp 1: 'screen/lamp' shows frame 3 of 3 ('on'), not '1'");
}

TEST_F(DriverFixture, ExpectPopupAloneMeansNoneIsOpen) {
    std::string popup;
    // Reads the local through a reference, so assigning popup between runs changes what the driver
    // sees as open.
    NavigationProbe::current().currentPopup = [&] { return popup; };
    EXPECT_EQ(driver.run("t.txt", "expect popup").exitCode, 0);
    popup = "addPopUp";
    EXPECT_EQ(driver.run("t.txt", "expect popup addPopUp").exitCode, 0);
    EXPECT_EQ(driver.run("t.txt", "expect popup").message,
              "t.txt:1: expect popup: the current popup is 'addPopUp', not none");
}

// Two strips side by side whose holders share a name, as the decorating screen's are: every
// holder of a name is tried until the whole path matches.
TEST_F(DriverFixture, PathsReachEverySiblingOfAName) {
    auto panel = std::make_shared<Sprite>();
    panel->setName("panel");
    screen->addChild(panel);
    // Clicks by holder: index 0 for print1, index 1 for texture1.
    int taps[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        auto holder = std::make_shared<Sprite>();
        holder->setName("holder");
        auto line = std::make_shared<Sprite>();
        line->setName("line");
        // The first cell covers y 700 to 780 and the second y 800 to 880, so their centres are
        // (40, 740) and (40, 840).
        auto cell = box(k == 0 ? "print1" : "texture1", 0, 700 + 100 * k, 80, 80);
        // k is captured by value because it changes with each turn of the loop; taps is shared and
        // must outlive the runs below.
        cell->addEventListener(MouseEvent::CLICK, [&taps, k](Event&) { ++taps[k]; });
        line->addChild(cell);
        // Present under both holders, so its path has two matches and cannot be resolved to one
        // node.
        line->addChild(box("shared", 100, 700 + 100 * k, 80, 80));
        holder->addChild(line);
        panel->addChild(holder);
    }
    // texture1 sits under the second holder. To find it, the search has to return from the first
    // holder, whose line lacks that name, and try the next.
    ScriptResult r = driver.run("t.txt",
                                "tap screen/panel/holder/line/texture1\n"
                                "tap screen/panel/holder/line/print1\n"
                                "print where screen/panel/holder/line/texture1\n"
                                "print tree screen/panel/holder/line/texture1\n");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(taps[0], 1);
    EXPECT_EQ(taps[1], 1);
    // The output of both print commands: the centre of texture1, then a tree of that single node,
    // starting at the node itself and not at the screen.
    EXPECT_EQ(out.str(), "40 840\ntexture1 (Sprite)\n");

    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        // In both subtrees: said so, with the name at which they part.
        {"screen/panel/holder/line/shared",
         "'screen/panel/holder/line/shared' is ambiguous: 2 nodes match, through different 'holder' under "
         "'screen/panel'"},
        {"screen/panel/holder",
         "'screen/panel/holder' is ambiguous: 2 nodes match, through different 'holder' under "
         "'screen/panel'"},
        // In neither: the deepest name that is missing, where it was looked for first.
        {"screen/panel/holder/line/pattern1",
         "no 'pattern1' under 'screen/panel/holder/line' (it has: print1, shared)"},
        {"screen/panel/holder/strip", "no 'strip' under 'screen/panel/holder' (it has: line)"},
        {"screen/panel/drawer", "no 'drawer' under 'screen/panel' (it has: holder, holder)"},
    };
    // Calls resolve() directly, so the errors come without the script name, line and command that
    // run() puts in front.
    for (const Case& c : cases) {
        auto found = driver.resolve(c.path);
        ASSERT_FALSE(found.ok()) << c.path;
        EXPECT_EQ(found.error(), c.error);
    }
    // The same error as in the first case above, now with the prefix of a script failure.
    r = driver.run("t.txt", "tap screen/panel/holder/line/shared");
    EXPECT_EQ(
        r.message,
        "t.txt:1: tap screen/panel/holder/line/shared: 'screen/panel/holder/line/shared' is ambiguous: 2 "
        "nodes match, through different 'holder' under 'screen/panel'");
}

TEST_F(DriverFixture, RootsComeFromTheNavigationProbe) {
    // Once the shell reports screens, the first segment is a screen or popup id, not a stage name.
    NavigationProbe::current().findRoot = [this](const std::string& id) -> DisplayObjectPtr {
        // The id differs from the node's own name, "screen", which shows which of the two is
        // looked up. Once this hook is set, children of the stage are no longer found by name, so
        // "screen/btn" fails below.
        return id == "introScreen" ? screen : nullptr;
    };
    EXPECT_EQ(driver.run("t.txt", "tap introScreen/btn").exitCode, 0);
    EXPECT_EQ(clicks, 1);
    ScriptResult r = driver.run("t.txt", "tap screen/btn");
    EXPECT_EQ(r.message, "t.txt:1: tap screen/btn: no screen or popup 'screen' is open");
}

TEST_F(DriverFixture, WaitMovesVirtualTimeAndRunsTimers) {
    int fired = 0;
    // Waiting 249 ms and then 1 ms in separate runs reaches 250 exactly, which also shows that
    // time is not reset between scripts.
    host.loop().schedule(250, [&] { ++fired; });
    int64_t wall = host.loop().wallClockMs();
    EXPECT_EQ(driver.run("t.txt", "wait 249").exitCode, 0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(driver.run("t.txt", "wait 1").exitCode, 0);
    EXPECT_EQ(fired, 1);
    // The loop starts at 0, and neither the set-up nor starting a script moves it; only the waits
    // do.
    EXPECT_EQ(host.loop().now(), 250);
    EXPECT_EQ(host.loop().wallClockMs(), wall + 250);
    // wall was read before the first wait, so this is the host's untouched start time.
    EXPECT_EQ(wall, HeadlessHost::kDefaultWallStartMs);
}

TEST_F(DriverFixture, SwipesAreRecognisedInEachDirection) {
    std::vector<std::pair<int, int>> seen;
    host.stage().addEventListener(SwipeEvent::SWIPE, [&](Event& e) {
        // The cast holds because this listener is registered for SwipeEvent::SWIPE alone.
        auto& s = static_cast<SwipeEvent&>(e);
        seen.emplace_back(s.offsetX, s.offsetY);
    });
    ScriptResult r = driver.run("t.txt", "swipe left\nswipe right\nswipe up\nswipe down\n");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // The offsets are unit steps, not distances, and y grows downwards: up is (0, -1).
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}));
    EXPECT_EQ(clicks + coverClicks, 0);  // a swipe is no tap
}

TEST_F(DriverFixture, DragAndWheelActOnWhatShowsOfANode) {
    // The strip's mask shows x 0 to 200 of its content (0 to 400), so a drag of the strip presses
    // x 100, not the strip's centre 200; "inside" (0 to 100) shows whole.
    std::vector<std::string> seen;
    auto strip = screen->getChildByName("strip");
    // Listening on the strip also catches what happens on its children, since these events bubble;
    // the wheel turned over inside is recorded here.
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_WHEEL})
        strip->addEventListener(type, [&seen](Event& e) {
            auto& m = static_cast<MouseEvent&>(e);
            std::ostringstream s;
            s << m.type << " " << m.stageX << " " << m.stageY << " " << m.delta;
            seen.push_back(s.str());
        });
    int moves = 0;
    const int64_t start = host.loop().now();
    host.stage().addEventListener(MouseEvent::MOUSE_MOVE, [&moves](Event&) { ++moves; });
    ScriptResult r = driver.run("t.txt", "drag screen/strip 0 40\nwheel screen/strip/inside -2\n");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // The drag goes down at (100, 350), the middle of the visible part, and up 40 lower at y 390,
    // still within the mask, which ends at y 400. The wheel acts at the centre of inside, with the
    // notches passed on as the delta.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"mouseDown 100 350 0", "mouseUp 100 390 0", "mouseWheel 50 350 -2"}));
    // Counted on the stage: a drag arrives as a series of small moves, not as one jump.
    EXPECT_EQ(moves, 12);
    // A press and release that takes longer than kSwipeMaxMs is not taken for a swipe, so the drag
    // cannot set off swipe handling as well.
    EXPECT_GT(host.loop().now() - start, InputRouter::kSwipeMaxMs) << "slower than a swipe";
}

TEST_F(DriverFixture, TypeGoesToTheFocusedField) {
    int changes = 0;
    field->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    // type has no path and writes to whatever has focus, so the tap must come first. The text is
    // the rest of the line as it stands: the double space and the letters beyond ASCII arrive
    // unchanged.
    ScriptResult r = driver.run("t.txt", "tap screen/field\ntype Zoë  Ünal\n");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(field->text(), "Zoë  Ünal");
    // Leaves open whether a change is reported once for the whole text or once per character.
    EXPECT_GE(changes, 1);
}

TEST_F(DriverFixture, PrintListsScreensAndTrees) {
    NavigationProbe::current().currentScreen = [] { return std::string("screen"); };
    // With no popup hook set, print simply says "(none)", whereas "expect popup addPopUp" treats
    // the same state as a failure.
    ScriptResult r = driver.run("t.txt", "print screen\nprint popup\nprint tree screen/group\n");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // "hidden" is printed from a node's own flag: inner carries no mark, although its parent keeps
    // it off the screen. Each level is indented by two spaces.
    EXPECT_EQ(out.str(), "screen: screen\npopup: (none)\ngroup (Sprite) hidden\n  inner (Sprite)\n");
}

TEST_F(DriverFixture, PrintWhereGivesThePointATapWouldHit) {
    // inside spans 0 to 100 by 300 to 400, hence the centre 50 350.
    ScriptResult r = driver.run("t.txt", "print where screen/strip/inside\nprint where screen/under\n");
    EXPECT_EQ(r.exitCode, 1);
    // The first line printed the centre of the node; the second fails as tap would.
    EXPECT_EQ(out.str(), "50 350\n");
    EXPECT_EQ(r.message,
              "t.txt:2: print where screen/under: 'screen/under' is covered by 'screen/cover' at (450, 150)");
}

TEST_F(DriverFixture, AnUntakenBackKeyEndsTheApp) {
    int backs = 0;
    host.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        // preventDefault() is how a listener says that it has dealt with the key; without it the
        // host asks to exit.
        if (++backs == 1) e.preventDefault();  // the first one is taken (closes something)
    });
    EXPECT_EQ(driver.run("t.txt", "back").exitCode, 0);
    EXPECT_FALSE(host.exitRequested());
    ScriptResult r = driver.run("t.txt", "back\n# then\nwait 10\n");
    EXPECT_TRUE(host.exitRequested());
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(r.message, "t.txt:3: wait 10: the app has ended (at line 1)");
}

TEST_F(DriverFixture, ShotWritesTheStageAsPng) {
    fakes::TempDir temp{"shot"};
    auto file = temp.path() / "shots" / "a.png";  // the writer makes the missing folder
    ScriptResult r = driver.run("t.txt", "shot " + file.string());
    ASSERT_EQ(r.exitCode, 0) << r.message;
    auto bytes = fileio::readAll(file.string(), FileKind::Picture);
    // Stops here if the file is missing, as the next line dereferences the result.
    ASSERT_TRUE(bytes.ok());
    auto px = decodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    ASSERT_TRUE(px.ok()) << px.error();
    // The picture has one pixel for each stage unit, 768 x 1024.
    EXPECT_EQ(px->width, 768);
    EXPECT_EQ(px->height, 1024);
}

// A phone shows bands above and below the stage: the driver shoots them and taps there.
TEST(ScriptDriverPhone, ShotsAndTapsReachTheBandsAroundTheStage) {
    HeadlessHost host;
    // At a width of 768 the phone's shape is 768 * 1920 / 1080 = 1365.33 high. The 341.33 beyond
    // the stage's 1024 is split evenly, 170.67 above and 170.67 below.
    host.stage().setVisibleRect(Stage::visibleAreaFor(1080, 1920));  // y -170.67 to 1194.67
    std::ostringstream out;
    ScriptDriver driver(host, out);
    auto screen = std::make_shared<Sprite>();
    screen->setName("screen");
    host.stage().addChild(screen);
    int topClicks = 0, bottomClicks = 0;
    // Spans y -150 to -50, so the script's tapat at (150, -120) hits it, and its centre is (200,
    // -100).
    auto topBar = box("topBar", 100, -150, 200, 100);  // wholly above the stage
    topBar->addEventListener(MouseEvent::CLICK, [&](Event&) { ++topClicks; });
    screen->addChild(topBar);
    // Spans y 1100 to 1180, below the stage's 1024 but above the lower edge at 1194.67.
    auto bottomBar = box("bottomBar", 100, 1100, 200, 80);
    bottomBar->addEventListener(MouseEvent::CLICK, [&](Event&) { ++bottomClicks; });
    screen->addChild(bottomBar);

    fakes::TempDir temp{"phone-shot"};
    auto file = temp.path() / "phone.png";
    // The last command is meant to fail: y -171 is just past the edge at -170.67. It comes fifth
    // so that the taps, the print and the shot have all been carried out before the script stops.
    ScriptResult r =
        driver.run("t.txt", "tapat 150 -120\ntap screen/bottomBar\nprint where screen/topBar\nshot " +
                                file.string() + "\ntapat 150 -171\n");
    EXPECT_EQ(r.line, 5);
    EXPECT_EQ(
        r.message,
        "t.txt:5: tapat 150 -171: (150, -171) is outside the visible area (x 0 to 768, y -170.7 to 1194.7)");
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(bottomClicks, 1);
    EXPECT_EQ(out.str(), "200 -100\n");  // stage units, as on a tablet

    auto bytes = fileio::readAll(file.string(), FileKind::Picture);
    ASSERT_TRUE(bytes.ok());
    auto px = decodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    ASSERT_TRUE(px.ok()) << px.error();
    ASSERT_EQ(px->width, 768);
    // 1365.33 is cut to whole rows.
    ASSERT_EQ(px->height, 1365);
    // Stage y 0 is picture row 171: the top bar is drawn in the band above it, the bottom bar
    // in the band below 1024; between them the stage is empty.
    EXPECT_EQ(px->at(200, 171 - 100) & 0xffffff, 0x336699u);
    // The centre of the bottom bar, stage y 1140, is row 1311 of 1365. The mask drops the alpha
    // byte, so only the colour is compared.
    EXPECT_EQ(px->at(200, 171 + 1140) & 0xffffff, 0x336699u);
    EXPECT_EQ(px->at(200, 171 + 500) & 0xffffff, 0xffffffu);
}

// A script through a pipe (a shell's <(...), /dev/stdin) is read to its end, as a file is.
TEST(ScriptDriverFile, AScriptThroughAPipeIsRead) {
    // The process id keeps test runs that go on at the same time from sharing a pipe.
    const std::string fifo =
        std::filesystem::temp_directory_path() / ("mdv_fifo_" + std::to_string(::getpid()));
    // mkfifo() fails if the path exists, so anything left by a process with the same id is cleared
    // first.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for writing blocks until a reader opens it, so the writer needs a thread of
    // its own. The temporary stream closes at the end of the statement, and that is what tells the
    // reader the script is complete.
    std::thread writer([&] { std::ofstream(fifo) << "wait 100\nprint screen\n"; });
    HeadlessHost host;
    std::ostringstream out;
    ScriptDriver driver(host, out);
    ScriptResult r = driver.runFile(fifo);
    // A thread must be joined before its object is destroyed, or the program is terminated. This
    // is why no ASSERT, which could return early, stands between the start of the writer and this
    // line.
    writer.join();
    std::filesystem::remove(fifo);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // Looks for the start of the printed line only, since this test sets no current screen.
    EXPECT_NE(out.str().find("screen:"), std::string::npos) << out.str();
}

TEST(ScriptDriverFile, AMissingScriptIsAFailure) {
    HeadlessHost host;
    std::ostringstream out;
    ScriptDriver driver(host, out);
    ScriptResult r = driver.runFile("/no/such/script.txt");
    EXPECT_EQ(r.exitCode, 1);
    // No command was reached, so the message has the path but no line number, and it ends with the
    // system's own text for the error.
    EXPECT_EQ(r.message,
              "/no/such/script.txt: cannot read the script: cannot open: No such file or directory");
}

}  // namespace
