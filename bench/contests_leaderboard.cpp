// A leaderboard page turn: the frame drawn in the middle of the strip's slide, with ten entries and
// their pictures loaded by the container's leaderboard queue and the theme background in, on the real
// screen and art; against hand-written Cairo calls drawing the same scene (the same shapes, pictures
// and texts at the places the screen put them), in one run. Budget: at most 1.3 times the
// hand-written drawing, as for the busy frame.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LaunchedGame.h"
#include "MedianRun.h"
#include "app/registerAllScreens.h"
#include "app/resetGameStatics.h"
#include "career/CareerSeams.h"
#include "contests/leaderboard/LeaderBoardScreen.h"
#include "platform/core/BuildInfo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/HeadlessHost.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Renderer.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellStart.h"
#include "shell/contestQueues/ContestQueues.h"
#include "state/GameObj.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Tied to the ten country codes in Run and to the page_10 path in ready(); a larger count would
// read past the codes.
constexpr int kEntries = 10;
constexpr double kPi = 3.14159265358979323846;

// An entry's picture as the contest server draws one: a figure on a transparent ground.
SharedPixels entryPicture(int i) {
    auto px = std::make_shared<PixelBuffer>(360, 540);
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 360; ++x) {
            // The half-width grows with y: at y = 61 it is 40 + 10 = 50, at y = 499 it is 40 + 83
            // = 123, which spans x from 58 to 302 and stays inside the 360 columns.
            const bool figure = std::abs(x - 180) < 40 + y / 6 && y > 60 && y < 500;
            // Each channel must stay below 256 or it would spill into the next one: red reaches 60
            // + 18 * 9 = 222, green at most 120 + 359 / 4 = 209. Pixels are either fully opaque or
            // 0, so they are also valid as the premultiplied ARGB that Cairo reads.
            const uint32_t c =
                0xff000000u | (uint32_t(60 + 18 * i) << 16) | (uint32_t(120 + x / 4) << 8) | 160u;
            px->at(x, y) = figure ? c : 0;
        }
    return px;
}

SharedPixels themeBackground() {
    // Opaque throughout, with red up to 249 and green up to 239, so the channels do not overlap.
    auto px = std::make_shared<PixelBuffer>(768, 1024);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x)
            px->at(x, y) =
                0xff000000u | (uint32_t(220 + (x + y) % 30) << 16) | (uint32_t(200 + y % 40) << 8) | 90u;
    return px;
}

// The game headless on the leaderboard, a turn from page 1 to page 2 half-way through its slide.
struct Run : LaunchedGame {
    // Kept after the files are written, because HandDrawn draws straight from these pixels.
    std::vector<SharedPixels> pictures;
    SharedPixels background = themeBackground();
    std::shared_ptr<LeaderBoardScreen> screen;

