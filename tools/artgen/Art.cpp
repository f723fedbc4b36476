/*
 * Fills the registry with the picture families and holds the drawing tools they share. A picture's
 * function gets a Canvas and builds it up from paths, fills and strokes on the Cairo context.
 * shadePixels and recoloured write to the surface's memory instead, so they flush Cairo first and
 * mark the surface dirty afterwards. The noise classes fill their random tables from a seed in the
 * constructor, and their at() methods only read them, so the same seed gives the same texture.
 */
#include "Art.h"

namespace art {

void registerAll(Registry& r, const CatalogueLabels& labels) {
    addPatterns(r);
    addAccessories(r, labels.accessories);
    addPrints(r, labels.prints);
    addTextures(r);
}

void setColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void fillAll(Canvas& c, Rgb color) {
    setColor(c.cr, color);
    cairo_paint(c.cr);
}

// Tries the motif at its own place and in the eight neighbouring tiles, and skips a copy whose
// reach lies wholly outside. On a tile 256 wide, x = 250 with r = 14 is drawn at 250 and again at
// -6. An r smaller than the motif drops copies that still show and cuts the motif at the seam.
void wrapped(const Canvas& c, double x, double y, double r, const std::function<void(double, double)>& draw) {
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            double cx = x + i * c.w, cy = y + j * c.h;
            if (cx + r < 0 || cx - r > c.w || cy + r < 0 || cy - r > c.h) continue;
            draw(cx, cy);
        }
    }
}

void heartPath(cairo_t* cr, double x, double y, double s) {
    double h = s * 0.9;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y + h * 0.5);
    cairo_curve_to(cr, x - s * 0.55, y + h * 0.1, x - s * 0.6, y - h * 0.45, x - s * 0.27, y - h * 0.5);
    cairo_curve_to(cr, x - s * 0.1, y - h * 0.53, x, y - h * 0.35, x, y - h * 0.25);
    cairo_curve_to(cr, x, y - h * 0.35, x + s * 0.1, y - h * 0.53, x + s * 0.27, y - h * 0.5);
    cairo_curve_to(cr, x + s * 0.6, y - h * 0.45, x + s * 0.55, y + h * 0.1, x, y + h * 0.5);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double x, double y, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate between the two radii, half a point apart: five points give ten
        // vertices 36 degrees apart, the first on the outer radius.
        double a = rotation + i * kPi / points;
        double r = (i % 2) ? inner : outer;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double x, double y, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The path is already stored in device space, so undoing the scale here keeps the ellipse and
    // gives a later stroke an even width.
    cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    // Cairo joins each arc to the end of the one before with a straight line, which makes the
    // sides, so the arcs must go round the rectangle in order.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void flower(cairo_t* cr, double x, double y, double len, int petals, Rgb petal, Rgb centre, double rotation) {
    for (int i = 0; i < petals; ++i) {
        double a = rotation + i * 2 * kPi / petals;
        // Centred half a length out, a petal runs from the flower's middle to len; the disc drawn
        // last hides where the petals meet.
        ellipsePath(cr, x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.5, len * 0.5, len * 0.26, a);
        setColor(cr, petal);
        cairo_fill_preserve(cr);
        setColor(cr, shade(petal, 0.75));
        cairo_set_line_width(cr, std::max(0.6, len * 0.04));
        cairo_stroke(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, len * 0.28, 0, 2 * kPi);
    setColor(cr, centre);
    cairo_fill(cr);
}

void shinyBall(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.05, x, y, r);
    Rgb hi = shade(c, 1.85), lo = shade(c, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void fillStroke(cairo_t* cr, Rgb fill, double lineWidth, double outlineShade) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, shade(fill, outlineShade));
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Rgb c, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres the inked box, not the advance width: with cx 100, width 40 and x_bearing 2 the pen
    // starts at 78 and the ink spans 80 to 120.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    setColor(cr, c);
    cairo_show_text(cr, s.c_str());
}

DrawFn recoloured(DrawFn draw, int turn) {
    if (turn <= 0) return draw;
    return [draw = std::move(draw), turn](Canvas& c) {
        // Turns 1 and 2 move the colours one or two places round; 3 and 4 do the same mirrored.
        const int shift = (turn - 1) % 2 + 1;
        // True for turns 3 and 4, while turn 5 gives the same result as turn 1. The mirror must be
        // set before draw runs, since it maps x to w - x only for what is drawn afterwards.
        if ((turn - 1) / 2 % 2) {
            cairo_translate(c.cr, c.w, 0);
            cairo_scale(c.cr, -1, 1);
        }
        draw(c);
        cairo_surface_flush(c.surface);
        unsigned char* data = cairo_image_surface_get_data(c.surface);
        const int stride = cairo_image_surface_get_stride(c.surface);
        for (int y = 0; y < c.h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
            for (int x = 0; x < c.w; ++x) {
                const uint32_t p = row[x];
                uint32_t ch[3] = {(p >> 16) & 255, (p >> 8) & 255, p & 255};
                uint32_t out[3];
                // With shift 1 the new red is the old green, the new green the old blue and the
                // new blue the old red. Alpha stays as it was, so the channels remain correctly
                // premultiplied.
                for (int k = 0; k < 3; ++k) out[k] = ch[(k + shift) % 3];
                row[x] = (p & 0xff000000u) | (out[0] << 16) | (out[1] << 8) | out[2];
            }
        }
        cairo_surface_mark_dirty(c.surface);
    };
}

