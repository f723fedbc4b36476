/*
 * Records drawing calls as a list of shapes and answers bounds and hit tests from that list. Style
 * calls only set the current fill and line; each shape copies both when it is added. Path points
 * go to the last shape while pathOpen_ is set, so style and shape calls finish the open path
 * first. Edits to the list sit inside a GraphicsChange, which lets the owner mark the area before
 * and after.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"

namespace platform {
namespace {

// Even-odd test: counts the edges crossed by a ray going right from p. The last point joins the
// first, so an open path is tested as if closed. An empty list gives false.
bool insidePolygon(const std::vector<Point>& pts, Point p) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // The first test passes only when a.y and b.y differ, so the division never meets zero.
        // For the square (0,0) to (10,10) and p (5,5), only the right edge toggles, giving true.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double segmentDistance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // The clamp keeps the nearest point on the segment: from (0,0) to (10,0) with p (13,4), t is
    // 1.3, cut to 1, and the distance is 5. A zero-length segment counts as the point a.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

bool insideEllipse(const Rect& r, Point p) {
    double rx = r.width / 2, ry = r.height / 2;
    if (rx <= 0 || ry <= 0) return false;
    double nx = (p.x - (r.x + rx)) / rx, ny = (p.y - (r.y + ry)) / ry;
    return nx * nx + ny * ny <= 1.0;
}

bool insideRoundRect(const GraphicsShape& s, Point p) {
    const Rect& r = s.rect;
    if (!(p.x >= r.x && p.x <= r.right() && p.y >= r.y && p.y <= r.bottom())) return false;
    // Radii above half the size would make the clamp bounds below cross.
    double rx = std::min(s.radiusX, r.width / 2), ry = std::min(s.radiusY, r.height / 2);
    if (rx <= 0 || ry <= 0) return true;
    // Finds the nearest corner centre; between the corners the difference is 0. In a 100 by 40
    // rect at the origin with radii 10, (2,2) gives 0.64 + 0.64 = 1.28, so it lies outside.
    double cx = std::clamp(p.x, r.x + rx, r.right() - rx);
    double cy = std::clamp(p.y, r.y + ry, r.bottom() - ry);
    double nx = (p.x - cx) / rx, ny = (p.y - cy) / ry;
    return nx * nx + ny * ny <= 1.0;
}

}  // namespace

// Brackets one change of the drawing: the owner marks where it drew before and after. A
// drawing of no node (there should be none on screen) makes the next frame whole.
class GraphicsChange {
  public:
    // Must exist before the shapes are touched, since the owner marks the old area here.
    explicit GraphicsChange(Graphics& g) : g_(g) {
        if (g_.owner_) g_.owner_->beginChange();
    }
    ~GraphicsChange() {
        if (g_.owner_)
            g_.owner_->endChange(true);
        else
            DisplayObject::markSceneChanged();
    }
    GraphicsChange(const GraphicsChange&) = delete;
    GraphicsChange& operator=(const GraphicsChange&) = delete;

  private:
    Graphics& g_;
};

void Graphics::add(GraphicsShape s) {
    GraphicsChange change(*this);
    // Copied by value, so a later beginFill or lineStyle leaves earlier shapes as they are.
    s.fill = fill_;
    s.line = line_;
    shapes_.push_back(std::move(s));
}

// While pathOpen_ is set, the last shape is the open path, so back() is valid. The fill checked is
// the one the path took at moveTo, not the current one.
void Graphics::finishPath() {
    if (!pathOpen_) return;
    pathOpen_ = false;
    auto& s = shapes_.back();
    if (s.fill.enabled && !s.closed) {
        // Closing adds the last edge to the outline.
        GraphicsChange change(*this);
        s.closed = true;
    }
}

void Graphics::clear() {
    GraphicsChange change(*this);
    shapes_.clear();
    fill_ = {};
    line_ = {};
    // Reset rather than finished: finishPath would call back() on an empty list.
    pathOpen_ = false;
}

void Graphics::beginFill(uint32_t color, double alpha) {
    finishPath();
    // Bits above 0xRRGGBB are dropped and alpha is held to 0..1.
    fill_ = {true, color & 0xffffff, std::clamp(alpha, 0.0, 1.0)};
}

void Graphics::endFill() {
    finishPath();
    fill_ = {};
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    finishPath();
    // A negative thickness becomes 0, which is a hairline and still an enabled line.
    line_ = {true, std::max(0.0, thickness), color & 0xffffff, std::clamp(alpha, 0.0, 1.0)};
}

void Graphics::noLine() {
    finishPath();
    line_ = {};
}

void Graphics::drawRect(double x, double y, double w, double h) {
    finishPath();
    GraphicsShape s;
    s.kind = GraphicsShape::Kind::Rect;
    s.rect = {x, y, w, h};
    add(s);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    finishPath();
    GraphicsShape s;
    s.kind = GraphicsShape::Kind::RoundRect;
    s.rect = {x, y, w, h};
    s.radiusX = ew / 2;
    // A negative height, the default, reuses the width: ew 20 alone gives both radii 10.
    s.radiusY = (eh < 0 ? ew : eh) / 2;
    add(s);
}

void Graphics::drawCircle(double cx, double cy, double r) {
    drawEllipse(cx - r, cy - r, 2 * r, 2 * r);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    finishPath();
    GraphicsShape s;
    s.kind = GraphicsShape::Kind::Ellipse;
    s.rect = {x, y, w, h};
    add(s);
}

void Graphics::moveTo(double x, double y) {
    finishPath();
    GraphicsShape s;
    s.kind = GraphicsShape::Kind::Path;
    s.points.push_back({x, y});
    // The path takes its fill and line here, before any lineTo.
    add(s);
    pathOpen_ = true;
}

void Graphics::lineTo(double x, double y) {
    // Without an open path the line starts from the origin. This comes before the back() below,
    // which needs a path to append to.
    if (!pathOpen_) moveTo(0, 0);
    GraphicsChange change(*this);
    shapes_.back().points.push_back({x, y});
}

void Graphics::drawPolyline(const std::vector<Point>& pts) {
    if (pts.empty()) return;
    moveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) lineTo(pts[i].x, pts[i].y);
    pathOpen_ = false;  // a polyline stays open even under a fill
}

void Graphics::drawPolygon(const std::vector<Point>& pts) {
    if (pts.empty()) return;
    drawPolyline(pts);
    shapes_.back().closed = true;
}

Rect Graphics::bounds() const {
    return boundsWithLines(0);
}

Rect Graphics::drawnBounds() const {
    return boundsWithLines(1e-3);
}

// A horizontal line from (0,5) to (10,5) with thickness 4 gives h = 2 and the rect {-2, 3, 14, 4}.
// With thickness 0, minHalfLine decides: 0 adds no margin, 1e-3 gives the flat line a small height
// so that it is not skipped.
Rect Graphics::boundsWithLines(double minHalfLine) const {
    Rect out;
    for (const auto& s : shapes_) {
        Rect r = s.rect;
        if (s.kind == GraphicsShape::Kind::Path) {
            if (s.points.empty()) continue;
            double l = s.points[0].x, t = s.points[0].y, rr = l, b = t;
            for (auto& p : s.points)
                l = std::min(l, p.x), t = std::min(t, p.y), rr = std::max(rr, p.x), b = std::max(b, p.y);
            r = {l, t, rr - l, b - t};
        }
        if (s.line.enabled && std::max(s.line.thickness / 2, minHalfLine) > 0) {
            double h = std::max(s.line.thickness / 2, minHalfLine);
            r = {r.x - h, r.y - h, r.width + 2 * h, r.height + 2 * h};
        } else if (r.isEmpty()) {
            continue;
        }
        // The first rect replaces the initial one, so the origin is not drawn into the result.
        out = out.isEmpty() ? r : out.united(r);
    }
    return out;
}

bool Graphics::hitTest(Point p) const {
    for (const auto& s : shapes_) {
        if (s.fill.enabled) {
            switch (s.kind) {
                case GraphicsShape::Kind::Rect:
                    if (p.x >= s.rect.x && p.x <= s.rect.right() && p.y >= s.rect.y && p.y <= s.rect.bottom())
                        return true;
                    break;
                case GraphicsShape::Kind::RoundRect:
                    if (insideRoundRect(s, p)) return true;
                    break;
                case GraphicsShape::Kind::Ellipse:
                    if (insideEllipse(s.rect, p)) return true;
                    break;
                case GraphicsShape::Kind::Path:
                    // Fewer than three points enclose nothing.
                    if (s.points.size() >= 3 && insidePolygon(s.points, p)) return true;
                    break;
            }
        }
        if (s.line.enabled && s.kind == GraphicsShape::Kind::Path) {
            // Thin lines take hits up to half a unit away; a thickness of 6 reaches 3.
            double half = std::max(0.5, s.line.thickness / 2);
            for (size_t i = 1; i < s.points.size(); ++i)
                if (segmentDistance(p, s.points[i - 1], s.points[i]) <= half) return true;
            // The loop above leaves out the edge from last to first. With two points that edge
            // would only repeat the one already tested.
            if (s.closed && s.points.size() > 2 &&
                segmentDistance(p, s.points.back(), s.points.front()) <= half)
                return true;
        }
    }
    return false;
}

}  // namespace platform
