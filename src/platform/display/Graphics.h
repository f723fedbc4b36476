#pragma once
// Vector drawing commands of a Shape or Sprite: rectangles, rounded rectangles, circles,
// ellipses, polylines and polygons with a fill (colour + alpha) and a line (thickness, colour,
// alpha). Kept as a list of shapes that the renderer draws and hit testing reads. A fill with
// alpha 0 is invisible but still takes hits.
#include <cstdint>
#include <vector>

#include "platform/core/Geom.h"

namespace platform {

class DisplayObject;

struct FillStyle {
    bool enabled = false;
    uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;
};

struct LineStyle {
    bool enabled = false;
    double thickness = 1;
    uint32_t color = 0;
    double alpha = 1;
};

struct GraphicsShape {
    enum class Kind { Rect, RoundRect, Ellipse, Path };
    Kind kind = Kind::Rect;
    Rect rect;                        // Rect, RoundRect, Ellipse (circle = square ellipse)
    double radiusX = 0, radiusY = 0;  // RoundRect corner radii
    std::vector<Point> points;        // Path
    bool closed = false;              // Path: polygon (closed) or polyline
    FillStyle fill;
    LineStyle line;
};

// The drawing of one Shape or Sprite (its owner), which it tells of every change so the
// renderer redraws where the drawing was and is.
class Graphics {
  public:
    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}
    // A copy would report its changes to the owner of the original.
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    void beginFill(uint32_t color, double alpha = 1);
    void endFill();
    void lineStyle(double thickness, uint32_t color = 0, double alpha = 1);
    void noLine();

    void drawRect(double x, double y, double w, double h);
    // ellipseWidth / ellipseHeight are the corner diameters, as in most 2D toolkits.
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth,
                       double ellipseHeight = -1);
    void drawCircle(double cx, double cy, double r);
    void drawEllipse(double x, double y, double w, double h);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawPolyline(const std::vector<Point>& pts);
    void drawPolygon(const std::vector<Point>& pts);

    const std::vector<GraphicsShape>& shapes() const { return shapes_; }
    bool empty() const { return shapes_.empty(); }
    // Local bounds including half the line thickness.
    Rect bounds() const;
    // The same for drawing: a hairline (thickness 0, one device pixel at any scale) counts even
    // when it is straight across, so the renderer neither skips it nor forgets where it was.
    Rect drawnBounds() const;
    bool hitTest(Point local) const;

  private:
    friend class GraphicsChange;
    void add(GraphicsShape s);
    Rect boundsWithLines(double minHalfLine) const;
    void finishPath();
    std::vector<GraphicsShape> shapes_;
    FillStyle fill_;
    LineStyle line_;
    bool pathOpen_ = false;
    DisplayObject* owner_ = nullptr;
};

}  // namespace platform
