// Redrawing only what changed must give the picture a whole frame gives. A renderer that keeps
// its picture across frames is compared, after every change, with a fresh whole frame of the
// same scene: under hundreds of seeded random changes, and in the cases that catch trackers
// which forget a node's old place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SceneDamage.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "platform/text/PangoTextEngine.h"

namespace platform {
namespace {

// The outcome of comparing two pictures. A count of 0 means a match within the tolerance and -1
// means the sizes differ, so callers must test for "not 0" rather than "more than 0".
struct Difference {
    int count = 0;  // pixels with a channel off by more than the tolerance
    int worst = 0;  // largest difference of one channel
    // The first pixel counted, going row by row from the top; it stays at -1, -1 when none was
    // counted.
    int x = -1, y = -1;
};

// Pixels are compared channel by channel, alpha included. The worst difference also records those
// within the tolerance, so it can be above zero while the count is 0.
Difference compare(const PixelBuffer& a, const PixelBuffer& b, int tolerance) {
    Difference d;
    if (a.width != b.width || a.height != b.height) {
        d.count = -1;
        return d;
    }
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            uint32_t p = a.at(x, y), q = b.at(x, y);
            if (p == q) continue;
            int off = 0;
            for (int shift : {24, 16, 8, 0})
                off = std::max(off, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
            d.worst = std::max(d.worst, off);
            // The increment happens only for pixels beyond the tolerance, and the old count is 0
            // just once, so only the first such pixel sets x and y. With tolerance 1, a channel
            // off by 1 is not counted and one off by 2 is.
            if (off > tolerance && d.count++ == 0) d.x = x, d.y = y;
        }
    }
    return d;
}

// Expects a difference that was counted: x and y are used to read both pictures, and they are -1
// when there is none. The size check must therefore come first.
std::string describe(const Difference& d, const PixelBuffer& kept, const PixelBuffer& whole) {
    if (d.count < 0) return "sizes differ";
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "%d pixels differ (worst channel %d), first at (%d, %d): kept %08x, whole %08x", d.count,
                  d.worst, d.x, d.y, kept.at(d.x, d.y), whole.at(d.x, d.y));
    return buf;
}

// The offset goes into the drawing, and the node's own position stays at (0, 0). A later setX()
// therefore adds to x: a box drawn at 120 and set to 400 shows at 520.
std::shared_ptr<Shape> box(double x, double y, double w, double h, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// A picture with soft, partly transparent edges, so smoothing and alpha both show.
BitmapDataPtr picture(int w, int h, uint32_t tint) {
    // Red grows from left to right and green from top to bottom, while blue is constant, so a
    // picture drawn one pixel off does not look the same. With tint 0xff8040 and width 24, red
    // goes from 255 * 1 / 24 = 10 up to 255.
    auto bd = std::make_shared<BitmapData>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t a = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? 0x80 : 0xff;
            uint32_t r = ((tint >> 16) & 0xff) * uint32_t(x + 1) / uint32_t(w);
            uint32_t g = ((tint >> 8) & 0xff) * uint32_t(y + 1) / uint32_t(h);
            bd->setPixel32(x, y, (a << 24) | (r << 16) | (g << 8) | (tint & 0xff));
        }
    return bd;
}

// The renderer under test, kept across frames, beside a whole frame drawn fresh each time.
class PartialRedrawTest : public ::testing::Test {
  protected:
    void SetUp() override { installPangoTextEngine(); }

