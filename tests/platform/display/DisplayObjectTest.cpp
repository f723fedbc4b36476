/*
 * Checks the display tree's geometry, colour inheritance and ownership without drawing anything.
 * Nodes are built with make_shared, given a transform and linked into parents; the tests then
 * compare matrices, points and bounds with values worked out by hand. A matrix maps x to a*x + c*y
 * + tx and y to b*x + d*y + ty, and results pass upward through each parent. Children are held by
 * shared pointers, so the tree tests also check what remains once a parent or a masked node is
 * gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

constexpr double kEps = 1e-9;

// Compares field by field, so a failure shows which component is off.
void expectMatrixNear(const Matrix& a, const Matrix& b, double eps = 1e-9) {
    EXPECT_NEAR(a.a, b.a, eps);
    EXPECT_NEAR(a.b, b.b, eps);
    EXPECT_NEAR(a.c, b.c, eps);
    EXPECT_NEAR(a.d, b.d, eps);
    EXPECT_NEAR(a.tx, b.tx, eps);
    EXPECT_NEAR(a.ty, b.ty, eps);
}

void expectRectNear(const Rect& a, const Rect& b, double eps = 1e-9) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.width, b.width, eps);
    EXPECT_NEAR(a.height, b.height, eps);
}

// A filled rectangle without a line style, so its bounds are exactly the rectangle given.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

TEST(TransformTest, PropertiesBuildTheMatrix) {
    auto n = std::make_shared<Sprite>();
    n->setPosition(10, 20);
    n->setScaleX(-2);
    n->setScaleY(3);
    n->setRotation(90);
    // x axis: rotated 90 then flipped; y axis: rotated 90 and stretched.
    expectMatrixNear(n->matrix(), {0, -2, -3, 0, 10, 20});
    // By the matrix above, x is 0*1 - 3*1 + 10 = 7 and y is -2*1 + 0*1 + 20 = 18.
    Point p = n->matrix().apply({1, 1});
    EXPECT_NEAR(p.x, 7, kEps);
    EXPECT_NEAR(p.y, 18, kEps);

    // Angles are brought into the half turn either side of zero: 540 - 360 = 180 and -190 + 360 =
    // 170.
    n->setRotation(540);
    EXPECT_DOUBLE_EQ(n->rotation(), 180);
    n->setRotation(-190);
    EXPECT_NEAR(n->rotation(), 170, kEps);
}

TEST(TransformTest, SetMatrixRoundTripsAnyAffineMatrix) {
    const Matrix cases[] = {
        {1, 0, 0, 1, 0, 0},                         // identity
        {-1, 0, 0, 1, 5, 6},                        // horizontal flip
        {1, 0, 0, -1, 5, 6},                        // vertical flip
        {0.5, 0.8, -1.2, 0.3, -7, 11},              // rotation, scale and skew
        {2, 0.5, 0.25, -1.5, 100, -40},             // skew with reflection
        {0, 1, -1, 0, 0, 0},                        // quarter turn
        {-0.7071, -0.7071, 0.7071, -0.7071, 3, 4},  // 225 degrees
    };
    for (const Matrix& m : cases) {
        SCOPED_TRACE(testing::Message() << m.a << " " << m.b << " " << m.c << " " << m.d);
        auto n = std::make_shared<Sprite>();
        n->setMatrix(m);
        expectMatrixNear(n->matrix(), m);
        // Rebuilt from the decomposed properties (the cached matrix is dropped by any setter).
        n->setRotation(n->rotation());
        expectMatrixNear(n->matrix(), m, 1e-9);
    }
}

TEST(TransformTest, SetMatrixKeepsANegativeScaleOnTheAxisThatHadIt) {
    auto flippedX = std::make_shared<Sprite>();
    flippedX->setScaleX(-1.5);
    flippedX->setRotation(30);
    flippedX->setMatrix(flippedX->matrix());
    EXPECT_NEAR(flippedX->scaleX(), -1.5, kEps);
    EXPECT_NEAR(flippedX->scaleY(), 1, kEps);
    EXPECT_NEAR(flippedX->rotation(), 30, 1e-9);

    auto flippedY = std::make_shared<Sprite>();
    flippedY->setScaleY(-1);
    flippedY->setMatrix(flippedY->matrix());
    EXPECT_NEAR(flippedY->scaleX(), 1, kEps);
    EXPECT_NEAR(flippedY->scaleY(), -1, kEps);
}

// stage > parent (moved, scaled 2, turned 90) > child (moved) > box 0,0 10x20
struct Nested : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    SpritePtr parent = std::make_shared<Sprite>(), child = std::make_shared<Sprite>();
    std::shared_ptr<Shape> shape = box(0, 0, 10, 20);
    // The parent ends up mapping (x, y) to (100 - 2y, 50 + 2x), which the expected numbers below
    // rely on.
    void SetUp() override {
        stage->addChild(parent);
        parent->addChild(child);
        child->addChild(shape);
        parent->setPosition(100, 50);
        parent->setScale(2);
        parent->setRotation(90);
        child->setPosition(5, 0);
    }
};

TEST_F(Nested, PointsConvertBetweenSpaces) {
    Point g = shape->localToGlobal({10, 20});
    // child space (15, 20) -> parent scale 2 -> (30, 40) -> turn 90 -> (-40, 30) -> move.
    EXPECT_NEAR(g.x, 60, kEps);
    EXPECT_NEAR(g.y, 80, kEps);
    Point back = shape->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, kEps);
    EXPECT_NEAR(back.y, 20, kEps);
}

TEST_F(Nested, BoundsOfRotatedAndNestedObjectsInEverySpace) {
    // A null target means the node's own space, the same answer as passing the node itself.
    expectRectNear(shape->getBounds(nullptr), {0, 0, 10, 20});
    expectRectNear(shape->getBounds(shape.get()), {0, 0, 10, 20});
    expectRectNear(shape->getBounds(child.get()), {0, 0, 10, 20});
    expectRectNear(shape->getBounds(parent.get()), {5, 0, 10, 20});
    // In the parent the box spans x 5 to 15 and y 0 to 20. On the stage, x runs from 100 - 40 to
    // 100 and y from 50 + 10 to 50 + 30.
    expectRectNear(shape->getBounds(stage.get()), {60, 60, 40, 20});
    expectRectNear(parent->getBounds(stage.get()), {60, 60, 40, 20});

    // A sibling space that is no ancestor: the other node is turned back by 90 degrees.
    auto other = std::make_shared<Sprite>();
    stage->addChild(other);
    other->setPosition(60, 60);
    other->setRotation(-90);
    // Relative to the sibling's origin the stage box spans 40 by 20. Undoing its -90 turn maps (x,
    // y) to (-y, x), giving x from -20 to 0 and y from 0 to 40.
    expectRectNear(shape->getBounds(other.get()), {-20, 0, 20, 40});

    // A 45 degree turn of a container unites its children's turned boxes.
    parent->setRotation(45);
    parent->setScale(1);
    parent->setPosition(0, 0);
    child->setPosition(0, 0);
    // The sine and cosine of 45 degrees. The box's corners land on (0, 0), (10h, 10h), (-20h, 20h)
    // and (-10h, 30h), so x spans -20h to 10h and y spans 0 to 30h.
    double h = std::sqrt(2.0) / 2;
    expectRectNear(parent->getBounds(stage.get()), {-20 * h, 0, 30 * h, 30 * h});
    EXPECT_NEAR(parent->width(), 30 * h, kEps);
    EXPECT_NEAR(parent->height(), 30 * h, kEps);
}

TEST_F(Nested, BoundsCountHiddenChildrenAndLineThickness) {
    auto line = std::make_shared<Shape>();
    line->graphics().lineStyle(4, 0);
    line->graphics().moveTo(0, 0);
    line->graphics().lineTo(30, 0);
    line->setVisible(false);
    child->addChild(line);
    // A thickness of 4 adds 2 on every side, the line's ends included, so it covers x -2 to 32 and
    // y -2 to 2. United with the 10 by 20 box that is 34 wide and 22 high.
    expectRectNear(child->getBounds(child.get()), {-2, -2, 34, 22});
}

TEST(SizeTest, WidthAndHeightSettersScale) {
    auto parent = std::make_shared<Sprite>();
    auto s = box(-5, 0, 20, 10);
    parent->addChild(s);
    // The box is 20 wide whatever its left edge, so the scale becomes 60 / 20 = 3.
    s->setWidth(60);
    EXPECT_NEAR(s->scaleX(), 3, kEps);
    EXPECT_NEAR(s->width(), 60, kEps);
    s->setScaleY(-1);
    s->setHeight(30);
    EXPECT_NEAR(s->scaleY(), -3, kEps) << "a flip survives the height setter";
    EXPECT_NEAR(s->height(), 30, kEps);

    // Turned nodes reach the asked width and keep their turn.
    struct Case {
        double rotation, scaleY, width;
    };
    // Scaling x alone cannot meet every row. At 90 degrees scaleX has no effect on the width, and
    // at 135 the box's height alone already spans 10 * 0.707 = 7.07, more than the 5 asked for.
    for (Case c : {Case{30, 1, 50}, Case{-60, 2, 80}, Case{90, 1, 45}, Case{135, 1, 5}}) {
        SCOPED_TRACE(c.rotation);
        auto t = box(0, 0, 20, 10);
        parent->addChild(t);
        t->setRotation(c.rotation);
        t->setScaleY(c.scaleY);
        t->setWidth(c.width);
        EXPECT_NEAR(t->width(), c.width, 1e-9);
        EXPECT_NEAR(t->rotation(), c.rotation, 1e-9);
        // Only the height is checked from here on; on a turned node both scales feed both sizes,
        // so the earlier width need not hold.
        t->setHeight(c.width / 2);
        EXPECT_NEAR(t->height(), c.width / 2, 1e-9);
    }

    auto empty = std::make_shared<Sprite>();
    empty->setWidth(100);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1) << "nothing to measure, nothing to scale";
}

TEST(ColorTest, ColourTransformsAndAlphaInherit) {
    auto outer = std::make_shared<Sprite>(), inner = std::make_shared<Sprite>();
    outer->addChild(inner);
    ColorTransform half;
    half.redMultiplier = 0.5;
    half.redOffset = 10;
    outer->setColorTransform(half);
    outer->setAlpha(0.5);
    inner->setColorTransform(ColorTransform::tint(0xff0000));  // flat red
    inner->setAlpha(0.4);
    // The node's own transform applies first and its parent's second: red 255 becomes 255 * 0.5 +
    // 10 = 137.5. Alphas multiply, 0.5 * 0.4 = 0.2.
    ColorTransform c = inner->concatenatedColorTransform();
    EXPECT_NEAR(c.redMultiplier, 0, kEps);
    EXPECT_NEAR(c.redOffset, 255 * 0.5 + 10, kEps);
    EXPECT_NEAR(c.greenOffset, 0, kEps);
    EXPECT_NEAR(c.alphaMultiplier, 0.2, kEps);
    EXPECT_TRUE(std::make_shared<Sprite>()->concatenatedColorTransform().isIdentity());
}

TEST(TreeTest, PropertyBagAndChildrenOutlivingTheirParent) {
    auto holder = std::make_shared<Sprite>();
    // The bag holds std::any, and any_cast needs the exact stored type, so the literal is wrapped;
    // bare, it would be stored as a const char*.
    holder->props()["contestId"] = std::string("c-17");
    holder->props()["row"] = 3;
    EXPECT_EQ(std::any_cast<std::string>(holder->props().at("contestId")), "c-17");
    EXPECT_EQ(paramOr<int>(holder->props(), "row", 0), 3);

    // Held here as well as by the parent, so it survives the block. Its link to the dead parent
    // must be cleared, and the parent's offset of 10 no longer counts.
    auto kept = box(0, 0, 1, 1);
    {
        auto parent = std::make_shared<Sprite>();
        parent->setPosition(10, 10);
        parent->addChild(kept);
    }
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(kept->stage(), nullptr);
    EXPECT_NEAR(kept->localToGlobal({0, 0}).x, 0, kEps);
}

TEST(TreeTest, ContainerOperations) {
    auto c = std::make_shared<Sprite>();
    auto a = box(0, 0, 1, 1), b = box(0, 0, 1, 1), d = box(0, 0, 1, 1);
    a->setName("a");
    b->setName("b");
    d->setName("d");
    c->addChild(a);
    c->addChild(b);
    c->addChildAt(d, 0);
    EXPECT_EQ(c->getChildAt(0), d);
    // The order was d, a, b. An index past the end is clamped to the last place, giving a, b, d;
    // re-adding a then gives b, d, a.
    c->setChildIndex(d, 99);
    EXPECT_EQ(c->getChildIndex(d.get()), 2);
    c->addChild(a);  // re-adding moves it to the top
    EXPECT_EQ(c->getChildAt(2), a);
    EXPECT_EQ(c->getChildByName("b"), b);
    auto inner = std::make_shared<Sprite>();
    inner->setName("inner");
    c->addChild(inner);
    inner->addChild(std::make_shared<Sprite>());
    inner->getChildAt(0)->setName("deep");
    // Each slash goes down one level by name. An empty step matches nothing, and a path that goes
    // on below a childless shape gives null.
    EXPECT_EQ(c->getDescendant("inner/deep")->name(), "deep");
    EXPECT_EQ(c->getDescendant("inner//deep"), nullptr);
    EXPECT_EQ(c->getDescendant("a/x"), nullptr);
    EXPECT_TRUE(c->contains(inner->getChildAt(0).get()));
    EXPECT_FALSE(inner->contains(c.get()));
    // The container already holds inner, so accepting this would make each the other's ancestor,
    // and walks up the parents would not end. A parent that is still null shows the call changed
    // nothing.
    inner->addChild(c);  // a cycle is refused
    EXPECT_EQ(c->parent(), nullptr);
    c->removeChildren();
    EXPECT_EQ(c->numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(TreeTest, MaskBookkeepingEndsWithTheMaskedNode) {
    auto mask = box(0, 0, 10, 10);
    {
        // This block holds the only reference to the masked node, so the node dies at the brace
        // while the mask lives on and has to lose its mark.
        auto masked = std::make_shared<Sprite>();
        masked->setMask(mask);
        EXPECT_TRUE(mask->isMaskOfSomething());
    }
    EXPECT_FALSE(mask->isMaskOfSomething());
}

}  // namespace
