// A busy 768 x 1024 frame drawn by the renderer and by hand-written Cairo calls of the same
// content, in one run: the renderer must stay within 4 ms (median, one core) and within 1.3
// times the hand-written drawing. A frame with no change must not be drawn at all. A frame in
// which only a 64 x 64 clip changed frame, only a 20-character text changed, or a 100 x 100
// picture moved a few units (a drag), redraws just about that part: at most 0.15 times the full
// busy frame of the same run. Each figure with a budget gets a verdict at the end.
//
// The content: an opaque background picture, 64 transformed pictures with transparency (some
// smoothed, some not), 20 text fields (some two-coloured, some bold, some wrapped), a list
// clipped by a rectangle mask, and a tinted group.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MedianRun.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "platform/text/PangoTextEngine.h"

using namespace platform;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A linear congruential generator that wraps at 32 bits. The seed is fixed, so each run builds the
// same content and its figures can be compared with those of another run.
struct Rng {
    uint32_t s = 12345;
    double next() {
        s = s * 1664525u + 1013904223u;
        // The low 8 bits, the least random ones of such a generator, are dropped. The remaining 24
        // bits are at most 2^24 - 1, so the result is at least 0 and below 1.
        return (s >> 8) / double(1 << 24);
    }
    double range(double a, double b) { return a + (b - a) * next(); }
};

// A soft-edged disc with a colour gradient, like a catalogue picture.
SharedPixels makePicture(int size, uint32_t tint) {
    auto px = std::make_shared<PixelBuffer>(size, size);
    double c = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance of the pixel's centre from the middle, scaled so that 1 is the circle
            // touching the picture's edges. The corners lie beyond 1.
            double d = std::hypot(x + 0.5 - c, y + 0.5 - c) / c;
            // The factor 8 makes the outer eighth of the radius the soft edge. At size 96 the
            // radius is 48: alpha is full up to 42 pixels from the middle, falls over the next 6,
            // and the clamp keeps the corners at 0.
            double a = std::clamp((1 - d) * 8, 0.0, 1.0);
            uint32_t r = ((tint >> 16) & 0xff) * x / size, g = ((tint >> 8) & 0xff) * y / size,
                     b = tint & 0xff;
            // The colour is stored premultiplied because HandDrawn hands this same buffer to Cairo
            // as ARGB32, a format that expects premultiplied pixels.
            px->at(x, y) = premultiply((uint32_t(a * 255) << 24) | (r << 16) | (g << 8) | b);
        }
    }
    return px;
}

SharedPixels makeBackground() {
    auto px = std::make_shared<PixelBuffer>(768, 1024);
    // Red runs from 200 to 239 and green from 180 to 239, so no channel spills into its neighbour.
    // Alpha is full, which makes the premultiplied and the plain colour the same and lets
    // HandDrawn wrap the buffer as RGB24.
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x)
            px->at(x, y) =
                0xff000000u | (uint32_t(200 + x % 40) << 16) | (uint32_t(180 + y % 60) << 8) | 220u;
    return px;
}

// The frame as plain data, drawn once through the display tree and once by hand.
struct Item {
    int picture;
    // The position is relative to the parent: items of the list are moved down by listY as well.
    // The rotation is in degrees.
    double x, y, scale, rotation;
    bool smooth;
    bool inList;  // under the rectangle mask
    bool tinted;  // in the tinted group
};
struct Text {
    double x, y, width, size;
    bool bold, wrap, twoColours;
    uint32_t color;
    std::string text;
};
struct Content {
    std::vector<SharedPixels> pictures;
    SharedPixels background;
    std::vector<Item> items;
    std::vector<Text> texts;
    // In frame coordinates, not in those of the scrolled list: HandDrawn clips with it under the
    // identity matrix, without adding listY.
    Rect listMask{40, 600, 688, 300};
    double listY = 560;  // the list is scrolled: its content starts above the mask
    uint32_t tint = 0x3366cc;
};