    // Draws the first frame, so that later frames have a picture to build on. Call it after the
    // scene is built and before the change under test, and again whenever the stage member is
    // replaced, because the renderer is bound to the stage it was given.
    void start(double scale = 1) {
        kept = std::make_unique<Renderer>(*stage, scale);
        scale_ = scale;
        kept->renderIfChanged();
    }
    // Draws the kept picture where it changed and checks it against a whole frame.
    ::testing::AssertionResult matchesWholeFrame(int tolerance = 0) {
        // The kept renderer draws first. If another renderer draws the stage before it, that one
        // can take the record of what changed, and this one would then redraw everything.
        kept->renderIfChanged();
        auto whole = renderToPixels(*stage, scale_);
        if (!whole.ok()) return ::testing::AssertionFailure() << whole.error();
        Difference d = compare(kept->pixels(), *whole, tolerance);
        if (d.count != 0) {
            auto fail = ::testing::AssertionFailure() << describe(d, kept->pixels(), *whole) << "; redrawn:";
            // The failure lists the redrawn parts as width x height + x + y, which shows whether
            // the wrong pixel lay outside them or was drawn wrongly inside.
            for (const PixelRect& r : kept->redrawn())
                fail << " " << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
            return fail;
        }
        return ::testing::AssertionSuccess();
    }
    bool lastFrameWasPartial() const {
        // The cast comes before the multiplication, so the product is computed in 64 bits.
        return kept->redrawnArea() < int64_t(kept->pixelWidth()) * kept->pixelHeight();
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::unique_ptr<Renderer> kept;
    // Must equal the scale the kept renderer was made with, since the fresh frame is drawn at this
    // one; start() sets both.
    double scale_ = 1;
};

// ---------------------------------------------------------------------------------------------
// The cases that break trackers which mark only the new place, or only the node itself.

TEST_F(PartialRedrawTest, CasesThatForgetTheOldPlace) {
    // The two steps share nothing but the stage, so the change finds its nodes again by name.
    struct Case {
        const char* name;
        std::function<void(Stage&)> build;   // the scene, before the first frame
        std::function<void(Stage&)> change;  // what happens between two frames
    };
    // The result is used without a null check, so every path in a change step must match the names
    // its build step gave.
    auto named = [](Stage& s, const std::string& path) { return s.getDescendant(path); };
    const std::vector<Case> cases = {
        {"a node moved out from under a mask",
         [](Stage& s) {
             auto pane = std::make_shared<Sprite>();
             pane->setName("pane");
             // The mask shows x 100 to 300. Once moved, the box lies at x 520 to 580 and is
             // clipped away, so the only pixels that change are at its old place.
             auto inside = box(120, 120, 60, 60, 0xd02020);
             inside->setName("inside");
             pane->addChild(inside);
             auto mask = box(100, 100, 200, 200, 0);
             s.addChild(pane);
             s.addChild(mask);
             pane->setMask(mask);
         },
         [&](Stage& s) { named(s, "pane/inside")->setX(400); }},
        {"a mask moved off the node it clips",
         [](Stage& s) {
             auto pane = std::make_shared<Sprite>();
             pane->setName("pane");
             pane->addChild(box(100, 100, 200, 200, 0x2060d0));
             auto mask = std::make_shared<Shape>();
             mask->setName("mask");
             mask->graphics().beginFill(0);
             // The circle's centre moves from (150, 150) to (240, 220). The pane itself does not
             // change, yet it must be redrawn where the old circle showed it and where the new one
             // does.
             mask->graphics().drawCircle(150, 150, 60);
             s.addChild(pane);
             s.addChild(mask);
             pane->setMask(mask);
         },
         [&](Stage& s) { named(s, "mask")->setPosition(90, 70); }},
        {"a child removed from a container that is then moved",
         [](Stage& s) {
             auto group = std::make_shared<Sprite>();
             group->setName("group");
             auto child = box(0, 0, 50, 50, 0x20a040);
             child->setName("child");
             group->addChild(box(60, 0, 50, 50, 0x404040));
             group->addChild(child);
             group->setPosition(200, 300);
             s.addChild(group);
         },
         [&](Stage& s) {
             auto group = std::static_pointer_cast<DisplayObjectContainer>(named(s, "group"));
             // The removal comes before the move. When the group moves, the child is no longer
             // inside it, so the child's old place at (200, 300) has to be noted at the removal.
             group->removeChild(group->getChildByName("child"));
             group->setPosition(420, 500);
         }},
        {"a node whose parent's transform changes",
         [](Stage& s) {
             auto outer = std::make_shared<Sprite>();
             outer->setName("outer");
             auto inner = std::make_shared<Sprite>();
             inner->addChild(box(0, 0, 80, 30, 0x8020a0));
             inner->setPosition(40, 40);
             outer->addChild(inner);
             outer->setPosition(300, 300);
             s.addChild(outer);
         },
         [&](Stage& s) {
             auto outer = named(s, "outer");
             // Only the outer node is touched. The box two levels down swings and grows with it,
             // so its old and new places both follow from an ancestor's transform.
             outer->setRotation(70);
             outer->setScale(1.6);
         }},
        {"a colour transform on a container",
         [](Stage& s) {
             auto group = std::make_shared<Sprite>();
             group->setName("group");
             group->addChild(box(100, 600, 80, 80, 0xffffff));
             // Neither box is changed itself, and they lie apart, so the change on the group has
             // to reach each child's area.
             auto far = box(300, 700, 40, 40, 0x808080);
             group->addChild(far);
             s.addChild(group);
         },
         [&](Stage& s) { named(s, "group")->setColorTransform(ColorTransform::tint(0xff8000, 0.7)); }},
        {"a node hidden, then moved and shown again",
         [](Stage& s) {
             auto n = box(0, 0, 40, 40, 0x000000);
             n->setName("n");
             n->setPosition(50, 50);
             s.addChild(n);
         },
         [&](Stage& s) {
             auto n = named(s, "n");
             // All three steps fall between two frames. The node is visible at both ends, so
             // comparing visibility alone shows no change, and the move happens while it is
             // hidden. The old place at (50, 50) must still be cleared.
             n->setVisible(false);
             n->setPosition(500, 800);
             n->setVisible(true);
         }},
        {"a child moved into a parent elsewhere",
         [](Stage& s) {
             auto a = std::make_shared<Sprite>();
             a->setName("a");
             a->setPosition(100, 100);
             auto n = box(0, 0, 30, 30, 0xc0c000);
             n->setName("n");
             a->addChild(n);
             auto b = std::make_shared<Sprite>();
             b->setName("b");
             b->setPosition(500, 900);
             s.addChild(a);
             s.addChild(b);
         },
         [&](Stage& s) {
             // Adding a node that has a parent takes it out of that parent. Its own position stays
             // (0, 0), but on the stage it jumps from (100, 100) to (500, 900).
             std::static_pointer_cast<DisplayObjectContainer>(named(s, "b"))->addChild(named(s, "a/n"));
         }},
        {"a container mask whose hidden parent moves",
         [](Stage& s) {
             auto pane = std::make_shared<Sprite>();
             pane->setName("pane");
             pane->addChild(box(0, 0, 768, 1024, 0x30c0c0));
             auto holder = std::make_shared<Sprite>();
             holder->setName("holder");
             // A hidden parent does not stop the mask from clipping. Moves below a hidden
             // container normally draw nothing, but this one shifts what the pane shows. The pane
             // covers the whole stage, so its own bounds would be far too large an area to redraw.
             holder->setVisible(false);
             auto mask = std::make_shared<Sprite>();
             mask->addChild(box(100, 100, 100, 100, 0));
             mask->addChild(box(300, 100, 100, 100, 0));
             holder->addChild(mask);
             s.addChild(pane);
             s.addChild(holder);
             pane->setMask(mask);
         },
         [&](Stage& s) { named(s, "holder")->setPosition(50, 400); }},
        {"a frame change of a clip",
         [](Stage& s) {
             auto clip = std::make_shared<MovieClip>();
             clip->setName("clip");
             // Frame numbers start at 1, so gotoAndStop(2) shows frames[1]. The 64 by 64 square
             // gives way to a smaller circle and a dot, and the corners they leave free must be
             // cleared.
             std::vector<FrameDecl> frames(2);
             frames[0].drawGraphics = [](Graphics& g) {
                 g.beginFill(0xff0000);
                 g.drawRect(0, 0, 64, 64);
             };
             frames[1].drawGraphics = [](Graphics& g) {
                 g.beginFill(0x0000ff);
                 g.drawCircle(20, 40, 20);
             };
             frames[1].children.push_back(
                 {"dot", [] { return box(40, 0, 24, 24, 0x00a000); }, {}, 1, true, {}});
             clip->setFrames(std::move(frames));
             // The clip is held on its first frame, so the jump in the change step is the only
             // difference between the two pictures.
             clip->stop();
             clip->setPosition(340, 480);
             s.addChild(clip);
         },
         [&](Stage& s) { std::static_pointer_cast<MovieClip>(named(s, "clip"))->gotoAndStop(2); }},
        {"a text that gets shorter",
         [](Stage& s) {
             auto t = std::make_shared<TextField>();
             t->setName("t");
             t->setAutoSize(AutoSize::Left);
             // The shorter text that follows covers only the start of this line, so the rest of
             // the old line has to be cleared.
             t->setText("Deliver by Friday, 12:00");
             t->setPosition(200, 200);
             s.addChild(t);
         },
         [&](Stage& s) { std::static_pointer_cast<TextField>(named(s, "t"))->setText("Done"); }},
    };
    // At 0.75 many edges fall between pixels, for example 50 * 0.75 = 37.5, so the redrawn area
    // has to take in partly covered pixels.
    for (double scale : {1.0, 0.75}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
            // Each run needs its own stage, because the change step has altered the scene of the
            // run before.
            stage = std::make_shared<Stage>();
            c.build(*stage);
            start(scale);
            c.change(*stage);
            EXPECT_TRUE(matchesWholeFrame());
            // Without this check a renderer that redraws everything would pass each case.
            EXPECT_TRUE(lastFrameWasPartial()) << "the change was drawn as a whole frame";
        }
    }
}

