// Fabric patterns: 40 opaque 256 x 256 tiles that repeat seamlessly (every period divides 256 and
// every motif that crosses an edge is drawn again on the other side).
#include "Art.h"

namespace art {
namespace {

// The helpers below lay out their repeats by this constant, not by the canvas size. A repeat must
// divide it, and a pattern that shifts alternate rows needs an even number of rows to match at the
// seam.
constexpr int kSize = 256;

void rect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double a = 1) {
    // cairo_fill uses up the whole current path, so call this with no path pending, or that path
    // is filled too.
    cairo_rectangle(cr, x, y, w, h);
    setColor(cr, c, a);
    cairo_fill(cr);
}

// Stripes across the tile: each band is (colour, width); the bands repeat until the tile is full.
void stripes(Canvas& c, bool vertical, const std::vector<std::pair<Rgb, double>>& bands) {
    double pos = 0;
    // The seam matches when the widths add up to a divisor of 256: 14 + 2 repeats 16 times. There
    // must be at least one band and the widths must be above zero, or pos never reaches kSize.
    for (size_t i = 0; pos < kSize; i = (i + 1) % bands.size()) {
        auto [col, width] = bands[i];
        if (vertical)
            rect(c.cr, pos, 0, width, kSize, col);
        else
            rect(c.cr, 0, pos, kSize, width, col);
        pos += width;
    }
}

// Bands at 45 degrees: x + y in [k * period + from, k * period + to).
void diagonalBand(Canvas& c, double period, double from, double to, Rgb col) {
    // On the tile x + y runs from 0 to 512, so k has to go well past the right edge for the bands
    // that enter lower down. Period 64 with 0 to 20 covers the sums 0 to 20, 64 to 84 and so on.
    for (double k = -2 * kSize; k < 2 * kSize; k += period) {
        cairo_move_to(c.cr, k + from, 0);
        cairo_line_to(c.cr, k + to, 0);
        cairo_line_to(c.cr, k + to - kSize, kSize);
        cairo_line_to(c.cr, k + from - kSize, kSize);
        cairo_close_path(c.cr);
    }
    setColor(c.cr, col);
    cairo_fill(c.cr);
}

void gingham(Canvas& c, Rgb base, Rgb col, int period) {
    fillAll(c, base);
    for (int p = 0; p < kSize; p += period) {
        // Half strength twice over makes three tones: bare base, 50 percent under one bar, and 1 -
        // 0.5 * 0.5 = 75 percent where two cross.
        rect(c.cr, p, 0, period / 2.0, kSize, col, 0.5);
        rect(c.cr, 0, p, kSize, period / 2.0, col, 0.5);
    }
}

// A tartan sett: bands (colour, width) mirrored, woven in both directions at half strength.
void tartan(Canvas& c, Rgb base, const std::vector<std::pair<Rgb, double>>& sett, Rgb line) {
    fillAll(c, base);
    std::vector<std::pair<Rgb, double>> full = sett;
    // Appending the sett in reverse makes it symmetric, with the last band meeting its own copy in
    // the middle.
    for (auto it = sett.rbegin(); it != sett.rend(); ++it) full.push_back(*it);
    double total = 0;
    for (auto& b : full) total += b.second;
    for (int dir = 0; dir < 2; ++dir) {
        double pos = 0;
        for (int rep = 0; pos < kSize; ++rep) {
            for (auto& [col, width] : full) {
                // Scales the mirrored sett to half a tile, so it fits twice whatever the widths
                // add up to. Bands of 24, 14, 6 and 10 make 108 when mirrored, and the 24 becomes
                // 24 * 128 / 108 = 28.4 pixels.
                double w = width * kSize / 2 / total;
                // The second direction covers the first: at a crossing the horizontal band counts
                // 55 percent, the vertical one 0.45 * 0.55, about 25 percent, and the base the
                // rest.
                if (dir == 0)
                    rect(c.cr, pos, 0, w, kSize, col, 0.55);
                else
                    rect(c.cr, 0, pos, kSize, w, col, 0.55);
                pos += w;
            }
        }
    }
    for (int p = 0; p < kSize; p += kSize / 2) {
        // Centres a 2 pixel line on the mirror axis of each repeat, at 64 and 192.
        rect(c.cr, p + kSize / 4.0 - 1, 0, 2, kSize, line, 0.8);
        rect(c.cr, 0, p + kSize / 4.0 - 1, kSize, 2, line, 0.8);
    }
}

void dots(Canvas& c, Rgb base, int period, double radius, bool offsetRows, const std::vector<Rgb>& colors) {
    fillAll(c, base);
    int i = 0;
    for (int y = 0; y < kSize; y += period) {
        for (int x = 0; x < kSize; x += period) {
            // A shifted row puts its last dot on the edge: period 32 gives 224 + 16 + 16 = 256,
            // and wrapped draws the other half at 0.
            double ox = (offsetRows && (y / period) % 2) ? period / 2.0 : 0;
            // Picked outside the callback, so the wrapped copies of a dot share one colour.
            Rgb col = colors[size_t(i++) % colors.size()];
            wrapped(c, x + period / 2.0 + ox, y + period / 2.0, radius, [&](double px, double py) {
                cairo_new_sub_path(c.cr);
                cairo_arc(c.cr, px, py, radius, 0, 2 * kPi);
                setColor(c.cr, col);
                cairo_fill(c.cr);
            });
        }
    }
}

void zigzag(Canvas& c, Rgb base, const std::vector<Rgb>& colors, int period, double amp, double lineWidth) {
    fillAll(c, base);
    int i = 0;
    // Half of a stroke's width lies above its line, so the row at y = 256 still shows along the
    // bottom edge; the loop therefore goes one row past the tile.
    for (double y = 0; y < kSize + period; y += period) {
        cairo_move_to(c.cr, 0, y);
        for (double x = 0; x <= kSize; x += period) {
            cairo_line_to(c.cr, x + period / 2.0, y + amp);
            cairo_line_to(c.cr, x + period, y);
        }
        setColor(c.cr, colors[size_t(i++) % colors.size()]);
        cairo_set_line_width(c.cr, lineWidth);
        cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(c.cr);
    }
}

// Motifs scattered on a jittered grid of n x n cells (seamless: positions wrap).
void scatter(Canvas& c, int n, double jitter, double reach,
             const std::function<void(double, double, Rng&)>& draw) {
    double cell = double(kSize) / n;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // Odd rows move half a cell to break up the grid. The result may pass the edge, as
            // 7.75 * 32 + 16 = 264 for n = 8 and jitter 0.25; wrapped then also draws the copy at
            // 8.
            double x = (i + 0.5 + c.rng.uniform(-jitter, jitter)) * cell + ((j % 2) ? cell / 2 : 0);
            double y = (j + 0.5 + c.rng.uniform(-jitter, jitter)) * cell;
            // Each copy of a motif starts a fresh generator from this one seed, so both halves of
            // a motif on the seam get the same angles and colours. A callback must draw from the
            // generator it is handed; using c.rng would make the copies differ and move the motifs
            // that follow.
            uint64_t seed = c.rng.next();
            wrapped(c, x, y, reach, [&](double px, double py) {
                Rng local(seed);
                draw(px, py, local);
            });
        }
    }
}

