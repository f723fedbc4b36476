// Prints: one motif of 200 x 200 on a transparent background per state of the print thumbnails,
// in their order (picture n for the label of state n), laid over a garment's colour and drawn as
// what its label names: animal markings, block letters, flowers, hearts, feathers, abstract and
// Aztec shapes, oriental motifs, funky animals.
#include "Art.h"

namespace art {
namespace {

// Turns print labels into drawing functions that paint with cairo. addPrints hands each label to
// printFor, which splits it into a word and a number, picks a motif and returns it as a callable;
// the callables go to the registry in label order. A motif builds a path on the canvas's cairo
// context and then fills or strokes it, which empties the path, so later steps cover earlier ones
// and an outline wanted twice has to be built twice. Coordinates lie in the kSize square with y
// growing downward, so negative angles point up. The animal markings draw their irregularities
// from the canvas's random generator, while strawberry seeds its own.
constexpr int kSize = 200;
constexpr double kMid = kSize / 2.0;
const Rgb kWhite = hex(0xffffff), kInk = hex(0x212121);

// Starts a new sub-path first, because cairo_arc would otherwise join the current point to the
// start of the arc with a line. That lets callers gather several circles in one path and paint
// them with one call.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}
// Strokes the whole current path and empties it. Round caps make an open line reach half its width
// beyond its end points, which matters for lines that end near the picture's edge.
void stroke(cairo_t* cr, Rgb c, double w) {
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}
// Fills every sub-path gathered so far with one colour and empties the path. Open sub-paths are
// closed by cairo for the fill, which owl relies on.
void fill(cairo_t* cr, Rgb c, double a = 1) {
    setColor(cr, c, a);
    cairo_fill(cr);
}

// ---- hearts and stars
void heartSolid(Canvas& c, Rgb col) {
    // The highlight below goes on after the heart, as a half-transparent white ellipse, so the
    // heart's colour still shows through it.
    heartPath(c.cr, kMid, kMid + 6, 170);
    fillStroke(c.cr, col, 5, 0.6);
    ellipsePath(c.cr, 62, 62, 16, 9, -0.7);
    fill(c.cr, kWhite, 0.45);
}
void heartOutline(Canvas& c, Rgb col) {
    heartPath(c.cr, kMid, kMid + 6, 160);
    stroke(c.cr, col, 14);
}
void heartArrow(Canvas& c) {
    heartPath(c.cr, kMid, kMid + 6, 140);
    fillStroke(c.cr, hex(0xe53935), 4);
    cairo_move_to(c.cr, 20, 160);
    cairo_line_to(c.cr, 180, 40);
    stroke(c.cr, hex(0x8d6e63), 6);
    // The arrow head has its tip at (180, 40), where the shaft ends, and is a separate filled path
    // because the shaft is only stroked.
    cairo_move_to(c.cr, 180, 40);
    cairo_line_to(c.cr, 152, 46);
    cairo_line_to(c.cr, 168, 64);
    cairo_close_path(c.cr);
    fill(c.cr, hex(0x607d8b));
    // Three short barbs at the tail end, each moved 8 right and 6 up from the last, which follows
    // the shaft's slope of 120 up over 160 across. All three wait in the path for one stroke.
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(c.cr, 24 + k * 8, 157 - k * 6);
        cairo_line_to(c.cr, 14 + k * 8, 140 - k * 6);
    }
    stroke(c.cr, hex(0xfafafa), 4);
}
void twoHearts(Canvas& c) {
    heartPath(c.cr, 76, 90, 110);
    fillStroke(c.cr, hex(0xec407a), 4);
    heartPath(c.cr, 128, 118, 100);
    fillStroke(c.cr, hex(0xab47bc), 4);
}
void heartOfHearts(Canvas& c) {
    for (int k = 0; k < 28; ++k) {
        // Walks the well-known heart curve in 28 equal steps of t and puts a small heart at each
        // point. The curve is defined with y upward, so y is negated here. With the factor 5.2, t
        // = pi gives y = 17, or 88 below the centre line at 94, which puts the bottom heart near
        // 182.
        double t = k * 2 * kPi / 28;
        double x = 16 * std::pow(std::sin(t), 3);
        double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        heartPath(c.cr, kMid + x * 5.2, kMid - 6 + y * 5.2, 22);
    }
    // The small hearts are gathered in one path and filled once. They run in the same direction,
    // so under the winding rule places where they overlap stay filled.
    fill(c.cr, hex(0xd81b60));
}
void stripedHeart(Canvas& c) {
    cairo_save(c.cr);
    heartPath(c.cr, kMid, kMid + 6, 170);
    // Clipping consumes the heart path, and cairo's save and restore do not cover the path, so the
    // heart is built again for its outline.
    cairo_clip(c.cr);
    // Twelve stripes of 18 reach 216, past the lower edge, so the clip alone decides where the
    // stripes end.
    for (int k = 0; k < 12; ++k) {
        cairo_rectangle(c.cr, 0, k * 18, kSize, 18);
        fill(c.cr, k % 2 ? hex(0xffffff) : hex(0xff5252));
    }
    // The clip has to be lifted before the outline is stroked, or the outer half of the line would
    // be cut away.
    cairo_restore(c.cr);
    heartPath(c.cr, kMid, kMid + 6, 170);
    stroke(c.cr, hex(0xc62828), 5);
}
void star(Canvas& c, Rgb col, bool outline) {
    starPath(c.cr, kMid, kMid + 8, 95, 40, 5);
    if (outline)
        stroke(c.cr, col, 12);
    else
        fillStroke(c.cr, col, 5, 0.65);
}
void shootingStar(Canvas& c) {
    // The trails come before the star so that it lies over their upper ends. Each has its own
    // colour and therefore its own stroke.
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(c.cr, 24, 150 + k * 14 - 14);
        cairo_line_to(c.cr, 110, 80 + k * 12 - 12);
        const Rgb trail[] = {hex(0xff80ab), hex(0x80d8ff), hex(0xccff90)};
        stroke(c.cr, trail[k], 7);
    }
    starPath(c.cr, 130, 72, 58, 24, 5, -kPi / 2 - 0.3);
    fillStroke(c.cr, hex(0xffd600), 4, 0.7);
}
void starCluster(Canvas& c) {
    starPath(c.cr, 80, 112, 66, 27, 5);
    fillStroke(c.cr, hex(0xffca28), 4, 0.65);
    starPath(c.cr, 152, 56, 36, 15, 5);
    fillStroke(c.cr, hex(0x29b6f6), 3, 0.65);
    starPath(c.cr, 156, 150, 26, 11, 5);
    fillStroke(c.cr, hex(0xec407a), 3, 0.65);
}
void starburst(Canvas& c) {
    // The larger star must come first, since the yellow one is painted over its middle.
    starPath(c.cr, kMid, kMid, 95, 50, 12);
    fillStroke(c.cr, hex(0xff6d00), 4, 0.7);
    starPath(c.cr, kMid, kMid, 56, 26, 8);
    fill(c.cr, hex(0xffea00));
}
void rainbowStar(Canvas& c) {
    const Rgb pal[] = {hex(0xe53935), hex(0xfb8c00), hex(0xfdd835),
                       hex(0x43a047), hex(0x1e88e5), hex(0x8e24aa)};
    // Six stars are painted from the largest to the smallest, so each leaves only a rim of the one
    // before. The outer radius falls from 95 to 20 and the inner from 40 to 8.5, which keeps their
    // ratio near 0.42 and the points equally sharp.
    for (int k = 0; k < 6; ++k) {
        starPath(c.cr, kMid, kMid + 8, 95 - k * 15, 40 - k * 6.3, 5);
        fill(c.cr, pal[k]);
    }
}

