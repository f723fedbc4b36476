#include "GarmentShapes.h"

#include <algorithm>
#include <cmath>

#include "studio/dressing/DressingGeometry.h"

namespace garments {

namespace {

using namespace dressing;

constexpr double kPi = 3.14159265358979323846;
constexpr double kB = kMaxBuild;

// splitmix64, as the picture generator uses: the same numbers on every machine.
struct Rng {
    unsigned long long s;
    double next() {
        unsigned long long z = (s += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        return double(z >> 11) * (1.0 / 9007199254740992.0);
    }
    double in(double a, double b) { return a + (b - a) * next(); }
};

enum Style { Casual, Formal, Party };
Style styleOf(const std::string& s) {
    return s == "formal" ? Formal : s == "party" ? Party : Casual;
}

// ---- Points. The outlines below are written as right halves in offsets from the centre line
// (dx, y) and mirrored; everything ends in the figure's units.

// Points of a quadratic curve from a to b bent towards c, without a.
void bend(Poly& out, Pt a, Pt c, Pt b, int steps = 6) {
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps, u = 1 - t;
        out.push_back(
            {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
    }
}

// A right half from the top of the centre line to its bottom, mirrored into a closed shape and
// moved onto the centre line.
Poly mirrored(const Poly& right) {
    Poly out;
    for (Pt p : right) out.push_back({kCentreX + p.x, p.y});
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        if (std::fabs(it->x) > 1e-9) out.push_back({kCentreX - it->x, it->y});
    return out;
}

// Offsets (dx, y) to figure points, on the right side or mirrored to the left.
Poly onFigure(const Poly& p, double side = 1) {
    Poly out;
    for (Pt q : p) out.push_back({kCentreX + side * q.x, q.y});
    return out;
}

Poly ellipse(double cx, double cy, double rx, double ry, int n = 20) {
    Poly out;
    for (int i = 0; i < n; ++i)
        out.push_back({cx + rx * std::cos(2 * kPi * i / n), cy + ry * std::sin(2 * kPi * i / n)});
    return out;
}

// Linear interpolation through (x, y) knots by y, clamped at the ends.
double through(std::initializer_list<Pt> knots, double y) {
    const Pt* prev = nullptr;
    for (const Pt& k : knots) {
        if (y <= k.y) {
            if (!prev) return k.x;
            double t = (y - prev->y) / (k.y - prev->y);
            return prev->x + (k.x - prev->x) * t;
        }
        prev = &k;
    }
    return prev ? prev->x : 0;
}

// ---- The body the garments are drawn round (the broadest build, plus ease)

// The arm's outer and inner edges, from the centre line.
double armOuter(double y, double ease = 3) {
    return through({{80 + kB, 150}, {98 + kB, 300}, {106 + kB, 425}}, y) + ease;
}
double armInner(double y, double ease = 3) {
    return through({{58, 190}, {76, 305}, {92, 428}}, y) - ease;
}
// The torso's side, from the armpit down to the hips, and the sides of a leg below them.
double torsoSide(double y, double ease) {
    return through({{62, 192}, {58 + kB, kBustY}, {44 + kB / 2, kWaistY}, {54 + kB, kHipY}}, y) + ease;
}
double legOuter(double y, double ease) {
    return through({{48 + kB, 370}, {40 + 0.6 * kB, kKneeY}, {30, 620}}, y) + ease;
}
double legInner(double y, double ease) {
    return std::max(1.0, through({{4, 380}, {10, kKneeY}, {12, 620}}, y) - ease);
}

// ---- The upper body: neckline, shoulders and sleeves, shared by tops, dresses and swimsuits.
enum Neck { Round, VNeck, Square, Boat, Strapless, Camisole, Halter };
enum Sleeve { NoSleeve, Cap, Short, ThreeQuarter, Long };

// The neckline's front depth and its half width at the shoulders.
double neckDepth(Neck n) {
    switch (n) {
        case VNeck:
            return 192;
        case Square:
            return 166;
        case Boat:
            return 146;
        case Halter:
            return 175;
        default:
            return 160;
    }
}
double neckHalf(Neck n) {
    return n == Boat ? 44 : n == Square ? 30 : n == Halter ? 10 : 26;
}
constexpr double kShoulderTop = 134;  // where a garment's shoulder seam meets the neck

// The right half from the front of the neckline to the armpit (the side seam goes on from there).
void upperHalf(Poly& h, Neck neck, Sleeve sleeve, double ease) {
    const double armpitY = 194;
    if (neck == Strapless) {
        h.push_back({0, 176});
        bend(h, {0, 176}, {22, 162}, {44, 168});
        bend(h, {44, 168}, {60, 172}, {torsoSide(armpitY, ease), armpitY});
        return;
    }
    const double depth = neckDepth(neck), half = neckHalf(neck);
    h.push_back({0, depth});
    if (neck == VNeck || neck == Halter) {
        h.push_back({half, kShoulderTop});
    } else if (neck == Square) {
        h.push_back({half, depth});
        h.push_back({half, kShoulderTop});
    } else {
        bend(h, {0, depth}, {half * 0.9, depth}, {half, kShoulderTop});
    }
    if (neck == Camisole || neck == Halter) {
        // Straps: a band down to the top edge of the front, which runs to the armpit.
        const double strap = 9;
        h.push_back({half + strap, kShoulderTop});
        h.push_back({half + strap + 6, 168});
        bend(h, h.back(), {60, 170}, {torsoSide(armpitY, ease), armpitY});
        return;
    }
    const double shoulder = kShoulderHalf + 4 + ease / 2;
    h.push_back({shoulder, 140});
    if (sleeve == NoSleeve) {
        bend(h, h.back(), {shoulder - 6, 170}, {torsoSide(armpitY, ease), armpitY});
        return;
    }
    // A sleeve down the arm to its end, back up the arm's inner side to the armpit.
    const double end = sleeve == Cap ? 170 : sleeve == Short ? 218 : sleeve == ThreeQuarter ? 335 : 410;
    h.push_back({armOuter(150), 150});
    for (double y : {200.0, 250.0, 300.0, 350.0, 400.0})
        if (y < end) h.push_back({armOuter(y), y});
    h.push_back({armOuter(end), end});
    if (sleeve == Cap) {
        h.push_back({torsoSide(armpitY, ease) + 6, 176});
        h.push_back({torsoSide(armpitY, ease), armpitY});
        return;
    }
    h.push_back({armInner(end), end});
    for (double y : {350.0, 300.0, 250.0, 200.0})
        if (y < end && y > armpitY) h.push_back({armInner(y), y});
    h.push_back({torsoSide(armpitY, ease), armpitY});
}

// The back of the neckline, seen inside the front.
Poly backNeck(Neck neck) {
    if (neck == Strapless) return {};
    const double half = neckHalf(neck);
    Poly p{{-half, kShoulderTop}, {half, kShoulderTop}};
    bend(p, {half, kShoulderTop}, {half * 0.7, kShoulderTop + 12}, {0, kShoulderTop + 12});
    bend(p, {0, kShoulderTop + 12}, {-half * 0.7, kShoulderTop + 12}, {-half, kShoulderTop});
    return onFigure(p);
}

// ---- Kinds

CutShape top(int i, Style s, Rng& r) {
    static const Neck necks[] = {Round, VNeck, Square, Boat, Strapless, Camisole};
    const Neck neck = necks[i % 6];
    const bool bare = neck == Strapless || neck == Camisole;
    const Sleeve sleeve = bare ? NoSleeve : static_cast<Sleeve>((i / 6 + i) % 5);
    const int length = (i * 7) % 5;  // 0 cropped, 1 to 3 at the hips, 4 a tunic
    const double hem = length == 0 ? 262 : length == 4 ? 378 : 330 + r.in(0, 14);
    const double ease = s == Formal ? 3 : 5;
    const double flare = s == Party ? r.in(8, 20) : s == Formal ? 0 : r.in(2, 8);
    Poly h;
    upperHalf(h, neck, sleeve, ease);
    for (double y : {kBustY + 10, 270.0, kWaistY, 340.0})
        if (y < hem) h.push_back({torsoSide(y, ease) + (s == Formal ? 0 : (y - 230) * 0.04), y});
    h.push_back({torsoSide(hem, ease) + flare, hem});
    bend(h, h.back(), {36, hem + 6}, {0, hem + 5});
    CutShape c;
    c.base.push_back(mirrored(h));
    if (Poly n = backNeck(neck); !n.empty()) c.back.push_back(n);
    c.seams.push_back(onFigure({{-(torsoSide(hem - 12, ease) + flare * 0.7), hem - 12},
                                {torsoSide(hem - 12, ease) + flare * 0.7, hem - 12}}));
    if (s == Formal && !bare) {
        c.seams.push_back(onFigure({{0, neckDepth(neck)}, {0, hem}}));
        for (int k = 0; k < 4; ++k) {
            double y = neckDepth(neck) + 14 + k * (hem - neckDepth(neck) - 28) / 3;
            c.buttons.push_back(ellipse(kCentreX, y, 3.5, 3.5, 10));
        }
    }
    return c;
}

CutShape dress(int i, Style s, Rng& r) {
    static const Neck necks[] = {Round, VNeck, Square, Strapless, Boat, Camisole, Halter};
    const Neck neck = necks[i % 7];
    const bool bare = neck == Strapless || neck == Camisole || neck == Halter;
    const Sleeve sleeve = bare ? NoSleeve : static_cast<Sleeve>((i / 7 + i * 3) % 5);
    const double waist = i % 5 == 3 ? 246 : i % 5 == 4 ? 338 : kWaistY;  // empire, dropped, natural
    const double hem = s == Party ? 410 + r.in(0, 40) : s == Formal ? 560 + r.in(0, 66) : 470 + r.in(0, 60);
    const double flare = s == Party ? r.in(30, 56) : s == Formal ? r.in(8, 52) : r.in(16, 48);
    const double ease = 4;
    Poly h;
    upperHalf(h, neck, sleeve, ease);
    h.push_back({torsoSide(kBustY + 8, ease), kBustY + 8});
    h.push_back({torsoSide(waist, ease), waist});
    // The skirt: over the hips, then out to the hem.
    const double hipW = torsoSide(kHipY, ease) + 2;
    const double hemW = std::min(122.0, std::max(hipW + 4, hipW + flare * (hem - kHipY) / 140));
    if (waist < kHipY) bend(h, h.back(), {hipW, (waist + kHipY) / 2}, {hipW, kHipY});
    h.push_back({hemW, hem});
    bend(h, h.back(), {hemW / 2, hem + 10}, {0, hem + 8});
    CutShape c;
    c.base.push_back(mirrored(h));
    if (Poly n = backNeck(neck); !n.empty()) c.back.push_back(n);
    c.seams.push_back(onFigure({{-torsoSide(waist, ease), waist}, {torsoSide(waist, ease), waist}}));
    if (s == Party) c.seams.push_back(onFigure({{-(hemW - 6), hem - 22}, {hemW - 6, hem - 22}}));
    if (s == Formal) c.seams.push_back(onFigure({{0, waist}, {0, hem}}));
    return c;
}

CutShape jacket(int i, Style s, Rng& r) {
    const double ease = 9;
    const double hem = s == Formal ? 400 + r.in(0, 40) : i % 3 == 1 ? 318 : 370 + r.in(0, 20);
    const double closeY = 200 + (i % 4) * 10;  // where the lapels meet
    const Sleeve sleeve = i % 5 == 2 ? ThreeQuarter : Long;
    const double end = sleeve == Long ? 412 : 335;
    Poly h{{0, closeY}, {20, kShoulderTop - 2}, {kShoulderHalf + 10, 138}};
    h.push_back({armOuter(150, 6), 150});
    for (double y : {200.0, 250.0, 300.0, 350.0, 400.0})
        if (y < end) h.push_back({armOuter(y, 6), y});
    h.push_back({armOuter(end, 6), end});
    h.push_back({armInner(end, 6), end});
    for (double y : {350.0, 300.0, 250.0, 200.0})
        if (y < end) h.push_back({armInner(y, 6), y});
    h.push_back({torsoSide(194, ease), 194});
    h.push_back({torsoSide(kBustY + 10, ease), kBustY + 10});
    h.push_back({torsoSide(std::min(hem, kWaistY), ease) + (i % 3 == 0 ? 0 : 3), std::min(hem, kWaistY)});
    if (hem > kWaistY) h.push_back({torsoSide(hem, ease) + (i % 3 == 0 ? 10 : 2), hem});
    h.push_back({0, hem + (i % 2 ? 0 : 10)});
    CutShape c;
    c.base.push_back(mirrored(h));
    // The collar's inside and the lining seen in the open neck.
    c.back.push_back(
        onFigure({{-20, kShoulderTop - 2}, {20, kShoulderTop - 2}, {8, closeY - 10}, {-8, closeY - 10}}));
    // The lapels, the cuffs, the front edge and the buttons.
    for (double side : {1.0, -1.0}) {
        c.seams.push_back(onFigure({{20, kShoulderTop - 2}, {36, 166}, {6, closeY + 12}}, side));
        c.seams.push_back(onFigure({{armInner(end, 6), end - 14}, {armOuter(end, 6), end - 14}}, side));
    }
    c.seams.push_back(onFigure({{0, closeY}, {0, hem}}));
    const int buttons = s == Formal ? 3 : 2;
    for (int k = 0; k < buttons; ++k)
        c.buttons.push_back(ellipse(kCentreX - 7, closeY + 16 + k * 36, 4.5, 4.5, 10));
    if (s == Casual) c.seams.push_back(onFigure({{26, 300}, {54, 300}}));  // a pocket
    return c;
}

CutShape scarf(int i, Style s, Rng& r) {
    CutShape c;
    if (i % 3 == 2) {
        // A triangle tied at the neck, its point on the chest.
        const double point = 212 + r.in(0, 40);
        c.base.push_back(onFigure({{-50, 124}, {50, 124}, {44, 140}, {4, point}, {-4, point}, {-44, 140}}));
        c.back.push_back(onFigure({{-50, 124}, {-30, 114}, {30, 114}, {50, 124}}));
        c.seams.push_back(onFigure({{-40, 134}, {0, point - 10}, {40, 134}}));
        c.buttons.push_back(ellipse(kCentreX - 36, 126, 8, 6, 12));  // the knot
        return c;
    }
    const double thick = s == Party ? 14 : 18 + (i % 4) * 3;
    const double rx = 38 + (i % 3) * 5, ry = 26;
    const double cy = 134;  // round the base of the neck, below the chin
    // The loop's front half is the main surface, its back half lies behind the neck.
    Poly loop;
    for (int k = 0; k <= 16; ++k) {
        double a = kPi * k / 16;
        loop.push_back({kCentreX - std::cos(a) * rx, cy + std::sin(a) * ry});
    }
    for (int k = 16; k >= 0; --k) {
        double a = kPi * k / 16;
        loop.push_back({kCentreX - std::cos(a) * (rx - thick), cy + std::sin(a) * (ry - thick * 0.5)});
    }
    c.base.push_back(loop);
    Poly backLoop;
    for (int k = 0; k <= 16; ++k)
        backLoop.push_back({kCentreX - std::cos(kPi * k / 16) * rx, cy - std::sin(kPi * k / 16) * (ry - 6)});
    c.back.push_back(backLoop);
    // Two hanging ends of different lengths.
    const double len = 90 + r.in(0, 110), lean = i % 2 ? 8 : -6;
    const double top = cy + ry - 6;
    c.base.push_back(
        onFigure({{-26, top}, {-26 + thick, top}, {-22 + thick + lean, top + len}, {-22 + lean, top + len}}));
    c.base.push_back(onFigure(
        {{6, top}, {6 + thick, top}, {14 + thick + lean, top + len * 0.75}, {14 + lean, top + len * 0.75}}));
    if (i % 4 != 1)  // fringes
        for (int k = 0; k <= 4; ++k) {
            double x = -22 + lean + thick * k / 4.0;
            c.seams.push_back(onFigure({{x, top + len}, {x, top + len + 10}}));
        }
    return c;
}

// Pants and shorts: a waistband on the waist, over the hips, two legs down to the hem.
CutShape pant(int i, Style s, Rng& r, bool shorts) {
    const double waist = kWaistY - 4;
    const double hem = shorts ? 402 + (i % 4) * 16 : (i % 5 == 3 ? 540 : i % 5 == 1 ? 590 : 632);
    double flare = i % 3 == 0 ? r.in(8, 20) : i % 3 == 1 ? r.in(-4, 2) : r.in(2, 8);
    if (s == Party) flare += 4;
    const double ease = shorts ? 6 + (i % 2) * 4 : 4;
    Poly h{{0, waist}, {torsoSide(waist, ease), waist}};
    h.push_back({torsoSide(340, ease), 340});
    h.push_back({torsoSide(kHipY, ease), kHipY});
    for (double y : {430.0, kKneeY, 570.0})
        if (y < hem) h.push_back({legOuter(y, ease) + flare * (y - kHipY) / (620 - kHipY), y});
    h.push_back({legOuter(hem, ease) + flare * (hem - kHipY) / (620 - kHipY), hem});
    h.push_back({legInner(hem, 3) - (flare > 0 ? flare * 0.2 : 0), hem});
    for (double y : {570.0, kKneeY, 430.0})
        if (y < hem && y > kCrotchY + 10) h.push_back({legInner(y, 3), y});
    h.push_back({2, kCrotchY + 10});
    h.push_back({0, kCrotchY + 6});
    CutShape c;
    c.base.push_back(mirrored(h));
    c.back.push_back(onFigure({{-torsoSide(waist, ease) + 2, waist - 5},
                               {torsoSide(waist, ease) - 2, waist - 5},
                               {torsoSide(waist, ease) - 2, waist + 4},
                               {-torsoSide(waist, ease) + 2, waist + 4}}));
    c.seams.push_back(
        onFigure({{-torsoSide(waist + 14, ease), waist + 14}, {torsoSide(waist + 14, ease), waist + 14}}));
    if (!shorts || s != Casual) c.seams.push_back(onFigure({{0, waist + 14}, {0, kCrotchY}}));
    if (s == Formal && !shorts)
        for (double side : {1.0, -1.0}) c.seams.push_back(onFigure({{26, kHipY + 10}, {24, hem - 4}}, side));
    c.buttons.push_back(ellipse(kCentreX, waist + 7, 3.5, 3.5, 10));
    return c;
}

CutShape skirt(int i, Style s, Rng& r) {
    const double waist = kWaistY - 4;
    const double hem = s == Formal ? 560 + r.in(0, 66) : s == Party ? 420 + r.in(0, 40) : 470 + r.in(0, 80);
    const int shape = i % 4;  // pencil, A-line, flared, tiered
    const double hipW = torsoSide(kHipY, 5);
    const double spread = shape == 0 ? 0 : shape == 1 ? 30 : shape == 2 ? 56 : 42;
    const double hemW = std::min(116.0, hipW + spread * (hem - kHipY) / 150);
    Poly h{{0, waist}, {torsoSide(waist, 5), waist}};
    bend(h, h.back(), {hipW + 2, 330}, {hipW, kHipY});
    h.push_back({hemW, hem});
    bend(h, h.back(), {hemW / 2, hem + (shape == 2 ? 12 : 4)}, {0, hem + (shape == 2 ? 10 : 3)});
    CutShape c;
    c.base.push_back(mirrored(h));
    c.back.push_back(onFigure({{-torsoSide(waist, 5) + 2, waist - 5},
                               {torsoSide(waist, 5) - 2, waist - 5},
                               {torsoSide(waist, 5) - 2, waist + 4},
                               {-torsoSide(waist, 5) + 2, waist + 4}}));
    c.seams.push_back(
        onFigure({{-torsoSide(waist + 12, 5), waist + 12}, {torsoSide(waist + 12, 5), waist + 12}}));
    if (shape == 3)
        for (double t : {0.45, 0.72}) {
            double y = kHipY + (hem - kHipY) * t, w = hipW + (hemW - hipW) * t;
            c.seams.push_back(onFigure({{-w, y}, {w, y}}));
        }
    if (shape == 0) c.seams.push_back(onFigure({{12, hem - 50}, {12, hem}}));  // the slit
    if (shape == 2)
        for (int k = -2; k <= 2; ++k)
            c.seams.push_back(onFigure({{k * 14.0, waist + 20}, {k * (hemW / 3), hem - 6}}));
    return c;
}

CutShape sarong(int i, Style, Rng& r) {
    const double waist = kWaistY - 2;
    const double hemL = 520 + (i % 2) * 70, hemR = 440 + r.in(0, 60);
    const double hipW = torsoSide(kHipY, 8);
    CutShape c;
    c.base.push_back(onFigure({{-torsoSide(waist, 8), waist},
                               {torsoSide(waist, 8), waist},
                               {hipW + 6, kHipY - 10},
                               {hipW + 30, hemR},
                               {10, hemR + 24},
                               {-hipW - 24, hemL},
                               {-hipW, kHipY}}));
    // The under layer seen at the opening, and the knot at the hip.
    c.back.push_back(onFigure(
        {{hipW - 20, waist + 10}, {hipW + 8, waist + 40}, {hipW + 34, hemR - 30}, {hipW + 10, hemR - 20}}));
    c.buttons.push_back(ellipse(kCentreX + 38, waist + 16, 14, 10, 14));
    c.seams.push_back(onFigure({{38, waist + 26}, {18, kHipY + 40}, {10, hemR + 24}}));
    c.seams.push_back(
        onFigure({{-torsoSide(waist + 10, 8), waist + 10}, {torsoSide(waist + 10, 8), waist + 10}}));
    return c;
}

CutShape beachwear(int i, Style, Rng& r) {
    CutShape c;
    const int form = i % 3;  // one-piece, bikini, halter bikini
    if (form == 0) {
        static const Neck necks[] = {Round, VNeck, Square, Camisole};
        const Neck neck = necks[(i / 3) % 4];
        Poly h;
        upperHalf(h, neck, NoSleeve, 3);
        h.push_back({torsoSide(kBustY + 8, 3), kBustY + 8});
        h.push_back({torsoSide(kWaistY, 3), kWaistY});
        const double cut = r.in(0, 14);  // how high the leg opening goes
        h.push_back({torsoSide(350 - cut, 4), 350 - cut});
        bend(h, h.back(), {40, 380}, {14, 404});
        h.push_back({0, 405});
        c.base.push_back(mirrored(h));
        if (Poly n = backNeck(neck); !n.empty()) c.back.push_back(n);
        c.seams.push_back(onFigure({{-torsoSide(kWaistY, 3), kWaistY}, {torsoSide(kWaistY, 3), kWaistY}}));
        return c;
    }
    // The top: a cup over each side, joined in the middle; the bottom: briefs over the hips.
    const double cupTop = 166 + r.in(0, 6);
    Poly cup{{2, 180}, {8, cupTop + 4}};
    bend(cup, cup.back(), {40, cupTop - 8}, {62, 178});
    cup.push_back({62, 214});
    bend(cup, cup.back(), {30, 220}, {2, 212});
    c.base.push_back(onFigure(cup));
    c.base.push_back(onFigure(cup, -1));
    const double rise = r.in(0, 10);
    Poly brief{{0, 330 - rise}, {torsoSide(330 - rise, 6), 330 - rise}, {torsoSide(kHipY, 6), kHipY - 6}};
    bend(brief, brief.back(), {34, 392}, {14, 402});
    brief.push_back({0, 403});
    c.base.push_back(mirrored(brief));
    if (form == 2) {  // halter strings up to the neck
        for (double side : {1.0, -1.0})
            c.base.push_back(onFigure({{8, cupTop + 6}, {16, cupTop + 6}, {14, 134}, {8, 134}}, side));
    } else {
        c.back.push_back(onFigure({{-70, 200}, {70, 200}, {70, 208}, {-70, 208}}));  // the back band
    }
    c.seams.push_back(
        onFigure({{-torsoSide(340 - rise, 6), 340 - rise}, {torsoSide(340 - rise, 6), 340 - rise}}));
    return c;
}

// Shoes, seen from the front: one over each foot, standing on the floor, as high as the cut's
// place asks (top = floor - height); low shoes cover the foot, boots the leg up to their top.
CutShape shoes(int i, Style s, double height) {
    CutShape c;
    const double top = kFloorY - height;
    const bool boot = height > 70;
    for (double side : {-1.0, 1.0}) {
        const double foot = kFootCentre, half = kFootHalf + 3;
        Poly shoe;
        if (boot) {
            // The shaft follows the leg from the boot's top down to the ankle, then the foot.
            const double ease = 4;
            shoe.push_back({legInner(top, 2), top});
            shoe.push_back({legOuter(top, ease), top});
            for (double y = top + 30; y < kAnkleY; y += 30) shoe.push_back({legOuter(y, ease), y});
            shoe.push_back({foot + half, kAnkleY});
            shoe.push_back({foot + half + 1, kFloorY});
            shoe.push_back({foot - half - 1, kFloorY});
            shoe.push_back({foot - half, kAnkleY});
            for (double y = kAnkleY - 30; y > top; y -= 30) shoe.push_back({legInner(y, 2), y});
        } else {
            // A low shoe: the heel counter at the back, the vamp over the toes.
            const double collar = top + height * 0.2;
            shoe.push_back({foot - half + 2, top});
            shoe.push_back({foot + half - 2, top});
            shoe.push_back({foot + half, collar});
            shoe.push_back({foot + half + 1, kFloorY});
            shoe.push_back({foot - half - 1, kFloorY});
            shoe.push_back({foot - half, collar});
        }
        c.base.push_back(onFigure(shoe, side));
        // The lining seen at the opening.
        c.back.push_back(onFigure({{foot - half + 4, top},
                                   {foot + half - 4, top},
                                   {foot + half - 6, top + 5},
                                   {foot - half + 6, top + 5}},
                                  side));
        c.seams.push_back(
            onFigure({{foot - half, kFloorY - 5}, {foot + half, kFloorY - 5}}, side));  // the sole
        if (!boot && height > 44) {
            // A vamp line across the toes, pointed for party shoes.
            const double y = kFloorY - height * 0.45;
            if (s == Party)
                c.seams.push_back(
                    onFigure({{foot - half + 2, y}, {foot, y + 8}, {foot + half - 2, y}}, side));
            else
                c.seams.push_back(onFigure({{foot - half + 2, y}, {foot + half - 2, y}}, side));
        }
        if (s == Casual && i % 3 == 0)  // laces
            for (int k = 0; k < 3; ++k) {
                double y = top + 6 + k * std::max(4.0, (height - 16) / 4);
                c.seams.push_back(onFigure({{foot - 6, y}, {foot + 6, y + 3}}, side));
            }
        if (boot && s != Casual)
            c.buttons.push_back(onFigure(ellipse(foot + half - 5, top + 12, 3, 3, 8), side));
    }
    return c;
}

// A rounded box centred on (cx, cy).
Poly box(double cx, double cy, double w, double h, double round) {
    Poly p;
    const double l = cx - w / 2, t = cy - h / 2, rr = cx + w / 2, b = cy + h / 2;
    p.push_back({l + round, t});
    p.push_back({rr - round, t});
    bend(p, p.back(), {rr, t}, {rr, t + round}, 3);
    p.push_back({rr, b - round});
    bend(p, p.back(), {rr, b}, {rr - round, b}, 3);
    p.push_back({l + round, b});
    bend(p, p.back(), {l, b}, {l, b - round}, 3);
    p.push_back({l, t + round});
    bend(p, p.back(), {l, t}, {l + round, t}, 3);
    return p;
}

// A band of width w along a quadratic curve from a to b bent towards c.
Poly band(Pt a, Pt c, Pt b, double w) {
    Poly line{a};
    bend(line, a, c, b, 10);
    Poly left, right;
    for (size_t k = 0; k < line.size(); ++k) {
        Pt p = line[k], q = line[k + 1 < line.size() ? k + 1 : k], o = line[k > 0 ? k - 1 : k];
        double dx = q.x - o.x, dy = q.y - o.y, len = std::hypot(dx, dy);
        if (len < 1e-9) len = 1;
        left.push_back({p.x - dy / len * w / 2, p.y + dx / len * w / 2});
        right.push_back({p.x + dy / len * w / 2, p.y - dx / len * w / 2});
    }
    Poly out = left;
    for (auto it = right.rbegin(); it != right.rend(); ++it) out.push_back(*it);
    return out;
}

// A bag whose body's middle is `middle`: near the right shoulder's reach a shoulder bag hanging
// from a strap to the right hand, beside the right hand a wristlet; at the left hand a clutch held
// across its middle or a bag hanging from the hand by its handles. Straps and handles are part of
// the main surface, so the worn picture shows them.
CutShape bag(int i, Style s, Pt middle, Rng& r) {
    CutShape c;
    const Pt handL{kHandLeft.x, kHandLeft.y}, handR{kHandRight.x, kHandRight.y};
    auto flap = [&](double cx, double t, double w) {
        c.seams.push_back({{cx - w / 2, t + 6}, {cx, t + 24}, {cx + w / 2, t + 6}});
        c.buttons.push_back(ellipse(cx, t + 24, 4.5, 4.5, 10));
    };
    // The lining seen at the opening of the bag.
    auto lining = [&](double cx, double t, double w) {
        c.back.push_back(
            {{cx - w * 0.4, t}, {cx + w * 0.4, t}, {cx + w * 0.36, t + 5}, {cx - w * 0.36, t + 5}});
    };
    if (middle.x > kCentreX + 60 && middle.y < handR.y) {
        // A shoulder bag: the strap from the right shoulder down to the bag at the right hand.
        const double w = 76 + r.in(0, 8), h = 2 * (handR.y - 6 - middle.y) + 16;
        const double bodyTop = middle.y - h / 2;
        c.base.push_back(box(middle.x, middle.y, w, h, 8));
        const Pt shoulder{kCentreX + kShoulderHalf - 6, kShoulderY - 2};
        c.base.push_back(band(shoulder, {middle.x - w * 0.3, (shoulder.y + bodyTop) / 2},
                              {middle.x - w * 0.3, bodyTop + 2}, 7));
        c.base.push_back(band(shoulder, {middle.x + w * 0.2, (shoulder.y + bodyTop) / 2},
                              {middle.x + w * 0.3, bodyTop + 2}, 7));
        lining(middle.x, bodyTop, w);
        flap(middle.x, bodyTop, w);
        return c;
    }
    if (middle.x > kCentreX) {
        // A wristlet: a small bag on a strap round the right wrist.
        const double w = 80, h = 46;
        c.base.push_back(box(middle.x, middle.y, w, h, 10));
        c.base.push_back(band({middle.x - w / 2 + 10, middle.y - h / 2 + 2}, {handR.x - 4, handR.y + 4},
                              {handR.x + 2, handR.y - 10}, 5));
        c.seams.push_back(
            {{middle.x - w / 2 + 8, middle.y - h / 2 + 10}, {middle.x + w / 2 - 8, middle.y - h / 2 + 10}});
        return c;
    }
    if (middle.y - handL.y < 25) {
        // A clutch, held in the hand across its middle.
        const double w = 84 + (i % 3) * 6, h = 44;
        c.base.push_back(box(middle.x, middle.y, w, h, 6));
        flap(middle.x, middle.y - h / 2, w);
        return c;
    }
    // A bag hanging from the left hand by its handles, its body under the hand.
    const double grip = handL.y - 8;  // the handles' top, through the hand
    const double h = std::min(96.0, 2 * (middle.y - grip - 14)), bodyTop = middle.y - h / 2;
    const int form = i % 3;  // tote, rounded, trapeze
    const double w = s == Party ? 76 : 84 + r.in(0, 12);
    if (form == 1)
        c.base.push_back(ellipse(middle.x, middle.y, w / 2, h / 2, 24));
    else if (form == 2)
        c.base.push_back({{middle.x - w * 0.36, bodyTop},
                          {middle.x + w * 0.36, bodyTop},
                          {middle.x + w / 2, bodyTop + h},
                          {middle.x - w / 2, bodyTop + h}});
    else
        c.base.push_back(box(middle.x, middle.y, w, h, 10));
    // The handles: from the body's top, up through the hand.
    const double l = middle.x - w * 0.28, rr = middle.x + w * 0.28;
    const double top = form == 1 ? bodyTop + h * 0.12 : bodyTop + 3;
    c.base.push_back(band({l, top}, {l - 6, grip}, {handL.x, grip}, 6));
    c.base.push_back(band({handL.x, grip}, {rr + 6, grip}, {rr, top}, 6));
    lining(middle.x, bodyTop + (form == 1 ? h * 0.1 : 0), w * (form == 2 ? 0.72 : 1));
    if (form != 1) flap(middle.x, bodyTop, w);
    return c;
}

}  // namespace

CutShape makeCut(const std::string& kind, int index, const std::string& style, unsigned long long seed) {
    Rng r{seed};
    Style s = styleOf(style);
    if (kind == "dress") return dress(index, s, r);
    if (kind == "top") return top(index, s, r);
    if (kind == "jacket") return jacket(index, s, r);
    if (kind == "pant") return pant(index, s, r, false);
    if (kind == "short") return pant(index, s, r, true);
    if (kind == "skirt") return skirt(index, s, r);
    if (kind == "beachwear") return beachwear(index, s, r);
    if (kind == "scarf") return scarf(index, s, r);
    if (kind == "sarong") return sarong(index, s, r);
    auto origin = artOrigin(kind, index + 1);
    const Pt middle = origin ? Pt{origin->x, origin->y} : Pt{kCentreX, kFloorY - 30};
    if (kind == "shoes") return shoes(index, s, std::max(24.0, 2 * (kFloorY - middle.y)));
    return bag(index, s, middle, r);
}

}  // namespace garments
