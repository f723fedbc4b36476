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
