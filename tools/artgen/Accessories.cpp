// Accessories: 40 pictures of 256 x 256 on a transparent background (bows, brooches, buttons,
// belts, flowers, pearls, jewellery and small clothing accessories), drawn in the units of a
// 128 square and kept off the corners. At the studio's accessory scale (0.3) a picture stands some
// 77 units wide, clear of the free-transform tool's corner handles.
#include "Art.h"

namespace art {
namespace {

constexpr int kSize = 128;
constexpr int kPixels = 256;
constexpr double kMid = kSize / 2.0;

const Rgb kGold = hex(0xd4a62a), kSilver = hex(0xc0c6cc), kPearl = hex(0xf3eee4), kBlack = hex(0x222222);

void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void bow(Canvas& c, Rgb col, bool dotted) {
    cairo_t* cr = c.cr;
    for (int side : {-1, 1}) {  // tails, then loops
        cairo_move_to(cr, kMid, kMid + 4);
        cairo_line_to(cr, kMid + side * 22, kMid + 50);
        cairo_line_to(cr, kMid + side * 10, kMid + 44);
        cairo_line_to(cr, kMid + side * 4, kMid + 54);
        cairo_close_path(cr);
        fillStroke(cr, shade(col, 0.85), 2);
    }
    for (int side : {-1, 1}) {
        cairo_move_to(cr, kMid, kMid);
        cairo_curve_to(cr, kMid + side * 30, kMid - 46, kMid + side * 62, kMid - 20, kMid + side * 56, kMid);
        cairo_curve_to(cr, kMid + side * 62, kMid + 22, kMid + side * 30, kMid + 40, kMid, kMid);
        fillStroke(cr, col, 2.5);
        if (dotted) {
            setColor(cr, hex(0xffffff));
            for (double k : {20.0, 38.0}) {
                circle(cr, kMid + side * k, kMid - 8, 3.5);
                circle(cr, kMid + side * (k + 6), kMid + 9, 3.5);
            }
            cairo_fill(cr);
        }
        // The fold inside each loop.
        cairo_move_to(cr, kMid + side * 8, kMid - 2);
        cairo_curve_to(cr, kMid + side * 24, kMid - 10, kMid + side * 36, kMid - 4, kMid + side * 44, kMid);
        setColor(cr, shade(col, 0.7));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    roundRectPath(cr, kMid - 10, kMid - 13, 20, 26, 6);
    fillStroke(cr, shade(col, 0.9), 2.5);
}

void gem(cairo_t* cr, double x, double y, double r, Rgb col) {
    cairo_new_sub_path(cr);
    for (int k = 0; k < 8; ++k)
        cairo_line_to(cr, x + r * std::cos(k * kPi / 4 + kPi / 8), y + r * std::sin(k * kPi / 4 + kPi / 8));
    cairo_close_path(cr);
    fillStroke(cr, col, 1.5, 0.5);
    cairo_new_sub_path(cr);
    for (int k = 0; k < 8; ++k) {
        cairo_line_to(cr, x + r * 0.55 * std::cos(k * kPi / 4 + kPi / 8),
                      y + r * 0.55 * std::sin(k * kPi / 4 + kPi / 8));
    }
    cairo_close_path(cr);
    setColor(cr, shade(col, 1.35));
    cairo_fill(cr);
    circle(cr, x - r * 0.3, y - r * 0.3, r * 0.15);
    setColor(cr, hex(0xffffff), 0.9);
    cairo_fill(cr);
}

void roundBrooch(Canvas& c, Rgb metal, Rgb stone) {
    circle(c.cr, kMid, kMid, 46);
    fillStroke(c.cr, metal, 3, 0.6);
    for (int k = 0; k < 16; ++k) {
        double a = k * kPi / 8;
        shinyBall(c.cr, kMid + 40 * std::cos(a), kMid + 40 * std::sin(a), 5, shade(metal, 1.1));
    }
    gem(c.cr, kMid, kMid, 28, stone);
}

void starBrooch(Canvas& c, Rgb metal, Rgb stone) {
    starPath(c.cr, kMid, kMid + 2, 58, 24, 5);
    fillStroke(c.cr, metal, 3, 0.6);
    for (int k = 0; k < 5; ++k) {
        double a = -kPi / 2 + k * 2 * kPi / 5;
        shinyBall(c.cr, kMid + 36 * std::cos(a), kMid + 2 + 36 * std::sin(a), 5, stone);
    }
    gem(c.cr, kMid, kMid + 2, 14, stone);
}

void flowerBrooch(Canvas& c) {
    for (int k = 0; k < 6; ++k) {
        double a = k * kPi / 3;
        ellipsePath(c.cr, kMid + 26 * std::cos(a), kMid + 26 * std::sin(a), 24, 13, a);
        fillStroke(c.cr, kGold, 2, 0.6);
    }
    for (int k = 0; k < 6; ++k) {
        double a = k * kPi / 3;
        shinyBall(c.cr, kMid + 30 * std::cos(a), kMid + 30 * std::sin(a), 7, kPearl);
    }
    shinyBall(c.cr, kMid, kMid, 14, kPearl);
}

void button(Canvas& c, Rgb col, int holes, bool square, bool shank) {
    cairo_t* cr = c.cr;
    if (square)
        roundRectPath(cr, 14, 14, 100, 100, 18);
    else
        circle(cr, kMid, kMid, 52);
    fillStroke(cr, col, 3, 0.6);
    if (square)
        roundRectPath(cr, 26, 26, 76, 76, 12);
    else
        circle(cr, kMid, kMid, 40);
    setColor(cr, shade(col, 0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (shank) {  // a domed metal button with an engraved star
        shinyBall(cr, kMid, kMid, 38, col);
        starPath(cr, kMid, kMid, 18, 8, 5);
        setColor(cr, shade(col, 0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    }
    for (int k = 0; k < holes; ++k) {
        double a = k * 2 * kPi / holes + (holes == 4 ? kPi / 4 : 0);
        circle(cr, kMid + 13 * std::cos(a), kMid + 13 * std::sin(a), 6.5);
    }
    setColor(cr, shade(col, 0.35));
    cairo_fill(cr);
    // Thread through the holes.
    if (holes == 4) {
        setColor(cr, hex(0xfafafa), 0.85);
        cairo_set_line_width(cr, 3);
        double d = 13 / std::sqrt(2.0);
        cairo_move_to(cr, kMid - d, kMid - d);
        cairo_line_to(cr, kMid + d, kMid + d);
        cairo_move_to(cr, kMid + d, kMid - d);
        cairo_line_to(cr, kMid - d, kMid + d);
        cairo_stroke(cr);
    }
}

void belt(Canvas& c, Rgb strap, Rgb metal, double width) {
    cairo_t* cr = c.cr;
    double y = kMid - width / 2;
    roundRectPath(cr, 2, y, 124, width, 3);
    fillStroke(cr, strap, 2, 0.6);
    double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, shade(strap, 1.5));
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 4, y + 4);
    cairo_line_to(cr, 124, y + 4);
    cairo_move_to(cr, 4, y + width - 4);
    cairo_line_to(cr, 124, y + width - 4);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int k = 0; k < 3; ++k) circle(cr, 92 + k * 11, kMid, 2.5);
    setColor(cr, shade(strap, 0.4));
    cairo_fill(cr);
    // Buckle frame and prong.
    roundRectPath(cr, 30, y - 10, 34, width + 20, 6);
    roundRectPath(cr, 37, y - 3, 20, width + 6, 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillStroke(cr, metal, 2, 0.55);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_move_to(cr, 36, kMid);
    cairo_line_to(cr, 66, kMid);
    setColor(cr, shade(metal, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void rose(Canvas& c, Rgb col) {
    cairo_t* cr = c.cr;
    for (int k = 0; k < 2; ++k) {
        double a = kPi * 0.75 + k * kPi * 0.5;
        ellipsePath(cr, kMid + 44 * std::cos(a), kMid + 44 * std::sin(a), 22, 10, a);
        fillStroke(cr, hex(0x43a047), 2);
    }
    for (int ring = 0; ring < 4; ++ring) {
        double r = 46 - ring * 11;
        int n = 5 + ring;
        for (int k = 0; k < n; ++k) {
            double a = k * 2 * kPi / n + ring * 0.6;
            circle(cr, kMid + r * 0.45 * std::cos(a), kMid + r * 0.45 * std::sin(a), r * 0.55);
            fillStroke(cr, shade(col, 1.0 - ring * 0.1), 1.5, 0.65);
        }
    }
    cairo_move_to(cr, kMid, kMid);
    for (double t = 0; t < 4 * kPi; t += 0.2)
        cairo_line_to(cr, kMid + t * 1.2 * std::cos(t), kMid + t * 1.2 * std::sin(t));
    setColor(cr, shade(col, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void sunflower(Canvas& c) {
    for (int k = 0; k < 20; ++k) {
        double a = k * kPi / 10;
        ellipsePath(c.cr, kMid + 40 * std::cos(a), kMid + 40 * std::sin(a), 20, 8, a);
        fillStroke(c.cr, hex(0xffc400), 1.5, 0.75);
    }
    circle(c.cr, kMid, kMid, 28);
    fillStroke(c.cr, hex(0x5d4037), 2, 0.6);
    setColor(c.cr, hex(0x3e2723));
    for (int k = 0; k < 40; ++k) {
        double a = k * 2.39996, r = 25 * std::sqrt((k + 0.5) / 40.0);
        circle(c.cr, kMid + r * std::cos(a), kMid + r * std::sin(a), 1.8);
    }
    cairo_fill(c.cr);
}

void hibiscus(Canvas& c, Rgb col) {
    for (int k = 0; k < 5; ++k) {
        double a = -kPi / 2 + k * 2 * kPi / 5;
        circle(c.cr, kMid + 30 * std::cos(a), kMid + 30 * std::sin(a), 27);
        fillStroke(c.cr, col, 2, 0.7);
    }
    circle(c.cr, kMid, kMid, 16);
    setColor(c.cr, shade(col, 0.55));
    cairo_fill(c.cr);
    cairo_move_to(c.cr, kMid, kMid);
    cairo_line_to(c.cr, kMid + 22, kMid - 26);
    setColor(c.cr, hex(0xffeb3b));
    cairo_set_line_width(c.cr, 3);
    cairo_stroke(c.cr);
    for (int k = 0; k < 5; ++k) circle(c.cr, kMid + 22 + (k - 2) * 3, kMid - 27 - std::abs(k - 2), 2.5);
    cairo_fill(c.cr);
}

void pearlArc(Canvas& c, double radius, double span, int count, double r, Rgb col, double cy) {
    for (int k = 0; k < count; ++k) {
        double a = kPi / 2 - span / 2 + span * k / (count - 1);
        shinyBall(c.cr, kMid + radius * std::cos(a), cy + radius * std::sin(a), r, col);
    }
}

void chainV(Canvas& c, Rgb metal, double bottomY) {
    setColor(c.cr, metal);
    cairo_set_line_width(c.cr, 2);
    double dash[] = {3, 2};
    cairo_set_dash(c.cr, dash, 2, 0);
    cairo_move_to(c.cr, 14, 6);
    cairo_curve_to(c.cr, 24, 60, 50, bottomY - 10, kMid, bottomY);
    cairo_curve_to(c.cr, 78, bottomY - 10, 104, 60, 114, 6);
    cairo_stroke(c.cr);
    cairo_set_dash(c.cr, nullptr, 0, 0);
}

void heartPendant(Canvas& c) {
    chainV(c, kGold, 70);
    heartPath(c.cr, kMid, 92, 44);
    fillStroke(c.cr, hex(0xe53935), 3, 0.5);
    heartPath(c.cr, kMid, 90, 24);
    setColor(c.cr, hex(0xffffff), 0.3);
    cairo_fill(c.cr);
    circle(c.cr, kMid, 70, 4);
    fillStroke(c.cr, kGold, 1.5);
}

void locket(Canvas& c) {
    chainV(c, kSilver, 56);
    ellipsePath(c.cr, kMid, 88, 26, 32);
    fillStroke(c.cr, kSilver, 3, 0.55);
    ellipsePath(c.cr, kMid, 88, 18, 24);
    setColor(c.cr, shade(kSilver, 0.7));
    cairo_set_line_width(c.cr, 2);
    cairo_stroke(c.cr);
    flower(c.cr, kMid, 88, 12, 5, shade(kSilver, 0.8), hex(0x4fc3f7));
    circle(c.cr, kMid, 55, 5);
    fillStroke(c.cr, kSilver, 1.5);
}

void bowTie(Canvas& c, Rgb col, bool dotted) {
    for (int side : {-1, 1}) {
        cairo_move_to(c.cr, kMid, kMid);
        cairo_line_to(c.cr, kMid + side * 56, kMid - 30);
        cairo_curve_to(c.cr, kMid + side * 62, kMid - 10, kMid + side * 62, kMid + 10, kMid + side * 56,
                       kMid + 30);
        cairo_close_path(c.cr);
        fillStroke(c.cr, col, 2.5, 0.5);
        if (dotted) {
            setColor(c.cr, hex(0xffffff));
            for (int k = 0; k < 3; ++k) circle(c.cr, kMid + side * (22 + k * 11), kMid + (k % 2 ? 8 : -8), 3);
            cairo_fill(c.cr);
        }
    }
    roundRectPath(c.cr, kMid - 10, kMid - 14, 20, 28, 5);
    fillStroke(c.cr, shade(col, 1.15), 2.5, 0.5);
}

void rosette(Canvas& c, Rgb col) {
    for (int side : {-1, 1}) {
        cairo_move_to(c.cr, kMid + side * 6, kMid);
        cairo_line_to(c.cr, kMid + side * 26, 124);
        cairo_line_to(c.cr, kMid + side * 16, 114);
        cairo_line_to(c.cr, kMid + side * 8, 124);
        cairo_line_to(c.cr, kMid - side * 6, kMid);
        fillStroke(c.cr, shade(col, 0.85), 2);
    }
    starPath(c.cr, kMid, 52, 48, 40, 18);
    fillStroke(c.cr, col, 2, 0.6);
    circle(c.cr, kMid, 52, 28);
    fillStroke(c.cr, hex(0xffffff), 2, 0.75);
    starPath(c.cr, kMid, 52, 18, 8, 5);
    setColor(c.cr, kGold);
    cairo_fill(c.cr);
}

void sunglasses(Canvas& c, Rgb frame, Rgb lens, bool hearts) {
    for (int side : {-1, 1}) {
        double x = kMid + side * 30;
        if (hearts)
            heartPath(c.cr, x, kMid + 4, 50);
        else
            roundRectPath(c.cr, x - 25, kMid - 18, 50, 38, 14);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, kMid - 20, 0, kMid + 22);
        Rgb hi = shade(lens, 1.5);
        cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(g, 1, lens.r, lens.g, lens.b);
        cairo_set_source(c.cr, g);
        cairo_fill_preserve(c.cr);
        cairo_pattern_destroy(g);
        setColor(c.cr, frame);
        cairo_set_line_width(c.cr, 5);
        cairo_stroke(c.cr);
    }
    cairo_move_to(c.cr, kMid - 8, kMid - 8);
    cairo_curve_to(c.cr, kMid - 4, kMid - 14, kMid + 4, kMid - 14, kMid + 8, kMid - 8);
    setColor(c.cr, frame);
    cairo_set_line_width(c.cr, 4);
    cairo_stroke(c.cr);
}

void tiara(Canvas& c) {
    cairo_move_to(c.cr, 8, 96);
    for (int k = 0; k <= 8; ++k) {
        double x = 8 + k * 14, peak = (k % 2) ? 0 : (k == 4 ? 58 : 34);
        cairo_line_to(c.cr, x, 84 - peak * (k % 2 ? 0.2 : 1));
    }
    cairo_line_to(c.cr, 120, 96);
    cairo_curve_to(c.cr, 90, 88, 38, 88, 8, 96);
    fillStroke(c.cr, kSilver, 2, 0.55);
    for (int k = 0; k <= 8; k += 2)
        gem(c.cr, 8 + k * 14, 84 - (k == 4 ? 58 : 34) + 8, k == 4 ? 9 : 6, hex(0xec407a));
    for (int k = 0; k < 9; ++k) shinyBall(c.cr, 12 + k * 13, 90, 3.2, kPearl);
}

void butterfly(Canvas& c, Rgb a, Rgb b) {
    for (int side : {-1, 1}) {
        ellipsePath(c.cr, kMid + side * 28, 44, 30, 22, side * -0.5);
        fillStroke(c.cr, a, 2.5, 0.45);
        ellipsePath(c.cr, kMid + side * 22, 84, 20, 16, side * 0.5);
        fillStroke(c.cr, b, 2.5, 0.45);
        circle(c.cr, kMid + side * 32, 42, 8);
        circle(c.cr, kMid + side * 22, 86, 5);
        setColor(c.cr, hex(0xffffff), 0.8);
        cairo_fill(c.cr);
    }
    ellipsePath(c.cr, kMid, 64, 5, 30);
    setColor(c.cr, kBlack);
    cairo_fill(c.cr);
    for (int side : {-1, 1}) {
        cairo_move_to(c.cr, kMid, 36);
        cairo_curve_to(c.cr, kMid + side * 4, 24, kMid + side * 12, 16, kMid + side * 18, 14);
    }
    cairo_set_line_width(c.cr, 2);
    cairo_stroke(c.cr);
}

void feather(Canvas& c, Rgb col) {
    cairo_save(c.cr);
    cairo_translate(c.cr, kMid, kMid);
    cairo_rotate(c.cr, -0.6);
    cairo_move_to(c.cr, 0, 58);
    cairo_curve_to(c.cr, -30, 20, -26, -40, 0, -60);
    cairo_curve_to(c.cr, 26, -40, 30, 20, 0, 58);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -60, 0, 58);
    Rgb hi = shade(col, 1.4);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, col.r, col.g, col.b);
    cairo_set_source(c.cr, g);
    cairo_fill(c.cr);
    cairo_pattern_destroy(g);
    setColor(c.cr, shade(col, 0.6));
    cairo_set_line_width(c.cr, 1);
    for (int k = -50; k < 45; k += 6) {
        double w = 20 * std::sin(kPi * (k + 60) / 118.0);
        cairo_move_to(c.cr, 0, k);
        cairo_line_to(c.cr, -w, k + 10);
        cairo_move_to(c.cr, 0, k);
        cairo_line_to(c.cr, w, k + 10);
    }
    cairo_stroke(c.cr);
    cairo_move_to(c.cr, 0, -58);
    cairo_line_to(c.cr, 0, 62);
    setColor(c.cr, hex(0xf5f5f5));
    cairo_set_line_width(c.cr, 2.5);
    cairo_stroke(c.cr);
    cairo_restore(c.cr);
}

void hoops(Canvas& c) {
    for (int side : {-1, 1}) {
        circle(c.cr, kMid + side * 28, 72, 26);
        setColor(c.cr, shade(kGold, 0.6));
        cairo_set_line_width(c.cr, 8);
        cairo_stroke_preserve(c.cr);
        setColor(c.cr, kGold);
        cairo_set_line_width(c.cr, 5);
        cairo_stroke(c.cr);
        shinyBall(c.cr, kMid + side * 28, 44, 5, kGold);
    }
}

void beadBracelet(Canvas& c) {
    const Rgb pal[] = {hex(0xef5350), hex(0x42a5f5), hex(0xffee58), hex(0x66bb6a), hex(0xab47bc)};
    for (int k = 0; k < 16; ++k) {
        double a = k * kPi / 8;
        shinyBall(c.cr, kMid + 44 * std::cos(a), kMid + 34 * std::sin(a), 10, pal[k % 5]);
    }
}

void handbag(Canvas& c, Rgb col) {
    cairo_new_sub_path(c.cr);
    cairo_arc(c.cr, kMid, 54, 28, kPi, 2 * kPi);
    setColor(c.cr, shade(col, 0.6));
    cairo_set_line_width(c.cr, 6);
    cairo_stroke(c.cr);
    cairo_move_to(c.cr, 22, 54);
    cairo_line_to(c.cr, 106, 54);
    cairo_line_to(c.cr, 116, 116);
    cairo_line_to(c.cr, 12, 116);
    cairo_close_path(c.cr);
    fillStroke(c.cr, col, 3, 0.6);
    cairo_move_to(c.cr, 22, 54);
    cairo_curve_to(c.cr, 40, 84, 88, 84, 106, 54);
    setColor(c.cr, shade(col, 0.8));
    cairo_fill(c.cr);
    roundRectPath(c.cr, kMid - 9, 70, 18, 12, 3);
    fillStroke(c.cr, kGold, 1.5);
}

void sunHat(Canvas& c) {
    ellipsePath(c.cr, kMid, 78, 60, 22);
    fillStroke(c.cr, hex(0xf0d9a8), 2.5, 0.7);
    cairo_move_to(c.cr, 30, 78);
    cairo_curve_to(c.cr, 30, 30, 98, 30, 98, 78);
    cairo_curve_to(c.cr, 80, 86, 48, 86, 30, 78);
    fillStroke(c.cr, hex(0xe8c98a), 2.5, 0.7);
    cairo_move_to(c.cr, 31, 70);
    cairo_curve_to(c.cr, 50, 78, 78, 78, 97, 70);
    setColor(c.cr, hex(0xe91e63));
    cairo_set_line_width(c.cr, 8);
    cairo_stroke(c.cr);
    flower(c.cr, 88, 68, 12, 5, hex(0xffffff), hex(0xffc107));
}

void laceCollar(Canvas& c) {
    for (int side : {-1, 1}) {
        cairo_move_to(c.cr, kMid, 30);
        cairo_curve_to(c.cr, kMid + side * 40, 26, kMid + side * 60, 50, kMid + side * 56, 80);
        for (int k = 0; k < 5; ++k) {
            double t = (k + 1) / 5.0;
            double x = kMid + side * (56 - 56 * t), y = 80 + 20 * std::sin(kPi * t);
            cairo_curve_to(c.cr, x + side * 8, y + 10, x + side * 4, y + 10, x, y);
        }
        cairo_close_path(c.cr);
        fillStroke(c.cr, hex(0xfafafa), 2, 0.8);
        setColor(c.cr, hex(0xbdbdbd));
        for (int k = 0; k < 6; ++k) circle(c.cr, kMid + side * (12 + k * 7), 60 + 5 * std::sin(k), 3);
        cairo_fill(c.cr);
    }
}

void bee(Canvas& c) {
    for (int side : {-1, 1}) {
        ellipsePath(c.cr, kMid + side * 20, 40, 20, 13, side * -0.6);
        setColor(c.cr, hex(0xe3f2fd), 0.9);
        cairo_fill_preserve(c.cr);
        setColor(c.cr, hex(0x90a4ae));
        cairo_set_line_width(c.cr, 2);
        cairo_stroke(c.cr);
    }
    ellipsePath(c.cr, kMid, 72, 30, 38);
    fillStroke(c.cr, hex(0xffca28), 3, 0.5);
    cairo_save(c.cr);
    ellipsePath(c.cr, kMid, 72, 30, 38);
    cairo_clip(c.cr);
    setColor(c.cr, kBlack);
    for (int k = 0; k < 3; ++k) cairo_rectangle(c.cr, 0, 58 + k * 18, kSize, 8);
    cairo_fill(c.cr);
    cairo_restore(c.cr);
    circle(c.cr, kMid, 34, 14);
    fillStroke(c.cr, kBlack, 2, 1);
    gem(c.cr, kMid, 72, 6, hex(0x29b6f6));
}

void cherries(Canvas& c) {
    cairo_move_to(c.cr, 44, 88);
    cairo_curve_to(c.cr, 52, 50, 64, 30, 82, 16);
    cairo_move_to(c.cr, 88, 92);
    cairo_curve_to(c.cr, 86, 60, 84, 36, 82, 16);
    setColor(c.cr, hex(0x558b2f));
    cairo_set_line_width(c.cr, 4);
    cairo_stroke(c.cr);
    ellipsePath(c.cr, 96, 20, 16, 7, -0.4);
    setColor(c.cr, hex(0x7cb342));
    cairo_fill(c.cr);
    shinyBall(c.cr, 42, 94, 22, hex(0xd50000));
    shinyBall(c.cr, 90, 98, 22, hex(0xc51162));
}

void starPatch(Canvas& c) {
    starPath(c.cr, kMid, kMid + 4, 60, 26, 5);
    fillStroke(c.cr, hex(0xffd600), 3, 0.6);
    starPath(c.cr, kMid, kMid + 4, 50, 21, 5);
    double dash[] = {4, 3};
    cairo_set_dash(c.cr, dash, 2, 0);
    setColor(c.cr, hex(0xe65100));
    cairo_set_line_width(c.cr, 2);
    cairo_stroke(c.cr);
    cairo_set_dash(c.cr, nullptr, 0, 0);
}

void sequinDisc(Canvas& c, Rgb col) {
    for (int ring = 4; ring >= 0; --ring) {
        int n = ring == 0 ? 1 : ring * 6;
        for (int k = 0; k < n; ++k) {
            double a = k * 2 * kPi / n + ring * 0.3, r = ring * 11;
            double x = kMid + r * std::cos(a), y = kMid + r * std::sin(a);
            cairo_pattern_t* g = cairo_pattern_create_linear(x - 7, y - 7, x + 7, y + 7);
            Rgb hi = shade(col, 1.7), lo = shade(col, 0.6);
            cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
            cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
            circle(c.cr, x, y, 8);
            cairo_set_source(c.cr, g);
            cairo_fill(c.cr);
            cairo_pattern_destroy(g);
            circle(c.cr, x, y, 1.5);
            setColor(c.cr, shade(col, 0.4));
            cairo_fill(c.cr);
        }
    }
}

void safetyPin(Canvas& c) {
    cairo_save(c.cr);
    cairo_translate(c.cr, kMid, kMid);
    cairo_rotate(c.cr, -0.5);
    cairo_move_to(c.cr, 40, -6);
    cairo_line_to(c.cr, -44, -6);
    cairo_arc_negative(c.cr, -44, 0, 6, 3 * kPi / 2, kPi / 2);
    cairo_line_to(c.cr, 40, 2);
    for (auto [col, width] : {std::pair{hex(0x546e7a), 7.0}, {kSilver, 4.0}}) {
        setColor(c.cr, col);
        cairo_set_line_width(c.cr, width);
        cairo_stroke_preserve(c.cr);
    }
    cairo_new_path(c.cr);
    roundRectPath(c.cr, 34, -12, 20, 18, 5);
    fillStroke(c.cr, shade(kSilver, 0.9), 2, 0.55);
    cairo_restore(c.cr);
}

void watch(Canvas& c, Rgb strap) {
    roundRectPath(c.cr, kMid - 18, 2, 36, 124, 8);
    fillStroke(c.cr, strap, 2, 0.6);
    circle(c.cr, kMid, kMid, 34);
    fillStroke(c.cr, kGold, 3, 0.6);
    circle(c.cr, kMid, kMid, 27);
    fillStroke(c.cr, hex(0xfffdf5), 1.5, 0.8);
    setColor(c.cr, kBlack);
    for (int k = 0; k < 12; ++k) {
        double a = k * kPi / 6;
        cairo_move_to(c.cr, kMid + 22 * std::cos(a), kMid + 22 * std::sin(a));
        cairo_line_to(c.cr, kMid + 25 * std::cos(a), kMid + 25 * std::sin(a));
    }
    cairo_set_line_width(c.cr, 2);
    cairo_stroke(c.cr);
    cairo_move_to(c.cr, kMid, kMid);
    cairo_line_to(c.cr, kMid, kMid - 18);
    cairo_move_to(c.cr, kMid, kMid);
    cairo_line_to(c.cr, kMid + 12, kMid + 4);
    cairo_set_line_width(c.cr, 3);
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(c.cr);
}

void pearlEarrings(Canvas& c) {
    for (int side : {-1, 1}) {
        double x = kMid + side * 28;
        cairo_new_sub_path(c.cr);
        cairo_arc(c.cr, x, 26, 10, kPi, 2 * kPi);
        cairo_line_to(c.cr, x + 10, 40);
        setColor(c.cr, kGold);
        cairo_set_line_width(c.cr, 3);
        cairo_stroke(c.cr);
        shinyBall(c.cr, x + 10, 44, 5, kGold);
        shinyBall(c.cr, x + 10, 76, 20, kPearl);
    }
}

using Accessory = std::function<void(Canvas&)>;

std::vector<Accessory> accessories() {
    return {
        [](Canvas& c) { bow(c, hex(0xf06292), false); },  // 1-3 bows
        [](Canvas& c) { bow(c, hex(0xd50000), false); },
        [](Canvas& c) { bow(c, hex(0x1a237e), true); },
        [](Canvas& c) { roundBrooch(c, kGold, hex(0xc62828)); },  // 4-6 brooches
        [](Canvas& c) { starBrooch(c, kSilver, hex(0x2979ff)); },
        [](Canvas& c) { flowerBrooch(c); },
        [](Canvas& c) { button(c, hex(0xe53935), 4, false, false); },  // 7-10 buttons
        [](Canvas& c) { button(c, hex(0x8d6e63), 2, false, false); },
        [](Canvas& c) { button(c, kGold, 0, false, true); },
        [](Canvas& c) { button(c, hex(0x263238), 4, true, false); },
        [](Canvas& c) { belt(c, hex(0x6d4c41), kGold, 30); },  // 11-13 belts
        [](Canvas& c) { belt(c, hex(0x212121), kSilver, 26); },
        [](Canvas& c) { belt(c, hex(0xd32f2f), kGold, 16); },
        [](Canvas& c) { rose(c, hex(0xd81b60)); },  // 14-17 flowers
        [](Canvas& c) { flower(c.cr, kMid, kMid, 56, 14, hex(0xffffff), hex(0xffc107)); },
        [](Canvas& c) { sunflower(c); },
        [](Canvas& c) { hibiscus(c, hex(0xff7043)); },
        [](Canvas& c) { pearlArc(c, 50, kPi * 0.95, 17, 7, kPearl, 30); },  // 18-20 pearls
        [](Canvas& c) {
            pearlArc(c, 54, kPi * 0.9, 19, 6, kPearl, 14);
            pearlArc(c, 40, kPi * 0.9, 15, 6, hex(0xf8bbd0), 26);
        },
        [](Canvas& c) { pearlEarrings(c); },
        [](Canvas& c) { heartPendant(c); },  // 21-22 pendants
        [](Canvas& c) { locket(c); },
        [](Canvas& c) { bowTie(c, kBlack, false); },  // 23-24
        [](Canvas& c) { rosette(c, hex(0x1e88e5)); },
        [](Canvas& c) { sunglasses(c, kBlack, hex(0x37474f), false); },  // 25-26
        [](Canvas& c) { sunglasses(c, hex(0xec407a), hex(0xf8bbd0), true); },
        [](Canvas& c) { tiara(c); },                                    // 27
        [](Canvas& c) { butterfly(c, hex(0x7e57c2), hex(0x4fc3f7)); },  // 28
        [](Canvas& c) { feather(c, hex(0x26a69a)); },                   // 29
        [](Canvas& c) { hoops(c); },                                    // 30
        [](Canvas& c) { beadBracelet(c); },                             // 31
        [](Canvas& c) { handbag(c, hex(0xad1457)); },                   // 32
        [](Canvas& c) { sunHat(c); },                                   // 33
        [](Canvas& c) { laceCollar(c); },                               // 34
        [](Canvas& c) { bee(c); },                                      // 35
        [](Canvas& c) { cherries(c); },                                 // 36
        [](Canvas& c) { starPatch(c); },                                // 37
        [](Canvas& c) { sequinDisc(c, hex(0xd66bb0)); },                // 38
        [](Canvas& c) { safetyPin(c); },                                // 39
        [](Canvas& c) { watch(c, hex(0x795548)); },                     // 40
    };
}

}  // namespace

void addAccessories(Registry& r) {
    std::vector<DrawFn> draws;
    for (const Accessory& a : accessories())
        draws.push_back([a](Canvas& c) {
            // A margin all round keeps the art off the corners, where the tool's handles sit.
            const double margin = kPixels * 0.08, scale = (kPixels - 2 * margin) / kSize;
            cairo_save(c.cr);
            cairo_translate(c.cr, margin, margin);
            cairo_scale(c.cr, scale, scale);
            a(c);
            cairo_restore(c.cr);
        });
    r.addSeries("Accessories/accessory", kPixels, kPixels, draws);
}

}  // namespace art
