// The free-transform tool driven through real pointer input on a stage: the corner under the
// pointer and the fixed centre while turning and scaling, the clamps, the rotation wrap, bearing
// continuity across the axes, moves, events, enabling, and the faults fixed on the way (handles
// after a removal, stage listeners after the tool, NaN-free degenerate drags).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"
#include "platform/loop/Loop.h"
#include "studio/com/vosk/geom/FreeTransformManager.h"

using namespace platform;
using com::vosk::geom::FreeTransformEvent;
using com::vosk::geom::FreeTransformManager;

namespace {

constexpr double kPi = 3.14159265358979323846;

const char* kHandles = R"({"symbols": [
  {"name": "resizeHandler", "art": [{"circle": [0, 0, 12], "fill": "#ffffff", "line": "#333333"}]},
  {"name": "resizeHandler1", "art": [{"circle": [0, 0, 12], "fill": "#ffdf4c", "line": "#333333"}]}]})";

SpritePtr box(const std::string& name, double w, double h, double left = 0, double top = 0) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x3366cc);
    s->graphics().drawRect(left, top, w, h);
    s->graphics().endFill();
    return s;
}

Point at(const DisplayObjectPtr& node, Point local) {
    return node->transformTo(nullptr).apply(local);
}

struct Tool : ::testing::Test {
    Loop loop{std::make_unique<VirtualClock>(0)};
    SymbolLibrary lib;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    InputRouter input{*stage};
    // host is the node the tool lives in; layers is the target's parent, in host's space.
    SpritePtr host = std::make_shared<Sprite>();
    SpritePtr layers = std::make_shared<Sprite>();
    std::shared_ptr<FreeTransformManager> tool;
    std::vector<std::string> events;

    void SetUp() override {
        Loop::setCurrent(&loop);
        ASSERT_TRUE(lib.loadText("symbols/handles.json", kHandles).ok());
        SymbolLibrary::setCurrent(&lib);
        stage->addChild(host);
        host->addChild(layers);
        tool = std::make_shared<FreeTransformManager>();
        for (const char* type : {FreeTransformEvent::ON_FOCUS, FreeTransformEvent::ON_TRANSFORM})
            tool->addEventListener(type, [this, type](Event& e) {
                auto& fe = static_cast<FreeTransformEvent&>(e);
                events.push_back(std::string(type) + ":" +
                                 (fe.targetObject ? fe.targetObject->name() : "none"));
            });
    }
    void TearDown() override {
        tool.reset();
        SymbolLibrary::setCurrent(nullptr);
        Loop::setCurrent(nullptr);
    }

    SpritePtr place(const std::string& name, double x, double y, double w = 100, double h = 50) {
        auto t = box(name, w, h);
        t->setPosition(x, y);
        layers->addChild(t);
        tool->registerSprite(t);
        tool->activateSprite(t);
        return t;
    }
    Point handleAt(int i) { return at(tool->handle(i), {0, 0}); }
    void drag(Point from, const std::vector<Point>& path) {
        input.pointerDown(from);
        for (Point p : path) input.pointerMove(p);
        input.pointerUp(path.empty() ? from : path.back());
    }
};

void expectNear(Point a, Point b, double tol = 1e-6) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

TEST_F(Tool, ActivationConformsRaisesAndReportsFocusThenTransform) {
    auto a = place("a", 200, 300);
    auto b = place("b", 50, 60);
    EXPECT_EQ(events, (std::vector<std::string>{"onfocus:a", "ontransform:a", "onfocus:b", "ontransform:b"}));
    EXPECT_EQ(tool->parent(), host.get());
    EXPECT_EQ(host->getChildIndex(tool.get()), host->numChildren() - 1);
    EXPECT_EQ(layers->getChildIndex(b.get()), 1);
    // A target registered at its top-left: press rectangle, border and handles exactly over it.
    Rect r = tool->boundingRect()->getBounds(stage.get());
    EXPECT_EQ(r, (Rect{50, 60, 100, 50}));
    expectNear(handleAt(1), {150, 60});
    expectNear(handleAt(2), {150, 110});
    expectNear(tool->localCenter(), {50, 25});
    EXPECT_TRUE(tool->handlesVisible());
}

TEST_F(Tool, PressingAnotherRegisteredTargetSelectsAndMovesItInOnePress) {
    auto a = place("a", 0, 0);
    auto b = place("b", 400, 400);
    events.clear();
    drag({20, 20}, {{30, 45}, {70, 95}});
    EXPECT_EQ(tool->getDispObj(), a);
    EXPECT_EQ(events.front(), "onfocus:a");
    EXPECT_DOUBLE_EQ(a->x(), 50);
    EXPECT_DOUBLE_EQ(a->y(), 75);
    EXPECT_EQ(layers->getChildIndex(a.get()), 1);
    (void)b;
}