    Run() : LaunchedGame("mdv_bench_leaderboard", {"entries"}) {
        std::vector<LeaderboardEntry> entries;
        const char* countries[] = {"US", "PL", "JP", "FR", "BR", "IN", "SE", "TR", "MX", "KR"};
        for (int i = 0; i < kEntries; ++i) {
            // The pixels go to a file for the game to load and stay here for the hand-written
            // frame, so both sides draw the same picture.
            pictures.push_back(entryPicture(i));
            const fs::path file = data / "entries" / ("entry_" + std::to_string(i) + ".png");
            auto png = encodePng(*pictures.back());
            if (png) {
                FILE* f = std::fopen(file.c_str(), "wb");
                if (f) {
                    std::fwrite(png->data(), 1, png->size(), f);
                    std::fclose(f);
                }
            }
            LeaderboardEntry e;
            e.contest_id = "101";
            e.rank = i + 1;
            e.player_name = "Player " + std::to_string(i + 1);
            // Falls from 100 for rank 1 to 37 for rank 10, so the scores agree with the ranks.
            e.score = 100 - 7 * i;
            // A path in the run's own data folder, so the pictures come from the disk and no
            // server is involved.
            e.image_url = file.string();
            e.country_code = countries[i];
            entries.push_back(e);
        }
        // Filled in before fetchLeaderboard, which starts the queue that loads these entries'
        // pictures.
        GameObj::voteCustURL = entries;
        // The leaderboard opens from the past-contest list, as a row's tap leads there.
        GameObj::pastContestArray = {PastContestEntry{"101", "Garden Party", "", 1, "", "no", ""}};
        GameObj::isLBTutShown = true;
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN,
                          NavigationEvent::screen("pastThemeScreen", "challengeScreen"), true);
        Game::getInstance()->dispatchEvent(e);
        host.advance(100);
        GameObj::themeName = "Garden Party";
        ContestQueues::instance().fetchLeaderboard();
        // Waits in steps of 20 virtual ms and gives up after 200 of them, 4000 ms, so a screen
        // that fails to open cannot hang the program.
        for (int i = 0; i < 200 && DocumentClass::CurrentScreen != "leaderBoardScreen"; ++i) host.advance(20);
        screen =
            std::dynamic_pointer_cast<LeaderBoardScreen>(Game::getInstance()->findLive("leaderBoardScreen"));
        // Leaves screen null; ready() then answers false and both benchmarks report an error
        // instead of a time.
        if (!screen) return;
        // Has to be set before loadBg is called, so that the screen has this picture to take.
        GameObj::currentBackGround = background;
        screen->loadBg();
        host.advance(100);
        SwipeEvent swipe(-1, 0);
        screen->getChildByName("imageContainer")->dispatchEvent(swipe);
        // The clock is virtual and is not advanced again after this, so the slide stays stopped
        // here and each later render draws the same moment.
        host.advance(150);
    }
    ~Run() {
        // Drops this reference and the queues' state before the base destructor takes the game
        // down.
        screen.reset();
        ContestQueues::instance().reset();
    }
    bool ready() const {
        if (!screen) return false;
        // The last page's picture serves as the sign that loading got to the end; the page number
        // shows that the swipe was taken.
        auto page = screen->getDescendant("imageContainer/page_10/picture");
        return page && screen->currentPage() == 2;
    }
    // Gives the node's origin in stage coordinates as it stands in the stopped slide. A path that
    // is not found gives 0,0, not an error.
    Point where(const std::string& path) const {
        auto node = screen->getDescendant(path);
        return node ? node->localToGlobal({0, 0}) : Point{0, 0};
    }
    // Empty when the path is missing or its node is not a TextField.
    std::string text(const std::string& path) const {
        auto node = std::dynamic_pointer_cast<TextField>(screen->getDescendant(path));
        return node ? node->text() : std::string();
    }
};

// Built on the first call and then shared by both benchmarks and their repetitions, so the two
// draw the same stopped scene and the launch is paid for once.
Run& run() {
    static Run r;
    return r;
}

// ---- The same frame by hand

struct Label {
    // Owned by the HandDrawn that holds the label, which unreferences it in its destructor.
    PangoLayout* layout;
    double x, y, width;
    // When true the text is centred in width; otherwise it starts at the left edge and width has
    // no effect.
    bool centre;
    uint32_t colour;
};

struct HandDrawn {
    // Must outlive this object: the positions are read from it and the wrapped surfaces use its
    // pixels.
    const Run& r;
    cairo_surface_t* target;
    cairo_t* cr;
    cairo_surface_t* background;
    std::vector<cairo_surface_t*> pictures;
    std::vector<Label> labels;
    double stripX, stripY, detailY, barY, themeY, backY;
    std::vector<Point> dots;

