/*
 * Derives the device class and the stage geometry from the screen's pixel size and density, with
 * fixed fallbacks when no device or usable size exists.
 */
#include "shell/util.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Device.h"

int util::dpi() {
    // The device's density never changes during a run, so asking it each time is reading it once.
    auto* device = platform::Device::currentOrNull();
    return device ? int(device->screenDpi()) : 264;
}

bool util::isTablet() {
    auto* device = platform::Device::currentOrNull();
    if (!device) return true;
    return isTablet(device->screenWidthPx(), device->screenHeightPx(), dpi());
}

bool util::isTablet(int widthPx, int heightPx, double dpiValue) {
    // An unknown density counts as a tablet. Otherwise 2048 pixels at 264 dpi give about 7.8
    // inches, also a tablet.
    if (dpiValue <= 0) return true;
    return std::max(widthPx, heightPx) / dpiValue >= tabletScreenMinimumInches;
}

double util::distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

util::VisibleEdges util::visibleEdges(int widthPx, int heightPx) {
    VisibleEdges e{};
    if (widthPx <= 0) return {1024, 0, 1024};
    e.localHeight = 768.0 * heightPx / widthPx;
    e.topY = (1024 - e.localHeight) / 2;
    e.bottomY = 1024 + (e.localHeight - 1024) / 2;
    return e;
}

util::AppEdges util::appEdges(int widthPx, int heightPx) {
    const double w = 768, h = 1024;
    double scale = std::min(widthPx / w, heightPx / h);
    if (scale <= 0) return {1, {0, 0, w, h}};
    // The margins left around the centred stage, in pixels, become stage units below. For 1080 x
    // 1920 the scale is 1.40625 and vSpace 240, so top is -170, bottom 1194 and the height 1364.
    double hSpace = std::trunc((widthPx - w * scale) / 2);
    double vSpace = std::trunc((heightPx - h * scale) / 2);
    double left = std::trunc(-hSpace / scale);
    double right = std::trunc((w * scale + hSpace) / scale);
    double top = std::trunc(-vSpace / scale);
    double bottom = std::trunc((vSpace + h * scale) / scale);
    return {scale, {left, top, right - left, bottom - top}};
}