// Builds everything from the index and one Rng. The order of the draws is part of the content: one
// draw added, removed or moved changes every later item.
Content makeContent() {
    Content c;
    c.background = makeBackground();
    uint32_t tints[] = {0xff8040, 0x40c0ff, 0xa0ff60, 0xff60c0};
    for (int i = 0; i < 4; ++i) c.pictures.push_back(makePicture(96, tints[i]));
    Rng rng;
    for (int i = 0; i < 64; ++i) {
        Item it;
        it.picture = i % 4;
        // Items 0 to 39 go straight on the stage, 40 to 55 into the list and 56 to 63 into the
        // tinted group. The ranges don't overlap, so an item has one parent.
        it.inList = i >= 40 && i < 56;
        it.tinted = i >= 56;
        it.x = rng.range(0, 700);
        // List items start 0 to 340 below listY, so between 560 and 900 in the frame. The mask
        // covers 600 to 900, so some of them can be cut at its edges.
        it.y = it.inList ? rng.range(0, 340) : rng.range(0, 560);
        it.scale = rng.range(0.6, 1.3);
        // Every third item stays upright and takes no number from the generator, so the mix holds
        // both unrotated and freely rotated pictures.
        it.rotation = (i % 3 == 0) ? 0 : rng.range(-180, 180);
        it.smooth = i % 2 == 0;
        c.items.push_back(it);
    }
    const char* words[] = {"Summer dress", "Zażółć gęślą jaźń", "Çok güzel şapka",   "Élégante robe d'été",
                           "Coins 1250",   "Level 12",          "Deliver by Friday", "New order!"};
    for (int i = 0; i < 20; ++i) {
        Text t;
        // Four columns and five rows. The last text, i = 19, starts at x = 20 + 3 * 185 = 575 and
        // y = 20 + 4 * 110 = 460; with its width of 170 it ends at 745, inside the 768 wide frame.
        t.x = 20 + (i % 4) * 185;
        t.y = 20 + (i / 4) * 110;
        t.width = 170;
        t.size = 14 + (i % 5) * 3;
        t.bold = i % 3 == 0;
        t.wrap = i % 4 == 1;
        t.twoColours = i % 5 == 2;
        // The step is small enough that no channel carries into the next: i = 19 gives 0xa57f59.
        t.color = 0x202020 + uint32_t(i) * 0x070503;
        t.text = std::string(words[i % 8]) + (t.wrap ? " with a longer tail that wraps" : "");
        c.texts.push_back(t);
    }
    return c;
}

// Colours the text up to its first space: "New order!" becomes a red "New" followed by " order!"
// in the field's own colour. HandDrawn finds its red range by the same rule, so the two must
// change together. The text enters the markup unescaped, so the words must hold no markup
// characters.
std::string colouredHtml(const Text& t) {
    size_t half = t.text.find(' ');
    if (half == std::string::npos) half = t.text.size() / 2;
    return "<font color=\"#cc0000\">" + t.text.substr(0, half) + "</font>" + t.text.substr(half);
}

// The display tree of the content.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::vector<BitmapDataPtr> data;
    explicit Scene(const Content& c) {
        installPangoTextEngine();
        // One BitmapData for each picture, shared by the 16 items that show it.
        for (auto& p : c.pictures) data.push_back(std::make_shared<BitmapData>(p));
        stage->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(c.background)));
        auto list = std::make_shared<Sprite>();
        list->setY(c.listY);
        auto mask = std::make_shared<Shape>();
        mask->graphics().beginFill(0);
        mask->graphics().drawRect(c.listMask.x, c.listMask.y, c.listMask.width, c.listMask.height);
        list->setMask(mask);
        auto tinted = std::make_shared<Sprite>();
        tinted->setColorTransform(ColorTransform::tint(c.tint));
        for (const Item& it : c.items) {
            auto b = std::make_shared<Bitmap>(data[size_t(it.picture)], it.smooth);
            b->setPosition(it.x, it.y);
            b->setScale(it.scale);
            b->setRotation(it.rotation);
            // The plain items join the stage inside this loop, before the list and the tinted
            // group are added after it, so they lie beneath both.
            DisplayObjectContainer* parent = stage.get();
            if (it.inList) parent = list.get();
            if (it.tinted) parent = tinted.get();
            parent->addChild(b);
        }
        stage->addChild(list);
        stage->addChild(tinted);
        for (const Text& t : c.texts) {
            auto f = std::make_shared<TextField>();
            TextFormat fmt;
            fmt.size = t.size;
            fmt.bold = t.bold;
            fmt.color = t.color;
            f->setFormat(fmt);
            f->setWordWrap(t.wrap);
            f->setMultiline(t.wrap);
            f->setWidth(t.width);
            // The same box height as in HandDrawn, which clips to 80 and compares the ink with 78.
            f->setHeight(80);
            if (t.twoColours)
                f->setHtmlText(colouredHtml(t));
            else
                f->setText(t.text);
            f->setPosition(t.x, t.y);
            stage->addChild(f);
        }
    }
};