    // The surface borrows the buffer without copying it, so the pixels must live as long as the
    // surface. Cairo wants a mutable pointer, hence the const_cast; these surfaces are only used
    // as sources, so nothing is written through it.
    cairo_surface_t* wrap(const SharedPixels& p) {
        return cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(p->pixels.data())), CAIRO_FORMAT_ARGB32,
            p->width, p->height, p->strideBytes());
    }
    void label(PangoContext* ctx, const std::string& text, double x, double y, double width, double size,
               bool bold, bool centre, uint32_t colour) {
        PangoLayout* l = pango_layout_new(ctx);
        PangoFontDescription* d = pango_font_description_from_string("DejaVu Sans");
        // An absolute size is in device units, so 28 means 28 pixels whatever the font map's
        // resolution is.
        pango_font_description_set_absolute_size(d, size * PANGO_SCALE);
        if (bold) pango_font_description_set_weight(d, PANGO_WEIGHT_BOLD);
        pango_layout_set_font_description(l, d);
        // The layout keeps its own copy of the description, so this one can go at once.
        pango_font_description_free(d);
        pango_layout_set_text(l, text.c_str(), -1);
        labels.push_back({l, x, y, width, centre, colour});
    }

    explicit HandDrawn(const Run& run) : r(run) {
        target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
        cr = cairo_create(target);
        // The background scaled to its 800 x 1420 once, as the screen keeps it.
        cairo_surface_t* source = wrap(r.background);
        // Scaling here, outside the timed frame, leaves frame() a plain unscaled copy. The factors
        // differ, about 1.04 across and 1.39 down, so the picture is stretched.
        background = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 1420);
        cairo_t* scaling = cairo_create(background);
        cairo_scale(scaling, 800.0 / 768, 1420.0 / 1024);
        cairo_set_source_surface(scaling, source, 0, 0);
        // The filter belongs to the current source pattern, so it has to be set after the source
        // and before the paint.
        cairo_pattern_set_filter(cairo_get_source(scaling), CAIRO_FILTER_BILINEAR);
        cairo_paint(scaling);
        cairo_destroy(scaling);
        cairo_surface_destroy(source);
        for (const SharedPixels& p : r.pictures) pictures.push_back(wrap(p));
        // The strip is caught part-way through its slide, so this x already holds the offset of
        // the turn.
        const Point strip = r.where("imageContainer");
        stripX = strip.x;
        stripY = strip.y;
        themeY = r.where("themeMC").y;
        backY = r.where("btnBack").y;
        detailY = r.where("playerDetail").y;
        // The dots' names count from 1 while the vector counts from 0, so dots[1] is the dot of
        // page 2.
        for (int i = 1; i <= kEntries; ++i) dots.push_back(r.where("pageBar/dot" + std::to_string(i)));
        PangoContext* ctx = pango_cairo_create_context(cr);
        // Hinting is switched off on the context before any layout is made from it, so glyph
        // shapes and advances are not rounded to whole pixels.
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(ctx, o);
        cairo_font_options_destroy(o);
        // The box runs from 90 to 678, so its middle is 384, half of the 768 wide stage.
        label(ctx, r.text("themeMC/txtEvent"), 90, themeY + 16, 588, 28, true, true, 0xffffff);
        label(ctx, r.text("btnBack/txt"), 24, backY + 11, 134, 24, true, true, 0xffffff);
        label(ctx, r.text("playerDetail/txtName"), 210, detailY + 22, 390, 30, true, false, 0x4a2a3d);
        label(ctx, r.text("playerDetail/txtRate"), 210, detailY + 72, 390, 24, true, false, 0x8e1f5c);
        // This and the rank below are fixed texts for the first entry, whose country is US and
        // whose rank is 1; they must change along with that entry.
        label(ctx, "US", 212, detailY + 158, 60, 14, true, true, 0x4a2a3d);
        label(ctx, "1", 647, detailY + 64, 50, 26, true, true, 0x5a3d00);
        // Each layout holds its own reference to the context, so it lives on until the labels are
        // released.
        g_object_unref(ctx);
    }
    // Destroying the wrapped surfaces leaves the pixels alone, since those belong to the run.
    ~HandDrawn() {
        for (const Label& l : labels) g_object_unref(l.layout);
        for (auto* s : pictures) cairo_surface_destroy(s);
        cairo_surface_destroy(background);
        cairo_destroy(cr);
        cairo_surface_destroy(target);
    }

    // Splits 0xRRGGBB into Cairo's 0 to 1 range: the red of 0xd63d86 is 214 / 255, about 0.84.
    void colour(uint32_t rgb, double alpha = 1) {
        cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                              (rgb & 0xff) / 255.0, alpha);
    }
    // Only builds the path; the caller fills or strokes it. The new sub-path stops Cairo from
    // joining the first arc to an earlier point, and the straight sides are the lines Cairo adds
    // between one arc and the next.
    void roundRect(double x, double y, double w, double h, double radius) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - radius, y + radius, radius, -kPi / 2, 0);
        cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kPi / 2);
        cairo_arc(cr, x + radius, y + h - radius, radius, kPi / 2, kPi);
        cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
        cairo_close_path(cr);
    }
    void fillLine(uint32_t fill, uint32_t line, double width) {
        colour(fill);
        // Keeps the path for the stroke, which then clears it. The line is centred on the edge, so
        // a width of 4 covers 2 units of the fill and reaches 2 beyond it.
        cairo_fill_preserve(cr);
        colour(line);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    // Alternates outer and inner corners, starting at the top. With 12 points there are 24 corners
    // 15 degrees apart; radius 40 and inner 0.85 put them at 40 and 34.
    void star(double cx, double cy, double radius, int points, double inner) {
        for (int i = 0; i < points * 2; ++i) {
            const double a = (-90 + i * 180.0 / points) * kPi / 180, rr = i % 2 ? radius * inner : radius;
            if (i == 0)
                cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
            else
                cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
    }
    void arrow(double x, double y, double direction) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // A direction of -1 would mirror the arrow to point left; the restore at the end undoes
        // both the move and the scale.
        cairo_scale(cr, direction, 1);
        cairo_arc(cr, 0, 0, 40, 0, 2 * kPi);
        fillLine(0xd63d86, 0xffffff, 4);
        cairo_move_to(cr, -12, -20);
        cairo_line_to(cr, 14, 0);
        cairo_line_to(cr, -12, 20);
        cairo_line_to(cr, -4, 0);
        cairo_close_path(cr);
        colour(0xffffff);
        cairo_fill(cr);
        cairo_restore(cr);
    }

    void frame() {
        // Each call starts from the plain transform and paints the whole target opaque, so a frame
        // does not depend on the one before it.
        cairo_identity_matrix(cr);
        colour(0x3b1452);
        cairo_paint(cr);
        // The theme background from 16 units left of the stage.
        cairo_set_source_surface(cr, background, -16, 0);
        // Being 800 wide, the background reaches from -16 to 784 and covers the full 768; the part
        // below 1024 is clipped.
        cairo_paint(cr);
        // The pages: shadow, card, picture.
        for (int i = 0; i < kEntries; ++i) {
            // Pages lie 800 units apart along the strip. All ten are issued and Cairo clips those
            // outside the target.
            const double px = stripX + 800.0 * i, py = stripY;
            // The shadow is the card's own shape moved 4 units right and down, drawn first so that
            // the card covers the rest of it.
            roundRect(px + 240, py + 436, 328, 478, 18);
            colour(0x000000, 0.25);
            cairo_fill(cr);
            roundRect(px + 236, py + 432, 328, 478, 18);
            fillLine(0xffffff, 0xffca28, 4);
            cairo_save(cr);
            cairo_translate(cr, px + 250, py + 450);
            // The 360 x 540 picture becomes 300 x 450, which leaves 14 units on each side of the
            // 328 wide card.
            cairo_scale(cr, 300.0 / 360, 300.0 / 360);
            cairo_set_source_surface(cr, pictures[size_t(i)], 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        // Until the turn ends the arrows are those of page 1: the right one alone.
        arrow(704, 540, 1);
        // The title band and the back button.
        cairo_move_to(cr, 40, themeY);
        // The points at y 36 are pulled in by 28 units at either end, which gives the band its
        // notched, ribbon-like ends.
        for (auto [x, y] :
             std::vector<std::pair<double, double>>{{728, 0}, {700, 36}, {728, 72}, {40, 72}, {68, 36}})
            cairo_line_to(cr, x, themeY + y);
        cairo_close_path(cr);
        fillLine(0xc2185b, 0xffca28, 3);
        roundRect(16, backY + 5, 150, 56, 21.5);
        colour(0x8e1f5c);
        cairo_fill(cr);
        roundRect(16, backY, 150, 56, 21.5);
        fillLine(0xd63d86, 0x8e1f5c, 2);
        // The player's strip: panel, icon frame and stand-by picture, flag, rank rosette.
        roundRect(16, detailY, 736, 180, 28);
        fillLine(0xffffff, 0xd63d86, 4);
        cairo_save(cr);
        cairo_translate(cr, 112, detailY + 90);
        // The icon is drawn around its own centre at 0.95, so the circle of radius 80 comes out at
        // 76.
        cairo_scale(cr, 0.95, 0.95);
        cairo_arc(cr, 0, 0, 80, 0, 2 * kPi);
        fillLine(0xffffff, 0xd63d86, 5);
        colour(0xd1c4e9);
        cairo_arc(cr, 0, -18, 28, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, 51);
        cairo_scale(cr, 50, 35);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // The scale serves only to turn the unit circle into an ellipse of 50 by 35. Restoring
        // before the fill is fine, because a path keeps its shape once built and is not part of
        // the saved state.
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        colour(0xffffff);
        cairo_rectangle(cr, 212, detailY + 116, 60, 40);
        cairo_fill(cr);
        // Thirteen stripes share the height of 40, and the white ones are the ground already
        // there. Red starts every 40 / 6.5 = 6.15 units and is 3.08 high, so the seventh begins at
        // 36.92 and ends at 40.
        for (int i = 0; i < 7; ++i) {
            colour(0xb22234);
            cairo_rectangle(cr, 212, detailY + 116 + i * 40 / 6.5, 60, 40 / 13.0);
            cairo_fill(cr);
        }
        colour(0x3c3b6e);
        cairo_rectangle(cr, 212, detailY + 116, 26, 21.5);
        cairo_fill(cr);
        colour(0xffffff);
        for (int i = 0; i < 15; ++i) {
            // Five columns by three rows, using integer division for the row: i = 7 is column 2,
            // row 1, at x 225 and 126.5 below detailY.
            cairo_arc(cr, 216 + (i % 5) * 4.5, detailY + 120 + (i / 5) * 6.5, 1.1, 0, 2 * kPi);
            cairo_fill(cr);
        }
        // One unit larger than the flag on every side, so the outline frames it.
        cairo_rectangle(cr, 211, detailY + 115, 62, 42);
        colour(0x4a2a3d);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        colour(0xd32f2f);
        cairo_move_to(cr, 648, detailY + 94);
        cairo_line_to(cr, 664, detailY + 94);
        cairo_line_to(cr, 658, detailY + 140);
        cairo_line_to(cr, 648, detailY + 130);
        cairo_close_path(cr);
        // The second ribbon tail joins the same path as the first, so one fill paints both.
        cairo_move_to(cr, 696, detailY + 94);
        cairo_line_to(cr, 680, detailY + 94);
        cairo_line_to(cr, 686, detailY + 140);
        cairo_line_to(cr, 696, detailY + 130);
        cairo_close_path(cr);
        cairo_fill(cr);
        // Drawn after the tails to cover their upper ends; the disc then covers the middle of the
        // star.
        star(672, detailY + 84, 40, 12, 0.85);
        colour(0xa67c00);
        cairo_fill(cr);
        cairo_arc(cr, 672, detailY + 84, 32, 0, 2 * kPi);
        fillLine(0xffd54f, 0xa67c00, 3);
        // The dots, the second one marked.
        for (size_t i = 0; i < dots.size(); ++i) {
            // Index 1 is page 2, the page that ready() requires, so it gets the larger radius and
            // the marked colours.
            cairo_arc(cr, dots[i].x, dots[i].y, i == 1 ? 10 : 7, 0, 2 * kPi);
            if (i == 1)
                fillLine(0xffca28, 0x8e1f5c, 2);
            else {
                colour(0xffffff, 0.55);
                // Written out because fillLine has no alpha, and here the fill is translucent
                // under an opaque line.
                cairo_fill_preserve(cr);
                colour(0x8e1f5c);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
        }
        for (const Label& l : labels) {
            int w = 0, h = 0;
            // The text is measured on each frame, as centring depends on its real width.
            pango_layout_get_pixel_size(l.layout, &w, &h);
            // Leaves a margin of 2 units inside the box. For the title, a text 200 wide starts at
            // 90 + 2 + (588 - 4 - 200) / 2 = 284.
            cairo_move_to(cr, l.x + 2 + (l.centre ? (l.width - 4 - w) / 2 : 0), l.y + 2);
            colour(l.colour);
            pango_cairo_show_layout(cr, l.layout);
        }
        // Completes any pending drawing before the caller looks at the surface's memory.
        cairo_surface_flush(target);
    }
};

void BM_LeaderboardTurnFrame(benchmark::State& state) {
    Run& r = run();
    if (!r.ready()) {
        state.SkipWithError("the leaderboard is not up half-way through a turn with its ten pictures");
        return;
    }
    Renderer renderer(r.host.stage());
    renderer.render();  // warm the caches, as a running game has them
    for (auto _ : state) {
        // No virtual time passes between rounds, so the same stopped moment is rendered each time.
        renderer.render();
        benchmark::DoNotOptimize(renderer.pixels().pixels.data());
    }
}

void BM_LeaderboardTurnHandWritten(benchmark::State& state) {
    Run& r = run();
    if (!r.ready()) {
        state.SkipWithError("the leaderboard is not up half-way through a turn with its ten pictures");
        return;
    }
    HandDrawn h(r);
    // One frame before the timing starts, matching the untimed render on the other side, so
    // neither figure includes first-use work such as loading glyphs.
    h.frame();
    for (auto _ : state) {
        h.frame();
        benchmark::DoNotOptimize(cairo_image_surface_get_data(h.target));
    }
}

// An odd number makes the median one of the measured runs and not the mean of two. Both benchmarks
// share it so that the ratio compares like with like.
constexpr int kRepetitions = 15;
BENCHMARK(BM_LeaderboardTurnFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LeaderboardTurnHandWritten)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // The budget here is a ratio of two medians, which runWithBudgets cannot express, so the steps
    // are written out.
    bench::MedianReporter reporter;
    bench::runInterleaved(argc, argv, reporter);
    const double game = reporter.medianMs("BM_LeaderboardTurnFrame"),
                 hand = reporter.medianMs("BM_LeaderboardTurnHandWritten");
    // A benchmark left out by a command-line filter has a median of -1; the ratio is printed only
    // when both have run, which also rules out dividing by zero. For instance 3.0 ms against 2.5
    // ms gives 1.20, within the budget.
    if (game > 0 && hand > 0)
        std::printf(
            "\nleaderboard turn frame: renderer %.3f ms, hand-written Cairo %.3f ms, ratio %.2f (budget <= "
            "1.3 %s)\n",
            game, hand, game / hand, game / hand <= 1.3 ? "met" : "MISSED");
    benchmark::Shutdown();
    return 0;
}
