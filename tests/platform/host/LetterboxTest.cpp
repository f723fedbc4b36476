#include <gtest/gtest.h>

#include "platform/host/Letterbox.h"

using namespace platform;

TEST(Letterbox, FitsTheStageWholeAndMapsPointersBack) {
    struct Case {
        int outW, outH, winW;
        int destX, destY, destW, destH;
    } cases[] = {
        {576, 768, 576, 0, 0, 576, 768},      // the default window: exact, no bars
        {1000, 768, 1000, 212, 0, 576, 768},  // wide: bars left and right
        {576, 1000, 576, 0, 116, 576, 768},   // tall: bars at top and bottom
        {1152, 1536, 576, 0, 0, 1152, 1536},  // HiDPI: twice the pixels per window point
    };
    for (const Case& c : cases) {
        Letterbox b = Letterbox::fit(c.outW, c.outH, c.winW);
        EXPECT_EQ(b.destX, c.destX);
        EXPECT_EQ(b.destY, c.destY);
        EXPECT_EQ(b.destW, c.destW);
        EXPECT_EQ(b.destH, c.destH);
        double ppp = double(c.outW) / c.winW;
        Point topLeft = b.toStage(c.destX / ppp, c.destY / ppp);
        Point bottomRight = b.toStage((c.destX + c.destW) / ppp, (c.destY + c.destH) / ppp);
        EXPECT_NEAR(topLeft.x, 0, 1e-9);
        EXPECT_NEAR(topLeft.y, 0, 1e-9);
        EXPECT_NEAR(bottomRight.x, 768, 1e-9);
        EXPECT_NEAR(bottomRight.y, 1024, 1e-9);
    }
    // A point on a bar lies outside the stage.
    EXPECT_LT(Letterbox::fit(1000, 768, 1000).toStage(100, 300).x, 0);
}

TEST(Letterbox, FitsAPhonesTallerVisibleArea) {
    const Rect phone = Stage::visibleAreaFor(1080, 1920);  // y -170.67, 1365.33 high
    // The phone window (576 x 1024) is filled; a tablet-shaped one gets bars on the sides.
    Letterbox b = Letterbox::fit(576, 1024, 576, phone);
    EXPECT_EQ(b.destX, 0);
    EXPECT_EQ(b.destY, 0);
    EXPECT_EQ(b.destW, 576);
    EXPECT_EQ(b.destH, 1024);
    Point top = b.toStage(0, 0), bottom = b.toStage(576, 1024);
    EXPECT_NEAR(top.y, phone.y, 1e-9);  // the top of the window is above the stage
    EXPECT_NEAR(bottom.y, phone.bottom(), 1e-9);
    EXPECT_NEAR(b.toStage(288, 128).y, 0, 1e-9);
    Letterbox narrow = Letterbox::fit(576, 768, 576, phone);
    EXPECT_EQ(narrow.destH, 768);
    EXPECT_EQ(narrow.destW, 432);
    EXPECT_EQ(narrow.destX, 72);
    EXPECT_NEAR(narrow.toStage(72, 0).x, 0, 1e-9);
    EXPECT_NEAR(narrow.toStage(72, 0).y, phone.y, 1e-9);
}