void leaf(cairo_t* cr, double x, double y, double len, double angle, Rgb col) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -len / 2, 0);
    // The leaf lies along the x axis, tip to tip about its middle. Control points at 0.32 len
    // bulge the edge to three quarters of that, 0.24 len on each side.
    cairo_curve_to(cr, -len / 4, -len * 0.32, len / 4, -len * 0.32, len / 2, 0);
    cairo_curve_to(cr, len / 4, len * 0.32, -len / 4, len * 0.32, -len / 2, 0);
    setColor(cr, col);
    cairo_fill(cr);
    cairo_move_to(cr, -len / 2, 0);
    cairo_line_to(cr, len / 2, 0);
    setColor(cr, shade(col, 0.7));
    cairo_set_line_width(cr, std::max(0.8, len * 0.05));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void houndstooth(Canvas& c, Rgb dark, Rgb light, int unit) {
    // One repeat of the weave, '#' for dark. It spans 8 * unit pixels, 32 or 64 here, and so
    // divides the tile. The row index comes first: with unit 8 the square at x = 96, y = 16 reads
    // row 2, column 4, a '.', and stays light.
    static const char* kTile[8] = {"####...#", "####..##", "####.###", "#######.",
                                   "....###.", "...###..", "..###...", ".###...."};
    fillAll(c, light);
    for (int y = 0; y < kSize; y += unit) {
        for (int x = 0; x < kSize; x += unit) {
            if (kTile[(y / unit) % 8][(x / unit) % 8] == '#') cairo_rectangle(c.cr, x, y, unit, unit);
        }
    }
    setColor(c.cr, dark);
    cairo_fill(c.cr);
}

