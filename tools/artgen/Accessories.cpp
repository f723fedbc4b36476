// Accessories: one picture of 256 x 256 on a transparent background per state of the accessory
// thumbnails, in their order (picture n for the label of state n), each drawn as what its label
// names: bows, brooches, belts, glitter, heart pendants, beads, an anchor, music notes and the
// city charms. Each is drawn in the units of a 128 square and kept off the corners: at the
// studio's accessory scale (0.3) a picture stands some 77 units wide, clear of the
// free-transform tool's corner handles.
#include "Art.h"

namespace art {
namespace {

// Design units of the square that the shapes below are drawn in. Only addAccessories converts them
// to the kPixels of the finished picture, so coordinates here stay the same if the output size
// changes.
constexpr int kSize = 128;
constexpr int kPixels = 256;
constexpr double kMid = kSize / 2.0;

const Rgb kGold = hex(0xd4a62a), kSilver = hex(0xc0c6cc), kPearl = hex(0xf3eee4), kBlack = hex(0x222222);

// Adds a circle to the current path without painting it, so several can be gathered and filled at
// once. The new sub-path keeps cairo from joining the arc to the previous point with a line.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Paints from back to front: tails, loops with their dots and folds, then the knot. Each half is
// the same outline mirrored through side, which is -1 or 1.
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
            // Two staggered rows per loop, gathered into one fill. On the right loop the upper
            // dots are at x 84 and 102, the lower ones at 90 and 108.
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
    // The knot comes last because it hides the centre point where the loops and tails meet.
    roundRectPath(cr, kMid - 10, kMid - 13, 20, 26, 6);
    fillStroke(cr, shade(col, 0.9), 2.5);
}

// Two nested octagons, the inner one at 55% of the radius and lighter, plus a small glint to the
// upper left. The eighth-of-pi offset turns the octagon so that flat sides, not corners, face up
// and down. With no current point, the first cairo_line_to acts as a move.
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
    // Sixteen steps of pi/8 make exactly one full turn; change the count and the step together or
    // the ring gets a gap or doubled balls.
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
        // Angles start at -pi/2, which is straight up because y grows downwards, and advance by 72
        // degrees. The 2 added to y below matches the lowered centre of the star.
        double a = -kPi / 2 + k * 2 * kPi / 5;
        shinyBall(c.cr, kMid + 36 * std::cos(a), kMid + 2 + 36 * std::sin(a), 5, stone);
    }
    gem(c.cr, kMid, kMid + 2, 14, stone);
}

// Takes no colour: the metal and pearls are fixed here, and accessoryFor gets its variants by
// wrapping this in recoloured.
void flowerBrooch(Canvas& c) {
    for (int k = 0; k < 6; ++k) {
        double a = k * kPi / 3;
        // The petal's centre lies at angle a, and the same angle is passed on as its tilt, so each
        // petal points away from the middle.
        ellipsePath(c.cr, kMid + 26 * std::cos(a), kMid + 26 * std::sin(a), 24, 13, a);
        fillStroke(c.cr, kGold, 2, 0.6);
    }
    for (int k = 0; k < 6; ++k) {
        double a = k * kPi / 3;
        shinyBall(c.cr, kMid + 30 * std::cos(a), kMid + 30 * std::sin(a), 7, kPearl);
    }
    shinyBall(c.cr, kMid, kMid, 14, kPearl);
}

// Body and inner rim share one shape, square or round. A shank button then gets a dome and star
// and returns early, so holes matters only without a shank; thread is drawn only for exactly four
// holes.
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
        // Holes are spread evenly round a circle of radius 13. Four of them are turned by 45
        // degrees so that they form an upright square instead of a diamond.
        double a = k * 2 * kPi / holes + (holes == 4 ? kPi / 4 : 0);
        circle(cr, kMid + 13 * std::cos(a), kMid + 13 * std::sin(a), 6.5);
    }
    setColor(cr, shade(col, 0.35));
    cairo_fill(cr);
    // Thread through the holes.
    if (holes == 4) {
        setColor(cr, hex(0xfafafa), 0.85);
        cairo_set_line_width(cr, 3);
        // The offset of a hole at 45 degrees: 13 / sqrt(2) is about 9.2, so both threads run from
        // hole centre to hole centre. It must follow the radius 13 used for the holes.
        double d = 13 / std::sqrt(2.0);
        cairo_move_to(cr, kMid - d, kMid - d);
        cairo_line_to(cr, kMid + d, kMid + d);
        cairo_move_to(cr, kMid + d, kMid - d);
        cairo_line_to(cr, kMid - d, kMid + d);
        cairo_stroke(cr);
    }
}