// The same content drawn by hand: surfaces and layouts made once, as a hand-written drawing
// would keep them.
struct HandDrawn {
    // Held by reference, and the surfaces below use its pixel memory, so the content must outlive
    // this object. content() returns a static, which does.
    const Content& c;
    cairo_surface_t* target;
    cairo_t* cr;
    std::vector<cairo_surface_t*> pictures;
    cairo_surface_t* background;
    std::vector<PangoLayout*> layouts;
    // Parallel to layouts and c.texts: one index serves all three.
    std::vector<bool> clipped;

    explicit HandDrawn(const Content& content) : c(content) {
        target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
        cr = cairo_create(target);
        // Cairo doesn't copy the pixels; the surface points into the PixelBuffer. The const_cast
        // is there because Cairo takes a plain pointer, while these surfaces are used only as
        // sources and masks, never drawn to.
        auto wrap = [](const SharedPixels& p, cairo_format_t f) {
            return cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(p->pixels.data())), f, p->width,
                p->height, p->strideBytes());
        };
        for (auto& p : c.pictures) pictures.push_back(wrap(p, CAIRO_FORMAT_ARGB32));
        // RGB24 has no alpha, so Cairo knows the background is opaque and needn't blend it.
        background = wrap(c.background, CAIRO_FORMAT_RGB24);
        PangoContext* ctx = pango_cairo_create_context(cr);
        cairo_font_options_t* o = cairo_font_options_create();
        // With hinting and metric rounding off, glyph advances are not rounded to whole pixels.
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(ctx, o);
        cairo_font_options_destroy(o);
        for (const Text& t : c.texts) {
            PangoLayout* l = pango_layout_new(ctx);
            PangoFontDescription* d = pango_font_description_from_string("DejaVu Sans");
            // An absolute size is in device units, not points, and Pango counts in 1/PANGO_SCALE
            // of a unit.
            pango_font_description_set_absolute_size(d, t.size * PANGO_SCALE);
            if (t.bold) pango_font_description_set_weight(d, PANGO_WEIGHT_BOLD);
            pango_layout_set_font_description(l, d);
            pango_font_description_free(d);
            pango_layout_set_text(l, t.text.c_str(), -1);
            if (t.twoColours) {
                PangoAttrList* a = pango_attr_list_new();
                // Pango's colour channels have 16 bits: 0xcccc is the 0xcc of the markup's #cc0000
                // widened to that range.
                PangoAttribute* red = pango_attr_foreground_new(0xcccc, 0, 0);
                size_t half = t.text.find(' ');
                red->start_index = 0;
                // Attribute ranges count bytes and exclude the end, which fits the offset from
                // find(): "New order!" gets the range 0 to 3.
                red->end_index = guint(half == std::string::npos ? t.text.size() / 2 : half);
                // The list takes ownership of the attribute, so only the list is released below;
                // the layout keeps its own reference to it.
                pango_attr_list_insert(a, red);
                pango_layout_set_attributes(l, a);
                pango_attr_list_unref(a);
            }
            if (t.wrap) {
                // Leaves the margin of 2 on both sides: 170 - 4 = 166. Texts that don't wrap get
                // no width and stay on one line.
                pango_layout_set_width(l, int((t.width - 4) * PANGO_SCALE));
                pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
            }
            layouts.push_back(l);
            // A text field shows only what fits its box.
            PangoRectangle ink;
            pango_layout_get_pixel_extents(l, &ink, nullptr);
            // The ink is measured from the layout's origin, which frame() puts 2 right of and 2
            // below the box's corner. In these coordinates a box of 170 x 80 reaches from -2 to
            // 168 across and from -2 to 78 down. Only texts with ink beyond that pay for a clip in
            // each frame.
            clipped.push_back(ink.x < -2 || ink.y < -2 || ink.x + ink.width > t.width - 2 ||
                              ink.y + ink.height > 78);
        }
        g_object_unref(ctx);
    }
    ~HandDrawn() {
        for (auto* l : layouts) g_object_unref(l);
        for (auto* s : pictures) cairo_surface_destroy(s);
        cairo_surface_destroy(background);
        cairo_destroy(cr);
        cairo_surface_destroy(target);
    }

    // Starts from the identity so that no earlier item's transform adds up. Cairo applies the last
    // call first to a point: it is scaled, then rotated about the picture's top left corner, then
    // moved. dy carries the list's scroll and is 0 elsewhere.
    void place(const Item& it, double dy) {
        cairo_identity_matrix(cr);
        cairo_translate(cr, it.x, it.y + dy);
        cairo_rotate(cr, it.rotation * kPi / 180);
        cairo_scale(cr, it.scale, it.scale);
    }
    void picture(const Item& it, double dy) {
        place(it, dy);
        // The source is fixed to the matrix in force at this call, so place() must come first. The
        // call also makes a new pattern, which is why the filter is set again for each picture.
        cairo_set_source_surface(cr, pictures[size_t(it.picture)], 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr),
                                 it.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
    }

    void frame() {
        cairo_identity_matrix(cr);
        // SOURCE replaces what the previous frame left on the target. OVER must be set again
        // afterwards, or the transparent parts of the pictures would overwrite what lies beneath.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_surface(cr, background, 0, 0);
        cairo_paint(cr);
        for (const Item& it : c.items)
            if (!it.inList && !it.tinted) picture(it, 0);
        // The save is there for the clip: picture() resets the matrix but not the clip, so the
        // rectangle holds for the whole list until the restore lifts it.
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, c.listMask.x, c.listMask.y, c.listMask.width, c.listMask.height);
        cairo_clip(cr);
        for (const Item& it : c.items)
            if (it.inList) picture(it, c.listY);
        cairo_restore(cr);
        for (const Item& it : c.items) {
            if (!it.tinted) continue;
            place(it, 0);
            // The tint is painted as a solid colour through the picture's alpha, so the picture's
            // own colours play no part. 0x3366cc gives 0.2, 0.4 and 0.8.
            cairo_set_source_rgb(cr, ((c.tint >> 16) & 0xff) / 255.0, ((c.tint >> 8) & 0xff) / 255.0,
                                 (c.tint & 0xff) / 255.0);
            cairo_pattern_t* p = cairo_pattern_create_for_surface(pictures[size_t(it.picture)]);
            cairo_pattern_set_filter(p, it.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
            cairo_mask(cr, p);
            cairo_pattern_destroy(p);
        }
        for (size_t i = 0; i < c.texts.size(); ++i) {
            const Text& t = c.texts[i];
            cairo_identity_matrix(cr);
            if (clipped[i]) {
                cairo_save(cr);
                cairo_rectangle(cr, t.x, t.y, t.width, 80);
                cairo_clip(cr);
            }
            // The offset of 2 is the margin that the wrap width and the clip test in the
            // constructor count on.
            cairo_move_to(cr, t.x + 2, t.y + 2);
            // The colour for text without a foreground attribute; the red range of a two-coloured
            // text overrides it.
            cairo_set_source_rgb(cr, ((t.color >> 16) & 0xff) / 255.0, ((t.color >> 8) & 0xff) / 255.0,
                                 (t.color & 0xff) / 255.0);
            pango_cairo_show_layout(cr, layouts[i]);
            if (clipped[i]) cairo_restore(cr);
        }
        // Completes pending drawing before the benchmark reads the surface's data directly.
        cairo_surface_flush(target);
    }
};

