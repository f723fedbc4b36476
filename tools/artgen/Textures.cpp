// Fabric textures: 75 tiles of 256 x 256 that repeat seamlessly (every noise and every period
// wraps at the tile). Most are opaque; lace, crochet and mesh are open work with transparent holes.
#include "Art.h"

namespace art {
namespace {

// The noise fields and the drawing loops are all sized by this. Repeats of 8, 16, 32 and 64 pixels
// divide it exactly (256 / 64 = 4), so those patterns meet at the tile edge.
constexpr int kSize = 256;

// Per-pixel random value in [0, 1), the same for the same pixel and seed.
double hash01(int x, int y, uint64_t seed) {
    // Going through uint32_t gives a negative coordinate a fixed value without sign bits spilling
    // into the upper half. Separate multipliers keep (x, y) and (y, x) from hashing alike.
    uint64_t h = seed ^ (uint64_t(uint32_t(x)) * 0x9e3779b97f4a7c15ull) ^
                 (uint64_t(uint32_t(y)) * 0xc2b2ae3d27d4eb4full);
    h = (h ^ (h >> 31)) * 0xbf58476d1ce4e5b9ull;
    h = (h ^ (h >> 29)) * 0x94d049bb133111ebull;
    // The top 53 bits fill a double exactly, and the factor is 1 / 2^53, so the largest result is
    // 1 - 2^-53 and 1.0 is never returned. Code that scales the result into an index relies on
    // this.
    return double((h ^ (h >> 32)) >> 11) * (1.0 / 9007199254740992.0);
}

// The callers here leave alpha at 1, which makes each texture built from per-pixel colours opaque.
Rgba px(Rgb c, double a = 1) {
    return {c.r, c.g, c.b, a};
}

void denim(Canvas& c, Rgb indigo, double wash) {
    uint64_t s = c.rng.next();
    Fbm fade(s, kSize, 4, 4);
    shadePixels(c, [&](int x, int y) {
        // The wave depends on x + y alone, so it forms diagonal ribs that repeat every 8 pixels,
        // 32 times across the tile.
        double twill = 0.5 + 0.5 * std::sin(2 * kPi * (x + y) / 8.0);
        // Halving x gives two neighbouring pixels the same value, which makes short horizontal
        // threads. The s + 1 term adds grain for single pixels from an unrelated set of values.
        double weft = hash01(x / 2, y, s) * 0.5 + hash01(x, y, s + 1) * 0.5;
        double light = 0.18 * twill + 0.12 * weft + wash * fade.at(x, y);
        // Twill and weft add at most 0.30 between them, but a strong wash comes on top, so the sum
        // is clamped before it is used as a blend factor.
        return px(mix(indigo, hex(0xdfe6f0), std::clamp(light, 0.0, 1.0)));
    });
}

void knit(Canvas& c, Rgb col) {
    uint64_t s = c.rng.next();
    Fbm var(s, kSize, 8, 3);
    shadePixels(c, [&](int x, int y) {
        double u = (x % 16) / 16.0, v = (y % 16) / 16.0;
        // Two slanted loops per stitch: the legs of the V.
        double best = 0;
        for (int side : {-1, 1}) {
            double cx = side < 0 ? 0.28 : 0.72, ang = side * 0.55;
            // The offset from the leg's centre is turned by ang and measured against an ellipse
            // with half-axes 0.2 and 0.55 of a stitch. The sign of side mirrors the tilt, so the
            // two legs lean opposite ways.
            double dx = u - cx, dy = v - 0.5;
            double rx = dx * std::cos(ang) - dy * std::sin(ang), ry = dx * std::sin(ang) + dy * std::cos(ang);
            double d = (rx * rx) / (0.2 * 0.2) + (ry * ry) / (0.55 * 0.55);
            // 1 - d is 1 at the centre of a leg and 0 on its outline. Taking the maximum lets the
            // nearer leg win where they overlap, and starting from 0 leaves the space between legs
            // flat.
            best = std::max(best, 1 - d);
        }
        // The square root gives each leg a rounded profile. At d = 0.75, best is 0.25, the root is
        // 0.5 and b is 0.675; between the legs b stays at 0.35.
        double b = 0.35 + 0.65 * std::sqrt(std::max(0.0, best));
        return px(shade(col, b * (0.9 + 0.2 * var.at(x, y))));
    });
}

void leather(Canvas& c, Rgb col) {
    uint64_t s = c.rng.next();
    Cells grain(s, kSize, 40);
    // A seed of its own keeps the broad tone from following the layout of the grain.
    Fbm tone(s + 1, kSize, 4, 4);
    shadePixels(c, [&](int x, int y) {
        double d1, d2;
        int id;
        grain.at(x, y, d1, d2, id);
        // The difference of the two distances shrinks to 0 where they are equal, on the border
        // between two cells, so that is where the crease is darkest.
        double crease = smooth(0.0, 0.18, d2 - d1);
        double t = tone.at(x, y);
        return px(shade(col, 0.7 + 0.25 * crease + 0.25 * (t - 0.5) + 0.1 * (1 - d1)));
    });
}

void snakeskin(Canvas& c, Rgb a, Rgb b) {
    uint64_t s = c.rng.next();
    Cells scales(s, kSize, 16);
    shadePixels(c, [&](int x, int y) {
        double d1, d2;
        int id;
        scales.at(x, y, d1, d2, id);
        // Hashing the cell id instead of the pixel gives a whole scale one blend of a and b.
        Rgb base = mix(a, b, hash01(id, 0, s));
        double edge = smooth(0.0, 0.12, d2 - d1);
        // The edge factor multiplies the entire lit part, so brightness falls to 0.35 on a border
        // whatever d1 is there.
        return px(shade(base, 0.35 + 0.65 * edge * (1.05 - 0.4 * d1)));
    });
}

void tweed(Canvas& c, Rgb base, std::vector<Rgb> flecks) {
    uint64_t s = c.rng.next();
    Fbm streak(s, kSize, 16, 3);
    shadePixels(c, [&](int x, int y) {
        double weave = ((x / 2 + y / 2) % 2) ? 0.92 : 1.05;
        double h = hash01(x / 3, y, s);
        Rgb col = base;
        // Dividing by 0.16 stretches the accepted range back to 0..1, so one hash decides both
        // whether there is a fleck and its colour. With four colours, h = 0.1 gives 0.625 * 4 =
        // 2.5, index 2. The list must not be empty, since its size is also the divisor of the
        // remainder.
        if (h < 0.16) col = flecks[size_t(h / 0.16 * double(flecks.size())) % flecks.size()];
        double n = 0.85 + 0.3 * streak.at(x * 0.25, y) + 0.1 * (hash01(x, y, s + 3) - 0.5);
        return px(shade(col, weave * n));
    });
}

void linen(Canvas& c, Rgb col) {
    uint64_t s = c.rng.next();
    shadePixels(c, [&](int x, int y) {
        // With y fixed at 0 the first hash is the same down the whole column, so a warp thread two
        // pixels wide keeps one basic shade over its full height. The weft does the same along
        // rows.
        double warp = 0.8 + 0.3 * hash01(x / 2, 0, s) + 0.15 * hash01(x / 2, y / 24, s + 1);
        double weft = 0.8 + 0.3 * hash01(0, y / 2, s + 2) + 0.15 * hash01(x / 24, y / 2, s + 3);
        bool warpOnTop = ((x / 2) + (y / 2)) % 2;
        double within = warpOnTop ? std::sin(kPi * ((x % 2) + 0.5) / 2) : std::sin(kPi * ((y % 2) + 0.5) / 2);
        double b = (warpOnTop ? warp : weft) * (0.85 + 0.15 * within);
        return px(shade(col, b));
    });
}

void corduroy(Canvas& c, Rgb col) {
    uint64_t s = c.rng.next();
    shadePixels(c, [&](int x, int y) {
        // The half-pixel offset samples pixel centres and keeps the sine above 0, as the
        // fractional power needs. Brightness before fuzz runs from about 0.59 in the groove (x % 8
        // = 0) to about 1.04 on the ridge (x % 8 = 3).
        double ridge = std::pow(std::sin(kPi * (x % 8 + 0.5) / 8), 1.5);
        double fuzz = hash01(x, y, s) * 0.12;
        return px(shade(col, 0.55 + 0.5 * ridge + fuzz));
    });
}

void velvet(Canvas& c, Rgb col) {
    uint64_t s = c.rng.next();
    Fbm sheen(s, kSize, 3, 4);
    shadePixels(c, [&](int x, int y) {
        double v = sheen.at(x, y);
        // Squaring keeps middle values dark and lets only the peaks shine: v = 0.5 adds 0.225,
        // while v = 1 adds 0.9.
        return px(shade(col, 0.55 + 0.9 * v * v + 0.04 * hash01(x, y, s)));
    });
}

void satin(Canvas& c, Rgb col) {
    uint64_t s = c.rng.next();
    Fbm flow(s, kSize, 2, 3);
    shadePixels(c, [&](int x, int y) {
        // Across the tile the x term completes two whole cycles and the y term one. Those factors
        // must stay whole numbers, or the sheen would break at the edge.
        double v = std::sin(2 * kPi * (2.0 * x / kSize + 1.0 * y / kSize + 1.6 * flow.at(x, y)));
        // The cube narrows the highlights: the midpoint of the wave drops from 0.5 to 0.125, while
        // the crest stays at 1.
        double hi = std::pow(0.5 + 0.5 * v, 3);
        return px(shade(col, 0.75 + 0.7 * hi));
    });
}

// A plain weave of threads `period` pixels wide with gaps between them.
void weave(Canvas& c, Rgb col, int period, double gap, double roughness) {
    uint64_t s = c.rng.next();
    shadePixels(c, [&](int x, int y) {
        int tx = x / period, ty = y / period;
        double fx = (x % period + 0.5) / period, fy = (y % period + 0.5) / period;
        bool warpOnTop = (tx + ty) % 2;
        // The rounding runs across whichever thread is on top, so its direction alternates from
        // one crossing to the next.
        double across = warpOnTop ? fx : fy;
        double body = std::sin(kPi * across);
        // Gaps are darkened, not transparent. With period 10 and gap 0.12, only the first and last
        // pixel of a cell (0.05 from the edge) fall inside. A gap of 0 turns this off, because
        // pixel centres never reach the edge.
        double inGap = (std::min(fx, 1 - fx) < gap || std::min(fy, 1 - fy) < gap) ? 0.45 : 1.0;
        // The hash uses the thread's index across it and steps of 3 pixels along it, so the tone
        // changes in short slubs. A roughness of 0.6 gives factors from 0.7 to 1.3.
        double tone = 1 + roughness * (hash01(warpOnTop ? tx : x / 3, warpOnTop ? y / 3 : ty, s) - 0.5);
        return px(shade(col, (0.55 + 0.5 * body) * tone * inGap));
    });
}

void felt(Canvas& c, Rgb col) {
    uint64_t s = c.rng.next();
    Fbm fibres(s, kSize, 32, 3);
    shadePixels(c, [&](int x, int y) {
        return px(shade(col, 0.85 + 0.25 * fibres.at(x, y) + 0.08 * (hash01(x, y, s) - 0.5)));
    });
}

void suede(Canvas& c, Rgb col) {
    uint64_t s = c.rng.next();
    Fbm soft(s, kSize, 4, 3);
    Fbm brush(s + 1, kSize, 32, 2);
    shadePixels(c, [&](int x, int y) {
        double b = 0.8 + 0.3 * soft.at(x, y) + 0.12 * brush.at(x * 0.125, y) + 0.05 * hash01(x, y, s);
        return px(shade(col, b));
    });
}

void glitter(Canvas& c, Rgb base, Rgb spark) {
    uint64_t s = c.rng.next();
    shadePixels(c, [&](int x, int y) {
        double h = hash01(x, y, s);
        // One hash value sorts the pixels: 12 percent become sparks, the next 18 percent a blend,
        // the rest base. It is reused for spark brightness, which runs from 0.8 to 1.22.
        if (h < 0.12) return px(shade(spark, 0.8 + 3.5 * h));
        if (h < 0.3) return px(mix(base, spark, 0.35));
        return px(shade(base, 0.8 + 0.4 * hash01(x / 2, y / 2, s + 1)));
    });
    for (int k = 0; k < 24; ++k) {
        // Position and size are drawn before the callback, so a star repeated across an edge has
        // the same shape each time and the random sequence does not depend on how often the
        // callback runs.
        double x = c.rng.uniform(0, kSize), y = c.rng.uniform(0, kSize), r = c.rng.uniform(3, 7);
        wrapped(c, x, y, r, [&](double px0, double py0) {
            cairo_move_to(c.cr, px0 - r, py0);
            cairo_line_to(c.cr, px0 + r, py0);
            cairo_move_to(c.cr, px0, py0 - r);
            cairo_line_to(c.cr, px0, py0 + r);
            setColor(c.cr, hex(0xffffff), 0.9);
            cairo_set_line_width(c.cr, 1.2);
            // Both arms are stroked as one path, so the translucent white does not build up where
            // they cross.
            cairo_stroke(c.cr);
        });
    }
}

void quilted(Canvas& c, Rgb col) {
    shadePixels(c, [&](int x, int y) {
        // x - y can be negative and C++ keeps the sign in a remainder, hence the added 64: -10
        // becomes 54. Without it the seam distance would be wrong above the diagonal.
        double a = ((x + y) % 64) / 64.0, b = (((x - y) % 64 + 64) % 64) / 64.0;
        double d = std::min({a, 1 - a, b, 1 - b});  // distance to the nearest seam
        // The padding rises steeply from the seam and levels off once d reaches 0.25, halfway to
        // the centre of a diamond.
        double puff = std::sqrt(std::min(1.0, d * 4));
        // The limit of 0.02 takes in the seam and one step of 1/64 (about 0.016) on either side,
        // but not two steps.
        bool stitch = d < 0.02 && ((x + y * 3) / 3) % 2;
        return px(stitch ? shade(col, 1.5) : shade(col, 0.5 + 0.6 * puff));
    });
}

void waffle(Canvas& c, Rgb col) {
    uint64_t s = c.rng.next();
    shadePixels(c, [&](int x, int y) {
        double u = (x % 16) / 16.0, v = (y % 16) / 16.0;
        double edge = std::min({u, 1 - u, v, 1 - v});
        // The rims are lit from one side. Pixels 0 to 2 of a cell, left or top, get 1.1, and
        // pixels 14 and 15 get 0.95 unless they also lie on a lit rim. The pocket brightens
        // towards its middle.
        double b = edge < 0.16 ? 1.1 - (u < 0.16 || v < 0.16 ? 0.0 : 0.15) : 0.75 + 0.4 * edge;
        return px(shade(col, b + 0.06 * hash01(x, y, s)));
    });
}

void seersucker(Canvas& c, Rgb stripe) {
    uint64_t s = c.rng.next();
    Fbm pucker(s, kSize, 32, 2);
    shadePixels(c, [&](int x, int y) {
        bool colored = (x % 32) < 14;
        double p = pucker.at(x, y);
        Rgb base = colored ? stripe : hex(0xfafafa);
        // The white stripes take more of the noise than the coloured ones, 0.4 against 0.15, so
        // they look puckered beside flat colour.
        double b = colored ? 0.9 + 0.15 * p : 0.8 + 0.4 * p;
        return px(shade(base, b));
    });
}

// ---- open work, drawn with Cairo on transparent tiles

void lace(Canvas& c, Rgb col) {
    cairo_t* cr = c.cr;
    // The net is collected into one path and stroked once, so crossings are no denser than the
    // lines at this partial alpha.
    setColor(cr, col, 0.85);
    cairo_set_line_width(cr, 1.2);
    for (int k = -kSize; k <= 2 * kSize; k += 16) {  // the net ground
        cairo_move_to(cr, k, 0);
        cairo_line_to(cr, k + kSize, kSize);
        cairo_move_to(cr, k, 0);
        cairo_line_to(cr, k - kSize, kSize);
    }
    cairo_stroke(cr);
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            // Odd rows shift by half a motif, so their last centre lies at x = 256, right on the
            // tile edge, and depends on the wrapped drawing.
            double x = i * 64 + 32 + (j % 2 ? 32 : 0), y = j * 64 + 32;
            // The radius must cover everything drawn below. The dashed ring reaches 29 plus half
            // its line width, 30 in all, so 34 leaves a margin.
            wrapped(c, x, y, 34, [&](double cx, double cy) {
                for (int p = 0; p < 8; ++p) {
                    double a = p * kPi / 4;
                    ellipsePath(cr, cx + 16 * std::cos(a), cy + 16 * std::sin(a), 11, 6, a);
                }
                setColor(cr, col);
                cairo_set_line_width(cr, 2.4);
                cairo_stroke(cr);
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx, cy, 6, 0, 2 * kPi);
                cairo_fill(cr);
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx, cy, 29, 0, 2 * kPi);
                double dash[] = {3, 3};
                cairo_set_dash(cr, dash, 2, 0);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                // Cairo keeps the dash pattern until it is changed. Without this reset the petals
                // of the next motif would be dashed too.
                cairo_set_dash(cr, nullptr, 0, 0);
            });
        }
    }
}

