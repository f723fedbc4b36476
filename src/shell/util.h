#pragma once
// util: the small static helpers of the root: the phone or tablet test (a tablet has a longer
// side of 5 inches or more), the distance of two points (the city map measures swipes with it),
// and the screen geometry of the root (visible edges topY/bottomY and the application rectangle),
// written as plain functions of the screen size so both device profiles can be tested.
#include "platform/core/Geom.h"

class util {
  public:
    util() = delete;
    static constexpr double tabletScreenMinimumInches = 5;
    // The screen's dots per inch as the device reports it.
    static int dpi();

    // The device of this run (full-screen pixels and dpi of the current Device).
    static bool isTablet();
    static bool isPhone() { return !isTablet(); }
    // The same test for a given screen: longer side / dpi >= 5.
    static bool isTablet(int widthPx, int heightPx, double dpi);

    static double distance(double x1, double y1, double x2, double y2);

    struct VisibleEdges {
        double localHeight;
        double topY;
        double bottomY;
    };
    // localHeight = 768 H / W; topY = (1024 - localHeight) / 2; bottomY = 1024 + (localHeight - 1024) / 2.
    static VisibleEdges visibleEdges(int widthPx, int heightPx);

    struct AppEdges {
        double appScale;
        platform::Rect appRect;
    };
    // The visible rectangle of the 768 x 1024 stage in stage units, cut to whole units.
    static AppEdges appEdges(int widthPx, int heightPx);
};
