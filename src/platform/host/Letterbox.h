#pragma once
// Where the stage's visible area (the 768 x 1024 stage on a tablet, a taller strip on a phone)
// sits in a window: scaled to fit whole, centred, with bars on the sides or at top and bottom.
// The desktop host draws into dest and maps pointer positions back to stage units with it.
#include <algorithm>
#include <cmath>

#include "platform/core/Geom.h"
#include "platform/display/Stage.h"

namespace platform {

struct Letterbox {
    // The visible area's rectangle in output pixels.
    int destX = 0, destY = 0, destW = 0, destH = 0;
    double scale = 1;                                   // output pixels per stage unit
    double pixelsPerPoint = 1;                          // output pixels per window coordinate (HiDPI)
    Rect visible{0, 0, Stage::kWidth, Stage::kHeight};  // in stage units

    static Letterbox fit(int outputW, int outputH, int windowW,
                         Rect visible = {0, 0, Stage::kWidth, Stage::kHeight}) {
        Letterbox b;
        if (visible.isEmpty()) return b;
        b.visible = visible;
        if (outputW <= 0 || outputH <= 0) return b;
        b.scale = std::min(outputW / visible.width, outputH / visible.height);
        b.destW = int(std::lround(visible.width * b.scale));
        b.destH = int(std::lround(visible.height * b.scale));
        b.destX = (outputW - b.destW) / 2;
        b.destY = (outputH - b.destH) / 2;
        b.pixelsPerPoint = windowW > 0 ? double(outputW) / windowW : 1;
        return b;
    }

    // A window position (as mouse events give it) in stage units; may fall outside the visible
    // area when it is on a bar, and above 0 or below 1024 on a phone's bands.
    Point toStage(double windowX, double windowY) const {
        if (scale <= 0) return {};
        return {(windowX * pixelsPerPoint - destX) / scale + visible.x,
                (windowY * pixelsPerPoint - destY) / scale + visible.y};
    }
};

}  // namespace platform