// The strap is centred on kMid and width is its height; stitches, buckle frame and opening are all
// measured from its edges. Layers go strap, stitches, punched holes, buckle, prong.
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
    // The dash pattern stays set on the context, so it is cleared here; otherwise the buckle and
    // prong would be stroked with dashes too.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int k = 0; k < 3; ++k) circle(cr, 92 + k * 11, kMid, 2.5);
    setColor(cr, shade(strap, 0.4));
    cairo_fill(cr);
    // Buckle frame and prong.
    roundRectPath(cr, 30, y - 10, 34, width + 20, 6);
    roundRectPath(cr, 37, y - 3, 20, width + 6, 3);
    // Frame and opening are two rectangles in one path. Even-odd filling leaves the inner one
    // empty so the strap shows through; with the winding rule both would be filled solid. The
    // default rule is put back straight afterwards.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillStroke(cr, metal, 2, 0.55);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_move_to(cr, 36, kMid);
    cairo_line_to(cr, 66, kMid);
    setColor(cr, shade(metal, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A dashed V from the top corners to (kMid, bottomY), its control points mirrored about x = 64.
// Callers draw it first and then cover its lowest point with the pendant and a small ring, so
// bottomY has to stay close to that ring's centre.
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
    // A smaller heart in white at 30% opacity, which leaves the red visible beneath it as a sheen.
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
            // The dots zigzag outwards: offsets 22, 33 and 44 from the centre, at heights -8, 8
            // and -8.
            for (int k = 0; k < 3; ++k) circle(c.cr, kMid + side * (22 + k * 11), kMid + (k % 2 ? 8 : -8), 3);
            cairo_fill(c.cr);
        }
    }
    roundRectPath(c.cr, kMid - 10, kMid - 14, 20, 28, 5);
    fillStroke(c.cr, shade(col, 1.15), 2.5, 0.5);
}

void rosette(Canvas& c, Rgb col) {
    // The ribbon tails go first so that the disc covers their upper ends. Their outline is left
    // open there: filling closes it implicitly, and the missing edge lies under the disc.
    for (int side : {-1, 1}) {
        cairo_move_to(c.cr, kMid + side * 6, kMid);
        cairo_line_to(c.cr, kMid + side * 26, 124);
        cairo_line_to(c.cr, kMid + side * 16, 114);
        cairo_line_to(c.cr, kMid + side * 8, 124);
        cairo_line_to(c.cr, kMid - side * 6, kMid);
        fillStroke(c.cr, shade(col, 0.85), 2);
    }
    // Eighteen shallow points, 48 outside against 40 inside, read as a pleated rim rather than as
    // a star.
    starPath(c.cr, kMid, 52, 48, 40, 18);
    fillStroke(c.cr, col, 2, 0.6);
    circle(c.cr, kMid, 52, 28);
    fillStroke(c.cr, hex(0xffffff), 2, 0.75);
    starPath(c.cr, kMid, 52, 18, 8, 5);
    setColor(c.cr, kGold);
    cairo_fill(c.cr);
}

void tiara(Canvas& c) {
    cairo_move_to(c.cr, 8, 96);
    // Even k are peaks and odd k valleys on the line y = 84. The middle peak, k = 4, rises 58 to
    // (64, 26); the other even ones rise 34, such as k = 2 at (36, 50).
    for (int k = 0; k <= 8; ++k) {
        double x = 8 + k * 14, peak = (k % 2) ? 0 : (k == 4 ? 58 : 34);
        cairo_line_to(c.cr, x, 84 - peak * (k % 2 ? 0.2 : 1));
    }
    cairo_line_to(c.cr, 120, 96);
    cairo_curve_to(c.cr, 90, 88, 38, 88, 8, 96);
    fillStroke(c.cr, kSilver, 2, 0.55);
    // Repeats the peak heights of the outline and sets each gem 8 below its tip: y = 34 for the
    // middle one, 58 for the others. Change the heights in both places.
    for (int k = 0; k <= 8; k += 2)
        gem(c.cr, 8 + k * 14, 84 - (k == 4 ? 58 : 34) + 8, k == 4 ? 9 : 6, hex(0xec407a));
    for (int k = 0; k < 9; ++k) shinyBall(c.cr, 12 + k * 13, 90, 3.2, kPearl);
}

