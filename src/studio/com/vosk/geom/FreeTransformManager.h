#pragma once
// FreeTransformManager: the free-transform tool. The player moves one display node (the target)
// by dragging its body, and turns and scales it about the centre of its content by dragging one of
// its two corner handles, so that the pressed corner follows the pointer. The design object
// (GarmentClass) makes one tool per design, registers every layer it places and activates it; the
// decorating screen switches the tool off while the design is on the output screen.
//
// The tool is a container with three layers: the transform layer (always carries the target's
// transform and holds the invisible press rectangle "boundingRect"), the handle layer
// (untransformed: the border and the four corner handles, of which only top-right and
// bottom-right carry art) and the debug markers. It works in its own space and writes the target's
// transform in the target's parent's space; the two line up when the tool sits, untransformed, in
// a node whose space is that of the target's parent (the design object puts it there).
//
// Ownership: the tool holds its targets weakly, so a layer the host drops simply stops being a
// target. Its stage listeners belong to one ListenerScope, cleared by removeListeners() and by
// the destructor, so no listener outlives the tool.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/anim/ListenerScope.h"
#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "studio/com/vosk/geom/FreeTransformEvent.h"
#include "studio/com/vosk/geom/TrackPoint.h"

namespace com::vosk::geom {

// A target's configuration record: limits given by the caller, and what the tool writes back
// (the registration offsets and the last pointer quadrant).
struct TransformConfig {
    std::optional<double> minScale, maxScale, minW, minH, maxW, maxH;
    double regX = 0, regY = 0;
    std::optional<int> prevQuad;
};
using TransformConfigPtr = std::shared_ptr<TransformConfig>;

class FreeTransformManager : public platform::Sprite {
  public:
    static constexpr double DEFAULT_MIN_SCALE = 0.1;
    static constexpr double DEFAULT_MAX_SCALE = 5;

    explicit FreeTransformManager(bool showInterestingStuff = false);
    ~FreeTransformManager() override;

    // ---- Targets
    // Pressing a registered target (while enabled) activates it and starts a move with the same press.
    void registerSprite(const platform::DisplayObjectPtr& target, TransformConfigPtr config = nullptr);
    void deregisterSprite(const platform::DisplayObjectPtr& target);
    // Makes target current: conform, ON_FOCUS, raise it, move the tool above it, show the handles,
    // ON_TRANSFORM. Waits for the target to reach the stage when it is not there yet.
    void activateSprite(const platform::DisplayObjectPtr& target, TransformConfigPtr config = nullptr);
    // Measures the current target again after the host changed it directly.
    void updateAfterChange();
    platform::DisplayObjectPtr getDispObj() const { return dispObj.lock(); }
    bool noActiveTarget() const { return dispObj.expired(); }
    // The current target; the host clears it after it deleted the target itself.
    std::weak_ptr<platform::DisplayObject> dispObj;

    // ---- Handles
    void hideHandlers();
    void showHandlers();
    void disableHandlers();
    void enableHandlers();

    // ---- Programmatic transforms (nothing while disabled or without a target)
    void setScale(double s);
    void setRotate(double radians);
    void setRotateDeg(double degrees);
    void setWidth(double w) override;
    void setHeight(double h) override;
    void setSize(double w, double h);
    void setPos(double x, double y);

    double minScale() const;
    double maxScale() const;

    // ---- Properties
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    uint32_t boundingBoxOutlineColor() const { return outlineColor_; }
    void setBoundingBoxOutlineColor(uint32_t c);
    double boundingBoxOutlineThickness() const { return outlineThickness_; }
    void setBoundingBoxOutlineThickness(double t);
    // Stored for a drawn handle look; the library's handle art does not use them.
    uint32_t handleOutlineColor() const { return handleOutlineColor_; }
    void setHandleOutlineColor(uint32_t c);
    uint32_t handleFillColor() const { return handleFillColor_; }
    void setHandleFillColor(uint32_t c);
    double handleRadius() const { return handleRadius_; }
    void setHandleRadius(double r);
    double handleOutlineThickness() const { return handleOutlineThickness_; }
    void setHandleOutlineThickness(double t);
    // Bounds the target's registration point (parent space) on every move, edges included.
    std::optional<platform::Rect> dragArea;
    bool bringTargetToTop = true;
    bool showInterestingStuff() const { return showInterestingStuff_; }
    void setShowInterestingStuff(bool on);