void diamonds(Canvas& c, Rgb a, Rgb b, int w, int h, bool argyleLines, Rgb line) {
    fillAll(c, a);
    // Both loops include kSize, so diamonds centred on the right and bottom edges complete those
    // at 0. The row at 256 must have the parity of row 0, which holds for h 128 (row 2) and h 64
    // (row 4).
    for (int y = 0; y <= kSize; y += h) {
        for (int x = 0; x <= kSize; x += w) {
            double cx = x + ((y / h) % 2 ? w / 2.0 : 0), cy = y;
            cairo_move_to(c.cr, cx, cy - h / 2.0);
            cairo_line_to(c.cr, cx + w / 2.0, cy);
            cairo_line_to(c.cr, cx, cy + h / 2.0);
            cairo_line_to(c.cr, cx - w / 2.0, cy);
            cairo_close_path(c.cr);
        }
    }
    setColor(c.cr, b);
    cairo_fill(c.cr);
    if (!argyleLines) return;
    double dash[] = {6, 4};
    cairo_set_dash(c.cr, dash, 2, 0);
    cairo_set_line_width(c.cr, 1.6);
    setColor(c.cr, line);
    // The overcheck: thin lines through the diamonds' centres in both directions.
    for (int k = -8; k <= 8; ++k) {
        double x0 = k * w;
        cairo_move_to(c.cr, x0, 0);
        // The lines lean at the slope of the diamonds' sides. With w 64 and h 128 each moves 128
        // pixels sideways down the tile and leaves the bottom at a multiple of 64, where another
        // starts at the top.
        cairo_line_to(c.cr, x0 + kSize * double(w) / h, kSize);
        cairo_move_to(c.cr, x0, 0);
        cairo_line_to(c.cr, x0 - kSize * double(w) / h, kSize);
    }
    cairo_stroke(c.cr);
    // The dash stays set on the context, so it is cleared for any strokes that follow.
    cairo_set_dash(c.cr, nullptr, 0, 0);
}

using Pattern = std::function<void(Canvas&)>;