TEST_F(Tool, MoveInAScaledParentAddsTheStageDisplacementInParentUnits) {
    layers->setScale(2);
    host->removeChild(layers);
    auto wrapper = std::make_shared<Sprite>();
    wrapper->addChild(layers);
    host->addChild(wrapper);
    auto a = place("a", 10, 10);
    Point grab = at(a, {5, 5});
    drag(grab, {{grab.x + 30, grab.y - 20}});
    EXPECT_DOUBLE_EQ(a->x(), 40);
    EXPECT_DOUBLE_EQ(a->y(), -10);
}

// Dragging a handle keeps the pressed corner under the pointer and the content centre fixed,
// until the scale reaches a limit; the centre stays fixed at the limits too.
TEST_F(Tool, TurnAndScaleFollowsThePointerUntilTheClamps) {
    auto t = place("t", 200, 300);
    const Point centre{250, 325};
    struct Step {
        Point p;
        bool cornerFollows;
        double scale;  // expected when clamped, else 0
    };
    // The top-right corner starts 55.9 from the centre.
    const std::vector<Step> steps = {
        {{320, 280}, true, 0},    {{260, 200}, true, 0},    {{150, 250}, true, 0}, {{180, 420}, true, 0},
        {{252, 326}, false, 0.1}, {{2000, -900}, false, 5}, {{330, 300}, true, 0},
    };
    input.pointerDown(handleAt(1));
    for (const Step& s : steps) {
        input.pointerMove(s.p);
        SCOPED_TRACE(::testing::Message() << "pointer " << s.p.x << "," << s.p.y);
        expectNear(at(t, tool->localCenter()), centre);
        if (s.cornerFollows)
            expectNear(at(t, {100, 0}), s.p);
        else
            EXPECT_NEAR(tool->storedScale(), s.scale, 1e-12);
        EXPECT_NEAR(t->scaleX(), t->scaleY(), 1e-9);
        // The handles ride on the corners, turned with the target but not scaled.
        expectNear(handleAt(1), at(t, {100, 0}), 1e-6);
        EXPECT_DOUBLE_EQ(tool->handle(1)->scaleX(), 1);
    }
    input.pointerUp({330, 300});
    EXPECT_EQ(events.back(), "ontransform:t");
}

TEST_F(Tool, RotationWrapsPastHalfACircleInBothSenses) {
    auto t = place("t", 200, 300);
    const Point c{250, 325};
    input.pointerDown(handleAt(2));  // bottom-right
    double previous = tool->storedRotation();
    // Walk the pointer round the centre twice clockwise, then back three times.
    std::vector<double> sweep;
    for (int i = 1; i <= 96; ++i) sweep.push_back(i * 2 * kPi / 48);
    for (int i = 1; i <= 144; ++i) sweep.push_back(sweep[95] - i * 2 * kPi / 48);
    double base = std::atan2(25.0, 50.0);
    int wraps = 0;
    for (double a : sweep) {
        input.pointerMove({c.x + 80 * std::cos(base + a), c.y + 80 * std::sin(base + a)});
        double r = tool->storedRotation();
        EXPECT_GE(r, -kPi - 1e-9);
        EXPECT_LE(r, kPi + 1e-9);
        double step = r - previous;
        if (std::fabs(step) > kPi)
            ++wraps;
        else
            EXPECT_NEAR(std::fabs(step), 2 * kPi / 48, 1e-9);
        previous = r;
        expectNear(at(t, {100, 50}), {c.x + 80 * std::cos(base + a), c.y + 80 * std::sin(base + a)}, 1e-6);
    }
    EXPECT_EQ(wraps, 5);
}

