#include "platform/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/SceneDamage.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/RenderCache.h"
#include "platform/render/SceneDrawer.h"
#include "platform/text/PangoTextEngine.h"

namespace platform {
namespace {
constexpr int kMaxSide = 16384;

bool pixelSize(double scale, const Rect& visible, int& w, int& h) {
    if (!std::isfinite(scale) || scale <= 0) return false;
    double fw = std::round(visible.width * scale), fh = std::round(visible.height * scale);
    if (!(fw >= 1 && fh >= 1 && fw <= kMaxSide && fh <= kMaxSide)) return false;
    w = int(fw);
    h = int(fh);
    return true;
}

// A pass's ring of extra pixels, walked row by row in the same order when saved and when put
// back: whole rows above and below the part, the pieces left and right of it beside it.
template <typename Visit>
void forRing(const PixelRect& outer, const PixelRect& inner, Visit visit) {
    for (int y = outer.y; y < outer.y + outer.height; ++y) {
        if (y < inner.y || y >= inner.y + inner.height) {
            visit(y, outer.x, outer.width);
        } else {
            visit(y, outer.x, inner.x - outer.x);
            visit(y, inner.x + inner.width, outer.x + outer.width - inner.x - inner.width);
        }
    }
}

}  // namespace

Renderer::Renderer(Stage& stage, double scale) : stage_(stage) {
    if (!setScale(scale)) {
        logWarn("renderer: scale ", scale, " refused, drawing at 1");
        (void)setScale(1.0);  // 1 is always in range
    }
}

Renderer::~Renderer() {
    releaseSurface();
}

Status Renderer::setScale(double scale) {
    return resize(scale, stage_.visibleRect());
}

Status Renderer::resize(double scale, const Rect& visible) {
    int w = 0, h = 0;
    if (!pixelSize(scale, visible, w, h)) return Error{"scale out of range"};
    scale_ = scale;
    visible_ = visible;
    // Whole pixels, so art on whole stage units stays on whole pixels at scale 1.
    originX_ = std::round(-visible.x * scale);
    originY_ = std::round(-visible.y * scale);
    if (w != pixels_.width || h != pixels_.height) {
        releaseSurface();
        pixels_ = PixelBuffer(w, h);
        makeSurface();
    }
    forceNext_ = true;
    return Status::success();
}

void Renderer::setBackgroundColor(uint32_t rgb) {
    if ((rgb & 0xffffff) == background_) return;
    background_ = rgb & 0xffffff;
    forceNext_ = true;
}

void Renderer::makeSurface() {
    surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.pixels.data()),
                                                   CAIRO_FORMAT_ARGB32, pixels_.width, pixels_.height,
                                                   pixels_.strideBytes());
    cr_ = cairo_create(surface_);
}

void Renderer::releaseSurface() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    cr_ = nullptr;
    surface_ = nullptr;
}

int64_t Renderer::redrawnArea() const {
    int64_t a = 0;
    for (const PixelRect& r : redrawn_) a += r.area();
    return a;
}

void Renderer::followVisibleRect() {
    const Rect visible = stage_.visibleRect();
    if (visible == visible_) return;
    if (!resize(scale_, visible)) {
        logWarn("renderer: visible area ", visible.width, " x ", visible.height,
                " refused, drawing the stage");
        (void)resize(scale_, {0, 0, Stage::kWidth, Stage::kHeight});
    }
}

bool Renderer::hasChanges() const {
    return forceNext_ || drawnRevision_ != DisplayObject::sceneRevision() || stage_.visibleRect() != visible_;
}

bool Renderer::renderIfChanged() {
    followVisibleRect();
    const uint64_t revision = DisplayObject::sceneRevision();
    if (!forceNext_ && drawnRevision_ == revision) return false;
    SceneDamage::Taken damage = SceneDamage::shared().take();
    // Someone else took damage since this renderer did: what it missed is not known.
    const bool missed = damage.takesBefore != damageTakes_;
    damageTakes_ = damage.takesBefore + 1;
    if (forceNext_ || damage.everywhere || missed || !partial_) {
        draw({});
        return true;
    }
    bool whole = false;
    std::vector<PixelRect> parts = passes(damage.rects, whole);
    if (whole) {
        draw({});
        return true;
    }
    if (parts.empty()) {
        // Every change since the last frame was out of sight.
        drawnRevision_ = revision;
        return false;
    }
    draw(parts);
    return true;
}

std::vector<PixelRect> Renderer::passes(const std::vector<Rect>& stageRects, bool& whole) const {
    const double w = pixels_.width, h = pixels_.height;
    std::vector<Rect> boxes;
    for (const Rect& r : stageRects) {
        // One pixel more on each side for anti-aliased edges and hairlines, out to whole pixels.
        double l = std::floor(r.x * scale_ + originX_ - 1), t = std::floor(r.y * scale_ + originY_ - 1);
        double rt = std::ceil(r.right() * scale_ + originX_ + 1),
               b = std::ceil(r.bottom() * scale_ + originY_ + 1);
        Rect box = Rect{l, t, rt - l, b - t}.intersected({0, 0, w, h});
        if (!box.isEmpty()) boxes.push_back(box);
    }
    mergeRects(boxes, kMaxPasses);
    double area = 0;
    for (const Rect& b : boxes) area += b.width * b.height;
    whole = area > kFullShare * w * h;
    std::vector<PixelRect> out;
    for (const Rect& b : boxes) out.push_back({int(b.x), int(b.y), int(b.width), int(b.height)});
    return out;
}