void beadBracelet(Canvas& c) {
    const Rgb pal[] = {hex(0xef5350), hex(0x42a5f5), hex(0xffee58), hex(0x66bb6a), hex(0xab47bc)};
    // The beads sit on an ellipse, 44 wide and 34 high in radius, so the bracelet looks tilted;
    // the five colours repeat along it.
    for (int k = 0; k < 16; ++k) {
        double a = k * kPi / 8;
        shinyBall(c.cr, kMid + 44 * std::cos(a), kMid + 34 * std::sin(a), 10, pal[k % 5]);
    }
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
    // Works from the outermost ring inwards so that inner sequins overlap outer ones. Rings 4 to 0
    // hold 24, 18, 12, 6 and 1 discs, 61 in all; the centre needs its own case because 0 * 6 would
    // give none.
    for (int ring = 4; ring >= 0; --ring) {
        int n = ring == 0 ? 1 : ring * 6;
        for (int k = 0; k < n; ++k) {
            // Rings are 11 apart while the discs have radius 8, so they overlap. The extra 0.3
            // radians per ring keeps the discs from lining up in spokes.
            double a = k * 2 * kPi / n + ring * 0.3, r = ring * 11;
            double x = kMid + r * std::cos(a), y = kMid + r * std::sin(a);
            cairo_pattern_t* g = cairo_pattern_create_linear(x - 7, y - 7, x + 7, y + 7);
            Rgb hi = shade(col, 1.7), lo = shade(col, 0.6);
            cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
            cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
            circle(c.cr, x, y, 8);
            cairo_set_source(c.cr, g);
            cairo_fill(c.cr);
            // The context holds its own reference to the gradient once it is the source, so this
            // only releases the one created for this sequin; leaving it out would leak a pattern
            // each time.
            cairo_pattern_destroy(g);
            circle(c.cr, x, y, 1.5);
            setColor(c.cr, shade(col, 0.4));
            cairo_fill(c.cr);
        }
    }
}