void crochet(Canvas& c, Rgb col) {
    cairo_t* cr = c.cr;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            double x = i * 64 + 32, y = j * 64 + 32;
            for (int ring = 0; ring < 3; ++ring) {
                int n = 6 + ring * 6;
                double r = 8 + ring * 9;
                for (int k = 0; k < n; ++k) {
                    // Each arc is trimmed by 0.12 radians at both ends. At radius 26 that leaves
                    // about 6.2 pixels, of which the round caps take 5, so the outer stitches stay
                    // apart; on the two inner rings the caps meet.
                    double a0 = k * 2 * kPi / n + 0.12, a1 = (k + 1) * 2 * kPi / n - 0.12;
                    // Without a new subpath Cairo would draw a line from the end of one arc to the
                    // start of the next.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, r, a0, a1);
                }
                setColor(cr, shade(col, 1.0 - ring * 0.08));
                cairo_set_line_width(cr, 5);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
            // Corner chains joining the motifs into a square.
            cairo_rectangle(cr, x - 31, y - 31, 62, 62);
            setColor(cr, shade(col, 0.85));
            // Facing sides of neighbouring squares lie 2 pixels apart, so strokes 4 wide overlap
            // and join the motifs.
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    }
}

void mesh(Canvas& c, Rgb col, int cell) {
    cairo_t* cr = c.cr;
    setColor(cr, col);
    cairo_set_line_width(cr, 2.2);
    // The cell size must be above 0, or this loop would not advance. Starting a full tile to the
    // left brings in the diagonals that enter through the side.
    for (int k = -kSize; k <= 2 * kSize; k += cell) {
        cairo_move_to(cr, k, 0);
        cairo_line_to(cr, k + kSize, kSize);
        cairo_move_to(cr, k, 0);
        cairo_line_to(cr, k - kSize, kSize);
    }
    cairo_stroke(cr);
    for (int y = 0; y <= kSize; y += cell) {
        for (int x = 0; x <= kSize; x += cell) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 2.2, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + cell / 2.0, y + cell / 2.0, 2.2, 0, 2 * kPi);
        }
    }
    cairo_fill(cr);
}