TEST_F(PartialRedrawTest, ChangesOutOfSightDrawNothing) {
    auto shown = box(10, 10, 20, 20, 0xff0000);
    stage->addChild(shown);
    auto hidden = std::make_shared<Sprite>();
    hidden->setVisible(false);
    auto underHidden = box(100, 100, 20, 20, 0x00ff00);
    hidden->addChild(underHidden);
    stage->addChild(hidden);
    // This container is never added to the stage, so neither it nor its child can affect the
    // picture.
    auto offStage = std::make_shared<Sprite>();
    auto offChild = box(0, 0, 20, 20, 0x0000ff);
    offStage->addChild(offChild);
    start();
    // Taken after the first frame, so the count must not rise while the listed changes run.
    const uint64_t drawn = kept->framesDrawn();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a child of a hidden container moves", [&] { underHidden->setX(300); }},
        {"a hidden container is tinted", [&] { hidden->setColorTransform(ColorTransform::tint(0x123456)); }},
        {"a node off the stage is redrawn", [&] { offChild->graphics().drawCircle(5, 5, 5); }},
        {"a tree off the stage moves", [&] { offStage->setPosition(200, 200); }},
        {"a node is set to where it is", [&] { shown->setPosition(shown->x(), shown->y()); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // The changes pile up, since nothing is reset between them; a false result means that no
        // frame was drawn.
        EXPECT_FALSE(kept->renderIfChanged()) << what;
    }
    EXPECT_EQ(kept->framesDrawn(), drawn);
    // Showing the hidden container brings all of those changes at once.
    hidden->setVisible(true);
    // The box under the container was drawn at x 100 and moved by 300 while hidden, so it must now
    // appear at 400 and carry the tint.
    EXPECT_TRUE(matchesWholeFrame());
}

TEST_F(PartialRedrawTest, RedrawsAboutTheChangedAreaOnly) {
    // Over a background with outlines that cross any part's sides (a turned ellipse, a round
    // rectangle, a hairline), so pixels beside a slanted edge must come out exact too.
    auto build = [](Stage& s) {
        s.addChild(box(0, 0, 768, 1024, 0xeeeeee));
        auto under = std::make_shared<Shape>();
        under->graphics().beginFill(0x3366aa, 0.7);
        // The ellipse is centred on the shape's own origin, so after the position and turn below,
        // its slanted edge runs near the nodes that are moved.
        under->graphics().drawEllipse(-300, -60, 600, 120);
        under->graphics().endFill();
        under->graphics().lineStyle(3, 0x802020);
        under->graphics().drawRoundRect(-200, -150, 400, 300, 60);
        under->graphics().lineStyle(0, 0x000000);
        under->graphics().drawPolyline({{-380, -20}, {380, 40}});
        under->setPosition(384, 470);
        under->setRotation(17);
        s.addChild(under);
    };
    struct Case {
        const char* what;
        double scale;
        double w, h;  // the moved node's size, at (300.5, 400.5) before the move
        bool picture;
        double dx, dy;
    };
    const std::vector<Case> cases = {
        {"a small box moved down", 1, 30, 20, false, 0, 10},
        {"a picture moved a little", 1, 100, 100, true, 3, 2},
        {"a picture moved a little, drawn smaller", 0.75, 100, 100, true, -4, 5},
        {"a picture moved along a row", 1, 100, 100, true, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage = std::make_shared<Stage>();
        build(*stage);
        DisplayObjectPtr moved;
        // The picture is drawn with smoothing, so the pixels at its border depend on their
        // neighbours and on the half-pixel position.
        if (c.picture)
            moved = std::make_shared<Bitmap>(picture(int(c.w), int(c.h), 0xc08040), true);
        else
            moved = box(0, 0, c.w, c.h, 0x000080);
        moved->setPosition(300.5, 400.5);
        stage->addChild(moved);
        start(c.scale);
        moved->setPosition(moved->x() + c.dx, moved->y() + c.dy);
        // Stops the test here on a mismatch, since the size of the redrawn area means nothing when
        // the picture is wrong.
        ASSERT_TRUE(matchesWholeFrame());
        // The old and the new place, plus anti-aliasing and whole pixels: columns as well as rows.
        const Rect before{300.5 * c.scale, 400.5 * c.scale, c.w * c.scale, c.h * c.scale};
        const Rect after{before.x + c.dx * c.scale, before.y + c.dy * c.scale, before.width, before.height};
        // For the small box, y 400.5 to 420.5 becomes 410.5 to 430.5, so the joined area is 30 by
        // 30. The checks below allow 3 pixels around it on each side.
        const Rect around = before.united(after);
        for (const PixelRect& r : kept->redrawn()) {
            EXPECT_GE(r.x, around.x - 3);
            EXPECT_GE(r.y, around.y - 3);
            EXPECT_LE(r.x + r.width, around.right() + 3);
            EXPECT_LE(r.y + r.height, around.bottom() + 3);
        }
        // The parts are summed, so drawing an overlap twice counts against the limit. For the
        // picture moved along a row the limit is 146 * 106 = 15476, which a strip across the full
        // 768 pixel width would far exceed.
        EXPECT_LE(double(kept->redrawnArea()), (around.width + 6) * (around.height + 6));
        // Guards the other side: the old place at least has to be redrawn.
        EXPECT_GE(double(kept->redrawnArea()), before.width * before.height);
    }

    // Two changes far apart are drawn apart; the pixels between are left alone.
    stage = std::make_shared<Stage>();
    build(*stage);
    auto a = box(0, 0, 30, 20, 0x800000), b = box(0, 0, 30, 20, 0x008000);
    a->setPosition(100, 400);
    b->setPosition(500, 900);
    stage->addChild(a);
    stage->addChild(b);
    start();
    // The first box sweeps 70 by 20 pixels and the second 50 by 20. One rectangle around both
    // would cover about 450 by 520, far beyond the limit of 4800 checked below.
    a->setX(140);
    b->setX(520);
    ASSERT_TRUE(matchesWholeFrame());
    EXPECT_GE(kept->redrawn().size(), 2u);
    EXPECT_LT(kept->redrawnArea(), 2 * 80 * 30);
}

TEST_F(PartialRedrawTest, FallsBackToAWholeFrame) {
    auto pixels = std::make_shared<BitmapData>(20, 20, true, 0xff00ff00);
    // The bitmap node shares this pixel data, so an edit changes what it shows without any call on
    // the node.
    auto bitmap = std::make_shared<Bitmap>(pixels);
    bitmap->setPosition(50, 50);
    // Moving this box by 20 touches about 720 by 900 pixels, roughly 82% of the 768 by 1024 stage.
    auto big = box(0, 0, 700, 900, 0x446688);
    stage->addChild(big);
    stage->addChild(bitmap);
    auto tiny = box(600, 950, 10, 10, 0);
    stage->addChild(tiny);
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        // Which nodes show edited pixels is not known.
        {"pixels edited in place",
         [&] {
             pixels->fillRect({0, 0, 5, 5}, 0xffff0000);
         }},
        {"a change over most of the stage", [&] { big->setX(20); }},
        {"another renderer took the damage",
         [&] {
             tiny->setX(620);
             Renderer other(*stage);
             // The stage's record of changes goes to whichever renderer draws first. The kept one
             // then finds it gone and can no longer tell which parts are out of date.
             other.renderIfChanged();
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        // The scene is shared by the cases and keeps their changes; a new renderer for each one
        // starts from the scene as it is now.
        start();
        change();
        EXPECT_TRUE(matchesWholeFrame());
        EXPECT_FALSE(lastFrameWasPartial());
    }
}

TEST_F(PartialRedrawTest, DebugLogReportsTheAreaRedrawn) {
    // Static, so that the sink, which captures nothing, can reach it. It outlives the test, hence
    // the clear() for repeated runs.
    static std::vector<std::string> lines;
    lines.clear();
    const LogLevel before = logLevel();
    setLogLevel(LogLevel::Debug);
    setLogSink([](LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto n = box(0, 0, 10, 10, 0);
    stage->addChild(n);
    start();
    n->setY(100);
    kept->renderIfChanged();
    // The sink and level are put back before the first ASSERT, because a failing ASSERT leaves the
    // function at once and later tests would go on logging here.
    setLogSink(nullptr);
    setLogLevel(before);
    // One line is expected for the first frame and one for the move.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("whole frame"), std::string::npos) << lines[0];
    // 786432 is 768 * 1024, the whole stage at scale 1.
    EXPECT_NE(lines[1].find("redrew " + std::to_string(kept->redrawnArea()) + " of 786432 pixels"),
              std::string::npos)
        << lines[1];
}

TEST(MergeRects, KeepsEveryAreaCovered) {
    struct Case {
        const char* what;
        std::vector<Rect> in;
        size_t maxCount;
        size_t expectCount;
    };
    // Joining pays when the joint rectangle costs no more than the parts. The mostly overlapping
    // pair joins to 103 * 102 = 10506 against 20000 drawn apart. The pair touching at a corner
    // would need 190 * 190 = 36100, so it stays as two. Above the maximum count, rectangles must
    // be joined even at a loss.
    const std::vector<Case> cases = {
        {"one inside another", {{0, 0, 100, 100}, {10, 10, 20, 20}}, 4, 1},
        {"far apart, room enough", {{0, 0, 10, 10}, {500, 500, 10, 10}, {0, 900, 10, 10}}, 4, 3},
        {"far apart, too many",
         {{0, 0, 10, 10}, {20, 0, 10, 10}, {500, 500, 10, 10}, {0, 900, 10, 10}},
         3,
         3},
        {"empty ones dropped", {{0, 0, 0, 10}, {5, 5, 10, 10}}, 4, 1},
        {"side by side", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 4, 1},
        // A node moved a little: drawn apart, the overlap would be drawn twice.
        {"overlapping mostly", {{0, 0, 100, 100}, {3, 2, 100, 100}}, 4, 1},
        {"overlapping at a corner", {{0, 0, 100, 100}, {90, 90, 100, 100}}, 4, 2},
    };
    for (const Case& c : cases) {
        std::vector<Rect> out = c.in;
        // The list is changed in place, so a copy is passed and the input stays available for the
        // coverage check.
        mergeRects(out, c.maxCount);
        EXPECT_EQ(out.size(), c.expectCount) << c.what;
        // Each input must lie within one single output rectangle, which is stricter than being
        // covered by several together.
        for (const Rect& r : c.in) {
            if (r.isEmpty()) continue;
            bool covered = false;
            for (const Rect& o : out)
                covered = covered ||
                          (r.x >= o.x && r.y >= o.y && r.right() <= o.right() && r.bottom() <= o.bottom());
            EXPECT_TRUE(covered) << c.what;
        }
    }
    // The far-apart case joins the two closest, not any two.
    std::vector<Rect> out = cases[2].in;
    mergeRects(out, 3);
    // The first two lie only 10 apart, so they become x 0 to 30, and the distant ones stay as they
    // are. The index above depends on the order of the table.
    EXPECT_NE(std::find(out.begin(), out.end(), Rect{0, 0, 30, 10}), out.end());
}

// ---------------------------------------------------------------------------------------------
// Seeded random changes on a scene of every kind of node.

class RandomScene {
  public:
    // Nodes are placed over the stage's visible area (on a phone, over its bands too).
    RandomScene(Stage& stage, uint32_t seed)
        : stage_(stage), rng_(seed), top_(stage.visibleRect().y), bottom_(stage.visibleRect().bottom() - 74) {
        pictures_ = {picture(24, 16, 0xff8040), picture(9, 9, 0x40c0ff), picture(40, 30, 0xa0ff60)};
        auto background = box(0, 0, 768, 1024, 0xf4efe6);
        background->setName("background");
        stage_.addChild(background);
        // The stage comes first in the list, so there is a container to pick before any sprite
        // exists.
        containers_.push_back(std::static_pointer_cast<DisplayObjectContainer>(stage_.self()));
        for (int i = 0; i < 6; ++i) {
            auto s = std::make_shared<Sprite>();
            // Sprites 1, 3 and 5 get a shape of their own, the others only hold children, so both
            // kinds of container are changed later.
            if (i % 2) {
                s->graphics().beginFill(color(), 0.6);
                s->graphics().drawRoundRect(0, 0, range(40, 200), range(40, 200), 20);
            }
            place(*s);
            // The parent is picked before the sprite joins the list, so a sprite cannot become its
            // own parent and the tree gets deeper at random.
            pickContainer()->addChild(s);
            containers_.push_back(s);
        }
        // makeClip() puts the clip into a container before it is added to the list, for the same
        // reason. From then on a clip can receive leaves like any container.
        for (int i = 0; i < 3; ++i) containers_.push_back(makeClip());
        for (int i = 0; i < 40; ++i) pickContainer()->addChild(makeLeaf());
        // Masks: one on stage, one in no tree, one a container of two shapes.
        auto onStage = box(range(0, 400), range(0, 600), range(100, 400), range(100, 400), 0);
        onStage->setName("mask on stage");
        stage_.addChild(onStage);
        masks_.push_back(onStage);
        // Never added to the tree; the list of masks keeps it alive. It can still clip, and moving
        // it must be noticed although it has no parent.
        auto loose = std::make_shared<Shape>();
        loose->graphics().beginFill(0);
        loose->graphics().drawEllipse(range(0, 400), range(0, 600), range(100, 400), range(100, 400));
        loose->setName("mask in no tree");
        masks_.push_back(loose);
        auto group = std::make_shared<Sprite>();
        group->setName("mask of two shapes");
        group->addChild(box(0, 0, 120, 80, 0));
        group->addChild(box(160, 40, 80, 160, 0));
        // The parts are drawn by box() and not by place(), so they get their names here for the
        // failure log.
        group->getChildAt(0)->setName("mask part 1");
        group->getChildAt(1)->setName("mask part 2");
        group->setPosition(range(0, 500), range(0, 800));
        stage_.addChild(group);
        masks_.push_back(group);
    }

    // One random change; returns what it was, for the failure message.
    std::string change() {
        // A node is picked even for the cases that ignore it. Every random call advances the same
        // generator, so adding or reordering one changes all the steps that follow for a seed.
        DisplayObjectPtr n = pickNode();
        // Gives 0 to 13; 13 is the default case.
        switch (pick(14)) {
            case 0:
                n->setPosition(n->x() + range(-150, 150), n->y() + range(-150, 150));
                return "move " + n->name();
            case 1:
                n->setRotation(range(-180, 180));
                return "turn " + n->name();
            case 2:
                // The range runs through zero, so nodes also get mirrored or squeezed to almost
                // nothing.
                n->setScaleX(range(-1.5, 1.8));
                return "scale " + n->name();
            case 3:
                n->setVisible(!n->visible());
                return "toggle visibility of " + n->name();
            case 4: {
                auto to = pickContainer();
                auto* asContainer = n->asContainer();
                // A node must not be put into itself or into one of its own descendants, which
                // would close the tree into a loop.
                if (n.get() == to.get() || (asContainer && asContainer->contains(to.get())))
                    return "no re-parent";
                // One more slot than there are children, so the node can also land on top.
                to->addChildAt(n, pick(to->numChildren() + 1));
                return "re-parent " + n->name();
            }
            case 5: {
                auto c = pickContainer();
                if (c.get() == &stage_) return "no mask on the stage";
                auto m = masks_[size_t(pick(int(masks_.size())))];
                // One time in three the mask is taken off, so uncovering is tested as well as
                // clipping.
                c->setMask(pick(3) == 0 ? nullptr : m);
                return "mask " + c->name();
            }
            case 6:
                if (pick(2))
                    n->setColorTransform(ColorTransform::tint(color(), range(0.2, 1)));
                else
                    n->setAlpha(range(0.2, 1));
                return "tint " + n->name();
            case 7:
                if (!clips_.empty()) {
                    auto& c = clips_[size_t(pick(int(clips_.size())))];
                    // Frame numbers start at 1, so this gives 1 up to the last frame.
                    c->gotoAndStop(1 + pick(c->totalFrames()));
                    return "frame of " + c->name();
                }
                return "no clip";
            case 8:
                if (!texts_.empty()) {
                    auto& t = texts_[size_t(pick(int(texts_.size())))];
                    // The empty string makes a text vanish, and the accented letters exercise
                    // glyphs outside ASCII.
                    static const char* words[] = {"Coins 1250", "Level 12", "Zażółć gęślą jaźń", "New order!",
                                                  ""};
                    t->setText(words[pick(5)]);
                    return "text of " + t->name();
                }
                return "no text";
            case 9:
                pickContainer()->addChild(makeLeaf());
                return "add a leaf";
            case 10: {
                if (auto* p = n->parent()) {
                    // A removed container, clip, text or mask is still held by its list and can
                    // change or return later. A plain leaf is held only by the local pointer and
                    // goes away with it.
                    p->removeChild(n);
                    return "remove " + n->name();
                }
                return "no removal";
            }
            case 11: {
                if (auto* p = n->parent()) p->setChildIndex(n, pick(p->numChildren()));
                return "restack " + n->name();
            }
            case 12:
                if (auto s = std::dynamic_pointer_cast<Shape>(n)) {
                    // The old drawing goes first, otherwise shapes would pile up and the node
                    // could never get smaller.
                    s->graphics().clear();
                    drawSomething(s->graphics());
                    return "redraw " + n->name();
                }
                n->setColorMatrix(pick(2) ? std::optional<ColorMatrix>(
                                                ColorMatrix::adjust(range(-50, 50), 0, range(-100, 0), 0))
                                          : std::nullopt);
                return "filter " + n->name();
            default: {
                auto& m = masks_[size_t(pick(int(masks_.size())))];
                // Moves a mask whether or not a node uses it at the moment; an unused one may be
                // picked up later at its new place.
                m->setPosition(m->x() + range(-100, 100), m->y() + range(-100, 100));
                return "move a mask";
            }
        }
    }

  private:
    // Returns 0 to n - 1, and 0 for an empty range, which avoids a division by zero.
    int pick(int n) { return n <= 0 ? 0 : int(rng_() % uint32_t(n)); }
    // The generator's own sequence is fixed by the C++ standard, but this distribution's results
    // are not. A seed therefore repeats a scene with the same library, not necessarily with
    // another one.
    double range(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    uint32_t color() { return rng_() & 0xffffff; }

    void place(DisplayObject& n) {
        // Gives n0, n1 and so on, the names that appear in the list of last changes when a run
        // fails.
        n.setName(std::to_string(serial_++).insert(0, 1, 'n'));
        n.setPosition(range(0, 700), range(top_, bottom_));
        if (pick(3) == 0) n.setRotation(range(-180, 180));
        if (pick(3) == 0) n.setScale(range(0.5, 1.5));
    }

    void drawSomething(Graphics& g) {
        switch (pick(4)) {
            case 0:
                g.beginFill(color(), range(0.3, 1));
                g.drawRect(0, 0, range(5, 120), range(5, 120));
                break;
            case 1:
                g.lineStyle(range(0, 8), color());
                g.beginFill(color());
                g.drawEllipse(0, 0, range(5, 120), range(5, 120));
                break;
            case 2:
                // Width 0 is a hairline, whose thickness does not come from its coordinates, so
                // its bounds are easily taken too small.
                g.lineStyle(pick(2) ? 0 : 3, color());
                g.drawPolyline({{0, 0}, {range(-80, 80), range(0, 80)}, {range(-80, 80), range(-80, 80)}});
                break;
            default:
                g.beginFill(color());
                g.drawPolygon({{0, 0}, {range(20, 100), range(0, 30)}, {range(0, 60), range(30, 100)}});
                break;
        }
    }

    DisplayObjectPtr makeLeaf() {
        DisplayObjectPtr leaf;
        switch (pick(3)) {
            case 0: {
                auto s = std::make_shared<Shape>();
                drawSomething(s->graphics());
                leaf = s;
                break;
            }
            case 1:
                // Many bitmaps share the same three pictures; half of them are smoothed, which is
                // where the comparison needs its tolerance.
                leaf = std::make_shared<Bitmap>(pictures_[size_t(pick(3))], pick(2) == 0);
                break;
            default: {
                auto t = std::make_shared<TextField>();
                TextFormat f;
                f.size = range(10, 24);
                f.color = color();
                t->setFormat(f);
                t->setAutoSize(AutoSize::Left);
                if (pick(2))
                    t->setText("Summer dress");
                else
                    t->setHtmlText("<font color=\"#cc0000\">Çok</font> güzel");
                // Kept apart so that a text can be changed directly, even after it has left the
                // tree.
                texts_.push_back(t);
                leaf = t;
                break;
            }
        }
        place(*leaf);
        return leaf;
    }

    std::shared_ptr<MovieClip> makeClip() {
        auto clip = std::make_shared<MovieClip>();
        std::vector<FrameDecl> frames(3);
        // The random values are drawn here and captured by value, because the callback runs later.
        // Drawing them inside it would give a frame another look on each visit.
        for (auto& f : frames) {
            uint32_t c = color();
            double w = range(10, 80), h = range(10, 80);
            f.drawGraphics = [c, w, h](Graphics& g) {
                g.beginFill(c);
                g.drawRect(0, 0, w, h);
            };
        }
        // Only the third frame declares a child, so jumping to it or away from it also adds or
        // removes a node.
        frames[2].children.push_back(
            {"badge", [] { return box(0, 0, 20, 20, 0x202020); }, {1, 0, 0, 1, 30, 30}, 1, true, {}});
        clip->setFrames(std::move(frames));
        clip->stop();
        place(*clip);
        pickContainer()->addChild(clip);
        clips_.push_back(clip);
        return clip;
    }

    // Containers that were removed from the stage can be picked too, so some changes happen out of
    // sight and come into view later.
    std::shared_ptr<DisplayObjectContainer> pickContainer() {
        return containers_[size_t(pick(int(containers_.size())))];
    }

    // Any node of the scene but the stage (masks included: they move and change too).
    DisplayObjectPtr pickNode() {
        // Walks the stage and then every tree that is not on it. Only roots without a parent are
        // started from, as the others are reached through their parents and would be listed twice.
        // The held containers and masks keep the list from being empty.
        std::vector<DisplayObjectPtr> all;
        // A named std::function is needed because the lambda calls itself.
        std::function<void(const DisplayObjectPtr&)> walk = [&](const DisplayObjectPtr& n) {
            all.push_back(n);
            if (auto* c = n->asContainer())
                for (auto& k : c->children()) walk(k);
        };
        for (auto& k : stage_.children()) walk(k);
        for (auto& c : containers_)
            if (!c->parent() && c.get() != &stage_) walk(c);
        for (auto& m : masks_)
            if (!m->parent()) walk(m);
        return all[size_t(pick(int(all.size())))];
    }

    Stage& stage_;
    std::mt19937 rng_;
    // The range of y in which place() puts nodes, fixed from the visible area at the time of
    // construction.
    double top_, bottom_;
    int serial_ = 0;
    std::vector<BitmapDataPtr> pictures_;
    std::vector<std::shared_ptr<DisplayObjectContainer>> containers_;
    std::vector<std::shared_ptr<MovieClip>> clips_;
    std::vector<std::shared_ptr<TextField>> texts_;
    std::vector<DisplayObjectPtr> masks_;
};

TEST_F(PartialRedrawTest, RandomChangesMatchWholeFrames) {
    constexpr int kChanges = 300;
    // Cairo places the samples of a smoothed picture relative to the area it composites, so
    // in a shorter pass the last bit of a bilinear weight may round the other way: one unit of
    // one channel, now and then. Everything else matches exactly.
    constexpr int kTolerance = 1;
    struct Run {
        unsigned seed;
        double scale;
        bool phone;  // the picture starts above the stage, at a whole pixel offset
    };
    for (auto [seed, scale, phone] : {Run{1u, 1.0, false}, Run{2u, 0.75, false}, Run{3u, 1.25, false},
                                      Run{4u, 1.0, true}, Run{5u, 0.75, true}}) {
        stage = std::make_shared<Stage>();
        // Has to happen before the scene is built, since its constructor reads the visible area to
        // decide where nodes go.
        if (phone) stage->setVisibleRect(Stage::visibleAreaFor(1080, 1920));
        RandomScene scene(*stage, seed);
        start(scale);
        // Counts the frames that were not drawn whole; more than 150 of the 300 are required at
        // the end.
        int partial = 0;
        std::vector<std::string> log;
        for (int i = 0; i < kChanges; ++i) {
            log.push_back(scene.change());
            // Compared after every single change, so a mismatch points to the change just made and
            // is not hidden by later redraws.
            auto result = matchesWholeFrame(kTolerance);
            if (!result) {
                std::string recent;
                // Starts at the fifth entry from the end. The size check keeps the unsigned
                // subtraction from wrapping when there are fewer: 8 entries start at index 3, and
                // 3 entries at 0.
                for (size_t k = log.size() > 5 ? log.size() - 5 : 0; k < log.size(); ++k)
                    recent += "\n  " + log[k];
                // Ends the whole test, remaining seeds included. The seed, scale and change number
                // are what is needed to run into the same step again.
                FAIL() << "seed " << seed << ", scale " << scale << ", change " << i << ": "
                       << result.message() << "\nlast changes:" << recent;
            }
            if (lastFrameWasPartial()) ++partial;
        }
        // Most single changes touch a small part of the stage; a tracker that always fell back
        // to whole frames would pass the comparison without testing anything.
        EXPECT_GT(partial, kChanges / 2) << "seed " << seed;
    }
}

}  // namespace
}  // namespace platform