void Renderer::render() {
    followVisibleRect();
    draw({});
}

PixelRect Renderer::widened(const PixelRect& r, int by) const {
    int l = std::max(0, r.x - by), t = std::max(0, r.y - by);
    int rt = std::min(pixels_.width, r.x + r.width + by), b = std::min(pixels_.height, r.y + r.height + by);
    return {l, t, rt - l, b - t};
}

void Renderer::saveRing(const PixelRect& outer, const PixelRect& inner) {
    cairo_surface_flush(surface_);
    ring_.clear();
    forRing(outer, inner, [&](int y, int x, int n) {
        const uint32_t* row = &pixels_.pixels[size_t(y) * size_t(pixels_.width) + size_t(x)];
        ring_.insert(ring_.end(), row, row + n);
    });
}

void Renderer::restoreRing(const PixelRect& outer, const PixelRect& inner) {
    cairo_surface_flush(surface_);
    size_t at = 0;
    forRing(outer, inner, [&](int y, int x, int n) {
        std::copy_n(ring_.begin() + std::ptrdiff_t(at), n,
                    pixels_.pixels.begin() + std::ptrdiff_t(size_t(y) * size_t(pixels_.width) + size_t(x)));
        at += size_t(n);
    });
    cairo_surface_mark_dirty_rectangle(surface_, outer.x, outer.y, outer.width, outer.height);
}

void Renderer::draw(const std::vector<PixelRect>& parts) {
    // Taken before drawing: a change made while drawing (there should be none) is not lost.
    drawnRevision_ = DisplayObject::sceneRevision();
    forceNext_ = false;
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        // A context in an error state draws nothing ever again; start over with a fresh one.
        logError("renderer: cairo error: ", cairo_status_to_string(cairo_status(cr_)));
        cairo_destroy(cr_);
        cr_ = cairo_create(surface_);
    }
    RenderCache& cache = RenderCache::shared();
    PangoTextEngine& text = PangoTextEngine::shared();
    cache.beginFrame();
    text.sweep();

    const bool whole = parts.empty();
    const PixelRect all{0, 0, pixels_.width, pixels_.height};
    redrawn_ = whole ? std::vector<PixelRect>{all} : parts;
    const Matrix toDevice{scale_, 0, 0, scale_, originX_, originY_};
    for (const PixelRect& part : redrawn_) {
        // Cairo's rasteriser treats the first and last pixel rows of a clip a little differently
        // from the same rows inside a larger one. A pass therefore draws a few rows more than
        // its part and puts their old pixels back afterwards, so every pixel it keeps matches a
        // whole frame. Sideways it goes further: an outline cut by a clip's left or right side
        // is shaded a few units off along the rows where the cut falls, so outlines are drawn
        // across the band's whole width (only those that reach into the part are visited) and
        // everything else stays inside the part and its margin (SceneDrawer::setFocus). The
        // band's pixels outside the part are put back afterwards.
        const PixelRect focus = whole ? part : widened(part, kPassMargin);
        const PixelRect band = whole ? part : PixelRect{0, focus.y, pixels_.width, focus.height};
        if (!whole) saveRing(band, part);
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        if (!whole) {
            cairo_rectangle(cr_, band.x, band.y, band.width, band.height);
            cairo_clip(cr_);
            cairo_save(cr_);
            cairo_rectangle(cr_, focus.x, focus.y, focus.width, focus.height);
            cairo_clip(cr_);
        }
        // Each pass starts from the background, as a whole frame does.
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr_, ((background_ >> 16) & 0xff) / 255.0, ((background_ >> 8) & 0xff) / 255.0,
                             (background_ & 0xff) / 255.0);
        cairo_paint(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
        if (!whole) cairo_restore(cr_);
        SceneDrawer drawer(cr_, cache, text,
                           {double(band.x), double(band.y), double(band.width), double(band.height)});
        drawer.setFocus({double(focus.x), double(focus.y), double(focus.width), double(focus.height)});
        drawer.drawTree(stage_, toDevice);
        cairo_restore(cr_);
        if (!whole) restoreRing(band, part);
    }
    cairo_surface_flush(surface_);
    ++framesDrawn_;
    if (logLevel() <= LogLevel::Debug) {
        const int64_t area = redrawnArea(), total = all.area();
        logDebug("renderer: frame ", framesDrawn_, " redrew ", area, " of ", total, " pixels (",
                 total > 0 ? (100 * area + total / 2) / total : 0, "%) in ", redrawn_.size(),
                 redrawn_.size() == 1 ? " pass" : " passes", whole ? ", whole frame" : "");
    }
}

Result<PixelBuffer> renderToPixels(Stage& stage, double scale) {
    int w = 0, h = 0;
    if (!pixelSize(scale, stage.visibleRect(), w, h)) return Error{"scale out of range"};
    Renderer r(stage, scale);
    r.render();
    return r.pixels();
}

}  // namespace platform
