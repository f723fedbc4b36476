#pragma once
// Where the 768 x 1024 stage sits in a window: scaled to fit whole, centred, with bars on the
// sides or at top and bottom. The desktop host draws into dest and maps pointer positions back
// to stage units with it.
#include <algorithm>
#include <cmath>

#include "platform/core/Geom.h"
#include "platform/display/Stage.h"

namespace platform {

struct Letterbox {
    // The stage's rectangle in output pixels.
    int destX = 0, destY = 0, destW = 0, destH = 0;
    double scale = 1;           // output pixels per stage unit
    double pixelsPerPoint = 1;  // output pixels per window coordinate (HiDPI)

    static Letterbox fit(int outputW, int outputH, int windowW) {
        Letterbox b;
        if (outputW <= 0 || outputH <= 0) return b;
        b.scale = std::min(outputW / Stage::kWidth, outputH / Stage::kHeight);
        b.destW = int(std::lround(Stage::kWidth * b.scale));
        b.destH = int(std::lround(Stage::kHeight * b.scale));
        b.destX = (outputW - b.destW) / 2;
        b.destY = (outputH - b.destH) / 2;
        b.pixelsPerPoint = windowW > 0 ? double(outputW) / windowW : 1;
        return b;
    }

    // A window position (as mouse events give it) in stage units; may fall outside the stage
    // when it is on a bar.
    Point toStage(double windowX, double windowY) const {
        if (scale <= 0) return {};
        return {(windowX * pixelsPerPoint - destX) / scale, (windowY * pixelsPerPoint - destY) / scale};
    }
};

}  // namespace platform
