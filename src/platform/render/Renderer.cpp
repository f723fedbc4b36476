#include "platform/render/Renderer.h"

#include <cairo.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/RenderCache.h"
#include "platform/render/SceneDrawer.h"
#include "platform/text/PangoTextEngine.h"

namespace platform {
namespace {
constexpr int kMaxSide = 16384;

bool pixelSize(double scale, int& w, int& h) {
    if (!std::isfinite(scale) || scale <= 0) return false;
    double fw = std::round(Stage::kWidth * scale), fh = std::round(Stage::kHeight * scale);
    if (fw < 1 || fh < 1 || fw > kMaxSide || fh > kMaxSide) return false;
    w = int(fw);
    h = int(fh);
    return true;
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
    int w = 0, h = 0;
    if (!pixelSize(scale, w, h)) return Error{"scale out of range"};
    scale_ = scale;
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

bool Renderer::renderIfChanged() {
    if (!forceNext_ && drawnRevision_ == DisplayObject::sceneRevision()) return false;
    render();
    return true;
}

void Renderer::render() {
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

    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr_, ((background_ >> 16) & 0xff) / 255.0, ((background_ >> 8) & 0xff) / 255.0,
                         (background_ & 0xff) / 255.0);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    SceneDrawer drawer(cr_, cache, text, {0, 0, double(pixels_.width), double(pixels_.height)});
    Matrix toDevice{scale_, 0, 0, scale_, 0, 0};
    drawer.drawTree(stage_, toDevice);
    cairo_restore(cr_);
    cairo_surface_flush(surface_);
    ++framesDrawn_;
}

Result<PixelBuffer> renderToPixels(Stage& stage, double scale) {
    int w = 0, h = 0;
    if (!pixelSize(scale, w, h)) return Error{"scale out of range"};
    Renderer r(stage, scale);
    r.render();
    return r.pixels();
}

}  // namespace platform