// The bearing is the clockwise angle from straight up; on an axis through the centre the
// quadrant of the previous step decides, so the angle does not jump when the pointer lands there.
TEST(Bearing, IsContinuousAcrossTheAxes) {
    struct Case {
        Point p;
        std::optional<int> prevQuad;
        double bearing;
    };
    const Point c{10, 10};
    const std::vector<Case> cases = {
        {{11, 9}, std::nullopt, kPi / 4},
        {{11, 11}, 0, 3 * kPi / 4},
        {{9, 11}, 0, 5 * kPi / 4},
        {{9, 9}, 0, 7 * kPi / 4},
        {{10, 5}, 0, 0},
        {{10, 5}, 3, 2 * kPi},  // straight up, from either side
        {{15, 10}, 0, kPi / 2},
        {{15, 10}, 1, kPi / 2},
        {{10, 15}, 1, kPi},
        {{10, 15}, 2, kPi},
        {{5, 10}, 2, 3 * kPi / 2},
        {{5, 10}, 3, 3 * kPi / 2},
        {{10, 10}, std::nullopt, 0},  // on the pivot: finite, quadrant 0
    };
    for (const Case& k : cases) {
        std::optional<int> q = k.prevQuad;
        double b = FreeTransformManager::bearing(k.p, c, q);
        EXPECT_NEAR(b, k.bearing, 1e-12) << k.p.x << "," << k.p.y;
        EXPECT_TRUE(q.has_value());
    }
}

TEST_F(Tool, PointerOnThePivotOrAZeroSizeTargetNeverCorruptsTheTransform) {
    auto t = place("t", 200, 300);
    input.pointerDown(handleAt(1));
    input.pointerMove({300, 280});
    Matrix before = t->matrix();
    input.pointerMove(at(t, tool->localCenter()));  // exactly on the pivot
    EXPECT_EQ(t->matrix(), before);
    input.pointerUp({0, 0});

    auto dot = std::make_shared<Sprite>();  // draws nothing: zero width and height
    dot->setName("dot");
    dot->setPosition(50, 50);
    layers->addChild(dot);
    tool->registerSprite(dot);
    tool->activateSprite(dot);
    for (void (FreeTransformManager::*set)(double) :
         {&FreeTransformManager::setWidth, &FreeTransformManager::setHeight})
        (tool.get()->*set)(40);
    tool->setSize(10, 10);
    tool->setScale(std::nan(""));
    input.pointerDown(handleAt(1));
    input.pointerMove({90, 20});
    input.pointerUp({90, 20});
    Matrix m = dot->matrix();
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_DOUBLE_EQ(dot->x(), 50);
    EXPECT_DOUBLE_EQ(dot->scaleX(), 1);
}

TEST_F(Tool, ProgrammaticTransformsKeepTheCentreAndDoNothingWithoutTarget) {
    tool->setScale(2);
    tool->setPos(5, 5);
    EXPECT_TRUE(events.empty());
    auto t = place("t", 200, 300);
    events.clear();
    tool->setScale(2);
    tool->setRotateDeg(90);
    expectNear(at(t, {50, 25}), {250, 325});
    EXPECT_NEAR(t->rotation(), 90, 1e-9);
    EXPECT_TRUE(events.empty());  // turns and scales report with the release, not on the way
    tool->dragArea = Rect{0, 0, 100, 100};
    tool->setPos(500, -20);
    EXPECT_DOUBLE_EQ(t->x(), 100);
    EXPECT_DOUBLE_EQ(t->y(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"ontransform:t"});
    tool->setWidth(50);  // back to half the content's width: scale 0.5
    EXPECT_NEAR(tool->storedScale(), 0.5, 1e-12);
}

TEST_F(Tool, ScaleLimitsComeFromTheRecord) {
    auto t = place("t", 0, 0, 100, 50);
    EXPECT_DOUBLE_EQ(tool->minScale(), 0.1);
    EXPECT_DOUBLE_EQ(tool->maxScale(), 5);
    auto config = std::make_shared<com::vosk::geom::TransformConfig>();
    config->minW = 20;
    config->minH = 20;
    config->maxH = 400;
    tool->activateSprite(t, config);
    EXPECT_DOUBLE_EQ(tool->minScale(), 0.2);
    EXPECT_DOUBLE_EQ(tool->maxScale(), 8);
    config->minScale = 0.5;
    EXPECT_DOUBLE_EQ(tool->minScale(), 0.5);
}

TEST_F(Tool, ReleaseAlwaysReportsAndCarriesNoTargetOnceTheHostClearedIt) {
    auto t = place("t", 0, 0);
    events.clear();
    input.pointerDown({700, 1000});
    input.pointerUp({700, 1000});
    EXPECT_EQ(events, std::vector<std::string>{"ontransform:t"});
    tool->dispObj.reset();
    input.pointerDown({700, 1000});
    input.pointerUp({700, 1000});
    EXPECT_EQ(events.back(), "ontransform:none");
}