const Content& content() {
    // Built at the first call and kept until the program ends, so all benchmarks draw the same
    // pictures and texts.
    static Content c = makeContent();
    return c;
}

void BM_RendererFrame(benchmark::State& state) {
    Scene scene(content());
    Renderer r(*scene.stage);
    r.render();  // warm the caches: a running game draws the same pictures frame after frame
    for (auto _ : state) {
        // Nothing changes between iterations, so this calls render() and not renderIfChanged(),
        // which is meant to skip such a frame.
        r.render();
        benchmark::DoNotOptimize(r.pixels().pixels.data());
    }
}

void BM_HandWrittenFrame(benchmark::State& state) {
    HandDrawn h(content());
    h.frame();
    for (auto _ : state) {
        h.frame();
        benchmark::DoNotOptimize(cairo_image_surface_get_data(h.target));
    }
}

void BM_UnchangedFrame(benchmark::State& state) {
    Scene scene(content());
    Renderer r(*scene.stage);
    r.renderIfChanged();
    // Read after the first frame, so the counter holds only frames drawn inside the loop, summed
    // over its iterations.
    uint64_t drawn = r.framesDrawn();
    for (auto _ : state) benchmark::DoNotOptimize(r.renderIfChanged());
    state.counters["redrawn"] = double(r.framesDrawn() - drawn);
}