// ---- animal markings (whole picture, the garment shows through between the marks)
void leopard(Canvas& c, bool cheetah) {
    // Both variants scatter marks over a jittered grid: 9 by 9 plain dark spots for cheetah, 6 by
    // 6 ringed ones otherwise.
    Rng& r = c.rng;
    for (int j = 0; j < (cheetah ? 9 : 6); ++j) {
        for (int i = 0; i < (cheetah ? 9 : 6); ++i) {
            double cell = double(kSize) / (cheetah ? 9 : 6);
            // Odd rows are shifted by half a cell against even rows so that no columns show, and
            // the quarter cell taken off centres the pair of rows. In a row of 6, centres span
            // 0.25 to 5.25 cells on even rows and 0.75 to 5.75 on odd ones; with a jitter of 0.25
            // they stay between 0 and 6 cells, which is 0 to 200.
            double x = (i + 0.5 + r.uniform(-0.25, 0.25)) * cell + (j % 2 ? cell / 2 : 0) - cell / 4;
            double y = (j + 0.5 + r.uniform(-0.25, 0.25)) * cell;
            if (cheetah) {
                ellipsePath(c.cr, x, y, r.uniform(5, 8), r.uniform(4, 7), r.uniform(0, kPi));
                fill(c.cr, hex(0x1b1b1b));
                continue;
            }
            ellipsePath(c.cr, x, y, r.uniform(9, 13), r.uniform(7, 11), r.uniform(0, kPi));
            fill(c.cr, hex(0xb8731e));
            // A broken dark ring around the brown centre.
            for (int k = 0; k < 4; ++k) {
                // One arc per quarter turn, starting up to 0.5 late and 0.7 to 1.3 long. A quarter
                // is about 1.57, so most combinations leave a gap, while a late, long arc (0.5 +
                // 1.3) can run into the next quarter.
                double a0 = k * kPi / 2 + r.uniform(0, 0.5);
                cairo_new_sub_path(c.cr);
                cairo_arc(c.cr, x, y, 15, a0, a0 + r.uniform(0.7, 1.3));
                stroke(c.cr, hex(0x1b1b1b), 6);
            }
        }
    }
}
void zebra(Canvas& c) {
    // Eleven stripes 20 apart start between -10 and 190. Each runs from y = -5 to 210, beyond both
    // edges, so that its round ends fall outside the picture.
    for (int k = 0; k < 11; ++k) {
        double x = k * 20 - 10 + c.rng.uniform(-3, 3);
        cairo_move_to(c.cr, x, -5);
        for (int y = 0; y <= kSize + 10; y += 10) {
            // Two sine waves of different length are added so the stripe does not look regular,
            // and k shifts their phase so that neighbours differ. The divisors must stay floating
            // point, since y and k are integers.
            cairo_line_to(c.cr, x + 10 * std::sin(y / 30.0 + k) + 6 * std::sin(y / 11.0 + k * 2), y);
        }
        // The width varies from stripe to stripe between 6 and 12.
        stroke(c.cr, hex(0x111111), 9 + 3 * std::sin(k * 1.7));
    }
}
void tiger(Canvas& c) {
    for (int k = 0; k < 9; ++k) {
        // Stripes alternate between the edges: even k starts at the right edge and points left,
        // odd k the reverse. Multiplying each x offset by side mirrors one shape for both.
        double y = 12 + k * 22, side = k % 2 ? 1 : -1;
        double x0 = side > 0 ? 0 : kSize;
        cairo_move_to(c.cr, x0, y - 8);
        // Subtracting side * -50 moves the control point 50 inward, like the other offsets. The
        // tip ends 120 to 160 from its edge, beyond the middle, so stripes from both sides
        // interlock; the 22 between rows keeps them apart.
        cairo_curve_to(c.cr, x0 - side * -50, y - 6, x0 + side * 90, y + 4,
                       x0 + side * (120 + c.rng.uniform(0, 40)), y + 10);
        cairo_curve_to(c.cr, x0 + side * 80, y + 10, x0 + side * 40, y + 8, x0, y + 8);
        cairo_close_path(c.cr);
        fill(c.cr, hex(0x111111));
    }
}
// Scatters n seven-cornered patches whose corners lie at 0.7 to 1.2 times a random radius. With
// outlined set, fixed fill and edge colours are used and col is ignored, so the caller may pass an
// empty colour.
void blobs(Canvas& c, Rgb col, int n, double rmin, double rmax, bool outlined) {
    for (int k = 0; k < n; ++k) {
        double x = c.rng.uniform(10, 190), y = c.rng.uniform(10, 190), r = c.rng.uniform(rmin, rmax);
        int pts = 7;
        // After this call there is no current point, so the first cairo_line_to acts as a move and
        // no line comes from an earlier shape.
        cairo_new_sub_path(c.cr);
        for (int i = 0; i < pts; ++i) {
            double a = i * 2 * kPi / pts, d = r * c.rng.uniform(0.7, 1.2);
            cairo_line_to(c.cr, x + d * std::cos(a), y + d * std::sin(a));
        }
        cairo_close_path(c.cr);
        if (outlined) {
            setColor(c.cr, hex(0xd4913a));
            // Keeps the path for the stroke that follows; a plain fill would empty it and leave no
            // edge to draw.
            cairo_fill_preserve(c.cr);
            stroke(c.cr, hex(0xfff3e0), 5);
        } else {
            fill(c.cr, col);
        }
    }
}
void snake(Canvas& c) {
    for (int row = 0; row < 14; ++row) {
        for (int col = 0; col < 12; ++col) {
            // Diamonds are 18 wide and 18 apart, so they touch tip to tip along a row. Odd rows
            // are shifted by half a diamond, and with rows 15 apart gaps remain between them for
            // the garment. The grid runs to x = 198 and y = 195, which covers the picture.
            double x = col * 18 + (row % 2 ? 9 : 0), y = row * 15;
            cairo_move_to(c.cr, x, y - 9);
            cairo_line_to(c.cr, x + 9, y);
            cairo_line_to(c.cr, x, y + 9);
            cairo_line_to(c.cr, x - 9, y);
            cairo_close_path(c.cr);
            // Each scale gets its own random blend of the two greens and yellows, so it has to be
            // painted by itself inside the loop.
            Rgb base = mix(hex(0x6b8e23), hex(0xc5b358), c.rng.uniform());
            setColor(c.cr, base, 0.9);
            cairo_fill_preserve(c.cr);
            stroke(c.cr, hex(0x3b3b1b), 1.5);
        }
    }
}

// ---- letters on varsity badges
void letter(Canvas& c, char ch, Rgb col, int shape) {
    // The badge path comes from one of three branches: 0 a circle, 1 a rounded square, other
    // values an eight-pointed star. The fillStroke after them is shared, so each branch must leave
    // exactly one finished path.
    std::string s(1, ch);
    if (shape == 0)
        circle(c.cr, kMid, kMid, 88);
    else if (shape == 1)
        roundRectPath(c.cr, 16, 16, 168, 168, 30);
    else
        starPath(c.cr, kMid, kMid + 6, 96, 70, 8, -kPi / 2);
    fillStroke(c.cr, col, 8, 0.55);
    // The same letter is drawn twice, first in a shade of the badge colour shifted by (3, 5), then
    // in white at the centre. The order makes the first one read as a shadow.
    text(c.cr, s, kMid + 3, kMid + 5, 118, shade(col, 0.45));
    text(c.cr, s, kMid, kMid, 118, kWhite);
}

