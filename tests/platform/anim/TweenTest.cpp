/*
 * Runs tweens on a loop with a virtual clock and checks the values they leave in display objects.
 * Tween::to() registers a tween for an object, display frames of the current loop then move its
 * properties, and onComplete follows once the end values are set. The cases also cover tweens
 * competing for one property, tweens that are killed, and an object or a loop that is gone. The
 * easing curves are tested by themselves, without a loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/loop/Loop.h"

using namespace platform;

namespace {

struct TweenFixture : ::testing::Test {
    Loop loop{std::make_unique<VirtualClock>(0)};
    SpritePtr holder = std::make_shared<Sprite>();
    void SetUp() override { Loop::setCurrent(&loop); }
    void TearDown() override {
        // A test may leave tweens of holder unfinished; they are ended here while the loop member
        // still exists.
        Tween::killTweensOf(holder.get());
        Loop::setCurrent(nullptr);
    }
};

TEST_F(TweenFixture, SlideReachesTheExactEndValueAndThenCompletes) {
    holder->setX(65);
    std::vector<double> xs;
    int completes = 0;
    double xAtComplete = 0;
    // A strip's page slide: x by -675 over 0.3 s, default ease.
    auto t = Tween::to(holder, 300, {{TweenProperty::X, 65 - 675}}, TweenOptions{.onComplete = [&] {
                           ++completes;
                           xAtComplete = holder->x();
                           // The finished tween is no longer registered when its onComplete runs,
                           // so the callback can ask about or kill tweens of the object without
                           // meeting it.
                           EXPECT_FALSE(Tween::isTweening(holder.get()));
                       }});
    EXPECT_EQ(holder->x(), 65) << "nothing moves before the next display frame";
    EXPECT_TRUE(Tween::isTweening(holder.get()));
    for (int i = 0; i < 12; ++i) {
        // The added millisecond makes each step longer than one frame period even if the division
        // rounds down, so x is read after at least one new frame.
        loop.runFor(1000 / Loop::kFramesPerSecond + 1);
        xs.push_back(holder->x());
    }
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(xAtComplete, -610.0) << "exactly, not nearly";
    EXPECT_EQ(holder->x(), -610.0);
    EXPECT_FALSE(t->active());
    // Equal neighbours are allowed because x stays at its end value in the steps after the slide
    // is over.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_LE(xs[i], xs[i - 1]);
    // Ease-out: the first third of the time covers more than a third of the way.
    EXPECT_LT(xs[2], 65 - 675.0 / 3);
}

TEST_F(TweenFixture, EveryPropertyAndCustomSetterArrive) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(0, 0, 10, 10);
    holder->addChild(shape);
    // Starts outside the range 0 to 100, so a setter that is never called shows up.
    double counter = -1;
    Tween::to(holder, 500,
              {{TweenProperty::X, 10},
               {TweenProperty::Y, -20},
               {TweenProperty::Alpha, 0.25},
               {TweenProperty::Rotation, 170},
               {TweenProperty::ScaleY, 2},
               TweenValue::custom("count", 0, 100, [&](double v) { counter = v; })},
              Ease::backOut);
    auto box = std::make_shared<Sprite>();
    box->graphics().beginFill(0);
    box->graphics().drawRect(0, 0, 10, 10);
    Tween::to(box, 200, {{TweenProperty::Width, 35}, {TweenProperty::Height, 5}}, Ease::linear);
    loop.runFor(250);
    // Sizes are compared with a tolerance, while the properties further down must match exactly.
    // Those run with backOut, which overshoots on the way, so the exact match also shows that the
    // last frame sets the end value itself.
    EXPECT_NEAR(box->width(), 35, 1e-9);
    EXPECT_NEAR(box->height(), 5, 1e-9);
    loop.runFor(300);
    EXPECT_EQ(holder->x(), 10);
    EXPECT_EQ(holder->y(), -20);
    EXPECT_EQ(holder->alpha(), 0.25);
    EXPECT_EQ(holder->rotation(), 170);
    EXPECT_EQ(holder->scaleY(), 2);
    EXPECT_EQ(counter, 100);
}

TEST_F(TweenFixture, NewTweenOfTheSamePropertyTakesOver) {
    int firstDone = 0, secondDone = 0;
    auto first = Tween::to(holder, 1000, {{TweenProperty::X, 1000}, {TweenProperty::Alpha, 0}}, Ease::linear,
                           [&] { ++firstDone; });
    loop.runFor(500);
    EXPECT_NEAR(holder->x(), 500, 1);
    // Takes only X away from the first tween, starting from about 500 where that one has brought
    // it; the Alpha part stays with the first.
    auto second = Tween::to(holder, 100, {{TweenProperty::X, -50}}, Ease::linear, [&] { ++secondDone; });
    loop.runFor(200);
    EXPECT_EQ(holder->x(), -50);
    EXPECT_TRUE(first->active()) << "it still fades";
    // Now 500 + 200 + 400 = 1100 ms have passed, more than the first tween's 1000, so its fade
    // ends and its onComplete runs although it lost X.
    loop.runFor(400);
    EXPECT_EQ(holder->x(), -50) << "the first tween no longer moves x";
    EXPECT_EQ(holder->alpha(), 0);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);

    // Taking every property over ends the old tween without its onComplete.
    auto a = Tween::to(holder, 1000, {{TweenProperty::Y, 100}}, Ease::linear, [&] { ++firstDone; });
    auto b = Tween::to(holder, 1000, {{TweenProperty::Y, 200}}, Ease::linear);
    // The takeover happens inside Tween::to(), before any frame has run. Since Y was all that a
    // had, nothing is left to keep it active.
    EXPECT_FALSE(a->active());
    loop.runFor(1100);
    EXPECT_EQ(holder->y(), 200);
    EXPECT_EQ(firstDone, 1);
}

TEST_F(TweenFixture, StopAndKillLeaveValuesWhereTheyAre) {
    int done = 0;
    Tween::to(holder, 1000, {{TweenProperty::X, 100}}, Ease::linear, [&] { ++done; });
    auto fade = Tween::to(holder, 1000, {{TweenProperty::Alpha, 0}}, Ease::linear, [&] { ++done; });
    auto other = std::make_shared<Sprite>();
    Tween::to(other, 1000, {{TweenProperty::X, 100}}, Ease::linear);
    loop.runFor(300);
    double x = holder->x();
    // Ends both tweens of holder, X and Alpha, but works by object: the tween of X on the other
    // sprite goes on.
    Tween::killTweensOf(holder.get());
    EXPECT_FALSE(fade->active());
    EXPECT_FALSE(Tween::isTweening(holder.get()));
    EXPECT_TRUE(Tween::isTweening(other.get()));
    loop.runFor(1000);
    EXPECT_EQ(holder->x(), x);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(other->x(), 100);

    // Killing inside onComplete of a chained slide, as a strip does at the end of a slide.
    Tween::to(holder, 100, {{TweenProperty::Y, 10}}, Ease::linear, [&] {
        // The kill has to come before the new tween is made; in the opposite order it would end
        // the slide that was just started.
        Tween::killTweensOf(holder.get());
        Tween::to(holder, 100, {{TweenProperty::Y, 20}}, Ease::linear, [&] { ++done; });
    });
    // Long enough for both slides of 100 ms, one after the other.
    loop.runFor(300);
    EXPECT_EQ(holder->y(), 20);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, TweenHoldsItsObjectWeakly) {
    std::weak_ptr<Sprite> watch;
    int done = 0;
    {
        auto temp = std::make_shared<Sprite>();
        watch = temp;
        Tween::to(temp, 500, {{TweenProperty::Alpha, 0}}, Ease::linear, [&] { ++done; });
    }
    EXPECT_TRUE(watch.expired()) << "the tween does not keep its object alive";
    loop.runFor(1000);
    // When the object is gone the tween ends without onComplete, so work that must happen in any
    // case cannot depend on that callback.
    EXPECT_EQ(done, 0);
}

TEST_F(TweenFixture, ZeroDurationAndNoLoop) {
    Tween::to(holder, 0, {{TweenProperty::X, 42}});
    // Even a duration of 0 waits for a display frame, which the next 34 ms contain.
    EXPECT_EQ(holder->x(), 0);
    loop.runFor(34);
    EXPECT_EQ(holder->x(), 42);

    Loop::setCurrent(nullptr);
    int done = 0;
    // Without a loop no frame would come, so the end value is set and onComplete is called before
    // Tween::to() returns. Callers must be ready for the callback to run inside the call.
    Tween::to(holder, 500, {{TweenProperty::Y, 7}}, Ease::linear, [&] { ++done; });
    EXPECT_EQ(holder->y(), 7);
    EXPECT_EQ(done, 1);
}

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
    Easing all[] = {Ease::linear,  Ease::quadIn,    Ease::quadOut,    Ease::quadInOut,
                    Ease::cubicIn, Ease::cubicOut,  Ease::cubicInOut, Ease::backIn,
                    Ease::backOut, Ease::elasticIn, Ease::elasticOut};
    for (Easing e : all) {
        // A curve that did not start at 0 would make the object jump in its first frame.
        EXPECT_NEAR(e(0), 0, 1e-12);
        EXPECT_NEAR(e(1), 1, 1e-12);
    }
    EXPECT_NEAR(Ease::quadInOut(0.5), 0.5, 1e-12);
    EXPECT_NEAR(Ease::cubicInOut(0.5), 0.5, 1e-12);
    EXPECT_LT(Ease::quadIn(0.5), 0.5);
    EXPECT_GT(Ease::quadOut(0.5), 0.5);
    EXPECT_LT(Ease::backIn(0.2), 0) << "pulls back first";
    EXPECT_GT(Ease::backOut(0.8), 1) << "overshoots";
    double peak = 0;
    // Adding 0.01 repeatedly gathers rounding error, so the last sample may miss 1. That does not
    // matter, because the peak of an overshoot lies before the end.
    for (double t = 0; t <= 1; t += 0.01) peak = std::max(peak, Ease::elasticOut(t));
    EXPECT_GT(peak, 1.1);
}

}  // namespace