std::vector<Pattern> patterns() {
    // The order is the numbering: addSeries names a file by index + 1, so an entry inserted in the
    // middle renames all that follow. The lambdas capture nothing and take their randomness from
    // the canvas, so pictures drawn in parallel share no state.
    std::vector<Pattern> p;
    // 1-5 stripes
    p.push_back([](Canvas& c) { stripes(c, true, {{hex(0x1d2a4d), 14}, {hex(0xf4f1ea), 2}}); });
    p.push_back([](Canvas& c) { stripes(c, true, {{hex(0xd62839), 32}, {hex(0xfbf5ef), 32}}); });
    p.push_back([](Canvas& c) { stripes(c, false, {{hex(0xf6f0e1), 20}, {hex(0x1b2f6b), 12}}); });
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0xffffff));
        // Of every 64 the sums 0 to 20 are pink and 32 to 44 teal, which leaves white gaps of 12
        // and 20.
        diagonalBand(c, 64, 0, 20, hex(0xf48fb1));
        diagonalBand(c, 64, 32, 44, hex(0x80cbc4));
    });
    p.push_back([](Canvas& c) {
        stripes(c, false,
                {{hex(0xe53935), 16},
                 {hex(0xfb8c00), 16},
                 {hex(0xfdd835), 16},
                 {hex(0x43a047), 16},
                 {hex(0x1e88e5), 16},
                 {hex(0x8e24aa), 16},
                 {hex(0xffffff), 32}});
    });
    // 6-11 checks
    p.push_back([](Canvas& c) { gingham(c, hex(0xffffff), hex(0xd32f2f), 32); });
    p.push_back([](Canvas& c) { gingham(c, hex(0xffffff), hex(0x1e63b5), 16); });
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0xc62828));
        for (int y = 0; y < kSize; y += 64) {
            for (int x = 0; x < kSize; x += 64) {
                // One black square, two at 55 percent and the bare red in the fourth quarter: the
                // tones are set square by square, not built from overlapping bars as in gingham.
                rect(c.cr, x, y, 32, 32, hex(0x111111));
                rect(c.cr, x + 32, y, 32, 32, hex(0x111111), 0.55);
                rect(c.cr, x, y + 32, 32, 32, hex(0x111111), 0.55);
            }
        }
    });
    p.push_back([](Canvas& c) {
        tartan(c, hex(0x1b5e20),
               {{hex(0x0d1b4c), 24}, {hex(0x1b5e20), 14}, {hex(0x0d1b4c), 6}, {hex(0x000000), 10}},
               hex(0xd32f2f));
    });
    p.push_back([](Canvas& c) {
        tartan(c, hex(0xb71c1c),
               {{hex(0x0d1b4c), 12}, {hex(0xb71c1c), 22}, {hex(0x000000), 6}, {hex(0x1b5e20), 10}},
               hex(0xfdd835));
    });
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0x9e9e9e));
        for (int q = 0; q < kSize; q += 64) {
            rect(c.cr, q, 0, 2, kSize, hex(0xfafafa));
            rect(c.cr, 0, q, kSize, 2, hex(0xfafafa));
            rect(c.cr, q + 32, 0, 1, kSize, hex(0x424242), 0.6);
            rect(c.cr, 0, q + 32, kSize, 1, hex(0x424242), 0.6);
        }
    });
    // 12-14 dots
    p.push_back([](Canvas& c) { dots(c, hex(0xd81b60), 32, 5, true, {hex(0xffffff)}); });
    p.push_back([](Canvas& c) { dots(c, hex(0xfdd835), 64, 17, true, {hex(0x212121)}); });
    p.push_back([](Canvas& c) {
        // With eight dots a row and five colours, each row starts three colours on from the last,
        // so columns don't settle on one colour.
        dots(c, hex(0xfffdf7), 32, 8, true,
             {hex(0xef5350), hex(0x42a5f5), hex(0x66bb6a), hex(0xffca28), hex(0xab47bc)});
    });
    // 15-17 zigzags
    p.push_back([](Canvas& c) { zigzag(c, hex(0xffffff), {hex(0x00897b)}, 32, 16, 10); });
    p.push_back([](Canvas& c) {
        zigzag(c, hex(0xfff3e0), {hex(0xef6c00), hex(0xfbc02d), hex(0x6d4c41)}, 64, 24, 14);
    });
    p.push_back([](Canvas& c) { zigzag(c, hex(0xffffff), {hex(0x111111)}, 16, 8, 2); });
    // 18-20 florals
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0xfff8e7));
        // The leaf decides the reach: its middle is 8.6 from (x, y) and its tip at most 4.5
        // further, 13.1 in all, within 14.
        scatter(c, 8, 0.25, 14, [&](double x, double y, Rng& r) {
            leaf(c.cr, x + 7, y + 5, 9, r.uniform(0, 2 * kPi), hex(0x7cb342));
            flower(c.cr, x, y, 8, 5, r.uniform() < 0.5 ? hex(0xf06292) : hex(0xba68c8), hex(0xffeb3b),
                   r.uniform(0, 6));
        });
    });
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0x1b3b2f));
        scatter(c, 4, 0.15, 40, [&](double x, double y, Rng& r) {
            for (int k = 0; k < 3; ++k) leaf(c.cr, x, y, 34, r.uniform(0, 2 * kPi), hex(0x43a047));
            Rgb rose = r.uniform() < 0.5 ? hex(0xe53935) : hex(0xf48fb1);
            // Largest first, so each smaller ring lies on top: lengths 22, 17, 12 and 7, each a
            // step darker and turned by another half radian.
            for (int ring = 0; ring < 4; ++ring) {
                flower(c.cr, x, y, 22 - ring * 5, 6, shade(rose, 1.0 - ring * 0.12), shade(rose, 0.6),
                       ring * 0.5);
            }
        });
    });
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0x4f83cc));
        scatter(c, 5, 0.2, 26, [&](double x, double y, Rng& r) {
            flower(c.cr, x, y, 20, 12, hex(0xffffff), hex(0xffc107), r.uniform(0, 1));
        });
    });
    // 21-22 houndstooth
    p.push_back([](Canvas& c) { houndstooth(c, hex(0x111111), hex(0xf5f5f5), 4); });
    p.push_back([](Canvas& c) { houndstooth(c, hex(0x5d4037), hex(0xefe4cf), 8); });
    // 23-24 diamonds
    p.push_back([](Canvas& c) { diamonds(c, hex(0x283593), hex(0xc5cae9), 64, 128, true, hex(0xffffff)); });
    p.push_back([](Canvas& c) { diamonds(c, hex(0x6a1b9a), hex(0xffc107), 32, 64, false, {}); });
    // 25 waves
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0xe3f2fd));
        for (int k = 0; k < 8; ++k) {
            double y0 = k * 32;
            cairo_move_to(c.cr, 0, y0);
            // A wavelength of 64 gives four whole waves, so a line leaves the right edge at the
            // height and slope it had on the left.
            for (int x = 0; x <= kSize; x += 2) cairo_line_to(c.cr, x, y0 + 9 * std::sin(2 * kPi * x / 64));
            setColor(c.cr, k % 2 ? hex(0x1565c0) : hex(0x4fc3f7));
            cairo_set_line_width(c.cr, 6);
            cairo_stroke(c.cr);
        }
    });
    // 26 scales: rows drawn top to bottom, each over the one above; rows past both edges make
    // the overlap at the seam the same as everywhere else.
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0x00bfa5));
        for (int row = -1; row <= 17; ++row) {
            for (int col = -1; col <= 8; ++col) {
                // row % 2 is -1 for row -1; adding 2 first brings it to 1 like the other odd rows.
                // Odd rows start at x = -16 and even ones reach 256, so both side edges are
                // covered.
                double x = col * 32 + ((row % 2 + 2) % 2 ? 16 : 0), y = row * 16;
                cairo_pattern_t* g = cairo_pattern_create_linear(0, y - 16, 0, y + 16);
                Rgb top = (row % 2 + 2) % 2 ? hex(0xff8a80) : hex(0xffab91), bottom = shade(top, 0.7);
                cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
                cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
                cairo_new_sub_path(c.cr);
                cairo_arc(c.cr, x, y, 16, 0, 2 * kPi);
                cairo_set_source(c.cr, g);
                cairo_fill_preserve(c.cr);
                cairo_pattern_destroy(g);
                setColor(c.cr, hex(0xbf360c));
                cairo_set_line_width(c.cr, 1.5);
                cairo_stroke(c.cr);
            }
        }
    });
    // 27 herringbone
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0x616161));
        for (int col = 0; col < kSize / 16; ++col) {
            for (int y = -16; y < kSize + 16; y += 8) {
                double x = col * 16;
                bool up = col % 2;
                // Odd columns rise where even ones fall. An even bar ends at y + 8 on the edge
                // where an odd one begins, so they meet in a V, and with 16 columns the last also
                // meets the first across the seam.
                cairo_move_to(c.cr, x, y + (up ? 8 : 0));
                cairo_line_to(c.cr, x + 16, y + (up ? 0 : 8));
                cairo_line_to(c.cr, x + 16, y + (up ? 4 : 12));
                cairo_line_to(c.cr, x, y + (up ? 12 : 4));
                cairo_close_path(c.cr);
            }
        }
        setColor(c.cr, hex(0xbdbdbd));
        cairo_fill(c.cr);
    });
    // 28-29 hearts and stars
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0xfce4ec));
        for (int y = 0; y < kSize; y += 32) {
            for (int x = 0; x < kSize; x += 32) {
                // This only adds to the path; the hearts are filled together after the loops. In
                // odd rows the last heart is centred on x = 256, and wrapped adds its other half
                // at 0.
                wrapped(c, x + 16 + ((y / 32) % 2 ? 16 : 0), y + 16, 10,
                        [&](double px, double py) { heartPath(c.cr, px, py, 17); });
            }
        }
        setColor(c.cr, hex(0xe91e63));
        cairo_fill(c.cr);
    });
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0x0d1b4c));
        for (int y = 0; y < kSize; y += 64) {
            for (int x = 0; x < kSize; x += 64) {
                // Both stars stay inside their 64 pixel cell, within 4 to 28 and 41 to 55, so none
                // crosses an edge and wrapped isn't needed.
                starPath(c.cr, x + 16, y + 16, 12, 5, 5);
                starPath(c.cr, x + 48, y + 48, 7, 3, 5);
            }
        }
        setColor(c.cr, hex(0xffd54f));
        cairo_fill(c.cr);
    });
    // 30 rings
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0xfff3e0));
        for (int y = 0; y <= kSize; y += 64) {
            for (int x = 0; x <= kSize; x += 64) {
                // Discs of 30, 22, 14 and 6, largest first so that rings remain; r / 8 is 3, 2, 1
                // and 0, which alternates the colours.
                for (int r = 30; r > 0; r -= 8) {
                    cairo_new_sub_path(c.cr);
                    cairo_arc(c.cr, x, y, r, 0, 2 * kPi);
                    setColor(c.cr, (r / 8) % 2 ? hex(0xe65100) : hex(0xffb74d));
                    cairo_fill(c.cr);
                }
            }
        }
    });
    // 31 triangles
    p.push_back([](Canvas& c) {
        const Rgb pal[] = {hex(0x26a69a), hex(0xffca28), hex(0xef5350), hex(0x5c6bc0), hex(0xfafafa)};
        fillAll(c, pal[4]);  // no seam shows through where two triangles meet
        for (int y = 0; y < kSize; y += 32) {
            for (int x = 0; x < kSize; x += 32) {
                cairo_move_to(c.cr, x, y);
                cairo_line_to(c.cr, x + 32, y);
                cairo_line_to(c.cr, x, y + 32);
                // Each triangle takes one draw from the canvas generator, so the colouring depends
                // on the order of these loops.
                setColor(c.cr, pal[c.rng.range(0, 4)]);
                cairo_fill(c.cr);
                cairo_move_to(c.cr, x + 32, y);
                cairo_line_to(c.cr, x + 32, y + 32);
                cairo_line_to(c.cr, x, y + 32);
                setColor(c.cr, pal[c.rng.range(0, 4)]);
                cairo_fill(c.cr);
            }
        }
    });
    // 32 honeycomb
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0x8d6e00));
        for (int row = -1; row <= 8; ++row) {
            for (int col = -1; col <= 8; ++col) {
                double cx = col * 32 + ((row % 2 + 2) % 2 ? 16 : 0), cy = row * 32;
                cairo_new_sub_path(c.cr);
                for (int k = 0; k < 6; ++k) {
                    double a = kPi / 6 + k * kPi / 3;
                    // Separate radii stretch the hexagon: 14.5 * cos 30 gives 12.6 to each side in
                    // a spacing of 32, leaving walls of 6.9, while the 19.5 tips reach in between
                    // the shifted cells of the next row.
                    cairo_line_to(c.cr, cx + 14.5 * std::cos(a), cy + 19.5 * std::sin(a));
                }
                cairo_close_path(c.cr);
            }
        }
        setColor(c.cr, hex(0xffc107));
        cairo_fill(c.cr);
    });
    // 33 paisley
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0x880e4f));
        // The farthest control point is (30, -26), 39.7 from the middle. A curve stays within the
        // hull of its control points and turning about the middle keeps distances, so a reach of
        // 40 holds at any angle.
        scatter(c, 4, 0.1, 40, [&](double x, double y, Rng& r) {
            cairo_save(c.cr);
            cairo_translate(c.cr, x, y);
            cairo_rotate(c.cr, r.uniform(-0.6, 0.6));
            for (int k = 0; k < 2; ++k) {
                double s = k ? 0.6 : 1.0;
                cairo_move_to(c.cr, 0, 22 * s);
                cairo_curve_to(c.cr, -26 * s, 18 * s, -22 * s, -14 * s, 2 * s, -16 * s);
                cairo_curve_to(c.cr, 16 * s, -18 * s, 22 * s, -30 * s, 14 * s, -34 * s);
                cairo_curve_to(c.cr, 30 * s, -26 * s, 24 * s, 20 * s, 0, 22 * s);
                setColor(c.cr, k ? hex(0x4dd0e1) : hex(0xffb300));
                cairo_fill(c.cr);
            }
            cairo_new_sub_path(c.cr);
            cairo_arc(c.cr, 0, 6, 4, 0, 2 * kPi);
            setColor(c.cr, hex(0xfafafa));
            cairo_fill(c.cr);
            cairo_restore(c.cr);
        });
    });
    // 34 quatrefoil trellis
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0x00838f));
        setColor(c.cr, hex(0xffffff));
        cairo_set_line_width(c.cr, 3);
        for (int y = 0; y <= kSize; y += 64) {
            for (int x = 0; x <= kSize; x += 64) {
                for (int k = 0; k < 4; ++k) {
                    double a = k * kPi / 2;
                    cairo_new_sub_path(c.cr);
                    // Half circles of radius 16 set 16 out reach 32 from the grid point, where
                    // they touch the next motif's. Neighbouring lobes end on the same corner, such
                    // as (16, 16), so the four read as one outline.
                    cairo_arc(c.cr, x + 16 * std::cos(a), y + 16 * std::sin(a), 16, a - kPi / 2, a + kPi / 2);
                }
                cairo_stroke(c.cr);
            }
        }
    });
    // 35 basket weave
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0x6d4c41));
        for (int y = 0; y < kSize; y += 32) {
            for (int x = 0; x < kSize; x += 32) {
                bool horizontal = ((x + y) / 32) % 2;
                for (int k = 0; k < 3; ++k) {
                    cairo_pattern_t* g =
                        horizontal ? cairo_pattern_create_linear(0, y + k * 10.7, 0, y + k * 10.7 + 10)
                                   : cairo_pattern_create_linear(x + k * 10.7, 0, x + k * 10.7 + 10, 0);
                    cairo_pattern_add_color_stop_rgb(g, 0, 0.93, 0.80, 0.58);
                    cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.55, 0.33);
                    // Strips are 9.7 wide every 10.7 and the last ends at 31.6, so the brown
                    // ground shows as thin gaps around them.
                    if (horizontal)
                        cairo_rectangle(c.cr, x + 1, y + k * 10.7 + 0.5, 30, 9.7);
                    else
                        cairo_rectangle(c.cr, x + k * 10.7 + 0.5, y + 1, 9.7, 30);
                    cairo_set_source(c.cr, g);
                    cairo_fill(c.cr);
                    cairo_pattern_destroy(g);
                }
            }
        }
    });
    // 36 lattice
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0x6d1b2b));
        setColor(c.cr, hex(0xd4af37));
        cairo_set_line_width(c.cr, 2);
        // A line moves sideways by kSize on its way down, so it takes starts up to a full tile to
        // either side to fill the corners.
        for (int k = -kSize; k <= 2 * kSize; k += 32) {
            cairo_move_to(c.cr, k, 0);
            cairo_line_to(c.cr, k + kSize, kSize);
            cairo_move_to(c.cr, k, 0);
            cairo_line_to(c.cr, k - kSize, kSize);
        }
        cairo_stroke(c.cr);
        for (int y = 0; y <= kSize; y += 32) {
            for (int x = 0; x <= kSize; x += 32) {
                cairo_new_sub_path(c.cr);
                cairo_arc(c.cr, x + ((y / 32) % 2 ? 16 : 0), y, 4, 0, 2 * kPi);
            }
        }
        // The stroke emptied the path and the gold source is still set, so this fills just the
        // dots.
        cairo_fill(c.cr);
    });
    // 37 leaves
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0xf1f8e9));
        const Rgb greens[] = {hex(0x2e7d32), hex(0x66bb6a), hex(0x9ccc65), hex(0x00695c)};
        scatter(c, 6, 0.3, 24, [&](double x, double y, Rng& r) {
            leaf(c.cr, x, y, r.uniform(22, 32), r.uniform(0, 2 * kPi), greens[r.range(0, 3)]);
        });
    });
    // 38 confetti
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0xffffff));
        const Rgb pal[] = {hex(0xff4081), hex(0x40c4ff), hex(0xffd740), hex(0x69f0ae), hex(0x7c4dff)};
        scatter(c, 10, 0.45, 10, [&](double x, double y, Rng& r) {
            // Half a turn covers every angle of a line without direction. The half length of 8
            // plus the round cap's 1.75 is 9.75, just under the reach of 10.
            double a = r.uniform(0, kPi), l = r.uniform(4, 8);
            cairo_move_to(c.cr, x - l * std::cos(a), y - l * std::sin(a));
            cairo_line_to(c.cr, x + l * std::cos(a), y + l * std::sin(a));
            setColor(c.cr, pal[r.range(0, 4)]);
            cairo_set_line_width(c.cr, 3.5);
            cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(c.cr);
        });
    });
    // 39 terrazzo
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0xf3efe8));
        const Rgb pal[] = {hex(0xe07a5f), hex(0x3d405b), hex(0x81b29a), hex(0xf2cc8f), hex(0xbdbdbd)};
        scatter(c, 9, 0.45, 12, [&](double x, double y, Rng& r) {
            int n = r.range(4, 7);
            double size = r.uniform(3, 9);
            cairo_new_sub_path(c.cr);
            for (int k = 0; k < n; ++k) {
                // At seven corners the spacing is 0.9 radian, more than the 0.6 that two opposite
                // jitters can take away, so the corners keep their order and the outline doesn't
                // cross itself. The farthest is 9 * 1.2 = 10.8 out, under the reach of 12.
                double a = k * 2 * kPi / n + r.uniform(-0.3, 0.3), d = size * r.uniform(0.6, 1.2);
                cairo_line_to(c.cr, x + d * std::cos(a), y + d * std::sin(a));
            }
            cairo_close_path(c.cr);
            setColor(c.cr, pal[r.range(0, 4)]);
            cairo_fill(c.cr);
        });
    });
    // 40 checkerboard
    p.push_back([](Canvas& c) {
        fillAll(c, hex(0xfafafa));
        for (int y = 0; y < kSize; y += 32) {
            for (int x = 0; x < kSize; x += 32) {
                // Eight squares a side, an even number, let the alternation carry on into the next
                // tile.
                if (((x + y) / 32) % 2) cairo_rectangle(c.cr, x, y, 32, 32);
            }
        }
        setColor(c.cr, hex(0x111111));
        cairo_fill(c.cr);
    });
    return p;
}

}  // namespace

void addPatterns(Registry& r) {
    // The canvas must be kSize both ways: wrapped repeats motifs by c.w and c.h, while the grids
    // above are laid out by kSize.
    r.addSeries("Patterns/Pattern", kSize, kSize, patterns());
}

}  // namespace art