// ---- fruit
void leafAt(cairo_t* cr, double x, double y, double len, double angle, Rgb col) {
    // The leaf is drawn along the x axis from its base at the origin, then moved and turned, so
    // (x, y) is the base and angle the direction of the tip: 0 points right, -pi/2 up. The bulge
    // of the curves is three quarters of their control offset, so a leaf of length 60 is about 31
    // wide. It paints the current path, so callers must have painted their own shape first.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.7, -len * 0.35, len, 0);
    cairo_curve_to(cr, len * 0.7, len * 0.35, len * 0.3, len * 0.35, 0, 0);
    fillStroke(cr, col, 2.5, 0.65);
    cairo_restore(cr);
}
void apple(Canvas& c, Rgb col) {
    cairo_move_to(c.cr, kMid, 60);
    cairo_curve_to(c.cr, 150, 30, 195, 90, 160, 150);
    cairo_curve_to(c.cr, 140, 190, 115, 185, kMid, 176);
    cairo_curve_to(c.cr, 85, 185, 60, 190, 40, 150);
    cairo_curve_to(c.cr, 5, 90, 50, 30, kMid, 60);
    fillStroke(c.cr, col, 5, 0.6);
    cairo_move_to(c.cr, kMid, 62);
    cairo_curve_to(c.cr, 98, 40, 104, 28, 110, 16);
    stroke(c.cr, hex(0x5d4037), 7);
    leafAt(c.cr, 106, 36, 50, -0.5, hex(0x66bb6a));
    ellipsePath(c.cr, 62, 96, 12, 22, 0.4);
    fill(c.cr, kWhite, 0.35);
}
void cherryPair(Canvas& c) {
    // Both stems end at (130, 24), where the leaf is attached. The balls come last to hide the
    // stems' lower ends.
    cairo_move_to(c.cr, 60, 140);
    cairo_curve_to(c.cr, 70, 90, 100, 50, 130, 24);
    cairo_move_to(c.cr, 140, 148);
    cairo_curve_to(c.cr, 136, 100, 132, 60, 130, 24);
    stroke(c.cr, hex(0x558b2f), 6);
    leafAt(c.cr, 130, 24, 56, 0.2, hex(0x7cb342));
    shinyBall(c.cr, 58, 148, 34, hex(0xd50000));
    shinyBall(c.cr, 140, 154, 34, hex(0xc2185b));
}
void strawberry(Canvas& c) {
    cairo_move_to(c.cr, kMid, 186);
    cairo_curve_to(c.cr, 30, 150, 10, 60, 60, 50);
    cairo_curve_to(c.cr, 80, 46, 120, 46, 140, 50);
    cairo_curve_to(c.cr, 190, 60, 170, 150, kMid, 186);
    fillStroke(c.cr, hex(0xe53935), 5, 0.6);
    // A generator with a fixed seed gives the same seeds on every strawberry and leaves the
    // canvas's generator untouched.
    Rng r(5);
    for (int k = 0; k < 26; ++k) {
        double x = r.uniform(50, 150), y = r.uniform(70, 160);
        // Drops points outside the fruit, which narrows downward: the allowed distance from the
        // middle is 56 at y = 70 and 24.5 at y = 160. The 26 is therefore a number of tries, not
        // of seeds drawn.
        if (std::abs(x - kMid) > 56 - (y - 70) * 0.35) continue;
        ellipsePath(c.cr, x, y, 3, 5, 0);
        fill(c.cr, hex(0xfff59d));
    }
    for (int k = 0; k < 6; ++k)
        leafAt(c.cr, kMid, 50, 44, kPi + k * kPi / 5 - 0.1 + (k > 2 ? 0 : 0), hex(0x43a047));
}
void lemon(Canvas& c) {
    ellipsePath(c.cr, kMid, kMid + 10, 84, 60, -0.35);
    fillStroke(c.cr, hex(0xffee58), 5, 0.7);
    ellipsePath(c.cr, 18, 134, 10, 7, -0.35);
    ellipsePath(c.cr, 182, 66, 10, 7, -0.35);
    fill(c.cr, hex(0xfdd835));
    leafAt(c.cr, 150, 50, 50, -1.2, hex(0x66bb6a));
}
void citrusSlice(Canvas& c, Rgb peel, Rgb flesh) {
    circle(c.cr, kMid, kMid, 90);
    fill(c.cr, peel);
    circle(c.cr, kMid, kMid, 78);
    fill(c.cr, hex(0xfffde7));
    for (int k = 0; k < 10; ++k) {
        // Ten segments of 36 degrees, each trimmed by 0.05 at both sides. At radius 70 that leaves
        // about 7 of the pale disc between neighbours.
        double a0 = k * kPi / 5 + 0.05, a1 = (k + 1) * kPi / 5 - 0.05;
        // The point of a segment is set 8 out from the centre along its middle, which keeps a pale
        // core. Here the line cairo_arc draws from the current point to its start is wanted, as
        // the segment's first side.
        cairo_move_to(c.cr, kMid + 8 * std::cos((a0 + a1) / 2), kMid + 8 * std::sin((a0 + a1) / 2));
        cairo_arc(c.cr, kMid, kMid, 70, a0, a1);
        cairo_close_path(c.cr);
        fill(c.cr, flesh);
    }
}
void pear(Canvas& c) {
    cairo_move_to(c.cr, kMid, 40);
    cairo_curve_to(c.cr, 130, 40, 124, 90, 150, 120);
    cairo_curve_to(c.cr, 180, 160, 150, 192, kMid, 190);
    cairo_curve_to(c.cr, 50, 192, 20, 160, 50, 120);
    cairo_curve_to(c.cr, 76, 90, 70, 40, kMid, 40);
    fillStroke(c.cr, hex(0xc0ca33), 5, 0.6);
    cairo_move_to(c.cr, kMid, 42);
    cairo_line_to(c.cr, 106, 14);
    stroke(c.cr, hex(0x5d4037), 6);
    leafAt(c.cr, 104, 24, 44, -0.3, hex(0x43a047));
}
void watermelon(Canvas& c) {
    cairo_move_to(c.cr, 10, 70);
    // Going from pi to 0 with falling angles passes pi/2, which is downward here, so this gives
    // the lower half disc. The rind, the pale layer and the flesh are half discs of radius 90, 78
    // and 70, painted from the outside in.
    cairo_arc_negative(c.cr, kMid, 70, 90, kPi, 0);
    cairo_close_path(c.cr);
    fill(c.cr, hex(0x2e7d32));
    cairo_move_to(c.cr, 22, 70);
    cairo_arc_negative(c.cr, kMid, 70, 78, kPi, 0);
    cairo_close_path(c.cr);
    fill(c.cr, hex(0xe8f5e9));
    cairo_move_to(c.cr, 30, 70);
    cairo_arc_negative(c.cr, kMid, 70, 70, kPi, 0);
    cairo_close_path(c.cr);
    fill(c.cr, hex(0xff5252));
    for (int k = 0; k < 7; ++k) {
        // The seeds sit on an arc of radius 42 at angles from 0.5 to 2.6, nearly symmetrical about
        // straight down, and each is turned to point away from the centre.
        double a = 0.5 + k * 0.35;
        ellipsePath(c.cr, kMid + 42 * std::cos(a), 70 + 42 * std::sin(a), 4, 7, a);
    }
    fill(c.cr, kInk);
}
void banana(Canvas& c) {
    cairo_move_to(c.cr, 30, 60);
    cairo_curve_to(c.cr, 40, 170, 150, 190, 186, 120);
    cairo_curve_to(c.cr, 150, 150, 70, 140, 46, 54);
    cairo_close_path(c.cr);
    fillStroke(c.cr, hex(0xffe082), 5, 0.6);
    cairo_move_to(c.cr, 30, 60);
    cairo_line_to(c.cr, 36, 40);
    stroke(c.cr, hex(0x6d4c41), 9);
}
void pineapple(Canvas& c) {
    // The leaves fan out around straight up, 0.35 apart, and are painted before the body so that
    // it covers their bases.
    for (int k = 0; k < 5; ++k) leafAt(c.cr, kMid, 76, 64, -kPi / 2 + (k - 2) * 0.35, hex(0x2e7d32));
    ellipsePath(c.cr, kMid, 130, 50, 64);
    fillStroke(c.cr, hex(0xffb300), 5, 0.6);
    cairo_save(c.cr);
    // The body's path was used up by fillStroke, so it is built again as the clip for the net of
    // crossing lines.
    ellipsePath(c.cr, kMid, 130, 50, 64);
    cairo_clip(c.cr);
    // The lines run from y = 60 to 200, past the body's 66 to 194, and the range of k reaches
    // beyond its sides so that the net has no bare corners.
    for (int k = -6; k <= 6; ++k) {
        cairo_move_to(c.cr, kMid + k * 20 - 80, 60);
        cairo_line_to(c.cr, kMid + k * 20 + 80, 200);
        cairo_move_to(c.cr, kMid + k * 20 + 80, 60);
        cairo_line_to(c.cr, kMid + k * 20 - 80, 200);
    }
    stroke(c.cr, hex(0xbf7a00), 3);
    cairo_restore(c.cr);
}
void grapes(Canvas& c) {
    leafAt(c.cr, 100, 30, 60, -0.3, hex(0x66bb6a));
    const int rows[] = {5, 4, 3, 2, 1};
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < rows[j]; ++i) {
            // Subtracting half of the row's last index centres the row: five grapes lie at -60 to
            // 60 and four at -45 to 45, so each row sits over the gaps of the one before. A radius
            // of 17 at a distance of 30 makes them overlap.
            shinyBall(c.cr, kMid + (i - (rows[j] - 1) / 2.0) * 30, 60 + j * 28, 17, hex(0x7b1fa2));
        }
    }
}