void sequins(Canvas& c, Rgb col, Rgb base) {
    fillAll(c, base);
    // Discs of radius 10.5 stand 16 apart, so each overlaps its neighbours and later ones cover
    // earlier ones. The drawing order sets which edge shows.
    for (int row = -1; row <= 17; ++row) {
        for (int i = -1; i <= 16; ++i) {
            // The double remainder also works for row -1, where row % 2 is -1, and gives it the
            // shift of the other odd rows.
            double x = i * 16 + ((row % 2 + 2) % 2 ? 8 : 0), y = row * 16;
            // The seed comes from the grid position alone, so each sequin colour gets the same
            // layout of glints. Adding 2 keeps the number positive, and i + 2 stays below 100, so
            // no two sequins share a seed.
            Rng local(uint64_t((row + 2) * 100 + i + 2) * 2654435761u);
            double ang = local.uniform(0, 2 * kPi), tone = local.uniform(0.75, 1.25);
            cairo_pattern_t* g = cairo_pattern_create_linear(x - 10 * std::cos(ang), y - 10 * std::sin(ang),
                                                             x + 10 * std::cos(ang), y + 10 * std::sin(ang));
            Rgb hi = shade(col, 1.8 * tone), lo = shade(col, 0.55 * tone);
            cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
            cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
            cairo_new_sub_path(c.cr);
            cairo_arc(c.cr, x, y, 10.5, 0, 2 * kPi);
            cairo_set_source(c.cr, g);
            cairo_fill(c.cr);
            // The context holds its own reference to the pattern after cairo_set_source, so this
            // releases only ours; leaving it out would leak one pattern per sequin.
            cairo_pattern_destroy(g);
            cairo_new_sub_path(c.cr);
            cairo_arc(c.cr, x, y, 1.8, 0, 2 * kPi);
            setColor(c.cr, shade(col, 0.4));
            cairo_fill(c.cr);
        }
    }
}

