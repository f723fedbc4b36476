// SceneDrawer (SceneDrawer.h): one drawing pass of a display tree into a Cairo context.
//
// Index
//   [SECTION] Tree queries
//   [SECTION] Paths
//   [SECTION] Mask placement and matrices
//   [SECTION] Walking the tree
//   [SECTION] Culling
//   [SECTION] Graphics, bitmaps and text
//   [SECTION] Masks
#include "platform/render/SceneDrawer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/render/ColorOps.h"
#include "platform/render/RenderCache.h"
#include "platform/text/PangoTextEngine.h"

namespace platform {
namespace {

//-------------------------------------------------------------------------------------------------
// [SECTION] Tree queries
//-------------------------------------------------------------------------------------------------

bool usable(const Matrix& m) {
    double det = m.determinant();
    return std::isfinite(det) && std::abs(det) > 1e-12 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

const Graphics* graphicsOf(const DisplayObject& n) {
    if (auto* s = dynamic_cast<const Sprite*>(&n)) return &s->graphics();
    if (auto* s = dynamic_cast<const Shape*>(&n)) return &s->graphics();
    return nullptr;
}

const DisplayObjectContainer* containerOf(const DisplayObject& n) {
    return n.asContainer();
}

bool hasOwnContent(const DisplayObject& n) {
    if (const Graphics* g = graphicsOf(n)) return !g->empty();
    if (auto* b = dynamic_cast<const Bitmap*>(&n)) return b->bitmapData() && b->bitmapData()->width() > 0;
    if (auto* t = dynamic_cast<const TextField*>(&n))
        return !t->text().empty() || t->background() || t->border();
    return false;
}

bool drawnChild(const DisplayObject& c) {
    return c.visible() && c.alpha() > 0 && !c.isMaskOfSomething();
}

// Counts what a subtree draws, stopping at limit: an alpha below 1 on a container needs a group
// only when two or more things overlap under it.
int countDrawn(const DisplayObject& n, int limit) {
    int count = hasOwnContent(n) ? 1 : 0;
    if (auto* c = containerOf(n)) {
        for (const auto& child : c->children()) {
            if (count >= limit) break;
            if (drawnChild(*child)) count += countDrawn(*child, limit - count);
        }
    }
    return count;
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Paths
//-------------------------------------------------------------------------------------------------

Matrix translation(double x, double y) {
    return {1, 0, 0, 1, x, y};
}

// Cubic Bezier factor for a quarter ellipse.
constexpr double kKappa = 0.5522847498307936;

void ellipsePath(cairo_t* cr, double x, double y, double w, double h) {
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry, kx = rx * kKappa, ky = ry * kKappa;
    cairo_move_to(cr, cx + rx, cy);
    cairo_curve_to(cr, cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cairo_curve_to(cr, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cairo_curve_to(cr, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cairo_curve_to(cr, cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    cairo_close_path(cr);
}

void roundRectPath(cairo_t* cr, const Rect& r, double rx, double ry) {
    rx = std::min(std::max(0.0, rx), r.width / 2);
    ry = std::min(std::max(0.0, ry), r.height / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        return;
    }
    double l = r.x, t = r.y, rt = r.right(), b = r.bottom(), kx = rx * kKappa, ky = ry * kKappa;
    // Clockwise on screen, like cairo_rectangle, so shapes of one mask unite under winding.
    cairo_move_to(cr, l + rx, t);
    cairo_line_to(cr, rt - rx, t);
    cairo_curve_to(cr, rt - rx + kx, t, rt, t + ry - ky, rt, t + ry);
    cairo_line_to(cr, rt, b - ry);
    cairo_curve_to(cr, rt, b - ry + ky, rt - rx + kx, b, rt - rx, b);
    cairo_line_to(cr, l + rx, b);
    cairo_curve_to(cr, l + rx - kx, b, l, b - ry + ky, l, b - ry);
    cairo_line_to(cr, l, t + ry);
    cairo_curve_to(cr, l, t + ry - ky, l + rx - kx, t, l + rx, t);
    cairo_close_path(cr);
}

// Appends one shape's outline to the current path. With clockwise set, polygons are
// turned clockwise too (for a union of mask shapes under the winding rule).
void shapePath(cairo_t* cr, const GraphicsShape& s, bool clockwise) {
    switch (s.kind) {
        case GraphicsShape::Kind::Rect:
            cairo_rectangle(cr, s.rect.x, s.rect.y, s.rect.width, s.rect.height);
            break;
        case GraphicsShape::Kind::RoundRect:
            roundRectPath(cr, s.rect, s.radiusX, s.radiusY);
            break;
        case GraphicsShape::Kind::Ellipse:
            ellipsePath(cr, s.rect.x, s.rect.y, s.rect.width, s.rect.height);
            break;
        case GraphicsShape::Kind::Path: {
            if (s.points.empty()) break;
            bool reverse = false;
            if (clockwise) {
                double area = 0;
                for (size_t i = 0, j = s.points.size() - 1; i < s.points.size(); j = i++)
                    area += (s.points[j].x - s.points[i].x) * (s.points[j].y + s.points[i].y);
                reverse = area < 0;  // negative: the other way round from cairo_rectangle
            }
            size_t n = s.points.size();
            for (size_t i = 0; i < n; ++i) {
                const Point& p = s.points[reverse ? n - 1 - i : i];
                if (i == 0)
                    cairo_move_to(cr, p.x, p.y);
                else
                    cairo_line_to(cr, p.x, p.y);
            }
            if (s.closed || clockwise) cairo_close_path(cr);
            break;
        }
    }
}

bool fillable(const GraphicsShape& s) {
    return s.fill.enabled && (s.kind != GraphicsShape::Kind::Path || s.points.size() >= 3);
}
bool strokable(const GraphicsShape& s) {
    return s.line.enabled && (s.kind != GraphicsShape::Kind::Path || s.points.size() >= 2);
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Mask placement and matrices
//-------------------------------------------------------------------------------------------------

// A mask that is only filled shapes becomes a clip path; anything else is drawn as a mask layer.
bool isPathMask(const DisplayObject& mask) {
    if (auto* c = containerOf(mask); c && c->numChildren() > 0) return false;
    const Graphics* g = graphicsOf(mask);
    if (!g || g->empty()) return false;
    return std::all_of(g->shapes().begin(), g->shapes().end(),
                       [](const GraphicsShape& s) { return fillable(s) && !s.line.enabled; });
}

// The mask's transform to the device: the mask is placed by its own position in its tree, and
// a mask outside the masked node's tree (or in no tree) as if its root were the masked node's
// root, the stage on screen. Hit testing places masks the same way.
Matrix maskMatrix(const DisplayObject& node, const DisplayObject& mask, const Matrix& nodeDevice) {
    return mask.concatenatedMatrix().then(node.concatenatedMatrix().inverted()).then(nodeDevice);
}

cairo_matrix_t toCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

}  // namespace

//-------------------------------------------------------------------------------------------------
// [SECTION] Walking the tree
//-------------------------------------------------------------------------------------------------

SceneDrawer::SceneDrawer(cairo_t* cr, RenderCache& cache, PangoTextEngine& text, Rect deviceClip)
    : cr_(cr), cache_(cache), text_(text), clip_(deviceClip), focus_(deviceClip) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
}

void SceneDrawer::setFocus(const Rect& focus) {
    focus_ = focus.intersected(clip_);
    narrowed_ = focus_ != clip_;
}

bool SceneDrawer::clipToFocus() {
    if (!narrowed_ || outlineClips_ > 0) return false;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_rectangle(cr_, focus_.x, focus_.y, focus_.width, focus_.height);
    cairo_clip(cr_);
    return true;
}

void SceneDrawer::setMatrix(const Matrix& m) {
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr_, &cm);
}

void SceneDrawer::drawTree(const DisplayObject& root, const Matrix& toDevice) {
    drawChild(root, toDevice, ColorTransform{});
}

void SceneDrawer::drawSource(const DisplayObject& root, const Matrix& m, const ColorTransform& ct) {
    drawNode(root, m, ColorTransform{}, ct, 1.0);
}

void SceneDrawer::drawChild(const DisplayObject& n, const Matrix& parentM, const ColorTransform& parentCt) {
    if (!n.visible() || n.isMaskOfSomething()) return;
    double alpha = maskMode_ ? 1.0 : n.alpha();
    if (alpha <= 0) return;
    const Matrix m = n.matrix().then(parentM);
    // A subtree wholly outside the area being drawn is not visited at all.
    if (!visibleArea(n.drawnBounds(), m)) return;
    drawNode(n, m, maskMode_ ? ColorTransform{} : n.colorTransform(), parentCt, alpha);
}

void SceneDrawer::drawNode(const DisplayObject& n, const Matrix& m, const ColorTransform& ownCt,
                           const ColorTransform& parentCt, double alpha) {
    if (!usable(m)) return;
    const bool filter = !maskMode_ && n.colorMatrix() && !n.colorMatrix()->isIdentity();
    const DisplayObject* mask = maskMode_ ? nullptr : n.mask().get();
    if (mask == &n) mask = nullptr;
    const bool group = alpha < 1 && containerOf(n) && countDrawn(n, 2) >= 2;

    ColorTransform alphaOnly;
    alphaOnly.alphaMultiplier = alpha;
    // An inherited alpha offset must act after a group's alpha (drawing through "+255 alpha"
    // makes even a faint group opaque), so such a group gets the inherited transform afterwards.
    const bool alphaFirst = group && parentCt.alphaOffset != 0;
    // inner: what the subtree is drawn through; post: what the layer's pixels go through after.
    ColorTransform inner, post;
    if (filter) {
        // A filter works on the plain drawing; the colour transform follows it.
        post = ownCt.then(alphaOnly).then(parentCt);
    } else if (alphaFirst) {
        inner = ownCt;
        post = alphaOnly.then(parentCt);
    } else {
        // Alpha that needs no group is a plain multiplier on whatever is drawn.
        inner = (group ? ownCt : ownCt.then(alphaOnly)).then(parentCt);
    }

    const bool pathMask = mask && isPathMask(*mask);
    const bool layered = group || filter || (mask && !pathMask);
    if (!layered && !mask) {
        drawContent(n, m, inner);
        drawChildren(n, m, inner);
        return;
    }

    const Rect outerClip = clip_;
    Rect area = clip_;
    Matrix maskM;
    if (mask) {
        maskM = maskMatrix(n, *mask, m);
        if (!usable(maskM)) return;
        area = area.intersected(deviceBounds(*mask, maskM));
    }
    if (layered) area = area.intersected(deviceBounds(n, m));
    if (area.isEmpty()) return;
    // Whole pixels: a box clip is cheap for Cairo, and group surfaces start on a pixel.
    double l = std::floor(area.x), t = std::floor(area.y);
    area = {l, t, std::ceil(area.right()) - l, std::ceil(area.bottom()) - t};

    cairo_save(cr_);
    clip_ = area;
    const bool outline = pathMask && clipToMaskPath(*mask, maskM);
    if (outline) ++outlineClips_;
    if (layered) {
        cairo_identity_matrix(cr_);
        cairo_rectangle(cr_, area.x, area.y, area.width, area.height);
        cairo_clip(cr_);
        cairo_push_group(cr_);
    }

    drawContent(n, m, inner);
    drawChildren(n, m, inner);

    if (layered) {
        double paintAlpha = group && !filter && !alphaFirst ? alpha : 1.0;
        if (filter || alphaFirst) {
            cairo_surface_t* target = cairo_get_group_target(cr_);
            if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
                cairo_surface_flush(target);
                uint8_t* data = cairo_image_surface_get_data(target);
                int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
                int stride = cairo_image_surface_get_stride(target);
                if (data) {
                    if (filter) applyColorMatrix(data, w, h, stride, *n.colorMatrix());
                    if (isAlphaOnly(post))
                        paintAlpha = std::clamp(post.alphaMultiplier, 0.0, 1.0);
                    else
                        applyColorTransform(data, w, h, stride, post, true);
                }
                cairo_surface_mark_dirty(target);
            }
        }
        cairo_pattern_t* content = cairo_pop_group(cr_);
        if (mask && !pathMask) {
            cairo_push_group_with_content(cr_, CAIRO_CONTENT_ALPHA);
            drawMask(*mask, maskM);
            cairo_pattern_t* coverage = cairo_pop_group(cr_);
            if (paintAlpha < 1) cairo_push_group(cr_);
            cairo_set_source(cr_, content);
            cairo_mask(cr_, coverage);
            if (paintAlpha < 1) {
                cairo_pop_group_to_source(cr_);
                cairo_paint_with_alpha(cr_, paintAlpha);
            }
            cairo_pattern_destroy(coverage);
        } else {
            cairo_set_source(cr_, content);
            cairo_paint_with_alpha(cr_, paintAlpha);
        }
        cairo_pattern_destroy(content);
    }
    cairo_restore(cr_);
    clip_ = outerClip;
    if (outline) --outlineClips_;
}

void SceneDrawer::drawChildren(const DisplayObject& n, const Matrix& m, const ColorTransform& ct) {
    if (auto* c = containerOf(n)) {
        for (const auto& child : c->children()) drawChild(*child, m, ct);
    }
}

void SceneDrawer::drawContent(const DisplayObject& n, const Matrix& m, const ColorTransform& ct) {
    if (const Graphics* g = graphicsOf(n)) {
        drawGraphics(*g, m, ct);
    } else if (auto* b = dynamic_cast<const Bitmap*>(&n)) {
        drawBitmap(*b, m, ct);
    } else if (auto* t = dynamic_cast<const TextField*>(&n)) {
        drawText(*t, m, ct);
    }
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Culling
//-------------------------------------------------------------------------------------------------

bool SceneDrawer::visibleArea(const Rect& local, const Matrix& m) const {
    if (local.isEmpty()) return false;
    Rect r = m.applyBounds(local);
    // One pixel of slack for anti-aliased edges and hairlines.
    r = {r.x - 1, r.y - 1, r.width + 2, r.height + 2};
    return !r.intersected(clip_).intersected(focus_).isEmpty();
}

Rect SceneDrawer::deviceBounds(const DisplayObject& n, const Matrix& m) const {
    Rect r = m.applyBounds(n.contentBounds());
    if (!r.isEmpty()) r = {r.x - 1, r.y - 1, r.width + 2, r.height + 2};
    if (auto* c = containerOf(n)) {
        for (const auto& child : c->children()) {
            if (!child->visible() || child->isMaskOfSomething()) continue;
            Matrix cm = child->matrix().then(m);
            if (usable(cm)) r = r.united(deviceBounds(*child, cm));
        }
    }
    return r;
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Graphics, bitmaps and text
//-------------------------------------------------------------------------------------------------

void SceneDrawer::drawGraphics(const Graphics& g, const Matrix& m, const ColorTransform& ct) {
    if (g.empty() || !visibleArea(g.drawnBounds(), m)) return;
    setMatrix(m);
    for (const GraphicsShape& s : g.shapes()) {
        bool doFill = fillable(s), doStroke = strokable(s);
        Rgba fc{0, 0, 0, 1}, lc{0, 0, 0, 1};
        if (!maskMode_) {
            if (doFill) fc = transformColor(s.fill.color, s.fill.alpha, ct);
            if (doStroke) lc = transformColor(s.line.color, s.line.alpha, ct);
        }
        doFill = doFill && fc.a > 0;
        doStroke = doStroke && lc.a > 0;
        if (!doFill && !doStroke) continue;
        // An upright rectangle has no edge a focus side could cut.
        const bool boxed =
            !doStroke && s.kind == GraphicsShape::Kind::Rect && m.b == 0 && m.c == 0 && clipToFocus();
        if (boxed) setMatrix(m);
        cairo_new_path(cr_);
        shapePath(cr_, s, false);
        if (doFill) {
            cairo_set_source_rgba(cr_, fc.r, fc.g, fc.b, fc.a);
            if (doStroke)
                cairo_fill_preserve(cr_);
            else
                cairo_fill(cr_);
        }
        if (boxed) cairo_restore(cr_);
        if (doStroke) {
            cairo_set_source_rgba(cr_, lc.r, lc.g, lc.b, lc.a);
            if (s.line.thickness > 0) {
                cairo_set_line_width(cr_, s.line.thickness);
                cairo_stroke(cr_);
            } else {
                // Thickness 0 is a hairline: one device pixel at any scale.
                cairo_identity_matrix(cr_);
                cairo_set_line_width(cr_, 1);
                cairo_stroke(cr_);
                setMatrix(m);
            }
        }
    }
}

void SceneDrawer::drawBitmap(const Bitmap& b, const Matrix& m, const ColorTransform& ct) {
    const BitmapDataPtr& data = b.bitmapData();
    if (!data || data->width() <= 0 || data->height() <= 0) return;
    if (!visibleArea(b.drawnContentBounds(), m)) return;
    // A picture is painted through its pattern, with no outline: the focus may clip it.
    const bool boxed = clipToFocus();
    setMatrix(m);
    paintBitmap(*data, forceSmoothing_ || b.smoothing(), ct);
    if (boxed) cairo_restore(cr_);
}

void SceneDrawer::paintBitmap(const BitmapData& data, bool smooth, const ColorTransform& ct) {
    const cairo_filter_t filter = smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST;
    if (!maskMode_ && isFlatTint(ct) && !isAlphaOnly(ct)) {
        cairo_pattern_t* p = cache_.pattern(data);
        if (!p) return;
        cairo_pattern_set_filter(p, filter);
        auto ch = [](double v) { return std::clamp(v, 0.0, 255.0) / 255.0; };
        cairo_set_source_rgba(cr_, ch(ct.redOffset), ch(ct.greenOffset), ch(ct.blueOffset),
                              std::clamp(ct.alphaMultiplier, 0.0, 1.0));
        cairo_mask(cr_, p);
        return;
    }
    double alpha = 1;
    cairo_pattern_t* p = nullptr;
    if (maskMode_ || ct.isIdentity()) {
        p = cache_.pattern(data);
    } else if (isAlphaOnly(ct)) {
        alpha = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
        if (alpha <= 0) return;
        p = cache_.pattern(data);
    } else {
        p = cache_.transformedPattern(data, ct);
    }
    if (!p) return;
    cairo_pattern_set_filter(p, filter);
    cairo_set_source(cr_, p);
    if (alpha < 1)
        cairo_paint_with_alpha(cr_, alpha);
    else
        cairo_paint(cr_);
}

void SceneDrawer::drawText(const TextField& t, const Matrix& m, const ColorTransform& ct) {
    double bw = t.boxWidth(), bh = t.boxHeight();
    if (!visibleArea({0, 0, bw, bh}, m)) return;
    setMatrix(m);
    if (t.background() && !maskMode_) {
        Rgba c = transformColor(t.backgroundColor(), 1, ct);
        cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
        cairo_rectangle(cr_, 0, 0, bw, bh);
        cairo_fill(cr_);
    }
    if (t.border()) {
        Rgba c = maskMode_ ? Rgba{} : transformColor(t.borderColor(), 1, ct);
        cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
        cairo_set_line_width(cr_, 1);
        cairo_rectangle(cr_, 0.5, 0.5, std::max(0.0, bw - 1), std::max(0.0, bh - 1));
        cairo_stroke(cr_);
    }
    std::shared_ptr<const TextLayout> layout = text_.layout(t);
    if (layout->runs.empty()) return;

    // Text stays inside its box; only pay for the clip when some ink reaches past it.
    double right = 0;
    for (const auto& line : layout->lines) right = std::max(right, layout->lineOffset(line, bw) + line.width);
    right += std::max(0.0, layout->ink.right() - layout->metrics.textWidth);
    const double g = TextField::kGutter;
    bool clip = right > bw || g + layout->ink.x < 0 || g + layout->ink.y < 0 || g + layout->ink.bottom() > bh;
    if (clip) {
        cairo_save(cr_);
        cairo_rectangle(cr_, 0, 0, bw, bh);
        cairo_clip(cr_);
    }
    for (const auto& line : layout->lines) {
        if (line.runCount == 0) continue;
        setMatrix(translation(layout->lineOffset(line, bw), g).then(m));
        for (size_t i = line.firstRun; i < line.firstRun + line.runCount; ++i) {
            const TextGlyphRun& run = layout->runs[i];
            Rgba c = maskMode_ ? Rgba{} : transformColor(run.color, 1, ct);
            if (c.a <= 0) continue;
            cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
            cairo_set_scaled_font(cr_, run.font);
            cairo_show_glyphs(cr_, run.glyphs.data(), int(run.glyphs.size()));
        }
    }
    if (clip) cairo_restore(cr_);
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Masks
//-------------------------------------------------------------------------------------------------

void SceneDrawer::drawMask(const DisplayObject& mask, const Matrix& m) {
    bool saved = maskMode_;
    maskMode_ = true;
    // The mask's own visibility does not matter: masks are commonly hidden art.
    drawContent(mask, m, ColorTransform{});
    drawChildren(mask, m, ColorTransform{});
    maskMode_ = saved;
}

bool SceneDrawer::clipToMaskPath(const DisplayObject& mask, const Matrix& m) {
    const Graphics& g = *graphicsOf(mask);
    if (g.shapes().size() == 1 && g.shapes()[0].kind == GraphicsShape::Kind::Rect && m.b == 0 && m.c == 0) {
        // An upright rectangle snapped to whole pixels is clipped by boxes, with no mask at all.
        Rect r = m.applyBounds(g.shapes()[0].rect);
        double l = std::round(r.x), t = std::round(r.y);
        cairo_identity_matrix(cr_);
        cairo_rectangle(cr_, l, t, std::round(r.right()) - l, std::round(r.bottom()) - t);
        cairo_clip(cr_);
        return false;
    }
    setMatrix(m);
    cairo_new_path(cr_);
    for (const GraphicsShape& s : g.shapes()) shapePath(cr_, s, true);
    // All outlines run clockwise on screen, except under a mirroring transform where all run the
    // other way: either way the winding rule unites them.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    return true;
}

}  // namespace platform