void shadePixels(Canvas& c, const std::function<Rgba(int, int)>& fn) {
    cairo_surface_flush(c.surface);
    unsigned char* data = cairo_image_surface_get_data(c.surface);
    int stride = cairo_image_surface_get_stride(c.surface);
    for (int y = 0; y < c.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < c.w; ++x) {
            Rgba p = fn(x, y);
            double a = std::clamp(p.a, 0.0, 1.0);
            // ARGB32 stores colour multiplied by alpha, so a red of 1 at alpha 0.5 becomes 128 in
            // both bytes. The clamps keep a channel from spilling into its neighbour.
            auto ch = [&](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * a * 255)); };
            row[x] = (uint32_t(std::lround(a * 255)) << 24) | (ch(p.r) << 16) | (ch(p.g) << 8) | ch(p.b);
        }
    }
    cairo_surface_mark_dirty(c.surface);
}

TileNoise::TileNoise(uint64_t seed, int period) : period_(period), v_(size_t(period) * size_t(period)) {
    Rng rng(seed);
    for (double& v : v_) v = rng.uniform();
}

double TileNoise::at(double x, double y) const {
    double fx = std::floor(x), fy = std::floor(y);
    // The second % is for negative coordinates, where C++ leaves a negative remainder: with period
    // 8, -1 stays -1 and then becomes 7.
    int x0 = ((int(fx) % period_) + period_) % period_, y0 = ((int(fy) % period_) + period_) % period_;
    int x1 = (x0 + 1) % period_, y1 = (y0 + 1) % period_;
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto v = [&](int i, int j) { return v_[size_t(j) * size_t(period_) + size_t(i)]; };
    double a = v(x0, y0) + (v(x1, y0) - v(x0, y0)) * tx;
    double b = v(x0, y1) + (v(x1, y1) - v(x0, y1)) * tx;
    return a + (b - a) * ty;
}

Fbm::Fbm(uint64_t seed, int tile, int basePeriod, int octaves, double gain) : tile_(tile), gain_(gain) {
    int p = basePeriod;
    for (int i = 0; i < octaves; ++i, p *= 2) {
        layers_.emplace_back(seed + uint64_t(i) * 7919, p);
        periods_.push_back(p);
    }
}

double Fbm::at(double x, double y) const {
    double sum = 0, amp = 1, norm = 0;
    for (size_t i = 0; i < layers_.size(); ++i) {
        // Makes the tile span a whole number of periods in each octave: tile 256 with period 4
        // gives 1/64, and the next octave 1/32.
        double scale = double(periods_[i]) / tile_;
        sum += layers_[i].at(x * scale, y * scale) * amp;
        norm += amp;
        amp *= gain_;
    }
    // Dividing by the summed weights keeps the result in 0..1; it needs at least one octave.
    return sum / norm;
}

Cells::Cells(uint64_t seed, int tile, int cells) : tile_(tile), n_(cells) {
    Rng rng(seed);
    for (int i = 0; i < cells * cells; ++i) {
        px_.push_back(rng.uniform());
        py_.push_back(rng.uniform());
    }
}

void Cells::at(double x, double y, double& d1, double& d2, int& id) const {
    double u = x * n_ / tile_, v = y * n_ / tile_;
    int cx = int(std::floor(u)), cy = int(std::floor(v));
    d1 = d2 = 1e9;
    id = 0;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            int gx = cx + i, gy = cy + j;
            int wx = ((gx % n_) + n_) % n_, wy = ((gy % n_) + n_) % n_;
            size_t k = size_t(wy) * size_t(n_) + size_t(wx);
            // The point is looked up by the wrapped cell but measured from the unwrapped one: with
            // n_ 4, column 4 uses column 0's point placed at 4 + px, so distances carry on across
            // the seam.
            double dx = gx + px_[k] - u, dy = gy + py_[k] - v;
            double d = std::sqrt(dx * dx + dy * dy);
            if (d < d1) {
                d2 = d1;
                d1 = d;
                id = int(k);
            } else if (d < d2) {
                d2 = d;
            }
        }
    }
}

uint64_t hashSeed(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    // Unsigned overflow wraps, and reading bytes as unsigned char gives the same hash whether
    // plain char is signed or not.
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace art