// ---- geometric
void target(Canvas& c) {
    const Rgb pal[] = {hex(0xe53935), kWhite, hex(0x1e88e5), kWhite, hex(0xfdd835)};
    // Discs shrink from radius 92 to 20 in steps of 18 and must be painted in that order, or the
    // larger ones would hide the smaller.
    for (int k = 0; k < 5; ++k) {
        circle(c.cr, kMid, kMid, 92 - k * 18);
        fill(c.cr, pal[k]);
    }
}
void triangles(Canvas& c) {
    const Rgb pal[] = {hex(0x26c6da), hex(0xffa726), hex(0xab47bc)};
    for (int k = 0; k < 3; ++k) {
        // The middle triangle is raised by 60. Each is 100 wide at a distance of 60, so they
        // overlap, and the 0.85 opacity lets the one beneath show.
        double x = 40 + k * 60, y = 140 - (k % 2) * 60;
        cairo_move_to(c.cr, x, y - 50);
        cairo_line_to(c.cr, x + 50, y + 40);
        cairo_line_to(c.cr, x - 50, y + 40);
        cairo_close_path(c.cr);
        setColor(c.cr, pal[k], 0.85);
        cairo_fill(c.cr);
    }
}
void hexagon(Canvas& c) {
    for (int ring = 0; ring < 3; ++ring) {
        cairo_new_sub_path(c.cr);
        for (int k = 0; k < 6; ++k) {
            // Ring radii are 92, 64 and 36, the largest painted first. The first corner is at
            // angle 0, so corners point left and right.
            double a = k * kPi / 3, r = 92 - ring * 28;
            cairo_line_to(c.cr, kMid + r * std::cos(a), kMid + r * std::sin(a));
        }
        cairo_close_path(c.cr);
        fill(c.cr, ring % 2 ? hex(0xfff176) : hex(0x00897b));
    }
}
void diamondGem(Canvas& c) {
    cairo_move_to(c.cr, 40, 30);
    cairo_line_to(c.cr, 160, 30);
    cairo_line_to(c.cr, 190, 76);
    cairo_line_to(c.cr, kMid, 186);
    cairo_line_to(c.cr, 10, 76);
    cairo_close_path(c.cr);
    fillStroke(c.cr, hex(0x81d4fa), 5, 0.5);
    // The facet lines are collected as several sub-paths and stroked over the filled outline,
    // which is already painted by then.
    cairo_move_to(c.cr, 10, 76);
    cairo_line_to(c.cr, 190, 76);
    cairo_move_to(c.cr, 70, 30);
    cairo_line_to(c.cr, 60, 76);
    cairo_line_to(c.cr, kMid, 186);
    cairo_line_to(c.cr, 140, 76);
    cairo_line_to(c.cr, 130, 30);
    cairo_move_to(c.cr, 60, 76);
    cairo_line_to(c.cr, kMid, 30);
    cairo_line_to(c.cr, 140, 76);
    stroke(c.cr, hex(0x0277bd), 3);
}
void spiral(Canvas& c) {
    cairo_move_to(c.cr, kMid, kMid);
    for (double t = 0; t < 6 * kPi; t += 0.05)
        cairo_line_to(c.cr, kMid + t * 4.8 * std::cos(t), kMid + t * 4.8 * std::sin(t));
    stroke(c.cr, hex(0x8e24aa), 10);
}
void checkerSquare(Canvas& c) {
    cairo_save(c.cr);
    cairo_translate(c.cr, kMid, kMid);
    // Turned by 45 degrees, the square of 130 reaches about 92 from the centre to its corners, so
    // it still fits the half size of 100.
    cairo_rotate(c.cr, kPi / 4);
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 5; ++i) {
            cairo_rectangle(c.cr, -65 + i * 26, -65 + j * 26, 26, 26);
            fill(c.cr, (i + j) % 2 ? kInk : hex(0xffffff));
        }
    }
    cairo_rectangle(c.cr, -65, -65, 130, 130);
    stroke(c.cr, kInk, 4);
    cairo_restore(c.cr);
}
void chevronBadge(Canvas& c) {
    const Rgb pal[] = {hex(0xef5350), hex(0xffca28), hex(0x66bb6a)};
    for (int k = 0; k < 3; ++k) {
        // Each band is 30 high and the next starts 44 lower, which leaves a gap of 14. The last
        // one ends at 128 + 60 = 188.
        double y = 40 + k * 44;
        cairo_move_to(c.cr, 20, y + 30);
        cairo_line_to(c.cr, kMid, y);
        cairo_line_to(c.cr, 180, y + 30);
        cairo_line_to(c.cr, 180, y + 60);
        cairo_line_to(c.cr, kMid, y + 30);
        cairo_line_to(c.cr, 20, y + 60);
        cairo_close_path(c.cr);
        fill(c.cr, pal[k]);
    }
}
void dotCircle(Canvas& c) {
    for (int ring = 0; ring < 4; ++ring) {
        // Rings hold 6, 12, 18 and 24 dots at radius 18, 42, 66 and 90, so the spacing along a
        // ring stays about the same, while the dots shrink from 7 to 4. A ring is gathered in one
        // path and filled together.
        int n = 6 + ring * 6;
        for (int k = 0; k < n; ++k) {
            double a = k * 2 * kPi / n, r = 18 + ring * 24;
            circle(c.cr, kMid + r * std::cos(a), kMid + r * std::sin(a), 7 - ring);
        }
        fill(c.cr, ring % 2 ? hex(0xff7043) : hex(0x5c6bc0));
    }
}
void plus(Canvas& c) {
    // Both bars share one path. Under the winding rule the square where they cross is filled;
    // under the even-odd rule it would become a hole.
    roundRectPath(c.cr, 70, 14, 60, 172, 12);
    roundRectPath(c.cr, 14, 70, 172, 60, 12);
    fill(c.cr, hex(0x00c853));
}
void overlapCircles(Canvas& c) {
    const Rgb pal[] = {hex(0xff4081), hex(0x40c4ff), hex(0xffd740)};
    const double pos[][2] = {{72, 80}, {128, 80}, {100, 128}};
    for (int k = 0; k < 3; ++k) {
        circle(c.cr, pos[k][0], pos[k][1], 56);
        // Each circle is filled separately at 0.65 opacity, so that the colours mix where they
        // overlap; one common fill would show a single flat shape.
        setColor(c.cr, pal[k], 0.65);
        cairo_fill(c.cr);
    }
}

