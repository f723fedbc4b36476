/*
 * Exercises timeline clips: frame and label navigation, children that appear and vanish with the
 * frames, frame scripts, per-frame art and ticking. Timelines are declared as lists of frames
 * built by small helpers, then moved either by direct goto calls or by running a loop on a virtual
 * clock. That loop must be the current one while a test runs. The last test leaves timelines aside
 * and checks the enter-frame notices that the same loop delivers to listeners on stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"

using namespace platform;

namespace {

// The optional counter goes up each time the factory runs, which lets a test tell a kept instance
// from a new one. It must outlive the timeline that holds the factory.
FrameChild child(const std::string& name, double x = 0, int* made = nullptr) {
    FrameChild c;
    c.name = name;
    // An identity matrix with x as its horizontal offset.
    c.transform = Matrix{1, 0, 0, 1, x, 0};
    c.make = [made] {
        if (made) ++*made;
        // The sprite is returned without a name; the lookups by name below rely on the clip giving
        // it the declared one.
        return std::make_shared<Sprite>();
    };
    return c;
}

FrameDecl frame(const std::string& label, std::vector<FrameChild> children) {
    FrameDecl f;
    f.label = label;
    f.children = std::move(children);
    return f;
}

std::vector<std::string> childNames(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (auto& k : c.children()) out.push_back(k->name());
    return out;
}

struct ClipTest : ::testing::Test {
    // Declared before the stage and the clip, so it is destroyed after them.
    Loop loop{std::make_unique<VirtualClock>(0)};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    MovieClipPtr clip = std::make_shared<MovieClip>();
    // The current loop is a global pointer to a member of this fixture, so TearDown has to clear
    // it before the fixture goes away.
    void SetUp() override { Loop::setCurrent(&loop); }
    void TearDown() override { Loop::setCurrent(nullptr); }
    // Runs exactly n display frames.
    void frames(int n) {
        int64_t target = loop.frameCount() + n;
        while (loop.frameCount() < target) loop.runFor(1);
    }
};

TEST_F(ClipTest, FramesAndLabels) {
    clip->setFrames({frame("intro", {}), frame("", {}), frame("exit", {}), frame("", {}), frame("", {})});
    EXPECT_EQ(clip->totalFrames(), 5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying()) << "a timeline of several frames starts playing";
    EXPECT_EQ(clip->frameOfLabel("exit"), 3);
    EXPECT_EQ(clip->frameOfLabel("nope"), 0);
    EXPECT_EQ(clip->labels(), (std::vector<std::pair<std::string, int>>{{"intro", 1}, {"exit", 3}}));

    clip->gotoAndStop(4);
    EXPECT_FALSE(clip->isPlaying());
    // Frame 4 has no label of its own, so the search goes back to "exit" on frame 3, while
    // currentFrameLabel reports only the frame itself.
    EXPECT_EQ(clip->currentLabel(), "exit") << "the nearest label before the playhead";
    EXPECT_EQ(clip->currentFrameLabel(), "");
    clip->gotoAndStop("intro");
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndPlay("exit");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_TRUE(clip->isPlaying());
    clip->gotoAndStop("missing");
    EXPECT_EQ(clip->currentFrame(), 3) << "an unknown label leaves the playhead";
    // The failed jump is ignored as a whole: the clip still plays from the earlier gotoAndPlay
    // although this call asked it to stop.
    EXPECT_TRUE(clip->isPlaying());

    struct Case {
        int asked, shown;
    };
    // Frame numbers start at 1 and are clamped at both ends. The last case leaves the playhead on
    // 2, which the nextFrame check below builds on.
    for (Case c : {Case{0, 1}, Case{-4, 1}, Case{6, 5}, Case{1000, 5}, Case{2, 2}}) {
        clip->gotoAndStop(c.asked);
        EXPECT_EQ(clip->currentFrame(), c.shown) << c.asked;
    }
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->gotoAndStop(5);
    clip->nextFrame();
    // A manual step stops at the last frame, unlike playback, which wraps round.
    EXPECT_EQ(clip->currentFrame(), 5);

    auto single = std::make_shared<MovieClip>();
    single->setFrames({frame("", {})});
    EXPECT_FALSE(single->isPlaying());
    auto none = std::make_shared<MovieClip>();
    none->gotoAndStop(3);
    EXPECT_EQ(none->currentFrame(), 0);
    EXPECT_EQ(none->currentLabel(), "");
}

TEST_F(ClipTest, ChildSpanningFramesKeepsOneInstance) {
    int madeBtn = 0, madeExtra = 0;
    // Frame b declares btn at 99 on purpose: if the clip placed a kept child again, its x would
    // change from the value set by code.
    clip->setFrames({
        frame("a", {child("bg", 0), child("btn", 10, &madeBtn)}),
        frame("b", {child("bg", 0), child("extra", 5, &madeExtra), child("btn", 99, &madeBtn)}),
        frame("c", {child("bg", 0), child("btn", 10, &madeBtn)}),
        frame("d", {child("bg", 0)}),
        frame("e", {child("bg", 0), child("btn", 10, &madeBtn)}),
    });
    clip->stop();
    auto fromCode = std::make_shared<Sprite>();
    fromCode->setName("fromCode");
    clip->addChild(fromCode);

    auto btn = clip->getChildByName("btn");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->x(), 10);
    btn->setX(300);
    btn->setColorTransform(ColorTransform::tint(0x00ff00));
    int clicks = 0;
    btn->addEventListener("click", [&](Event&) { ++clicks; });

    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("btn"), btn);
    EXPECT_EQ(btn->x(), 300) << "the timeline does not move a kept instance";
    // The new child goes into its declared place between two kept ones, and the child added by
    // code stays above the timeline's children.
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"bg", "extra", "btn", "fromCode"}));
    auto extra = clip->getChildByName("extra");
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->getChildByName("btn"), btn);
    EXPECT_EQ(clip->getChildByName("extra"), nullptr);
    EXPECT_EQ(extra->parent(), nullptr);
    clip->gotoAndStop(1);  // frames 1 to 3 all declare it: still the same run
    EXPECT_EQ(clip->getChildByName("btn"), btn);
    EXPECT_EQ(madeBtn, 1);
    // The jump from frame 3 back to 1 does not pass through frame 2, so extra is not made again.
    EXPECT_EQ(madeExtra, 1);

    Event click("click", true);
    clip->getChildByName("btn")->dispatchEvent(click);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(btn->colorTransform(), ColorTransform::tint(0x00ff00));

    // Frame 4 is jumped over, not visited. The gap in the declarations alone ends the run, so a
    // new button is made without the listener or colour set on the first.
    clip->gotoAndStop(5);  // frame 4 breaks the run: a new instance at the declared place
    auto second = clip->getChildByName("btn");
    EXPECT_NE(second, btn);
    EXPECT_EQ(second->x(), 10);
    EXPECT_EQ(madeBtn, 2);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"bg", "btn", "fromCode"}));
    EXPECT_EQ(clip->getChildByName("fromCode"), fromCode) << "children added by code stay";
}

TEST_F(ClipTest, ChildRemovedByCodeStaysGoneWithinItsRun) {
    int made = 0;
    clip->setFrames({frame("", {child("hint", 0, &made)}), frame("", {child("hint", 0, &made)}),
                     frame("", {}), frame("", {child("hint", 0, &made)})});
    // The clip has to remember this removal, or entering frame 2, which declares the same child,
    // would bring it back.
    clip->removeChild(clip->getChildByName("hint"));
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("hint"), nullptr);
    clip->gotoAndStop(4);
    EXPECT_NE(clip->getChildByName("hint"), nullptr) << "a new run brings a new instance";
    EXPECT_EQ(made, 2);
}

TEST_F(ClipTest, FrameScriptsRunOnEntryAndMayMoveThePlayhead) {
    std::vector<int> entered;
    clip->setFrames({frame("", {}), frame("", {child("two")}), frame("", {}), frame("", {})});
    clip->stop();
    clip->addFrameScript(2, [&] {
        entered.push_back(2);
        EXPECT_NE(clip->getChildByName("two"), nullptr) << "children are placed before the script";
    });
    clip->addFrameScript(3, [&] {
        entered.push_back(3);
        clip->gotoAndStop(1);  // a script that jumps elsewhere
    });
    // Added while the playhead is already on frame 1, and not run at that moment: the log starts
    // with 2.
    clip->addFrameScript(1, [&] { entered.push_back(1); });
    clip->gotoAndStop(2);
    clip->gotoAndStop(2);  // already there: no second run
    clip->gotoAndPlay(3);
    // The script of frame 3 logs first and then jumps, which runs the script of frame 1 inside it.
    // The second gotoAndStop(2) adds nothing.
    EXPECT_EQ(entered, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying()) << "the script's stop wins over the gotoAndPlay that ran it";
    clip->addFrameScript(1, nullptr);
    // Moves away first so that frame 1 is really entered again; the unchanged count then shows
    // that the null callback removed its script.
    clip->gotoAndStop(4);
    clip->gotoAndStop(1);
    EXPECT_EQ(entered.size(), 3u);
}

TEST_F(ClipTest, PlayingClipAdvancesOncePerDisplayFrameOnlyOnStage) {
    clip->setFrames({frame("", {}), frame("", {}), frame("", {})});
    std::vector<int> seen;
    // The frame number is captured by value, because the loop variable is gone when the scripts
    // run.
    for (int f = 1; f <= 3; ++f) clip->addFrameScript(f, [&, f] { seen.push_back(f); });
    frames(3);
    EXPECT_EQ(clip->currentFrame(), 1) << "off stage it does not tick";

    stage->addChild(clip);
    frames(4);
    // The clip was already on frame 1 when it came on stage, so the first tick enters 2 and the
    // fourth is back on 2.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2})) << "loops from the last frame to the first";

    stage->removeChild(clip);
    frames(3);
    EXPECT_EQ(clip->currentFrame(), 2);

    // Deep in a subtree that arrives on stage later.
    auto holder = std::make_shared<Sprite>();
    holder->addChild(clip);
    stage->addChild(holder);
    frames(1);
    // The clip resumes from frame 2, where it was taken off, even though only its parent was added
    // to the stage.
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->stop();
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->play();
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(ClipTest, ClipStartedInsideAFrameWaitsForTheNextOne) {
    auto other = std::make_shared<MovieClip>();
    other->setFrames({frame("", {}), frame("", {}), frame("", {})});
    other->stop();
    stage->addChild(other);
    clip->setFrames({frame("", {}), frame("", {})});
    // The script runs while the loop is in the middle of ticking clips, so it starts another clip
    // during that same frame.
    clip->addFrameScript(2, [&] { other->play(); });
    stage->addChild(clip);
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    // Started too late to move in this frame; one frame later it is on 2.
    EXPECT_EQ(other->currentFrame(), 1);
    frames(1);
    EXPECT_EQ(other->currentFrame(), 2);
}

TEST_F(ClipTest, DestroyedClipNeverTicksAgain) {
    std::weak_ptr<MovieClip> watch;
    {
        auto temp = std::make_shared<MovieClip>();
        temp->setFrames({frame("", {}), frame("", {})});
        stage->addChild(temp);
        watch = temp;
        frames(1);
        // A frame script that takes its own clip off the stage (and so destroys it).
        temp->addFrameScript(1, [this, raw = temp.get()] { stage->removeChild(raw); });
    }
    // The stage is the only owner once the block ends, so removing the clip here destroys it
    // during its own tick.
    frames(1);
    EXPECT_TRUE(watch.expired());
    frames(5);  // nothing left to touch; the address sanitiser build checks the rest
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(ClipTest, ReplacingTheTimelineDropsOldTimelineChildrenOnly) {
    clip->setFrames({frame("", {child("old")})});
    auto mine = std::make_shared<Sprite>();
    mine->setName("mine");
    clip->addChild(mine);
    clip->setFrames({frame("", {child("new")}), frame("", {})});
    // The new timeline child goes below the one added by code, although it was created later.
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"new", "mine"}));
}

TEST_F(ClipTest, FrameArtIsRedrawnPerFrame) {
    FrameDecl one = frame("", {}), two = frame("", {});
    one.drawGraphics = [](Graphics& g) {
        g.beginFill(0xff0000);
        g.drawRect(0, 0, 10, 10);
    };
    clip->setFrames({one, two});
    // The first frame's art is drawn as soon as the timeline is set, without any jump.
    EXPECT_EQ(clip->graphics().shapes().size(), 1u);
    clip->gotoAndStop(2);
    // The second frame declares no art, but since the timeline has some elsewhere, entering it
    // clears the graphics.
    EXPECT_TRUE(clip->graphics().empty());

    // Without any art the timeline leaves code-drawn graphics alone.
    auto plain = std::make_shared<MovieClip>();
    plain->setFrames({frame("", {}), frame("", {})});
    plain->graphics().drawRect(0, 0, 5, 5);
    plain->gotoAndStop(2);
    EXPECT_EQ(plain->graphics().shapes().size(), 1u);
}

}  // namespace

namespace {

TEST_F(ClipTest, EnterFrameNoticesReachListenersOnStageOncePerFrame) {
    // A screen that counts display frames in a handler added in its constructor.
    struct Counting : Sprite {
        Counting() {
            addEventListener(Event::ENTER_FRAME, [this](Event& e) {
                ++count;
                EXPECT_EQ(e.targetObject(), this);
                // Removes the listener from inside its own call, at the thirtieth notice.
                if (count == 30) removeEventListeners(Event::ENTER_FRAME);
            });
        }
        int count = 0;
    };
    auto screen = std::make_shared<Counting>();
    frames(2);
    EXPECT_EQ(screen->count, 0) << "off stage: no notices";
    stage->addChild(screen);
    frames(10);
    EXPECT_EQ(screen->count, 10);
    frames(40);
    // Fifty frames have run on stage by now, but counting ended at 30.
    EXPECT_EQ(screen->count, 30) << "the handler stopped itself at 30";

    // A listener that destroys another listening node in the same frame.
    std::shared_ptr<Sprite> victim = std::make_shared<Sprite>();
    auto killer = std::make_shared<Sprite>();
    int victimFrames = 0;
    // The killer joins the stage before the victim and so gets its notice first. The null check
    // matters because this handler runs again in the later frames, when the victim is already
    // gone.
    killer->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        if (victim) stage->removeChild(victim);
        victim.reset();
    });
    victim->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++victimFrames; });
    stage->addChild(killer);
    stage->addChild(victim);
    frames(3);
    EXPECT_EQ(victimFrames, 0);
}

}  // namespace
