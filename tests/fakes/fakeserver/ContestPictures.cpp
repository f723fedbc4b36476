/*
 * Draws each picture on a fresh Drawing and returns it as PNG bytes. The main colours come from a
 * hash of the contest, entry, player or text, so the same input looks the same on each run. Shapes
 * must come before texts: the first text ends the Cairo context, after which only more texts and
 * png() may follow.
 */
#include "fakes/fakeserver/ContestPictures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/render/BitmapOps.h"

namespace fakes {
namespace {

struct Rgb {
    double r, g, b;
};

// The same colour for the same key on every run.
Rgb colourOf(const std::string& key, double saturation, double value) {
    // Mixes each byte into a 32-bit hash. Unsigned overflow wraps by definition, so the result is
    // the same on every run, which std::hash does not promise. The loop variable is unsigned char
    // so that bytes above 127 are not sign-extended.
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    // The hue in sixths of the colour circle, from 0 to just under 6. With h % 360 = 90,
    // saturation 0.5 and value 0.8: hue is 1.5, c 0.4, x = 0.4 * (1 - 0.5) = 0.2 and m 0.4. Case 1
    // then gives (0.2, 0.4, 0), returned as (0.6, 0.8, 0.4).
    double hue = (h % 360) / 60.0;
    double c = value * saturation, x = c * (1 - std::fabs(std::fmod(hue, 2) - 1)), m = value - c;
    Rgb rgb{0, 0, 0};
    switch (int(hue)) {
        case 0:
            rgb = {c, x, 0};
            break;
        case 1:
            rgb = {x, c, 0};
            break;
        case 2:
            rgb = {0, c, x};
            break;
        case 3:
            rgb = {0, x, c};
            break;
        case 4:
            rgb = {x, 0, c};
            break;
        default:
            rgb = {c, 0, x};
            break;
    }
    return {rgb.r + m, rgb.g + m, rgb.b + m};
}

uint32_t rgbWord(Rgb c) {
    // Adding 0.5 before the cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    auto ch = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// A picture being drawn: shapes with Cairo straight into the bitmap's pixels, then texts laid
// out and drawn by the game's own text engine, so they look like the game's texts.
class Drawing {
  public:
    Drawing(int w, int h) : bitmap_(w, h, true) {
        platform::PixelBuffer& px = bitmap_.mutablePixels();
        // Cairo draws in the bitmap's own pixel memory, so the surface must be gone before bitmap_
        // is; the destructor's body sees to that before the members are destroyed.
        surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, w, h, px.strideBytes());
        cr_ = cairo_create(surface_);
    }
    ~Drawing() { endShapes(); }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    // Null once text() or png() has run; a pointer fetched earlier is dead from then on.
    cairo_t* cr() { return cr_; }
    void colour(Rgb c, double a = 1) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, a); }

    // Bold text centred on x, its top at y, broken into lines that fit width, over a soft shadow.
    void text(const std::string& text, double x, double y, double size, double width, Rgb c) {
        endShapes();
        platform::TextField field;
        platform::TextFormat format;
        format.size = size;
        format.bold = true;
        format.align = platform::TextAlign::Center;
        format.color = rgbWord(c);
        field.setFormat(format);
        field.setMultiline(true);
        field.setWordWrap(true);
        field.setWidth(width);
        field.setHeight(size * 4);
        field.setText(text);
        platform::ColorTransform shadow = platform::ColorTransform::tint(0x000000);
        shadow.alphaMultiplier = 0.35;
        // The field is placed by its left edge, so half its width is taken off: x 384 with width
        // 700 starts at 34. The shadow is shifted by a sixteenth of the text size, 4 pixels at
        // size 64, and drawn first so that the text covers it.
        const double left = x - width / 2, offset = size / 16;
        platform::draw(bitmap_, field, {1, 0, 0, 1, left + offset, y + offset}, &shadow);
        platform::draw(bitmap_, field, {1, 0, 0, 1, left, y});
    }

