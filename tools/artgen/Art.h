#pragma once
// The picture generator's building blocks: the registry of named pictures (one entry per output
// file, each with its own drawing function and seed), a deterministic random source, colours,
// tileable noise and the drawing helpers that several families share.
//
// Adding art: write a function that registers its pictures (see addPatterns and the others) and
// call it from registerAll() in Art.cpp. Every picture is drawn on its own Cairo surface, so the
// drawing functions run in parallel and must not share mutable state.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

constexpr double kPi = 3.14159265358979323846;

// splitmix64: tiny, fast and the same on every platform and compiler (unlike std distributions).
class Rng {
  public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next() {
        uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double a, double b) { return a + (b - a) * uniform(); }
    int range(int lo, int hiInclusive) { return lo + int(next() % uint64_t(hiInclusive - lo + 1)); }

  private:
    uint64_t s_;
};

struct Rgb {
    double r = 0, g = 0, b = 0;
};
// 0xRRGGBB.
inline Rgb hex(uint32_t c) {
    return {((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0};
}
inline Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb shade(Rgb c, double f) {  // f < 1 darkens, f > 1 lightens towards white
    if (f <= 1) return {c.r * f, c.g * f, c.b * f};
    return mix(c, {1, 1, 1}, std::min(1.0, f - 1));
}

// A picture being drawn: the Cairo context over a transparent ARGB32 surface, its size and its
// own random source.
struct Canvas {
    cairo_t* cr;
    cairo_surface_t* surface;
    int w, h;
    Rng rng;
};

using DrawFn = std::function<void(Canvas&)>;

struct ArtJob {
    std::string path;  // relative to the output root, e.g. "Patterns/Pattern1.png"
    int width, height;
    DrawFn draw;
};

class Registry {
  public:
    void add(std::string path, int w, int h, DrawFn draw) {
        jobs_.push_back({std::move(path), w, h, std::move(draw)});
    }
    // A numbered catalogue series: prefix + 1 + ".png", prefix + 2 + ".png", ...
    void addSeries(const std::string& prefix, int w, int h, const std::vector<DrawFn>& draws) {
        for (size_t i = 0; i < draws.size(); ++i)
            add(prefix + std::to_string(i + 1) + ".png", w, h, draws[i]);
    }
    const std::vector<ArtJob>& jobs() const { return jobs_; }

  private:
    std::vector<ArtJob> jobs_;
};

// The labels of the thumbnail states of the kinds whose pictures are drawn by label, in state
// order (studio-thumbnails.json, written by mdv_thumbgen): picture n shows the label of state n.
struct CatalogueLabels {
    std::vector<std::string> accessories, prints;
};

void registerAll(Registry& r, const CatalogueLabels& labels);
void addPatterns(Registry& r);
void addAccessories(Registry& r, const std::vector<std::string>& labels);
void addPrints(Registry& r, const std::vector<std::string>& labels);
void addTextures(Registry& r);

// ---- Cairo helpers
void setColor(cairo_t* cr, Rgb c, double alpha = 1);
void fillAll(Canvas& c, Rgb color);
// Calls draw(dx, dy) for the copies of a motif at (x, y) with reach r that show on a tile of
// w x h, so motifs crossing an edge come back on the other side and the tile repeats seamlessly.
void wrapped(const Canvas& c, double x, double y, double r, const std::function<void(double, double)>& draw);
// Paths (not filled): a heart centred at (x, y) of width s; a star with n points.
void heartPath(cairo_t* cr, double x, double y, double s);
void starPath(cairo_t* cr, double x, double y, double outer, double inner, int points,
              double rotation = -kPi / 2);
void ellipsePath(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
// A flower of n petals of length len, petal colour, centre colour.
void flower(cairo_t* cr, double x, double y, double len, int petals, Rgb petal, Rgb centre,
            double rotation = 0);
// A ball lit from the upper left (pearls, beads, buttons' domes).
void shinyBall(cairo_t* cr, double x, double y, double r, Rgb c);
// Fills and outlines the current path (outline darker than fill).
void fillStroke(cairo_t* cr, Rgb fill, double lineWidth, double outlineShade = 0.6);
void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Rgb c, bool bold = true);

// The same drawing as another picture of its family: for turns 1 and 2 its colours moved one or
// two places round (red to green to blue), for 3 and 4 the same mirrored, so that up to five
// labels drawn by one motif differ.
DrawFn recoloured(DrawFn draw, int turn);

// ---- Pixel access: fn(x, y) gives an un-premultiplied colour and alpha for every pixel.
struct Rgba {
    double r, g, b, a;
};
void shadePixels(Canvas& c, const std::function<Rgba(int, int)>& fn);

// Value noise that repeats every `period` units; fbm sums octaves that each repeat on the tile.
class TileNoise {
  public:
    TileNoise(uint64_t seed, int period);
    double at(double x, double y) const;  // 0..1, x and y in lattice units
  private:
    int period_;
    std::vector<double> v_;
};
class Fbm {
  public:
    // basePeriod lattice cells across the tile for the first octave, doubling per octave.
    Fbm(uint64_t seed, int tile, int basePeriod, int octaves, double gain = 0.5);
    double at(double x, double y) const;  // about 0..1, x and y in pixels
  private:
    int tile_;
    std::vector<TileNoise> layers_;
    std::vector<int> periods_;
    double gain_;
};

// Tileable cellular noise: distance to the nearest of `cells` x `cells` jittered points, 0..~1.
class Cells {
  public:
    Cells(uint64_t seed, int tile, int cells);
    // Distance to the nearest and the second-nearest point, in cell units, and the nearest's id.
    void at(double x, double y, double& d1, double& d2, int& id) const;

  private:
    int tile_, n_;
    std::vector<double> px_, py_;
};

uint64_t hashSeed(const std::string& s);
inline double smooth(double e0, double e1, double x) {
    double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace art