// A ship's anchor charm: ring, shaft, stock and curved arms.
void anchorCharm(Canvas& c, Rgb metal) {
    cairo_t* cr = c.cr;
    cairo_new_sub_path(cr);
    cairo_arc(cr, kMid, 24, 10, 0, 2 * kPi);
    cairo_move_to(cr, kMid, 34);
    cairo_line_to(cr, kMid, 108);
    cairo_move_to(cr, kMid - 24, 48);
    cairo_line_to(cr, kMid + 24, 48);
    cairo_move_to(cr, kMid - 40, 82);
    cairo_curve_to(cr, kMid - 36, 104, kMid - 14, 110, kMid, 108);
    cairo_curve_to(cr, kMid + 14, 110, kMid + 36, 104, kMid + 40, 82);
    setColor(cr, shade(metal, 0.6));
    cairo_set_line_width(cr, 11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The whole anchor is a single path stroked twice: 11 wide in dark metal, then 7 wide in the
    // bright one, which leaves an edge of 2 on each side and no dark seams where parts cross.
    // Preserving the path is what makes the second stroke possible.
    cairo_stroke_preserve(cr);
    setColor(cr, metal);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

// A music note pin: one or two heads with their stems and flag or beam.
void noteCharm(Canvas& c, Rgb col, bool pair) {
    cairo_t* cr = c.cr;
    const double heads[2][2] = {{44, 96}, {88, 86}};
    const int n = pair ? 2 : 1;
    for (int k = 0; k < n; ++k) {
        const double x = pair ? heads[k][0] : kMid - 6, y = pair ? heads[k][1] : 94;
        ellipsePath(cr, x, y, 15, 11, -0.4);
        fillStroke(cr, col, 2);
        // The stem rises 62 from the centre of its head, on the right side. The beam and flag
        // below use fixed coordinates fitted to these stems: the single stem covers x 68 to 74
        // with its top at y 32, exactly where the flag starts.
        cairo_rectangle(cr, x + 10, y - 62, 6, 62);
        fillStroke(cr, col, 1.5);
    }
    if (pair) {
        cairo_move_to(cr, 54, 28);
        cairo_line_to(cr, 104, 18);
        cairo_line_to(cr, 104, 32);
        cairo_line_to(cr, 54, 42);
        cairo_close_path(cr);
    } else {
        cairo_move_to(cr, kMid + 10, 32);
        cairo_curve_to(cr, kMid + 34, 40, kMid + 40, 58, kMid + 28, 74);
        cairo_curve_to(cr, kMid + 30, 58, kMid + 22, 50, kMid + 10, 48);
        cairo_close_path(cr);
    }
    fillStroke(cr, col, 1.5);
}

// The tower of Paris as a charm.
void towerCharm(Canvas& c, Rgb metal) {
    cairo_t* cr = c.cr;
    cairo_move_to(cr, kMid, 10);
    cairo_line_to(cr, kMid + 8, 46);
    cairo_line_to(cr, kMid + 16, 74);
    cairo_line_to(cr, kMid + 40, 118);
    cairo_line_to(cr, kMid + 20, 118);
    cairo_curve_to(cr, kMid + 14, 100, kMid - 14, 100, kMid - 20, 118);
    cairo_line_to(cr, kMid - 40, 118);
    cairo_line_to(cr, kMid - 16, 74);
    cairo_line_to(cr, kMid - 8, 46);
    cairo_close_path(cr);
    fillStroke(cr, metal, 2.5, 0.55);
    // Platforms at the two heights where the outline bends. Each is wider than the tower there: 28
    // against 16 at y 46, and 48 against 32 at y 74.
    for (double y : {46.0, 74.0}) {
        cairo_rectangle(cr, kMid - (y < 60 ? 14 : 24), y - 3, y < 60 ? 28 : 48, 6);
        fillStroke(cr, shade(metal, 0.85), 1.5, 0.55);
    }
}

// A heart studded round its edge.
void studdedHeart(Canvas& c, Rgb col) {
    heartPath(c.cr, kMid, kMid + 4, 100);
    fillStroke(c.cr, col, 3, 0.5);
    for (int k = 0; k < 14; ++k) {
        // Steps along the well-known parametric heart curve, with y negated because it grows
        // downwards. t = 0 is the notch (y = -5) and t = pi the tip (y = 17); an even number of
        // studs puts one on each. Scaled by 2.6, the tip stud lands at y = 110.2.
        const double t = k * 2 * kPi / 14;
        const double x = 16 * std::pow(std::sin(t), 3),
                     y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        shinyBall(c.cr, kMid + x * 2.6, kMid + 2 + y * 2.6, 4.5, kSilver);
    }
}

using Accessory = std::function<void(Canvas&)>;

// "broches2" -> ("broches", 2).
std::pair<std::string, int> splitLabel(const std::string& label) {
    size_t end = label.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(label[end - 1]))) --end;
    // A label without trailing digits gives 0, as "black" gives ("black", 0); the check matters
    // because std::stoi throws on an empty string. Digits inside the word stay part of it.
    return {label.substr(0, end), end < label.size() ? std::stoi(label.substr(end)) : 0};
}