    // Drops the stage listeners and any pending activation; the design object's tear-down.
    void removeListeners();

    // ---- Read-outs (tests, the design object)
    double storedX() const { return _storedX; }
    double storedY() const { return _storedY; }
    double storedRotation() const { return _storedRotation; }
    double storedScale() const { return _storedScale; }
    platform::Point localCenter() const { return _localCenter; }
    bool handlesVisible() const { return handlerContainer_->visible(); }
    bool mustReactivate() const { return mustReactivate_; }
    const platform::SpritePtr& transformContainer() const { return transformContainer_; }
    const platform::SpritePtr& handlerContainer() const { return handlerContainer_; }
    const platform::SpritePtr& boundingRect() const { return boundingRect_; }
    // 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    const platform::SpritePtr& handle(int i) const { return handles_[i]; }
    const std::shared_ptr<TrackPoint>& trackPoint(int i) const { return trackPoints_[i]; }
    TransformConfigPtr configOf(const platform::DisplayObject* target) const;

    // Clockwise angle of p about c from straight up, 0 to 2 pi, in the y-down space; the quadrant
    // kept in prevQuad decides when p lies on an axis through c, and is written back.
    static double bearing(platform::Point p, platform::Point c, std::optional<int>& prevQuad);

  private:
    struct Registered {
        std::weak_ptr<platform::DisplayObject> target;
        TransformConfigPtr config;
        platform::ListenerId press = 0;
    };
    Registered* find(const platform::DisplayObject* target);
    void completeActivation(const platform::DisplayObjectPtr& target);
    void conform();
    void placeHandles();
    void applyStoredProperties();
    void startMove(const platform::MouseEvent& e);
    void pressHandle(int index);
    void onStageMove(const platform::MouseEvent& e);
    void onStageUp();
    void moveTo(double x, double y);
    void dispatchTransform();
    platform::Point contentCenterInToolSpace() const;

    platform::SpritePtr transformContainer_, boundingRect_, handlerContainer_, trackPointsContainer_;
    std::shared_ptr<platform::Shape> border_;
    platform::SpritePtr handles_[4];
    std::shared_ptr<TrackPoint> trackPoints_[3];

    std::map<const platform::DisplayObject*, Registered> registered_;
    TransformConfigPtr currConfig_;

    double _storedX = 0, _storedY = 0, _storedRotation = 0, _storedScale = 1;
    platform::Point _localCenter;
    double contentW_ = 0, contentH_ = 0;  // the press rectangle's size

    int mode_ = 0;
    bool pointerDown_ = false;
    bool mustReactivate_ = true;
    double oriX_ = 0, oriY_ = 0, offsetX_ = 0, offsetY_ = 0;
    platform::Point oriCP_;
    double oriAngle_ = 0, oriDist_ = 0, angleOffset_ = 0, scaleOffset_ = 1;

    bool enabled_ = true;
    bool stageListening_ = false;
    std::weak_ptr<platform::DisplayObjectContainer> parentWhenDisabled_;

    uint32_t outlineColor_ = 0xFFDF4C;
    double outlineThickness_ = 2;
    uint32_t handleOutlineColor_ = 0x000000;
    uint32_t handleFillColor_ = 0xFFFFFF;
    double handleRadius_ = 5;
    double handleOutlineThickness_ = 0.5;
    bool showInterestingStuff_ = false;

    platform::ListenerScope stageScope_;    // pointer moves and releases on the whole stage
    platform::ListenerScope pendingScope_;  // an activation waiting for its target to reach the stage
};

using FreeTransformManagerPtr = std::shared_ptr<FreeTransformManager>;

}  // namespace com::vosk::geom