// One property change per frame: the frame is drawn again where the picture was and is. The
// picture steps back and forth, so it stays on the stage however many iterations run.
void BM_OneChangePerFrame(benchmark::State& state) {
    Scene scene(content());
    Renderer r(*scene.stage);
    r.renderIfChanged();
    // With the background as child 0, this is item 4: a plain, smoothed and rotated picture.
    auto moving = scene.stage->getChildAt(5);
    const double x = moving->x();
    int step = 0;
    for (auto _ : state) {
        // Computed from the saved x, not from the current one, so the steps can't add up.
        moving->setX(x + ((step++ % 2) ? 0.5 : 0));
        benchmark::DoNotOptimize(r.renderIfChanged());
    }
}

// A 64 x 64 clip in the middle of the busy frame, flipping between two frames each frame, like a
// looping badge.
void BM_ClipFrameChange(benchmark::State& state) {
    Scene scene(content());
    auto clip = std::make_shared<MovieClip>();
    std::vector<FrameDecl> frames(2);
    frames[0].drawGraphics = [](Graphics& g) {
        g.beginFill(0xffcc00);
        g.drawRoundRect(0, 0, 64, 64, 16);
    };
    frames[1].drawGraphics = [](Graphics& g) {
        g.beginFill(0xff6600);
        g.drawCircle(32, 32, 30);
    };
    clip->setFrames(std::move(frames));
    // Stopped, so that only gotoAndStop() below changes the frame.
    clip->stop();
    // Centred: (768 - 64) / 2 = 352 and (1024 - 64) / 2 = 480.
    clip->setPosition(352, 480);
    scene.stage->addChild(clip);
    Renderer r(*scene.stage);
    r.renderIfChanged();
    int frame = 1;
    int64_t area = 0;
    for (auto _ : state) {
        // Flips between 1 and 2. It starts from 1, so the first iteration already goes to the
        // second frame.
        frame = 3 - frame;
        clip->gotoAndStop(frame);
        benchmark::DoNotOptimize(r.renderIfChanged());
        area = r.redrawnArea();
    }
    // The area of the last iteration as a share of the frame. The clip's own 64 x 64 is about 0.5
    // percent of it.
    state.counters["redrawnShare"] = double(area) / (768.0 * 1024.0);
}

// A countdown-like text of 20 characters over the busy frame, changed each frame.
void BM_TextChange(benchmark::State& state) {
    Scene scene(content());
    auto field = std::make_shared<TextField>();
    TextFormat fmt;
    fmt.size = 18;
    fmt.bold = true;
    field->setFormat(fmt);
    field->setWidth(260);
    field->setHeight(28);
    field->setPosition(250, 300);  // across the pictures, not on bare background
    scene.stage->addChild(field);
    // Both have 20 characters and differ in the last one only.
    const std::string texts[] = {"Sale ends in 2:14:07", "Sale ends in 2:14:06"};
    field->setText(texts[0]);
    Renderer r(*scene.stage);
    r.renderIfChanged();
    int i = 0;
    int64_t area = 0;
    for (auto _ : state) {
        // The field already shows texts[0], so flipping the index before use makes every iteration
        // a real change.
        field->setText(texts[i ^= 1]);
        benchmark::DoNotOptimize(r.renderIfChanged());
        area = r.redrawnArea();
    }
    state.counters["redrawnShare"] = double(area) / (768.0 * 1024.0);
}