void fur(Canvas& c, Rgb col) {
    // A darker base shows between the strands and gives the pile depth.
    fillAll(c, shade(col, 0.6));
    Fbm flow(c.rng.next(), kSize, 2, 2);
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 2600; ++k) {
        double x = c.rng.uniform(0, kSize), y = c.rng.uniform(0, kSize);
        // Cairo's y axis points down, so kPi / 2 is straight down. Noise between 0 and 1 turns a
        // strand by at most 1.5 radians, just short of horizontal, and neighbouring strands lean
        // alike because the field is smooth.
        double a = kPi / 2 + (flow.at(x, y) - 0.5) * 3, len = c.rng.uniform(8, 16);
        Rgb strand = shade(col, c.rng.uniform(0.7, 1.35));
        wrapped(c, x, y, len, [&](double px0, double py0) {
            cairo_move_to(c.cr, px0, py0);
            cairo_curve_to(c.cr, px0 + len * 0.4 * std::cos(a), py0 + len * 0.4 * std::sin(a),
                           px0 + len * 0.8 * std::cos(a + 0.3), py0 + len * 0.8 * std::sin(a + 0.3),
                           px0 + len * std::cos(a + 0.35), py0 + len * std::sin(a + 0.35));
            setColor(c.cr, strand, 0.8);
            cairo_set_line_width(c.cr, 1.3);
            cairo_stroke(c.cr);
        });
    }
}