    std::string png() {
        endShapes();
        platform::Result<std::vector<uint8_t>> bytes = platform::encodePng(bitmap_);
        // A failed encoding gives an empty string.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

  private:
    // The texts draw into the same pixels, so Cairo lets go of them first.
    void endShapes() {
        // Reached from every text, from png() and from the destructor; after the first call there
        // is nothing left to release.
        if (!cr_) return;
        cairo_destroy(cr_);
        cairo_surface_flush(surface_);
        cairo_surface_destroy(surface_);
        cr_ = nullptr;
        surface_ = nullptr;
    }

    platform::BitmapData bitmap_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

constexpr Rgb kWhite{1, 1, 1};

void roundedBox(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Starts without a current point, so no line runs in from an earlier shape. Cairo joins each
    // arc to the one before with a straight line, which is how four quarter circles also draw the
    // sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

}  // namespace

std::string themeBackground(const std::string& contestId, const std::string& theme, bool fashionWeek) {
    Drawing d(768, 1024);
    cairo_t* cr = d.cr();
    // One key gives both colours the same hue: a paler, brighter one at the top and a deeper,
    // darker one at the bottom.
    Rgb top = colourOf(contestId, 0.45, 0.95), bottom = colourOf(contestId, 0.7, 0.55);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, 1024);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    cairo_paint(cr);
    cairo_pattern_destroy(fill);
    // Diagonal stripes, so that scaling and placing the picture shows.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    // Each stripe is 40 wide and moves 1024 to the right on its way up. Starting at -1024 covers
    // the top left corner: that stripe meets the top edge at x 0 to 40.
    for (int x = -1024; x < 768; x += 96) {
        cairo_move_to(cr, x, 1024);
        cairo_line_to(cr, x + 1024, 0);
        cairo_line_to(cr, x + 1024 + 40, 0);
        cairo_line_to(cr, x + 40, 1024);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    d.text(fashionWeek ? "FASHION WEEK" : "CONTEST", 384, 266, 34, 700, kWhite);
    d.text(theme, 384, 356, 64, 680, kWhite);
    d.text("contest " + contestId, 384, 868, 28, 700, kWhite);
    return d.png();
}

std::string promoBand(const std::string& contestId, const std::string& theme) {
    Drawing d(768, 120);
    d.colour(colourOf(contestId + "/promo", 0.8, 0.75));
    cairo_paint(d.cr());
    d.text(theme + " - fashion week", 384, 38, 34, 740, kWhite);
    return d.png();
}

std::string entryPicture(int64_t entryId, const std::string& player, const std::string& theme) {
    Drawing d(360, 540);
    cairo_t* cr = d.cr();
    const std::string key = "entry" + std::to_string(entryId);
    Rgb skin{0.93, 0.78, 0.65}, dress = colourOf(key, 0.75, 0.85);
    d.colour(skin);
    cairo_arc(cr, 180, 90, 42, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_rectangle(cr, 168, 128, 24, 30);
    cairo_fill(cr);
    cairo_rectangle(cr, 150, 400, 22, 110);
    cairo_rectangle(cr, 188, 400, 22, 110);
    cairo_fill(cr);
    d.colour(dress);
    cairo_move_to(cr, 140, 150);
    cairo_line_to(cr, 220, 150);
    cairo_line_to(cr, 290, 420);
    cairo_line_to(cr, 70, 420);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The suffix changes the hash, so the trim normally gets another hue than the dress.
    d.colour(colourOf(key + "/trim", 0.6, 0.5));
    cairo_rectangle(cr, 120, 236, 120, 14);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    roundedBox(cr, 20, 470, 320, 60, 12);
    cairo_fill(cr);
    d.text(player, 180, 474, 22, 300, {0.15, 0.15, 0.2});
    d.text(theme, 180, 504, 15, 300, {0.35, 0.35, 0.4});
    return d.png();
}

std::string playerIcon(const std::string& playerId, const std::string& name) {
    Drawing d(150, 150);
    d.colour(colourOf(playerId, 0.6, 0.7));
    cairo_arc(d.cr(), 75, 75, 72, 0, 2 * M_PI);
    cairo_fill(d.cr());
    // The first letter of the first two words, whole UTF-8 sequences only.
    std::string initials;
    std::istringstream words(name);
    std::string w;
    for (int taken = 0; taken < 2 && words >> w; ++taken) {
        // A byte of the form 10xxxxxx continues a UTF-8 sequence: "Élan Vital" takes two bytes for
        // the first letter and one for the second. Words read with >> are not empty, so one byte
        // is always there.
        size_t n = 1;
        while (n < w.size() && (static_cast<unsigned char>(w[n]) & 0xC0) == 0x80) ++n;
        initials += w.substr(0, n);
    }
    d.text(initials.empty() ? "?" : initials, 75, 40, 56, 140, kWhite);
    return d.png();
}

std::string labelPicture(int width, int height, const std::string& text) {
    // A size out of range is clamped, not refused: 0 becomes 1 and 5000 becomes 2048.
    width = std::clamp(width, 1, 2048);
    height = std::clamp(height, 1, 2048);
    Drawing d(width, height);
    cairo_t* cr = d.cr();
    d.colour(colourOf(text, 0.65, 0.8));
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    // A fortieth of the shorter side in whole pixels, at least 2: 300 x 200 gets a line of 200 /
    // 40 = 5.
    cairo_set_line_width(cr, std::max(2, std::min(width, height) / 40));
    cairo_rectangle(cr, 2, 2, width - 4, height - 4);
    cairo_stroke(cr);
    // A 300 x 200 picture gets size 200 / 6 = 33.3, and the text's top lies one size above the
    // middle, at 66.7.
    const double size = std::clamp(std::min(width, height) / 6.0, 10.0, 48.0);
    d.text(text, width / 2.0, height / 2.0 - size, size, width - 8, kWhite);
    return d.png();
}

}  // namespace fakes