// ---- nature
void sun(Canvas& c) {
    // The rays start at 58, clear of the disc of radius 50, and reach 92. All twelve are stroked
    // at once before the disc is painted.
    for (int k = 0; k < 12; ++k) {
        double a = k * kPi / 6;
        cairo_move_to(c.cr, kMid + 58 * std::cos(a), kMid + 58 * std::sin(a));
        cairo_line_to(c.cr, kMid + 92 * std::cos(a), kMid + 92 * std::sin(a));
    }
    stroke(c.cr, hex(0xffa000), 10);
    circle(c.cr, kMid, kMid, 50);
    fillStroke(c.cr, hex(0xffd54f), 5, 0.75);
}
void moon(Canvas& c) {
    cairo_new_sub_path(c.cr);
    cairo_arc(c.cr, kMid, kMid, 84, 0, 2 * kPi);
    cairo_new_sub_path(c.cr);
    cairo_arc(c.cr, 136, 74, 70, 0, 2 * kPi);
    // Set outside the save below, so the restore does not undo it and the rule has to be put back
    // by hand after the crescent.
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_save(c.cr);
    cairo_new_path(c.cr);
    cairo_arc(c.cr, kMid, kMid, 84, 0, 2 * kPi);
    // The second circle sticks out of the first. Even-odd filling drops the part both share but
    // would also paint the part outside, so the clip limits the fill to the first circle and only
    // the crescent remains.
    cairo_clip(c.cr);
    cairo_new_sub_path(c.cr);
    cairo_arc(c.cr, kMid, kMid, 84, 0, 2 * kPi);
    cairo_new_sub_path(c.cr);
    cairo_arc(c.cr, 136, 74, 70, 0, 2 * kPi);
    fill(c.cr, hex(0xfff176));
    cairo_restore(c.cr);
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(c.cr);
    starPath(c.cr, 150, 140, 16, 7, 5);
    fill(c.cr, hex(0xfff9c4));
}
void cloud(Canvas& c) {
    circle(c.cr, 60, 116, 40);
    circle(c.cr, 100, 88, 52);
    circle(c.cr, 146, 112, 40);
    roundRectPath(c.cr, 30, 110, 150, 46, 23);
    fill(c.cr, hex(0xe3f2fd));
    circle(c.cr, 60, 116, 40);
    circle(c.cr, 100, 88, 52);
    circle(c.cr, 146, 112, 40);
    // Outlines the three puffs including their inner parts. The last fill, set 2 in from the first
    // base on each side, covers the pieces that cross the base.
    stroke(c.cr, hex(0x90caf9), 5);
    roundRectPath(c.cr, 32, 112, 146, 42, 21);
    fill(c.cr, hex(0xe3f2fd));
}
void rainbow(Canvas& c) {
    const Rgb pal[] = {hex(0xe53935), hex(0xfb8c00), hex(0xfdd835),
                       hex(0x43a047), hex(0x1e88e5), hex(0x8e24aa)};
    for (int k = 0; k < 6; ++k) {
        cairo_new_sub_path(c.cr);
        // Angles from pi to 2 pi pass over the top, since y grows downward. The radius shrinks by
        // 11, the same as the line width, so the bands meet without gaps.
        cairo_arc(c.cr, kMid, 150, 88 - k * 11, kPi, 2 * kPi);
        stroke(c.cr, pal[k], 11);
    }
}
void lightning(Canvas& c) {
    cairo_move_to(c.cr, 120, 6);
    cairo_line_to(c.cr, 40, 112);
    cairo_line_to(c.cr, 96, 112);
    cairo_line_to(c.cr, 70, 194);
    cairo_line_to(c.cr, 162, 76);
    cairo_line_to(c.cr, 106, 76);
    cairo_close_path(c.cr);
    fillStroke(c.cr, hex(0xffeb3b), 5, 0.6);
}
void bigLeaf(Canvas& c) {
    leafAt(c.cr, 24, 176, 210, -kPi / 4, hex(0x43a047));
    cairo_move_to(c.cr, 24, 176);
    cairo_line_to(c.cr, 160, 40);
    for (int k = 1; k < 6; ++k) {
        // Veins branch off at sixths of the midrib, for example at about (47, 153) for k = 1. The
        // offsets (24, 12) and (-12, -24) mirror each other across its 45 degree line, so both
        // sides match.
        double t = k / 6.0, x = 24 + 136 * t, y = 176 - 136 * t;
        cairo_move_to(c.cr, x, y);
        cairo_line_to(c.cr, x + 24, y + 12);
        cairo_move_to(c.cr, x, y);
        cairo_line_to(c.cr, x - 12, y - 24);
    }
    stroke(c.cr, hex(0x1b5e20), 3);
}
void snowflake(Canvas& c) {
    for (int k = 0; k < 6; ++k) {
        double a = k * kPi / 3, ca = std::cos(a), sa = std::sin(a);
        cairo_move_to(c.cr, kMid, kMid);
        cairo_line_to(c.cr, kMid + 88 * ca, kMid + 88 * sa);
        // Each arm carries two pairs of twigs, at 40 and 64 from the centre, turned 0.7 to either
        // side of the arm. The outer pair ends near 81 along the arm, short of its tip at 88.
        for (double d : {40.0, 64.0}) {
            for (int s : {-1, 1}) {
                double b = a + s * 0.7;
                cairo_move_to(c.cr, kMid + d * ca, kMid + d * sa);
                cairo_line_to(c.cr, kMid + d * ca + 22 * std::cos(b), kMid + d * sa + 22 * std::sin(b));
            }
        }
    }
    stroke(c.cr, hex(0x4fc3f7), 8);
}
void mushroom(Canvas& c) {
    // The stem starts at y = 100 and is painted before the cap, whose lower edge at 112 hides its
    // top.
    roundRectPath(c.cr, 76, 100, 48, 86, 18);
    fillStroke(c.cr, hex(0xfff8e1), 4, 0.75);
    cairo_move_to(c.cr, 14, 112);
    cairo_curve_to(c.cr, 14, 10, 186, 10, 186, 112);
    cairo_close_path(c.cr);
    fillStroke(c.cr, hex(0xe53935), 5, 0.6);
    const double spots[][3] = {{60, 70, 14}, {112, 46, 12}, {146, 84, 13}, {96, 90, 9}};
    // Each entry is x, y and radius; the spots are gathered and filled by one call.
    for (auto& s : spots) circle(c.cr, s[0], s[1], s[2]);
    fill(c.cr, kWhite);
}
void tulip(Canvas& c) {
    // The stem runs up to y = 100, behind the flower that ends at 116, so it must be painted
    // first.
    cairo_move_to(c.cr, kMid, 190);
    cairo_line_to(c.cr, kMid, 100);
    stroke(c.cr, hex(0x388e3c), 8);
    leafAt(c.cr, kMid, 180, 70, -1.1, hex(0x43a047));
    cairo_move_to(c.cr, 56, 40);
    cairo_line_to(c.cr, 78, 64);
    cairo_line_to(c.cr, kMid, 30);
    cairo_line_to(c.cr, 122, 64);
    cairo_line_to(c.cr, 144, 40);
    cairo_curve_to(c.cr, 150, 100, 130, 116, kMid, 116);
    cairo_curve_to(c.cr, 70, 116, 50, 100, 56, 40);
    fillStroke(c.cr, hex(0xec407a), 5, 0.6);
}