// A 100 x 100 picture dragged over the busy frame: a few units one way, then back, each frame.
void BM_MovedPicture(benchmark::State& state) {
    Scene scene(content());
    auto picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(makePicture(100, 0xc04080)), true);
    picture->setPosition(330, 420);
    scene.stage->addChild(picture);
    Renderer r(*scene.stage);
    r.renderIfChanged();
    int step = 0;
    int64_t area = 0;
    for (auto _ : state) {
        // Moves by -3 and -1.5, then back by the same: x goes 330, 327, 330 and y 420, 418.5, 420.
        // These steps are exact in binary, so the picture doesn't drift over many iterations.
        const double d = (step++ % 2) ? 3 : -3;
        picture->setPosition(picture->x() + d, picture->y() + d / 2);
        benchmark::DoNotOptimize(r.renderIfChanged());
        area = r.redrawnArea();
    }
    state.counters["redrawnShare"] = double(area) / (768.0 * 1024.0);
}

constexpr int kRepetitions = 15;
// main() looks the results up by these function names as strings, so a renamed benchmark must be
// renamed there too.
BENCHMARK(BM_RendererFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_HandWrittenFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UnchangedFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OneChangePerFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ClipFrameChange)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TextChange)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MovedPicture)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Repetitions of the renderer and of the hand-written drawing take turns.
    bench::MedianReporter reporter;
    bench::runInterleaved(argc, argv, reporter);
    auto get = [&](const char* n) { return reporter.medianMs(n); };
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    double renderer = get("BM_RendererFrame"), hand = get("BM_HandWrittenFrame"),
           idle = get("BM_UnchangedFrame");
    std::printf("\n");
    // Both times must be positive, which also keeps the ratio from dividing by zero. The two
    // verdicts are independent: 3.9 ms against 2.8 ms meets the 4 ms budget but misses the ratio
    // with 1.39.
    if (renderer > 0 && hand > 0) {
        double ratio = renderer / hand;
        std::printf(
            "busy frame: renderer %.3f ms (budget <= 4 ms %s), hand-written Cairo %.3f ms, ratio %.2f "
            "(budget <= 1.3 %s)\n",
            renderer, verdict(renderer <= 4), hand, ratio, verdict(ratio <= 1.3));
    }
    // Zero is let through here, since the verdict rests on the number of frames drawn and not on
    // the time.
    if (idle >= 0) {
        double redrawn = reporter.counter("BM_UnchangedFrame", "redrawn");
        std::printf("unchanged frame: %.6f ms, %.0f frames drawn (budget: none %s)\n", idle, redrawn,
                    verdict(redrawn == 0));
    }
    for (const char* name :
         {"BM_ClipFrameChange", "BM_TextChange", "BM_MovedPicture", "BM_OneChangePerFrame"}) {
        double ms = get(name);
        // The share divides by the busy frame's time, so without that figure none of these lines
        // is printed.
        if (ms < 0 || renderer <= 0) continue;
        double share = ms / renderer;
        double pixels = reporter.counter(name, "redrawnShare");
        std::printf("%s: %.3f ms, %.3f of the full busy frame", name, ms, share);
        // BM_OneChangePerFrame sets no redrawnShare counter; a negative value leaves this part
        // out.
        if (pixels >= 0) std::printf(", %.1f%% of the pixels redrawn", 100 * pixels);
        if (std::string(name) == "BM_OneChangePerFrame")
            std::printf(" (no budget)\n");
        else
            std::printf(" (budget <= 0.15 %s)\n", verdict(share <= 0.15));
    }
    benchmark::Shutdown();
    // The verdicts are only printed; the exit code is 0 whether or not a budget is met.
    return 0;
}