TEST_F(Tool, HiddenHandlesComeBackWithAPressOnTheLastTarget) {
    auto t = place("t", 200, 300);
    tool->hideHandlers();
    EXPECT_TRUE(tool->mustReactivate());
    // Hidden handles take no presses; the invisible press rectangle still lies over the target.
    EXPECT_EQ(stage->hitTest(handleAt(1)), tool->boundingRect());
    events.clear();
    drag({250, 320}, {{260, 330}});
    EXPECT_TRUE(tool->handlesVisible());
    EXPECT_EQ(events.front(), "onfocus:t");
    EXPECT_DOUBLE_EQ(t->x(), 210);
}

// A removal (Clear) deregisters the current target, which switches the handles off; the next
// layer's activation must switch them on again, or it could not be turned or scaled.
TEST_F(Tool, HandlesWorkForTheNextLayerAfterARemoval) {
    auto a = place("a", 200, 300);
    tool->deregisterSprite(a);
    layers->removeChild(a);
    tool->dispObj.reset();
    a.reset();
    auto b = place("b", 100, 100);
    input.pointerDown(handleAt(1));
    input.pointerMove({260, 60});
    input.pointerUp({260, 60});
    expectNear(at(b, {100, 0}), {260, 60});
}

TEST_F(Tool, ReplacedTargetsAreHeldWeakly) {
    auto a = place("a", 0, 0);
    std::weak_ptr<Sprite> weak = a;
    layers->removeChild(a);
    a.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(tool->getDispObj(), nullptr);
    input.pointerDown({10, 10});
    input.pointerMove({40, 40});
    input.pointerUp({40, 40});
    tool->setScale(3);
    EXPECT_EQ(events.back(), "ontransform:none");
}

TEST_F(Tool, StageListenersGoWithTheTool) {
    place("t", 0, 0);
    EXPECT_TRUE(stage->hasEventListener(MouseEvent::MOUSE_MOVE));
    EXPECT_TRUE(stage->hasEventListener(MouseEvent::MOUSE_UP));
    tool->removeListeners();
    EXPECT_FALSE(stage->hasEventListener(MouseEvent::MOUSE_MOVE));
    place("u", 0, 0);
    EXPECT_TRUE(stage->hasEventListener(MouseEvent::MOUSE_MOVE));
    host->removeChild(tool);
    tool.reset();
    EXPECT_FALSE(stage->hasEventListener(MouseEvent::MOUSE_MOVE));
    EXPECT_FALSE(stage->hasEventListener(MouseEvent::MOUSE_UP));
    input.pointerDown({10, 10});  // the surviving targets' presses reach no tool
    input.pointerUp({10, 10});
}

TEST_F(Tool, DisablingTakesTheToolOutAndEnablingReselectsTheTarget) {
    auto t = place("t", 200, 300);
    tool->setEnabled(false);
    EXPECT_EQ(tool->parent(), nullptr);
    tool->setScale(3);
    drag({250, 320}, {{300, 400}});
    EXPECT_DOUBLE_EQ(t->x(), 200);
    EXPECT_DOUBLE_EQ(t->scaleX(), 1);
    events.clear();
    tool->setEnabled(true);
    EXPECT_EQ(tool->parent(), host.get());
    EXPECT_TRUE(tool->visible());
    EXPECT_TRUE(tool->handlesVisible());
    EXPECT_EQ(events, (std::vector<std::string>{"onfocus:t", "ontransform:t"}));
}

TEST_F(Tool, ActivationOffStageWaitsForTheStage) {
    auto off = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    off->addChild(inner);
    auto t = box("t", 40, 40, -20, -20);
    inner->addChild(t);
    tool->registerSprite(t);
    tool->activateSprite(t);
    EXPECT_TRUE(events.empty());
    host->addChild(off);
    EXPECT_EQ(events, (std::vector<std::string>{"onfocus:t", "ontransform:t"}));
    // Registered about its centre: the offsets and the centre follow.
    auto config = tool->configOf(t.get());
    EXPECT_DOUBLE_EQ(config->regX, 20);
    expectNear(tool->localCenter(), {0, 0});
}

TEST(TrackPointMarker, SetsOnlyWhatIsGiven) {
    com::vosk::geom::TrackPoint tp;
    tp.update("oriCP");
    Point p{4, 5};
    tp.update("", &p);
    EXPECT_EQ(tp.label(), "oriCP");
    EXPECT_DOUBLE_EQ(tp.x(), 4);
    FreeTransformEvent e(FreeTransformEvent::ON_TRANSFORM, nullptr, 0, 0, kPi / 2, 1);
    EXPECT_DOUBLE_EQ(e.rotationInDeg(), 90);
    EXPECT_FALSE(e.bubbles);
}

}  // namespace