// ---- icons
void smiley(Canvas& c) {
    circle(c.cr, kMid, kMid, 88);
    fillStroke(c.cr, hex(0xffd600), 6, 0.6);
    ellipsePath(c.cr, 70, 76, 10, 16);
    ellipsePath(c.cr, 130, 76, 10, 16);
    fill(c.cr, kInk);
    cairo_new_sub_path(c.cr);
    // The arc passes pi/2, the lowest point, which makes the mouth curve upward at its ends.
    // Trimming 0.3 at each side keeps it short of a half circle.
    cairo_arc(c.cr, kMid, 104, 50, 0.3, kPi - 0.3);
    stroke(c.cr, kInk, 9);
}
void catFace(Canvas& c) {
    // The factor s mirrors the ear. The head is painted afterwards and covers the inner corners of
    // both.
    for (int s : {-1, 1}) {
        cairo_move_to(c.cr, kMid + s * 80, 20);
        cairo_line_to(c.cr, kMid + s * 84, 100);
        cairo_line_to(c.cr, kMid + s * 24, 60);
        cairo_close_path(c.cr);
        fillStroke(c.cr, hex(0xffb74d), 5, 0.6);
    }
    ellipsePath(c.cr, kMid, 116, 84, 70);
    fillStroke(c.cr, hex(0xffb74d), 5, 0.6);
    ellipsePath(c.cr, 70, 104, 10, 14);
    ellipsePath(c.cr, 130, 104, 10, 14);
    fill(c.cr, kInk);
    cairo_move_to(c.cr, 90, 128);
    cairo_line_to(c.cr, 110, 128);
    cairo_line_to(c.cr, kMid, 140);
    cairo_close_path(c.cr);
    fill(c.cr, hex(0xf06292));
    for (int s : {-1, 1}) {
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(c.cr, kMid + s * 24, 140 + k * 6);
            // The three whiskers on a side start 6 apart and end 14 apart, so they spread outward.
            cairo_line_to(c.cr, kMid + s * 76, 134 + k * 14);
        }
    }
    stroke(c.cr, hex(0x5d4037), 3);
}
void paw(Canvas& c, Rgb col) {
    ellipsePath(c.cr, kMid, 128, 48, 42);
    const double toes[][2] = {{44, 74}, {80, 44}, {120, 44}, {156, 74}};
    for (auto& t : toes) ellipsePath(c.cr, t[0], t[1], 20, 26);
    fill(c.cr, col);
}
void musicNote(Canvas& c) {
    // The heads are filled before the stems are started, because one path cannot be part filled
    // and part stroked by the same call. The beam is again a path of its own.
    ellipsePath(c.cr, 62, 156, 30, 22, -0.4);
    ellipsePath(c.cr, 150, 136, 30, 22, -0.4);
    fill(c.cr, kInk);
    cairo_move_to(c.cr, 88, 150);
    cairo_line_to(c.cr, 88, 36);
    cairo_line_to(c.cr, 176, 16);
    cairo_line_to(c.cr, 176, 130);
    stroke(c.cr, kInk, 9);
    cairo_move_to(c.cr, 88, 36);
    cairo_line_to(c.cr, 176, 16);
    cairo_line_to(c.cr, 176, 40);
    cairo_line_to(c.cr, 88, 60);
    cairo_close_path(c.cr);
    fill(c.cr, kInk);
}
void crown(Canvas& c) {
    cairo_move_to(c.cr, 20, 160);
    cairo_line_to(c.cr, 10, 50);
    cairo_line_to(c.cr, 60, 100);
    cairo_line_to(c.cr, kMid, 30);
    cairo_line_to(c.cr, 140, 100);
    cairo_line_to(c.cr, 190, 50);
    cairo_line_to(c.cr, 180, 160);
    cairo_close_path(c.cr);
    fillStroke(c.cr, hex(0xffc107), 5, 0.6);
    roundRectPath(c.cr, 16, 150, 168, 26, 6);
    fillStroke(c.cr, hex(0xffa000), 4, 0.6);
    for (int k = 0; k < 3; ++k) shinyBall(c.cr, 50 + k * 50, 163, 8, k == 1 ? hex(0xe53935) : hex(0x1e88e5));
    // These balls sit on the crown's three points, so their positions must follow (10, 50), (100,
    // 30) and (190, 50) in the outline above. Comparing x with 100 is exact, since it comes
    // straight from the list.
    for (double x : {10.0, 100.0, 190.0}) shinyBall(c.cr, x, x == 100 ? 30 : 50, 9, kWhite);
}
void lips(Canvas& c) {
    cairo_move_to(c.cr, 10, 100);
    cairo_curve_to(c.cr, 40, 50, 80, 50, kMid, 70);
    cairo_curve_to(c.cr, 120, 50, 160, 50, 190, 100);
    cairo_curve_to(c.cr, 150, 160, 50, 160, 10, 100);
    fillStroke(c.cr, hex(0xd50000), 4, 0.6);
    cairo_move_to(c.cr, 16, 100);
    cairo_curve_to(c.cr, 60, 110, 140, 110, 184, 100);
    stroke(c.cr, hex(0x8e0000), 4);
}
void anchor(Canvas& c) {
    circle(c.cr, kMid, 34, 18);
    cairo_move_to(c.cr, kMid, 52);
    cairo_line_to(c.cr, kMid, 176);
    cairo_move_to(c.cr, 60, 76);
    cairo_line_to(c.cr, 140, 76);
    // Without this, a line would join the end of the crossbar to the start of the curved arm, as
    // both belong to the same stroke.
    cairo_new_sub_path(c.cr);
    cairo_arc(c.cr, kMid, 110, 70, 0.2, kPi - 0.2);
    stroke(c.cr, hex(0x1a237e), 14);
}
void peace(Canvas& c) {
    circle(c.cr, kMid, kMid, 80);
    cairo_move_to(c.cr, kMid, 20);
    cairo_line_to(c.cr, kMid, 180);
    cairo_move_to(c.cr, kMid, kMid);
    // 57 is about 80 times the cosine of 45 degrees, so the slanted legs end on the circle.
    cairo_line_to(c.cr, kMid - 57, kMid + 57);
    cairo_move_to(c.cr, kMid, kMid);
    cairo_line_to(c.cr, kMid + 57, kMid + 57);
    stroke(c.cr, hex(0x00acc1), 14);
}
void iceCream(Canvas& c) {
    cairo_move_to(c.cr, 60, 96);
    cairo_line_to(c.cr, 140, 96);
    cairo_line_to(c.cr, kMid, 194);
    cairo_close_path(c.cr);
    fillStroke(c.cr, hex(0xe0a458), 4, 0.6);
    // The scoops are painted after the cone to cover its upper edge, and the top scoop after the
    // lower two.
    circle(c.cr, 76, 80, 30);
    circle(c.cr, 124, 80, 30);
    fill(c.cr, hex(0xf8bbd0));
    circle(c.cr, kMid, 50, 32);
    fill(c.cr, hex(0xa1887f));
    shinyBall(c.cr, kMid, 16, 10, hex(0xd50000));
}
void cupcake(Canvas& c) {
    cairo_move_to(c.cr, 44, 110);
    cairo_line_to(c.cr, 156, 110);
    cairo_line_to(c.cr, 140, 190);
    cairo_line_to(c.cr, 60, 190);
    cairo_close_path(c.cr);
    fillStroke(c.cr, hex(0x4fc3f7), 4, 0.6);
    for (int k = 0; k < 5; ++k) circle(c.cr, 52 + k * 24, 104, 18);
    circle(c.cr, 80, 78, 26);
    circle(c.cr, 120, 78, 26);
    circle(c.cr, kMid, 56, 26);
    fill(c.cr, hex(0xfce4ec));
    shinyBall(c.cr, kMid, 24, 12, hex(0xd50000));
}
void butterflyPrint(Canvas& c) {
    for (int s : {-1, 1}) {
        // The sign s mirrors the tilt as well as the position, so the wings are symmetrical. The
        // body comes last, over their inner edges.
        ellipsePath(c.cr, kMid + s * 46, 70, 48, 36, s * -0.5);
        fillStroke(c.cr, hex(0xff7043), 4, 0.5);
        ellipsePath(c.cr, kMid + s * 36, 134, 32, 26, s * 0.5);
        fillStroke(c.cr, hex(0xffca28), 4, 0.5);
    }
    ellipsePath(c.cr, kMid, 104, 8, 52);
    fill(c.cr, kInk);
}

