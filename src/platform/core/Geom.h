#pragma once
// Plain geometry and colour values shared by the display tree, the renderer and the codecs.
#include <array>
#include <cmath>
#include <cstdint>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    // Union that ignores empty rectangles.
    Rect united(const Rect& o) const {
        if (o.isEmpty()) return *this;
        if (isEmpty()) return o;
        double l = std::fmin(x, o.x), t = std::fmin(y, o.y);
        double r = std::fmax(right(), o.right()), b = std::fmax(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    Rect intersected(const Rect& o) const {
        double l = std::fmax(x, o.x), t = std::fmax(y, o.y);
        double r = std::fmin(right(), o.right()), b = std::fmin(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rect&) const = default;
};

// Affine matrix mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }
    // this then other: the result maps p to other(this(p)).
    Matrix then(const Matrix& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
                c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    // Inverse; a singular matrix gives a matrix that maps everything to the origin.
    Matrix inverted() const {
        double det = determinant();
        if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Bounding box of a transformed rectangle.
    Rect applyBounds(const Rect& r) const {
        if (r.isEmpty()) return {};
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::fmin(l, q.x), t = std::fmin(t, q.y), rr = std::fmax(rr, q.x), bb = std::fmax(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    bool operator==(const Matrix&) const = default;
};

// Per-channel multipliers and offsets (offsets in 0..255 units), applied to un-premultiplied
// colour: out = in * multiplier + offset, clamped. A flat tint is multipliers 0 and offsets = colour.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    static ColorTransform tint(uint32_t rgb, double amount = 1.0) {
        ColorTransform t;
        t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 1 - amount;
        t.redOffset = ((rgb >> 16) & 0xff) * amount;
        t.greenOffset = ((rgb >> 8) & 0xff) * amount;
        t.blueOffset = (rgb & 0xff) * amount;
        return t;
    }
    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // this applied first, then parent (the inherited transform of a child inside parent).
    ColorTransform then(const ColorTransform& p) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * p.redMultiplier;
        r.greenMultiplier = greenMultiplier * p.greenMultiplier;
        r.blueMultiplier = blueMultiplier * p.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * p.alphaMultiplier;
        r.redOffset = redOffset * p.redMultiplier + p.redOffset;
        r.greenOffset = greenOffset * p.greenMultiplier + p.greenOffset;
        r.blueOffset = blueOffset * p.blueMultiplier + p.blueOffset;
        r.alphaOffset = alphaOffset * p.alphaMultiplier + p.alphaOffset;
        return r;
    }
    bool operator==(const ColorTransform&) const = default;
};

// 4 x 5 colour matrix over un-premultiplied RGBA in 0..255 units (row-major: R' = m0 R + m1 G +
// m2 B + m3 A + m4, ...). Built from brightness, contrast, hue and saturation adjustments.
struct ColorMatrix {
    std::array<double, 20> m{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    // Adjustment in the ranges brightness -100..100, contrast -100..100, hue -180..180 degrees,
    // saturation -100..100; 0 everywhere is the identity. Implemented in render/ColorMatrix.cpp.
    static ColorMatrix adjust(double brightness, double contrast, double saturation, double hue);
    ColorMatrix then(const ColorMatrix& next) const;  // this applied first
    bool isIdentity() const;
};

}  // namespace platform