// The picture of an accessory by its label: every label's word has its own look (a brooch for the
// brooches, a bow for the bows ...), and the number of the label picks a variant of it.
Accessory accessoryFor(const std::string& label) {
    static const Rgb colours[] = {hex(0xf06292), hex(0xd50000), hex(0x1a237e), hex(0x00897b), hex(0x8e24aa),
                                  hex(0xff7043), hex(0x3949ab), hex(0xc0ca33), hex(0x6d4c41), hex(0x26c6da)};
    const auto [word, number] = splitLabel(label);
    // A missing number, or 0, counts as variant 1, which also keeps n - 1 from going negative in
    // the indexes below.
    const int n = std::max(1, number);
    // The ten colours repeat, so numbers 1 and 11 share one.
    const Rgb col = colours[size_t(n - 1) % std::size(colours)];
    const Rgb metal = n % 2 ? kGold : kSilver;
    // Every third bow is dotted. The lambdas here capture by value because they are called after
    // this function's locals are gone.
    if (word == "bows") return [col, n](Canvas& c) { bow(c, col, n % 3 == 0); };
    if (word == "broches") {
        // Round, star and flower take turns: 1, 4, 7 are round, 2, 5, 8 stars and 3, 6, 9 flowers.
        // The flowers pass 0, 1, 2 to recoloured.
        if (n % 3 == 1) return [metal, col](Canvas& c) { roundBrooch(c, metal, col); };
        if (n % 3 == 2) return [metal, col](Canvas& c) { starBrooch(c, metal, col); };
        return recoloured([](Canvas& c) { flowerBrooch(c); }, n / 3 - 1);
    }
    if (word == "belts") {
        static const Rgb straps[] = {hex(0x6d4c41), hex(0x212121), hex(0xd32f2f), hex(0x283593)};
        const Rgb strap = straps[size_t(n - 1) % std::size(straps)];
        // The height runs 20, 24, 28, 16 for n = 1 to 4. Strap, metal and height all repeat after
        // four, so belts5 is drawn like belts1.
        return [strap, metal, n](Canvas& c) { belt(c, strap, metal, 16 + 4 * (n % 4)); };
    }
    if (word == "glitter") {
        // Again a cycle of three: 1 is a sequin disc, 2 a star patch, 3 a tiara. The second round,
        // 5 and 6, passes 1 to recoloured for both patch and tiara.
        if (n % 3 == 2) return recoloured([](Canvas& c) { starPatch(c); }, n / 3);
        if (n % 3 == 0) return recoloured([](Canvas& c) { tiara(c); }, n / 3 - 1);
        return [col](Canvas& c) { sequinDisc(c, col); };
    }
    if (word == "heartshaped") {
        // Odd numbers are heart pendants and even ones lockets; each pair shares a variant, so 1
        // and 2 pass 0, and 3 and 4 pass 1.
        if (n % 2 == 0) return recoloured([](Canvas& c) { locket(c); }, n / 2 - 1);
        return recoloured([](Canvas& c) { heartPendant(c); }, n / 2);
    }
    if (word == "beads") return [](Canvas& c) { beadBracelet(c); };
    if (word == "black") return [](Canvas& c) { bowTie(c, kBlack, false); };
    if (word == "anchor") return [metal](Canvas& c) { anchorCharm(c, metal); };
    if (word == "music") return [col, n](Canvas& c) { noteCharm(c, col, n % 2 == 0); };
    if (word == "paris") return [](Canvas& c) { towerCharm(c, hex(0x8d6e63)); };
    if (word == "london") return [](Canvas& c) { rosette(c, hex(0x1e88e5)); };
    if (word == "studdedheart") return [col](Canvas& c) { studdedHeart(c, col); };
    // Any other word falls back to a round four-hole button, so an unknown label still yields a
    // picture.
    return [col](Canvas& c) { button(c, col, 4, false, false); };
}

}  // namespace

// Adds exactly one drawing per label, in the given order and without merging duplicates, because a
// picture's place in the series is what ties it to its state.
void addAccessories(Registry& r, const std::vector<std::string>& labels) {
    std::vector<DrawFn> draws;
    for (const std::string& label : labels) {
        const Accessory a = accessoryFor(label);
        draws.push_back([a](Canvas& c) {
            // A margin all round keeps the art off the corners, where the tool's handles sit.
            const double margin = kPixels * 0.08, scale = (kPixels - 2 * margin) / kSize;
            // Saving and restoring undoes the transform and also any line width, cap or dash a
            // drawing leaves behind, such as the anchor's round caps.
            cairo_save(c.cr);
            // Translating before scaling keeps the margin in pixels: 20.48 on each side and a
            // scale of 1.68, so design units 0 to 128 land on 20.48 to 235.52. In the other order
            // the margin would be scaled as well.
            cairo_translate(c.cr, margin, margin);
            cairo_scale(c.cr, scale, scale);
            a(c);
            cairo_restore(c.cr);
        });
    }
    r.addSeries("Accessories/accessory", kPixels, kPixels, draws);
}

}  // namespace art