// ---- more
void balloon(Canvas& c) {
    // The string starts at y = 150, just above the balloon's lower end at 152, and is painted
    // first so that the join is hidden.
    cairo_move_to(c.cr, kMid, 150);
    cairo_curve_to(c.cr, 90, 170, 110, 180, kMid, 198);
    stroke(c.cr, hex(0x757575), 3);
    ellipsePath(c.cr, kMid, 78, 62, 74);
    fillStroke(c.cr, hex(0xe91e63), 4, 0.6);
    ellipsePath(c.cr, 78, 52, 12, 20, 0.5);
    fill(c.cr, kWhite, 0.5);
}
void lollipop(Canvas& c) {
    cairo_move_to(c.cr, kMid, 100);
    cairo_line_to(c.cr, kMid, 196);
    stroke(c.cr, hex(0xeeeeee), 10);
    circle(c.cr, kMid, 74, 68);
    fill(c.cr, hex(0xff4081));
    cairo_move_to(c.cr, kMid, 74);
    // Two and a half turns at 4.2 per radian bring the middle of the line to about 66, just within
    // the disc of radius 68.
    for (double t = 0; t < 5 * kPi; t += 0.05)
        cairo_line_to(c.cr, kMid + t * 4.2 * std::cos(t), 74 + t * 4.2 * std::sin(t));
    stroke(c.cr, kWhite, 9);
}
void umbrella(Canvas& c) {
    cairo_move_to(c.cr, 10, 100);
    cairo_curve_to(c.cr, 10, 10, 190, 10, 190, 100);
    // The lower edge returns from right to left, continuing from (190, 100): k = 4 goes from 190
    // to 154 and k = 0 ends at 10. Each of the five scallops is 36 wide and arches upward, and
    // counting down keeps the outline in one piece.
    for (int k = 4; k >= 0; --k) {
        double x0 = 10 + (k + 1) * 36, x1 = 10 + k * 36;
        cairo_curve_to(c.cr, x0 - 6, 86, x1 + 6, 86, x1, 100);
    }
    cairo_close_path(c.cr);
    fillStroke(c.cr, hex(0x7e57c2), 4, 0.6);
    cairo_move_to(c.cr, kMid, 30);
    cairo_line_to(c.cr, kMid, 170);
    cairo_new_sub_path(c.cr);
    cairo_arc_negative(c.cr, 84, 170, 16, 0, kPi);
    stroke(c.cr, hex(0x4e342e), 8);
}
void cactus(Canvas& c) {
    // The arms and their connecting pieces overlap the trunk, yet one fill in one colour makes
    // them a single shape without inner edges.
    roundRectPath(c.cr, 80, 20, 40, 160, 20);
    roundRectPath(c.cr, 30, 60, 30, 70, 15);
    roundRectPath(c.cr, 140, 40, 30, 70, 15);
    roundRectPath(c.cr, 40, 110, 60, 24, 12);
    roundRectPath(c.cr, 100, 90, 60, 24, 12);
    fill(c.cr, hex(0x43a047));
    roundRectPath(c.cr, 60, 170, 80, 26, 6);
    fill(c.cr, hex(0xe07a5f));
}
void palm(Canvas& c) {
    cairo_move_to(c.cr, 96, 196);
    cairo_curve_to(c.cr, 110, 150, 110, 100, 96, 66);
    stroke(c.cr, hex(0x8d6e63), 14);
    // The leaves fan from left over the top to right in steps of 36 degrees. The extra 0.1 pushes
    // the first three further left and the others further right, so the outermost ones droop
    // slightly below the horizontal.
    for (int k = 0; k < 6; ++k)
        leafAt(c.cr, 96, 64, 86, -kPi + k * kPi / 5 + (k > 2 ? 0.1 : -0.1), hex(0x2e7d32));
    shinyBall(c.cr, 90, 76, 9, hex(0x6d4c41));
    shinyBall(c.cr, 106, 78, 9, hex(0x6d4c41));
}
void key(Canvas& c) {
    circle(c.cr, 56, kMid, 36);
    circle(c.cr, 56, kMid, 16);
    // Both circles run the same way, so the winding rule would fill the inner one too; even-odd
    // leaves it as the hole. The rule is put back before the shaft and teeth are drawn.
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillStroke(c.cr, hex(0xffc107), 4, 0.6);
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(c.cr, 90, 92, 100, 16);
    cairo_rectangle(c.cr, 160, 108, 12, 26);
    cairo_rectangle(c.cr, 136, 108, 12, 18);
    fillStroke(c.cr, hex(0xffc107), 4, 0.6);
}
void fish(Canvas& c) {
    cairo_move_to(c.cr, 20, kMid);
    cairo_curve_to(c.cr, 60, 40, 130, 40, 150, kMid);
    cairo_curve_to(c.cr, 130, 160, 60, 160, 20, kMid);
    fillStroke(c.cr, hex(0x29b6f6), 5, 0.6);
    // The tail begins at x = 146, a little before the body ends at 150, so the two overlap and no
    // gap shows.
    cairo_move_to(c.cr, 146, kMid);
    cairo_line_to(c.cr, 194, 60);
    cairo_line_to(c.cr, 194, 140);
    cairo_close_path(c.cr);
    fillStroke(c.cr, hex(0x0288d1), 5, 0.6);
    circle(c.cr, 54, 90, 8);
    fill(c.cr, kInk);
}
void owl(Canvas& c) {
    ellipsePath(c.cr, kMid, 110, 70, 84);
    fillStroke(c.cr, hex(0x8d6e63), 5, 0.6);
    for (int s : {-1, 1}) {
        circle(c.cr, kMid + s * 32, 84, 28);
        fill(c.cr, kWhite);
        circle(c.cr, kMid + s * 32, 84, 13);
        fill(c.cr, kInk);
        // The ear tufts are left open; filling closes them. The loop finishes one side completely,
        // eye and pupil included, before it starts the other.
        cairo_move_to(c.cr, kMid + s * 40, 30);
        cairo_line_to(c.cr, kMid + s * 66, 10);
        cairo_line_to(c.cr, kMid + s * 64, 46);
        fill(c.cr, hex(0x6d4c41));
    }
    cairo_move_to(c.cr, 90, 104);
    cairo_line_to(c.cr, 110, 104);
    cairo_line_to(c.cr, kMid, 124);
    fill(c.cr, hex(0xffb300));
    ellipsePath(c.cr, kMid, 150, 36, 30);
    fill(c.cr, hex(0xd7ccc8));
}
void ladybird(Canvas& c) {
    // The head spans y = 12 to 68 and the wing case starts at 36, so painting the head first
    // leaves only its upper part in view.
    circle(c.cr, kMid, 40, 28);
    fill(c.cr, kInk);
    circle(c.cr, kMid, 112, 76);
    fillStroke(c.cr, hex(0xe53935), 5, 0.4);
    cairo_move_to(c.cr, kMid, 36);
    cairo_line_to(c.cr, kMid, 188);
    stroke(c.cr, kInk, 5);
    const double spots[][2] = {{66, 90}, {134, 90}, {56, 136}, {144, 136}, {86, 160}, {114, 160}};
    for (auto& s : spots) circle(c.cr, s[0], s[1], 13);
    fill(c.cr, kInk);
}
// A feather: a curved quill with its vane.
void featherPrint(Canvas& c, Rgb col) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    // The origin moves to the centre and is then turned, so the feather is described upright and
    // leans left as a whole. The restore at the end removes both.
    cairo_translate(cr, kMid, kMid);
    cairo_rotate(cr, -0.6);
    ellipsePath(cr, 0, -10, 34, 78);
    fill(cr, col);
    for (int k = -6; k <= 6; ++k) {
        cairo_move_to(cr, 0, k * 11.0 - 10);
        // Barbs alternate sides. A negative odd k gives a remainder of -1, which still counts as
        // true, so the pattern continues across zero.
        cairo_line_to(cr, k % 2 ? 30 : -30, k * 11.0 - 24);
    }
    stroke(cr, shade(col, 0.7), 2);
    // The quill is stroked last to cover the inner ends of the barbs, and it extends below the
    // vane, from 68 to 86, as the bare shaft.
    cairo_move_to(cr, 0, 86);
    cairo_curve_to(cr, 2, 30, -2, -40, 0, -88);
    stroke(cr, kInk, 4);
    cairo_restore(cr);
}

