#include "GarmentShapes.h"

#include <algorithm>
#include <cmath>

namespace garments {

namespace {

constexpr double kPi = 3.14159265358979323846;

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

// Points of a quadratic curve from a to b bent towards c, without a.
void bend(Poly& out, Pt a, Pt c, Pt b, int steps = 5) {
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps, u = 1 - t;
        out.push_back(
            {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
    }
}

// A right half outline from the top of the centre line to its bottom, mirrored into a closed shape.
Poly mirrored(const Poly& right) {
    Poly out = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        if (std::fabs(it->x) > 1e-9) out.push_back({-it->x, it->y});
    return out;
}

Poly mirror(const Poly& p) {
    Poly out;
    for (Pt q : p) out.push_back({-q.x, q.y});
    return out;
}

Poly ellipse(double cx, double cy, double rx, double ry, int n = 16) {
    Poly out;
    for (int i = 0; i < n; ++i)
        out.push_back({cx + rx * std::cos(2 * kPi * i / n), cy + ry * std::sin(2 * kPi * i / n)});
    return out;
}

Poly rect(double x, double y, double w, double h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

enum Style { Casual, Formal, Party };
Style styleOf(const std::string& s) {
    return s == "formal" ? Formal : s == "party" ? Party : Casual;
}

// ---- The upper body: shoulders, neckline and sleeves, shared by dresses, tops, jackets and
// swimsuits. Adds the right half from the neck's centre down to the armpit and returns nothing.
struct Bodice {
    int neck = 0;    // 0 round, 1 V, 2 square, 3 sweetheart (strapless)
    int sleeve = 0;  // 0 strap, 1 cap, 2 short, 3 long
    double shoulder = 62;
};

void upperHalf(Poly& h, const Bodice& b, double top) {
    const double armpit = top + 55;
    if (b.neck == 3) {  // strapless: the top edge is the neckline
        h.push_back({0, top + 30});
        bend(h, {0, top + 30}, {20, top + 8}, {40, top + 14});
        bend(h, {40, top + 14}, {58, top + 20}, {62, armpit - 10});
        return;
    }
    double neckW = b.neck == 2 ? 30 : 26;
    if (b.neck == 1)
        h.push_back({0, top + 55});
    else if (b.neck == 2)
        h.push_back({0, top + 30});
    else
        h.push_back({0, top + 22});
    if (b.neck == 2)
        h.push_back({neckW, top + 30});
    else if (b.neck == 0)
        bend(h, h.back(), {neckW * 0.8, top + 20}, {neckW, top});
    h.push_back({neckW, top});
    if (b.sleeve == 0) {
        h.push_back({neckW + 12, top});
        h.push_back({b.shoulder, armpit - 8});
        return;
    }
    h.push_back({b.shoulder, top + 8});
    if (b.sleeve == 1) {
        bend(h, h.back(), {b.shoulder + 22, top + 14}, {b.shoulder + 14, top + 42});
        h.push_back({b.shoulder, armpit});
    } else if (b.sleeve == 2) {
        h.push_back({b.shoulder + 34, top + 52});
        h.push_back({b.shoulder + 14, top + 66});
        h.push_back({b.shoulder, armpit});
    } else {
        h.push_back({b.shoulder + 26, top + 40});
        h.push_back({b.shoulder + 44, top + 170});
        h.push_back({b.shoulder + 22, top + 176});
        h.push_back({b.shoulder + 8, top + 75});
        h.push_back({b.shoulder, armpit + 10});
    }
}

// The back neckline seen inside the front one.
Poly backNeck(const Bodice& b, double top) {
    if (b.neck == 3) return {};
    double neckW = b.neck == 2 ? 30 : 26;
    Poly p{{-neckW, top}, {neckW, top}};
    bend(p, {neckW, top}, {neckW * 0.7, top + 12}, {0, top + 12});
    bend(p, {0, top + 12}, {-neckW * 0.7, top + 12}, {-neckW, top});
    return p;
}

CutShape dress(int i, Style s, Rng& r) {
    Bodice b;
    b.neck = i % 4;
    b.sleeve = b.neck == 3 ? 0 : (i / 4) % 4;
    const double top = -200;
    const double waist = top + 130;
    const double hem = s == Formal ? 200 + r.in(0, 30) : s == Party ? 60 + r.in(0, 40) : 120 + r.in(0, 50);
    const double flare = s == Party ? r.in(70, 130) : s == Formal ? r.in(20, 90) : r.in(30, 80);
    Poly h;
    upperHalf(h, b, top);
    h.push_back({58, top + 95});
    h.push_back({46, waist});
    bend(h, h.back(), {60, waist + 40}, {50 + flare * 0.6, (waist + hem) / 2});
    h.push_back({48 + flare, hem});
    bend(h, h.back(), {(48 + flare) / 2, hem + 12}, {0, hem + 10});
    CutShape c;
    c.base.push_back(mirrored(h));
    if (Poly n = backNeck(b, top); !n.empty()) c.back.push_back(n);
    c.seams.push_back({{-46, waist}, {46, waist}});
    if (s == Party) c.seams.push_back({{-(44 + flare * 0.8), hem - 25}, {44 + flare * 0.8, hem - 25}});
    if (s == Formal) c.seams.push_back({{0, waist}, {0, hem}});
    return c;
}

CutShape top(int i, Style s, Rng& r) {
    Bodice b;
    b.neck = i % 4;
    b.sleeve = b.neck == 3 ? 0 : (i / 3) % 4;
    const double topY = -120;
    const double hem = (i % 5 == 2) ? 40 : 110 + r.in(0, 20);  // some tops are cropped
    Poly h;
    upperHalf(h, b, topY);
    h.push_back({60, topY + 110});
    const double flare = s == Party ? r.in(14, 30) : r.in(2, 12);
    h.push_back({56 + flare, hem});
    bend(h, h.back(), {30, hem + 8}, {0, hem + 6});
    CutShape c;
    c.base.push_back(mirrored(h));
    if (Poly n = backNeck(b, topY); !n.empty()) c.back.push_back(n);
    c.seams.push_back({{-(54 + flare), hem - 12}, {54 + flare, hem - 12}});
    if (s == Formal && b.neck != 3) {
        c.seams.push_back({{0, topY + 30}, {0, hem}});
        for (int k = 0; k < 4; ++k) c.buttons.push_back(ellipse(0, topY + 50 + k * 38, 4, 4, 10));
    }
    return c;
}

CutShape jacket(int i, Style s, Rng& r) {
    const double topY = -170, hem = s == Formal ? 170 : 120 + r.in(0, 40);
    const double collarW = 34;
    Poly h{{0, topY + 110}, {collarW, topY}, {70, topY + 8}};
    h.push_back({100, topY + 50});
    h.push_back({120, topY + 250});
    h.push_back({96, topY + 256});
    h.push_back({80, topY + 100});
    double flare = i % 3 == 0 ? 14 : 4;
    h.push_back({74 + flare, hem});
    h.push_back({0, hem + (i % 2 ? 0 : 14)});
    CutShape c;
    c.base.push_back(mirrored(h));
    // The inside of the collar and the back lining seen in the open neck.
    c.back.push_back({{-collarW, topY}, {collarW, topY}, {18, topY + 110}, {-18, topY + 110}});
    c.seams.push_back({{collarW, topY}, {collarW + 10, topY + 60}, {8, topY + 140}});
    c.seams.push_back(mirror(c.seams.back()));
    c.seams.push_back({{0, topY + 120}, {0, hem}});
    int buttons = s == Formal ? 3 : 2;
    for (int k = 0; k < buttons; ++k) c.buttons.push_back(ellipse(-10, topY + 170 + k * 45, 5, 5, 10));
    if (s == Casual) c.seams.push_back({{40, topY + 170}, {70, topY + 170}});  // a pocket
    return c;
}

CutShape pant(int i, Style s, Rng& r, bool shorts) {
    const double waist = shorts ? -90 : -200;
    const double hem = shorts ? 10 + (i % 4) * 18 : (i % 5 == 3 ? 100 : 200);
    const double crotch = waist + (shorts ? 70 : 95);
    double flare = i % 3 == 0 ? r.in(18, 34) : i % 3 == 1 ? r.in(-8, 4) : r.in(4, 12);
    if (s == Party) flare += 10;
    const double legW = shorts ? 56 + (i % 2) * 10 : 44;
    Poly h{{0, waist}, {64, waist}};
    bend(h, {64, waist}, {76, waist + 30}, {74, crotch});
    h.push_back({legW + 24 + flare, hem});
    h.push_back({12 - std::min(flare, 8.0) * 0.2, hem});
    h.push_back({4, crotch + 18});
    h.push_back({0, crotch});
    CutShape c;
    c.base.push_back(mirrored(h));
    c.back.push_back(rect(-62, waist - 6, 124, 10));  // the back of the waistband
    c.seams.push_back({{-64, waist + 16}, {64, waist + 16}});
    if (!shorts || s != Casual) c.seams.push_back({{0, waist + 16}, {0, crotch}});
    if (s == Formal && !shorts) {
        c.seams.push_back({{40, crotch}, {42, hem}});
        c.seams.push_back(mirror(c.seams.back()));
    }
    c.buttons.push_back(ellipse(0, waist + 8, 4, 4, 10));
    return c;
}

CutShape skirt(int i, Style s, Rng& r) {
    const double waist = -130;
    const double hem = s == Formal ? 120 + r.in(0, 70) : s == Party ? 20 + r.in(0, 40) : 60 + r.in(0, 80);
    const int shape = i % 4;  // pencil, A-line, flared, tiered
    double flare = shape == 0 ? -6 : shape == 1 ? 36 : shape == 2 ? 90 : 60;
    Poly h{{0, waist}, {56, waist}};
    bend(h, {56, waist}, {70, waist + 30}, {68, waist + 60});
    h.push_back({64 + flare, hem});
    bend(h, h.back(), {(64 + flare) / 2, hem + (shape == 2 ? 14 : 4)}, {0, hem + (shape == 2 ? 12 : 2)});
    CutShape c;
    c.base.push_back(mirrored(h));
    c.back.push_back(rect(-54, waist - 6, 108, 10));
    c.seams.push_back({{-58, waist + 14}, {58, waist + 14}});
    if (shape == 3)
        for (double t : {0.4, 0.7}) {
            double y = waist + (hem - waist) * t, w = 66 + flare * t;
            c.seams.push_back({{-w, y}, {w, y}});
        }
    if (shape == 0) c.seams.push_back({{0, hem - 50}, {0, hem}});  // the slit
    if (shape == 2)
        for (int k = -2; k <= 2; ++k)
            c.seams.push_back({{k * 14.0, waist + 20}, {k * (20 + flare * 0.3), hem - 6}});
    return c;
}

CutShape beachwear(int i, Style, Rng& r) {
    CutShape c;
    const int form = i % 3;  // one-piece, bikini, halter bikini
    if (form == 0) {
        Bodice b;
        b.neck = (i / 3) % 4;
        b.sleeve = 0;
        Poly h;
        upperHalf(h, b, -160);
        h.push_back({58, -60});
        h.push_back({46, 10});
        double cut = r.in(0, 20);
        h.push_back({56, 60 - cut});
        h.push_back({18, 110});
        h.push_back({0, 112});
        c.base.push_back(mirrored(h));
        if (Poly n = backNeck(b, -160); !n.empty()) c.back.push_back(n);
        c.seams.push_back({{-46, 10}, {46, 10}});
        return c;
    }
    // Top: two cups; bottom: briefs. The straps behind are the back part.
    const double cupY = -110, cup = r.in(30, 40);
    Poly cupR{{4, cupY + 30}};
    bend(cupR, cupR.back(), {cup * 0.2, cupY - cup * 0.9}, {cup + 24, cupY + 10});
    bend(cupR, cupR.back(), {cup, cupY + 40}, {4, cupY + 30});
    c.base.push_back(cupR);
    c.base.push_back(mirror(cupR));
    const double briefTop = 20, rise = r.in(0, 20);
    Poly brief{{0, briefTop - rise}, {70, briefTop - rise}, {60, briefTop + 20}};
    bend(brief, brief.back(), {24, briefTop + 40}, {14, briefTop + 80});
    brief.push_back({0, briefTop + 82});
    c.base.push_back(mirrored(brief));
    if (form == 2) {  // halter straps to the neck
        c.back.push_back({{6, cupY + 20}, {14, cupY + 20}, {4, cupY - 90}, {-4, cupY - 90}});
        c.back.push_back(mirror(c.back.back()));
    } else {
        c.back.push_back(rect(-90, cupY + 18, 180, 8));  // the back band
    }
    c.seams.push_back({{-70, briefTop - rise + 10}, {70, briefTop - rise + 10}});
    return c;
}

CutShape scarf(int i, Style s, Rng& r) {
    CutShape c;
    if (i % 3 == 2) {  // a triangle scarf tied at the neck
        Poly t{{-150, -80}, {150, -80}, {0, 120 + r.in(0, 40)}};
        c.base.push_back(t);
        c.back.push_back({{-150, -80}, {-120, -110}, {120, -110}, {150, -80}});
        c.seams.push_back({{-120, -70}, {0, 100}, {120, -70}});
        return c;
    }
    const double width = s == Party ? 26 : 40 + (i % 4) * 6, len = 120 + r.in(0, 120);
    // The loop round the neck: the front half is the main surface, the back half lies behind.
    Poly loop;
    for (int k = 0; k <= 12; ++k) {
        double a = kPi * k / 12;
        loop.push_back({-std::cos(a) * 80, -120 + std::sin(a) * 40});
    }
    for (int k = 12; k >= 0; --k) {
        double a = kPi * k / 12;
        loop.push_back({-std::cos(a) * (80 - width), -120 + std::sin(a) * (40 - width * 0.4)});
    }
    c.base.push_back(loop);
    Poly backLoop;
    for (int k = 0; k <= 12; ++k)
        backLoop.push_back({-std::cos(kPi * k / 12) * 80, -120 - std::sin(kPi * k / 12) * 30});
    c.back.push_back(backLoop);
    // Two hanging ends of different lengths.
    double lean = i % 2 ? 10 : -6;
    c.base.push_back(
        {{-40, -90}, {-40 + width, -86}, {-30 + width + lean, -80 + len}, {-30 + lean, -80 + len}});
    c.base.push_back(
        {{10, -86}, {10 + width, -90}, {24 + width + lean, -120 + len * 0.8}, {24 + lean, -120 + len * 0.8}});
    if (i % 4 != 1)  // fringes
        for (int k = 0; k <= 4; ++k) {
            double x = -30 + lean + width * k / 4.0;
            c.seams.push_back({{x, -80 + len}, {x, -66 + len}});
        }
    return c;
}

CutShape sarong(int i, Style, Rng& r) {
    const double topY = -150, hemL = 60 + (i % 2) * 90, hemR = 160 + r.in(0, 40);
    CutShape c;
    c.base.push_back(
        {{-100, topY}, {100, topY}, {130, topY + 60}, {150, hemR}, {20, hemR + 10}, {-120, hemL}});
    c.back.push_back({{90, topY}, {150, topY + 30}, {160, hemR - 30}, {130, hemR - 20}});  // the under layer
    c.buttons.push_back(ellipse(70, topY + 14, 18, 12, 14));                               // the knot
    c.seams.push_back({{70, topY + 24}, {40, topY + 120}, {20, hemR + 10}});
    c.seams.push_back({{-100, topY + 10}, {100, topY + 10}});
    return c;
}

// One shoe seen from the side, toe to the right, standing on y = 40.
Poly shoeSide(double heel, bool boot, bool sneaker, double toe) {
    const double ground = 40, seat = ground - heel, sole = sneaker ? 12 : 4;
    Poly p;
    if (boot) {
        p = {{-54, -130}, {-4, -130}, {0, seat - 40}};
    } else {
        p = {{-54, seat - 34}};
        bend(p, p.back(), {-20, seat - 22}, {14, ground - heel * 0.4 - 30});
    }
    bend(p, p.back(), {50 + toe, ground - 34}, {70 + toe, ground - 8});
    bend(p, p.back(), {76 + toe, ground}, {58 + toe, ground});
    p.push_back({14, ground});
    if (heel > 4) {
        bend(p, p.back(), {-10, ground - sole}, {-36, seat});
        p.push_back({-40, ground});
        p.push_back({-50, ground});
        p.push_back({-54, seat});
    } else {
        p.push_back({-46, ground});
        bend(p, p.back(), {-58, ground}, {-56, ground - sole - 10});
    }
    return p;
}

CutShape shoes(int i, Style s, Rng& r) {
    const bool boot = i % 7 == 3 || i % 7 == 6;
    const bool sneaker = s == Casual && i % 3 == 0;
    const double heel = sneaker ? 0 : s == Party ? r.in(50, 80) : s == Formal ? r.in(20, 50) : r.in(0, 20);
    const double toe = r.in(0, 20);
    Poly shoe = shoeSide(heel, boot, sneaker, toe);
    CutShape c;
    auto placed = [](const Poly& p, double dx, double dy) {
        Poly out;
        for (Pt q : p) out.push_back({q.x + dx, q.y + dy});
        return out;
    };
    c.base.push_back(placed(shoe, -80, -10));
    c.base.push_back(placed(shoe, 75, 14));
    // The lining seen through each opening.
    Poly lining = boot ? Poly{{-50, -130}, {-6, -130}, {-8, -122}, {-48, -122}}
                       : Poly{{-54, 6 - heel},
                              {-30, 0 - heel},
                              {0, 4 - heel * 0.4},
                              {14, 10 - heel * 0.4},
                              {-20, 18 - heel}};
    c.back.push_back(placed(lining, -80, -10));
    c.back.push_back(placed(lining, 75, 14));
    for (double dx : {-80.0, 75.0}) {
        double dy = dx < 0 ? -10 : 14;
        c.seams.push_back({{14 + dx, 40 - (sneaker ? 12 : 4) + dy},
                           {60 + toe + dx, 40 - (sneaker ? 12 : 4) + dy}});  // the sole
        if (sneaker)
            for (int k = 0; k < 3; ++k)
                c.seams.push_back({{-2 + k * 14 + dx, 16 + k * 5 + dy}, {10 + k * 14 + dx, 22 + k * 5 + dy}});
        if (!boot && s == Party)
            c.seams.push_back({{-50 + dx, -12 + dy}, {10 + dx, -20 + dy}});  // an ankle strap
    }
    return c;
}

CutShape bag(int i, Style s, Rng& r) {
    CutShape c;
    const int form = i % 4;  // tote, shopper, round, clutch with chain
    const double w = form == 3 ? 120 : 90 + r.in(0, 20), hgt = form == 3 ? 60 : 80 + r.in(0, 20);
    Poly body;
    if (form == 2) {
        body = ellipse(0, 40, w, w * 0.9, 24);
    } else if (form == 1) {
        body = {{-w * 0.75, -hgt + 40}, {w * 0.75, -hgt + 40}, {w, hgt + 40}, {-w, hgt + 40}};
    } else {
        body = {{-w + 14, -hgt + 40}, {w - 14, -hgt + 40}};
        bend(body, body.back(), {w, -hgt + 40}, {w, -hgt + 54});
        body.push_back({w, hgt + 26});
        bend(body, body.back(), {w, hgt + 40}, {w - 14, hgt + 40});
        body.push_back({-w + 14, hgt + 40});
        bend(body, body.back(), {-w, hgt + 40}, {-w, hgt + 26});
        body.push_back({-w, -hgt + 54});
        bend(body, body.back(), {-w, -hgt + 40}, {-w + 14, -hgt + 40});
    }
    c.base.push_back(body);
    // The handle behind the body: a thick arch.
    const double topY = form == 2 ? 40 - w * 0.9 : -hgt + 40;
    const double reach = form == 3 ? 150 : s == Casual ? 120 : 80, half = form == 1 ? w * 0.5 : w * 0.55;
    Poly arch;
    for (int k = 0; k <= 12; ++k) {
        double a = kPi * k / 12;
        arch.push_back({-std::cos(a) * half, topY + 6 - std::sin(a) * reach});
    }
    for (int k = 12; k >= 0; --k) {
        double a = kPi * k / 12;
        arch.push_back({-std::cos(a) * (half - 10), topY + 6 - std::sin(a) * (reach - 10)});
    }
    c.back.push_back(arch);
    if (form == 0 || form == 3) {  // a flap with its clasp
        c.seams.push_back({{-w, -hgt + 60}, {0, -hgt + 110}, {w, -hgt + 60}});
        c.buttons.push_back(ellipse(0, -hgt + 110, 8, 8, 12));
    }
    if (form == 1) c.seams.push_back({{-w * 0.8, -hgt + 70}, {w * 0.8, -hgt + 70}});
    if (form == 2) c.buttons.push_back(ellipse(0, 40, w * 0.3, w * 0.3, 16));
    return c;
}

void centre(CutShape& c) {
    double l = 1e9, t = 1e9, rr = -1e9, b = -1e9;
    for (auto* list : {&c.base, &c.back})
        for (const Poly& p : *list)
            for (Pt q : p)
                l = std::min(l, q.x), rr = std::max(rr, q.x), t = std::min(t, q.y), b = std::max(b, q.y);
    double dx = -(l + rr) / 2, dy = -(t + b) / 2;
    for (auto* list : {&c.base, &c.back, &c.seams, &c.buttons})
        for (Poly& p : *list)
            for (Pt& q : p) q.x += dx, q.y += dy;
}

}  // namespace

CutShape makeCut(const std::string& kind, int index, int count, const std::string& style,
                 unsigned long long seed) {
    (void)count;
    Rng r{seed};
    Style s = styleOf(style);
    CutShape c;
    if (kind == "dress")
        c = dress(index, s, r);
    else if (kind == "top")
        c = top(index, s, r);
    else if (kind == "jacket")
        c = jacket(index, s, r);
    else if (kind == "pant")
        c = pant(index, s, r, false);
    else if (kind == "short")
        c = pant(index, s, r, true);
    else if (kind == "skirt")
        c = skirt(index, s, r);
    else if (kind == "beachwear")
        c = beachwear(index, s, r);
    else if (kind == "scarf")
        c = scarf(index, s, r);
    else if (kind == "sarong")
        c = sarong(index, s, r);
    else if (kind == "shoes")
        c = shoes(index, s, r);
    else
        c = bag(index, s, r);
    centre(c);
    return c;
}

}  // namespace garments