using Texture = std::function<void(Canvas&)>;

// Builds the drawing functions without running them. The number comments count entries by
// position, so inserting one in the middle shifts all that follow.
std::vector<Texture> textures() {
    std::vector<Texture> t;
    auto add = [&](Texture f) { t.push_back(std::move(f)); };
    for (auto [col, wash] :
         {std::pair{0x1b2b5a, 0.25}, {0x2f4f8a, 0.35}, {0x6f8fbf, 0.45}, {0x222428, 0.3}}) {
        // Captured by value, since the function runs after the loop variables are gone. The cast
        // is needed because these colour literals have no u suffix and are deduced as int.
        add([col, wash](Canvas& c) { denim(c, hex(uint32_t(col)), wash); });  // 1-4
    }
    for (uint32_t col : {0xc62828u, 0xf3e5c8u, 0x8e8e8eu, 0x2e7d32u})
        add([col](Canvas& c) { knit(c, hex(col)); });
    for (uint32_t col : {0x6d3b1fu, 0x2a2a2au, 0xb07a45u, 0x8e1b1bu})
        add([col](Canvas& c) { leather(c, hex(col)); });
    for (uint32_t col : {0xffffffu, 0x111111u, 0xf4ecd6u, 0xf8bbd0u})
        add([col](Canvas& c) { lace(c, hex(col)); });
    for (auto [col, base] : {std::pair{0xd4af37u, 0x4a3b10u},
                             {0xc0c0c8u, 0x303038u},
                             {0xff4fa3u, 0x4a1030u},
                             {0x3d7bffu, 0x10204au}}) {
        add([col, base](Canvas& c) { sequins(c, hex(col), hex(base)); });  // 17-20
    }
    add([](Canvas& c) {
        tweed(c, hex(0x6b5b45), {hex(0xc0392b), hex(0xf1c40f), hex(0xecf0f1), hex(0x2c3e50)});
    });
    add([](Canvas& c) { tweed(c, hex(0x4a4a4a), {hex(0x9b59b6), hex(0xecf0f1), hex(0x1abc9c)}); });
    add([](Canvas& c) { tweed(c, hex(0xe8d5c0), {hex(0xe91e63), hex(0x212121), hex(0xffc107)}); });
    add([](Canvas& c) { tweed(c, hex(0x2e4a2e), {hex(0xd35400), hex(0xf5f5dc), hex(0x8e44ad)}); });
    for (uint32_t col : {0xe9dfcbu, 0xd0c2a6u, 0xa9c2d8u, 0xc9d6b8u})
        add([col](Canvas& c) { linen(c, hex(col)); });
    for (uint32_t col : {0x8b5a2bu, 0x2f4f4fu, 0xb03a2eu, 0xd4a017u})
        add([col](Canvas& c) { corduroy(c, hex(col)); });
    for (uint32_t col : {0x7b1030u, 0x1a237eu, 0x004d40u, 0x4a148cu})
        add([col](Canvas& c) { velvet(c, hex(col)); });
    for (uint32_t col : {0xd81b60u, 0xc9a227u, 0x9fa8dau, 0xf5f5f5u})
        add([col](Canvas& c) { satin(c, hex(col)); });
    for (uint32_t col : {0xd8cba8u, 0x8a9a5bu, 0x5f6f7fu})
        add([col](Canvas& c) { weave(c, hex(col), 4, 0.0, 0.3); });
    for (uint32_t col : {0xa4814du, 0x8c6d3fu}) add([col](Canvas& c) { weave(c, hex(col), 10, 0.12, 0.6); });
    for (uint32_t col : {0xc0392bu, 0x7f8c8du, 0x27ae60u}) add([col](Canvas& c) { felt(c, hex(col)); });
    for (uint32_t col : {0xa0522du, 0x556b2fu, 0xc8a27cu}) add([col](Canvas& c) { suede(c, hex(col)); });
    for (uint32_t col : {0xfff8e1u, 0xf48fb1u, 0x80deeau}) add([col](Canvas& c) { crochet(c, hex(col)); });
    add([](Canvas& c) { mesh(c, hex(0x111111), 16); });
    add([](Canvas& c) { mesh(c, hex(0xffffff), 24); });
    add([](Canvas& c) { mesh(c, hex(0xe91e63), 12); });
    for (uint32_t col : {0xd7ccc8u, 0x8d6e63u, 0x9e9e9eu}) add([col](Canvas& c) { fur(c, hex(col)); });
    add([](Canvas& c) { glitter(c, hex(0x2a2a3a), hex(0xffd700)); });
    add([](Canvas& c) { glitter(c, hex(0x3a1030), hex(0xff80c0)); });
    add([](Canvas& c) { glitter(c, hex(0x102040), hex(0xc0e0ff)); });
    for (uint32_t col : {0x283593u, 0xad1457u, 0x424242u}) add([col](Canvas& c) { quilted(c, hex(col)); });
    for (uint32_t col : {0xf5f5f5u, 0xffe0b2u, 0xb3e5fcu}) add([col](Canvas& c) { waffle(c, hex(col)); });
    for (uint32_t col : {0x7fa7d9u, 0xf4a6b8u, 0x9ccc65u}) add([col](Canvas& c) { seersucker(c, hex(col)); });
    add([](Canvas& c) { snakeskin(c, hex(0x6b8e23), hex(0xc8b560)); });
    add([](Canvas& c) { snakeskin(c, hex(0x3b3b3b), hex(0x9e9e9e)); });
    add([](Canvas& c) { snakeskin(c, hex(0x8d2b2b), hex(0xd9a05b)); });
    return t;
}

}  // namespace

// The one function here visible outside the file. The size it passes must remain the one the noise
// and loops use.
void addTextures(Registry& r) {
    r.addSeries("Texture/Texture", kSize, kSize, textures());
}

}  // namespace art