using Print = std::function<void(Canvas&)>;

// "block6" -> ("block", 6).
std::pair<std::string, int> splitLabel(const std::string& label) {
    // Moves back over trailing digits only, so digits elsewhere stay in the word. The cast to
    // unsigned char is needed because std::isdigit is undefined for negative values.
    size_t end = label.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(label[end - 1]))) --end;
    // A label without trailing digits gets the number 0. std::stoi throws std::out_of_range if the
    // digits do not fit an int.
    return {label.substr(0, end), end < label.size() ? std::stoi(label.substr(end)) : 0};
}

// The picture of a print by its label: each label's word has its family of motifs (animal
// markings for the animal prints, bold block letters for the block prints, flowers for the
// florals ...), and the label's number picks one of them.
Print printFor(const std::string& label) {
    static const Rgb badge[] = {hex(0xc62828), hex(0x1565c0), hex(0x2e7d32),
                                hex(0x6a1b9a), hex(0xef6c00), hex(0x00838f)};
    static const Rgb petals[] = {hex(0xf48fb1), hex(0xffffff), hex(0xce93d8), hex(0xff8a65),
                                 hex(0x90caf9), hex(0xfff176), hex(0xef5350)};
    const auto [word, number] = splitLabel(label);
    // A missing number or 0 counts as 1. This also keeps n - 1 from wrapping around in the
    // unsigned type, which the index calculations below depend on.
    const size_t n = size_t(std::max(1, number));
    // A family used more than once round draws its later labels recoloured.
    auto pick = [n](const std::vector<Print>& family) {
        // The remainder chooses the motif and the quotient is the round. With six motifs, label 6
        // gives index 5 in round 0, and label 7 gives index 0 in round 1.
        return recoloured(family[(n - 1) % family.size()], int((n - 1) / family.size()));
    };
    if (word == "block") {
        // Colour, letter and badge shape repeat with periods 6, 26 and 3. block1 is A on the first
        // colour in a rounded square; block27 is A again, but on the third colour in a circle.
        const Rgb col = badge[(n - 1) % std::size(badge)];
        // The values are captured by copy because the returned function outlives the locals of
        // this call.
        return [n, col](Canvas& c) { letter(c, char('A' + (n - 1) % 26), col, int(n % 3)); };
    }
    if (word == "floral") {
        // Every fourth floral is a tulip, with n = 4 as round 0 and n = 8 as round 1.
        if (n % 4 == 0) return recoloured(tulip, int(n / 4) - 1);
        const Rgb petal = petals[(n - 1) % std::size(petals)], centre = n % 2 ? hex(0xffb300) : hex(0x6d4c41);
        // Gives an odd number from 5 to 15: n = 1 has 7 petals, n = 5 has 15 and n = 6 has 5.
        const int count = 5 + int(n % 6) * 2;
        return [petal, centre, count](Canvas& c) { flower(c.cr, kMid, kMid, 90, count, petal, centre); };
    }
    if (word == "feather") {
        // The badge colours are shared with the block prints. The shape is the same for all
        // feathers, so feather7 matches feather1.
        const Rgb col = badge[(n - 1) % std::size(badge)];
        return [col](Canvas& c) { featherPrint(c, col); };
    }
    if (word == "animal")
        return pick({[](Canvas& c) { leopard(c, false); }, zebra, tiger,
                     [](Canvas& c) { blobs(c, hex(0x1b1b1b), 9, 14, 30, false); },
                     [](Canvas& c) { blobs(c, {}, 16, 14, 22, true); },
                     [](Canvas& c) { blobs(c, hex(0x111111), 30, 4, 9, false); }, snake,
                     [](Canvas& c) { leopard(c, true); }});
    if (word == "funkyanimal")
        return pick({catFace, owl, fish, ladybird, butterflyPrint, [](Canvas& c) { paw(c, hex(0x5d4037)); }});
    // Nine motifs, so abstract10 starts again with the target in round 1. Inserting or reordering
    // entries changes the picture of existing labels; the same holds for the other families.
    if (word == "abstract")
        return pick({target, spiral, overlapCircles, dotCircle, hexagon, starburst, rainbowStar, shootingStar,
                     starCluster});
    if (word == "aztec") return pick({chevronBadge, triangles, diamondGem});
    if (word == "heartshaped")
        return pick({[](Canvas& c) { heartSolid(c, hex(0xe53935)); },
                     [](Canvas& c) { heartOutline(c, hex(0xf06292)); }, twoHearts, heartOfHearts,
                     stripedHeart, heartArrow});
    if (word == "oriental") return pick({cloud, umbrella, moon, sun, crown, snowflake});
    // The number is not used here, so every shell label gets the same picture, the spiral in round
    // 1.
    if (word == "shell") return recoloured(spiral, 1);
    // A word of no family: a motif of its own among the rest.
    return pick({[](Canvas& c) { star(c, hex(0xffd600), false); },
                 [](Canvas& c) { star(c, hex(0x00b0ff), true); },
                 [](Canvas& c) { apple(c, hex(0xe53935)); },
                 cherryPair,
                 strawberry,
                 lemon,
                 [](Canvas& c) { citrusSlice(c, hex(0xfb8c00), hex(0xffb74d)); },
                 pear,
                 watermelon,
                 banana,
                 pineapple,
                 grapes,
                 checkerSquare,
                 plus,
                 rainbow,
                 lightning,
                 bigLeaf,
                 mushroom,
                 smiley,
                 musicNote,
                 lips,
                 anchor,
                 peace,
                 iceCream,
                 cupcake,
                 balloon,
                 lollipop,
                 cactus,
                 palm,
                 key});
}

}  // namespace

void addPrints(Registry& r, const std::vector<std::string>& labels) {
    std::vector<DrawFn> draws;
    // Only chooses the functions; nothing is painted at this point. Position in draws equals
    // position in labels, and repeated labels each get an entry, so the numbering of the series
    // follows the list.
    for (const std::string& label : labels) draws.push_back(printFor(label));
    r.addSeries("Prints/Print", kSize, kSize, draws);
}

}  // namespace art
