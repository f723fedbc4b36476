// Colour-matrix construction: brightness, contrast, saturation and hue as 4 x 5 matrices over
// un-premultiplied RGBA in 0..255 units, combined into one matrix so a filter is a single pass.
#include <algorithm>
#include <cmath>

#include "platform/core/Geom.h"

namespace platform {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Luminance weights of the usual hue-rotate and saturate matrices (sRGB primaries).
constexpr double kLumR = 0.213, kLumG = 0.715, kLumB = 0.072;

ColorMatrix fromRows(const std::array<double, 9>& rgb, double offset = 0) {
    ColorMatrix c;
    c.m = {rgb[0], rgb[1], rgb[2], 0, offset, rgb[3], rgb[4], rgb[5], 0, offset,
           rgb[6], rgb[7], rgb[8], 0, offset, 0,      0,      0,      1, 0};
    return c;
}

// Contrast grows slowly near zero and steeply towards +100, where one step of input becomes
// eleven; a table of anchor points keeps the curve easy to read and to tune.
double contrastGain(double c) {
    if (c <= 0) return 1 + c / 100;                                  // -100 flattens everything to mid grey
    static constexpr double kAnchors[] = {0, 0.32, 1.0, 3.0, 10.0};  // at 0, 25, 50, 75, 100
    double pos = c / 25;
    int i = std::min(3, int(pos));
    double t = pos - i;
    return 1 + kAnchors[i] + (kAnchors[i + 1] - kAnchors[i]) * t;
}

// Brightness adds its value to each channel: +100 lightens strongly without washing out to white,
// which is how art tuned for this kind of adjustment expects it to look.
ColorMatrix brightnessMatrix(double b) {
    return fromRows({1, 0, 0, 0, 1, 0, 0, 0, 1}, b);
}

ColorMatrix contrastMatrix(double c) {
    double k = contrastGain(c);
    // Scale around mid grey so a neutral grey stays where it is.
    return fromRows({k, 0, 0, 0, k, 0, 0, 0, k}, 127.5 * (1 - k));
}

ColorMatrix saturationMatrix(double s) {
    // -100 is greyscale, +100 quadruples the distance from grey.
    double x = 1 + (s > 0 ? 3 * s / 100 : s / 100);
    double r = kLumR * (1 - x), g = kLumG * (1 - x), b = kLumB * (1 - x);
    return fromRows({r + x, g, b, r, g + x, b, r, g, b + x});
}

ColorMatrix hueMatrix(double degrees) {
    double a = degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
    return fromRows({kLumR + cs * (1 - kLumR) - sn * kLumR, kLumG - cs * kLumG - sn * kLumG,
                     kLumB - cs * kLumB + sn * (1 - kLumB), kLumR - cs * kLumR + sn * 0.143,
                     kLumG + cs * (1 - kLumG) + sn * 0.140, kLumB - cs * kLumB - sn * 0.283,
                     kLumR - cs * kLumR - sn * (1 - kLumR), kLumG - cs * kLumG + sn * kLumG,
                     kLumB + cs * (1 - kLumB) + sn * kLumB});
}

double clean(double v, double limit) {
    return std::isfinite(v) ? std::clamp(v, -limit, limit) : 0;
}

}  // namespace

ColorMatrix ColorMatrix::adjust(double brightness, double contrast, double saturation, double hue) {
    brightness = clean(brightness, 100);
    contrast = clean(contrast, 100);
    saturation = clean(saturation, 100);
    hue = clean(hue, 180);
    ColorMatrix out;
    if (hue != 0) out = out.then(hueMatrix(hue));
    if (contrast != 0) out = out.then(contrastMatrix(contrast));
    if (brightness != 0) out = out.then(brightnessMatrix(brightness));
    if (saturation != 0) out = out.then(saturationMatrix(saturation));
    return out;
}

ColorMatrix ColorMatrix::then(const ColorMatrix& next) const {
    // As 5 x 5 matrices with an implicit last row (0 0 0 0 1): result = next * this.
    ColorMatrix r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            double v = col == 4 ? next.m[size_t(row * 5 + 4)] : 0;
            for (int k = 0; k < 4; ++k) v += next.m[size_t(row * 5 + k)] * m[size_t(k * 5 + col)];
            r.m[size_t(row * 5 + col)] = v;
        }
    }
    return r;
}

bool ColorMatrix::isIdentity() const {
    static const ColorMatrix kIdentity;
    for (size_t i = 0; i < m.size(); ++i) {
        // Offsets are in 0..255 units, factors around 1: both tolerances are far below a step.
        double tol = (i % 5 == 4) ? 1e-6 : 1e-9;
        if (std::abs(m[i] - kIdentity.m[i]) > tol) return false;
    }
    return true;
}

}  // namespace platform
