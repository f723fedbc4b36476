/*
 * Lets the pointer move, turn and scale one display object at a time, through an unseen rectangle
 * laid over it and two corner handles. Activating a target measures it, lifts the tool above it
 * and starts listening to the stage. Pointer steps then change the stored position, rotation and
 * scale, which are written to the target's matrix and copied to the rectangle. Drags, handle
 * presses and the setters all work from these stored values, so updateAfterChange() must follow
 * when other code alters the active target.
 */
#include "studio/com/vosk/geom/FreeTransformManager.h"

#include <cmath>

#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace com::vosk::geom {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Degrees in one radian, about 57.3. The tool keeps its angles in radians, while display objects
// take degrees.
constexpr double kDeg = 180 / kPi;
// Below this distance the pointer counts as on the pivot: a bearing or a scale there would be
// meaningless, so the step keeps the transform as it was.
constexpr double kTooClose = 1e-9;

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// ============================================================================================
// Construction and tear-down
// ============================================================================================

FreeTransformManager::FreeTransformManager(bool showInterestingStuff) {
    setName("FreeTransformManager");
    transformContainer_ = std::make_shared<Sprite>();
    transformContainer_->setName("transformContainer");
    boundingRect_ = std::make_shared<Sprite>();
    boundingRect_->setName("boundingRect");
    transformContainer_->addChild(boundingRect_);

    // This container never takes the target's matrix; placeHandles() computes each corner instead.
    // The handles therefore follow the target without growing or shrinking with it.
    handlerContainer_ = std::make_shared<Sprite>();
    handlerContainer_->setName("handlerContainer");
    border_ = std::make_shared<Shape>();
    border_->setName("border");
    handlerContainer_->addChild(border_);
    static const char* kHandleNames[4] = {"topLeft", "topRight", "bottomRight", "bottomLeft"};
    for (int i = 0; i < 4; ++i) {
        handles_[i] = std::make_shared<Sprite>();
        handles_[i]->setName(kHandleNames[i]);
        handlerContainer_->addChild(handles_[i]);
    }
    // Only the two right-hand corners carry art; the left ones stay empty, so they neither show
    // nor take presses.
    for (auto [index, symbol] : {std::pair{1, "resizeHandler"}, std::pair{2, "resizeHandler1"}}) {
        MovieClipPtr art = SymbolLibrary::current().create(symbol);
        art->setName(symbol);
        handles_[index]->addChild(art);
    }

    trackPointsContainer_ = std::make_shared<Sprite>();
    trackPointsContainer_->setName("trackPointsContainer");
    // The track points lie above everything else in the tool, so they must let presses through to
    // the handles and the rectangle.
    trackPointsContainer_->setMouseEnabled(false);
    trackPointsContainer_->setMouseChildren(false);
    for (auto& tp : trackPoints_) {
        tp = std::make_shared<TrackPoint>();
        trackPointsContainer_->addChild(tp);
    }

    // Later children lie on top: a press where a handle overlaps the rectangle has to reach the
    // handle, or it would start a move instead of a turn.
    addChild(transformContainer_);
    addChild(handlerContainer_);
    addChild(trackPointsContainer_);
    setShowInterestingStuff(showInterestingStuff);

    boundingRect_->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) {
        if (auto* m = dynamic_cast<MouseEvent*>(&e)) startMove(*m);
    });
    for (int i = 1; i <= 2; ++i)
        handles_[i]->addEventListener(MouseEvent::MOUSE_DOWN, [this, i](Event&) { pressHandle(i); });
    placeHandles();
}

FreeTransformManager::~FreeTransformManager() {
    removeListeners();
    // A target that outlives the tool must not keep a press listener that calls into it.
    for (auto& [key, reg] : registered_)
        if (auto t = reg.target.lock()) t->removeEventListener(reg.press);
}

// The flag must fall together with the scope, because completeActivation() attaches the stage
// listeners only while it is false.
void FreeTransformManager::removeListeners() {
    stageScope_.clear();
    pendingScope_.clear();
    stageListening_ = false;
}

// The lookup also erases a dead record, so that a new node at the same address does not inherit
// its config. configOf() is const and therefore only tests for expiry.
FreeTransformManager::Registered* FreeTransformManager::find(const DisplayObject* target) {
    auto it = registered_.find(target);
    if (it == registered_.end()) return nullptr;
    // A node that died leaves its address behind; another node may take it later.
    if (it->second.target.expired()) {
        registered_.erase(it);
        return nullptr;
    }
    return &it->second;
}

TransformConfigPtr FreeTransformManager::configOf(const DisplayObject* target) const {
    auto it = registered_.find(target);
    if (it == registered_.end() || it->second.target.expired()) return nullptr;
    return it->second.config;
}

// ============================================================================================
// Targets
// ============================================================================================

void FreeTransformManager::registerSprite(const DisplayObjectPtr& target, TransformConfigPtr config) {
    if (!target) return;
    for (auto it = registered_.begin(); it != registered_.end();)
        it = it->second.target.expired() ? registered_.erase(it) : std::next(it);
    // Registering twice replaces the press listener; with two of them one press would activate the
    // target and start the move twice.
    if (Registered* old = find(target.get())) target->removeEventListener(old->press);
    Registered& reg = registered_[target.get()];
    reg.target = target;
    // Without a config a repeated registration keeps the one already on record.
    if (config) reg.config = config;
    std::weak_ptr<DisplayObject> weakTarget = target;
    auto weakSelf = std::weak_ptr<EventDispatcher>(weak_from_this());
    // The listener lives on the target, so it holds both sides weakly: a strong pointer to the
    // target would keep the target alive through its own listener. The locked pointers also keep
    // tool and target alive for the length of the press. If no shared_ptr owned the tool at
    // registration, weakSelf is empty and the press does nothing.
    reg.press =
        target->addEventListener(MouseEvent::MOUSE_DOWN, [this, weakSelf, weakTarget, config](Event& e) {
            auto alive = weakSelf.lock();
            auto t = weakTarget.lock();
            auto* m = dynamic_cast<MouseEvent*>(&e);
            if (!alive || !t || !m || !enabled_) return;
            activateSprite(t, config);
            startMove(*m);
        });
}

void FreeTransformManager::deregisterSprite(const DisplayObjectPtr& target) {
    if (!target) return;
    Registered* reg = find(target.get());
    if (!reg) return;
    // The tool is put away only if it is on this very target; another active target keeps its
    // handles.
    if (getDispObj() == target) {
        disableHandlers();
        hideHandlers();
    }
    target->removeEventListener(reg->press);
    reg->press = 0;
    // The record stays: a target registered again later finds its registration offsets.
}

// Makes the target current at once, but finishes only when it is on a stage, because the stage
// supplies the pointer events. A config passed in replaces the recorded one, and null keeps it.
void FreeTransformManager::activateSprite(const DisplayObjectPtr& target, TransformConfigPtr config) {
    if (!target) return;
    mustReactivate_ = false;
    Registered* reg = find(target.get());
    if (!reg) {
        // An activation without registration still needs a record; it takes no presses.
        Registered fresh;
        fresh.target = target;
        reg = &(registered_[target.get()] = fresh);
    }
    if (config) reg->config = config;
    // After this currConfig_ is not null, which pressHandle() and onStageMove() rely on when they
    // reach for prevQuad.
    if (!reg->config) reg->config = std::make_shared<TransformConfig>();
    currConfig_ = reg->config;
    dispObj = target;
    // An earlier target that is still waiting for its stage loses its wait here, so only the
    // latest one can complete.
    pendingScope_.clear();
    if (target->stage()) {
        completeActivation(target);
        return;
    }
    std::weak_ptr<DisplayObject> weakTarget = target;
    pendingScope_.listen(*target, Event::ADDED_TO_STAGE, [this, weakTarget](Event& e) {
        auto t = weakTarget.lock();
        if (!t || e.target != t.get()) return;
        pendingScope_.clear();
        // The current target may have changed during the wait, and then this one must not take the
        // tool.
        if (getDispObj() == t) completeActivation(t);
    });
}

// The order counts: the target is measured before ON_FOCUS goes out, so listeners find the stored
// values up to date, and ON_TRANSFORM comes last, when the handles are in place.
void FreeTransformManager::completeActivation(const DisplayObjectPtr& target) {
    conform();
    FreeTransformEvent focus(FreeTransformEvent::ON_FOCUS, target);
    dispatchEvent(focus);
    // A listener may have switched the target or cleared it; the rest belongs to that one.
    if (getDispObj() != target) return;
    DisplayObjectContainer* parent = target->parent();
    if (bringTargetToTop && parent) parent->setChildIndex(target, parent->numChildren() - 1);
    // The tool goes into the container that holds the target's parent, and as its last child, so
    // that it lies above the target and all its siblings.
    if (parent && parent->parent())
        if (DisplayObjectPtr me = self()) parent->parent()->addChild(me);
    // Activation gives the handles back their presses: a removal of the previous target (Clear)
    // switched them off, and the next layer must be turnable and scalable again.
    if (enabled_) enableHandlers();
    showHandlers();
    placeHandles();
    // Moves and releases are taken from the stage, so a drag goes on when the pointer leaves the
    // target. The flag keeps later activations from adding the listeners again, which would handle
    // each step twice.
    if (!stageListening_ && target->stage()) {
        Stage* stage = target->stage();
        stageScope_.listen(*stage, MouseEvent::MOUSE_MOVE, [this](Event& e) {
            if (auto* m = dynamic_cast<MouseEvent*>(&e)) onStageMove(*m);
        });
        stageScope_.listen(*stage, MouseEvent::MOUSE_UP, [this](Event&) { onStageUp(); });
        stageListening_ = true;
    }
    dispatchTransform();
}

// Rereads the transform and the size of the current target and sends no event.
void FreeTransformManager::updateAfterChange() {
    if (getDispObj()) conform();
}

// ============================================================================================
// Conforming and the handles
// ============================================================================================

void FreeTransformManager::conform() {
    // Reads the target's transform into the stored values, then measures the content with the
    // matrix set to identity. The saved matrix must go back before the method ends, or the target
    // would lose its place.
    DisplayObjectPtr target = getDispObj();
    if (!target) return;
    Matrix t = target->matrix();
    _storedX = t.tx;
    _storedY = t.ty;
    _storedRotation = target->rotation() / kDeg;
    // One scale serves both axes. A target whose scaleY differs takes on scaleX for both at the
    // next turn or scaling.
    _storedScale = target->scaleX();

    // Measured untransformed: the content's own size and where its registration point sits.
    target->setMatrix(Matrix::identity());
    contentW_ = target->width();
    contentH_ = target->height();
    Rect b = target->getBounds(target.get());
    // Bounds that start at (-20, -10) give regX 20 and regY 10. With a size of 100 by 60 the
    // rectangle is drawn from (-20, -10) and the local centre is (50 - 20, 30 - 10) = (30, 20).
    double regX = -b.left(), regY = -b.top();
    if (currConfig_) {
        currConfig_->regX = regX;
        currConfig_->regY = regY;
    }
    boundingRect_->graphics().clear();
    // Alpha 0 keeps the fill out of sight but still gives presses an area to hit.
    boundingRect_->graphics().beginFill(0xFF0000, 0);
    boundingRect_->graphics().drawRect(-regX, -regY, contentW_, contentH_);
    boundingRect_->graphics().endFill();
    _localCenter = {contentW_ / 2 - regX, contentH_ / 2 - regY};
    trackPoints_[1]->update("localCenter", &_localCenter);

    target->setMatrix(t);
    // The matrix is copied unchanged, so the rectangle covers the target only while the tool's
    // space coincides with that of the target's parent.
    transformContainer_->setMatrix(t);
    placeHandles();
}

void FreeTransformManager::placeHandles() {
    // The corners are worked out in the target's own space, clockwise from the top left as in
    // handles_, and then sent through the copied matrix. For content of 100 by 60 with regX 20 and
    // regY 10, the bottom right is (80, 50); scale 2 and position (100, 50) bring it to (260,
    // 150).
    double regX = currConfig_ ? currConfig_->regX : 0;
    double regY = currConfig_ ? currConfig_->regY : 0;
    double w = contentW_, h = contentH_;
    Point corners[4] = {{-regX, -regY}, {w - regX, -regY}, {w - regX, h - regY}, {-regX, h - regY}};
    Matrix m = transformContainer_->matrix();
    for (int i = 0; i < 4; ++i) {
        corners[i] = m.apply(corners[i]);
        handles_[i]->setPosition(corners[i].x, corners[i].y);
        handles_[i]->setRotation(_storedRotation * kDeg);
    }
    Graphics& g = border_->graphics();
    g.clear();
    g.lineStyle(outlineThickness_, outlineColor_, 1);
    g.moveTo(corners[0].x, corners[0].y);
    for (int i : {1, 2, 3, 0}) g.lineTo(corners[i].x, corners[i].y);
    g.noLine();
}

// Hiding also marks the target for a fresh activation, which startMove() carries out before the
// next drag.
void FreeTransformManager::hideHandlers() {
    handlerContainer_->setVisible(false);
    mustReactivate_ = true;
}

void FreeTransformManager::showHandlers() {
    handlerContainer_->setVisible(true);
}

// Only the tool's own parts stop taking presses. The target's registered listener stays, and a
// press there turns them on again through activation as long as the tool is enabled.
void FreeTransformManager::disableHandlers() {
    handlerContainer_->setMouseEnabled(false);
    handlerContainer_->setMouseChildren(false);
    boundingRect_->setMouseEnabled(false);
}

void FreeTransformManager::enableHandlers() {
    handlerContainer_->setMouseEnabled(true);
    handlerContainer_->setMouseChildren(true);
    boundingRect_->setMouseEnabled(true);
}

// ============================================================================================
// Presses, pointer moves and releases
// ============================================================================================

Point FreeTransformManager::contentCenterInToolSpace() const {
    DisplayObjectPtr target = getDispObj();
    if (!target) return {};
    // The pivot for turning and scaling is the middle of the content, not its registration point.
    return target->transformTo(this).apply(_localCenter);
}

// Records where the pointer and the target are at the press. Each later step is measured from this
// pair and not from the step before, so nothing adds up along the way.
void FreeTransformManager::startMove(const MouseEvent& e) {
    DisplayObjectPtr target = getDispObj();
    if (!target) return;
    if (mustReactivate_) {
        activateSprite(target, currConfig_);
        // The activation sends events, and a listener may have chosen another target; the drag
        // must not carry on with that one.
        if (getDispObj() != target) return;
    }
    // Mode 0 moves the target, mode 1 turns and scales it; onStageMove() chooses by it.
    mode_ = 0;
    pointerDown_ = true;
    oriX_ = e.stageX;
    oriY_ = e.stageY;
    offsetX_ = _storedX;
    offsetY_ = _storedY;
    oriCP_ = contentCenterInToolSpace();
    trackPoints_[2]->update("oriCP", &oriCP_);
}

// Notes the bearing and distance of the corner from the pivot, with the rotation and scale at that
// moment, as the reference for the whole gesture. It takes the handle's position instead of the
// pointer's, so the corner itself comes to the pointer at the first step, within the scale limits.
void FreeTransformManager::pressHandle(int index) {
    if (!getDispObj()) return;
    mode_ = 1;
    pointerDown_ = true;
    oriX_ = handles_[index]->x();
    oriY_ = handles_[index]->y();
    oriCP_ = contentCenterInToolSpace();
    trackPoints_[2]->update("oriCP", &oriCP_);
    std::optional<int>& quad = currConfig_->prevQuad;
    oriAngle_ = bearing({oriX_, oriY_}, oriCP_, quad);
    oriDist_ = distance(oriCP_, {oriX_, oriY_});
    angleOffset_ = _storedRotation;
    scaleOffset_ = _storedScale;
}

double FreeTransformManager::bearing(Point p, Point c, std::optional<int>& prevQuad) {
    // The result is the clockwise angle from straight up, in radians; y grows downwards on the
    // stage, hence the changed sign. A point 10 right of and 10 below the centre has dx 10 and dy
    // -10, which is quadrant 1 with a = pi/4, and gives 3 pi/4, or 135 degrees.
    double dx = p.x - c.x, dy = -(p.y - c.y);
    int quad;
    if (dx > 0 && dy > 0)
        quad = 0;
    else if (dx > 0 && dy < 0)
        quad = 1;
    else if (dx < 0 && dy < 0)
        quad = 2;
    else if (dx < 0 && dy > 0)
        quad = 3;
    else
        quad = prevQuad.value_or(0);
    // The quadrant is remembered for points exactly on an axis, which match none of the tests.
    // Straight to the right a is 0, and quadrants 0 and 1 both give pi/2.
    prevQuad = quad;
    // With dx 0 the quotient would divide by zero; pi/2 is the limit it tends to.
    double a = dx == 0 ? kPi / 2 : std::atan(std::fabs(dy) / std::fabs(dx));
    switch (quad) {
        case 0:
            return kPi / 2 - a;
        case 1:
            return kPi / 2 + a;
        case 2:
            return 3 * kPi / 2 - a;
        default:
            return 3 * kPi / 2 + a;
    }
}

void FreeTransformManager::onStageMove(const MouseEvent& e) {
    // The stage reports moves without a press too, and those must change nothing.
    if (!enabled_ || !pointerDown_ || !getDispObj()) return;
    if (mode_ == 0) {
        // A press at (300, 200) on a target at (50, 40), followed by a move to (310, 195), puts
        // the target at (60, 35).
        moveTo(offsetX_ + (e.stageX - oriX_), offsetY_ + (e.stageY - oriY_));
        return;
    }
    // The pivot and the pressed corner are in the tool's space, so the pointer has to be brought
    // there before they are compared.
    Point p = globalToLocal({e.stageX, e.stageY});
    double dist = distance(oriCP_, p);
    // On the pivot there is no bearing and no scale; a zero-size target has no corner distance.
    if (dist < kTooClose || oriDist_ < kTooClose) return;
    // Both values are relative to the press. A corner pressed at 45 degrees and distance 50, with
    // the pointer now at 135 degrees and distance 100, adds a quarter turn and doubles the scale.
    _storedRotation = angleOffset_ + (bearing(p, oriCP_, currConfig_->prevQuad) - oriAngle_);
    _storedScale = scaleOffset_ * dist / oriDist_;
    applyStoredProperties();
}

// Runs for a release anywhere on the stage, even if no drag was going on, so listeners may get a
// report in which nothing has changed.
void FreeTransformManager::onStageUp() {
    pointerDown_ = false;
    dispatchTransform();
}

void FreeTransformManager::moveTo(double x, double y) {
    DisplayObjectPtr target = getDispObj();
    if (!target) return;
    // The area limits the target's registration point and not its edges, so the content may reach
    // beyond it.
    if (dragArea) {
        x = std::fmax(x, dragArea->left());
        x = std::fmin(x, dragArea->right());
        y = std::fmax(y, dragArea->top());
        y = std::fmin(y, dragArea->bottom());
    }
    _storedX = x;
    _storedY = y;
    // Only the translation is replaced; rotation and scale stay as they are in the target's
    // matrix.
    Matrix m = target->matrix();
    m.tx = _storedX;
    m.ty = _storedY;
    target->setMatrix(m);
    transformContainer_->setMatrix(m);
    placeHandles();
    dispatchTransform();
}

void FreeTransformManager::dispatchTransform() {
    FreeTransformEvent ev(FreeTransformEvent::ON_TRANSFORM, getDispObj(), _storedX, _storedY, _storedRotation,
                          _storedScale);
    dispatchEvent(ev);
}

// ============================================================================================
// Applying the stored transform, programmatic transforms, limits
// ============================================================================================

void FreeTransformManager::applyStoredProperties() {
    // Builds the target's matrix from the stored rotation and scale around the pivot in oriCP_,
    // which callers must set first. It sends no ON_TRANSFORM: a handle gesture is reported at the
    // release, and setScale() and setRotate() report nothing themselves.
    DisplayObjectPtr target = getDispObj();
    if (!target) return;
    // One full turn is enough for a handle gesture that starts within half a turn. Going from
    // bearing 350 to 10 degrees with no rotation gives -340, which becomes 20. A larger angle
    // passed to setRotate() also loses only one turn.
    if (_storedRotation < -kPi)
        _storedRotation += 2 * kPi;
    else if (_storedRotation > kPi)
        _storedRotation -= 2 * kPi;
    // The upper limit is applied last, so it wins if the two contradict each other.
    if (_storedScale < minScale()) _storedScale = minScale();
    if (_storedScale > maxScale()) _storedScale = maxScale();

    double c = std::cos(_storedRotation) * _storedScale, s = std::sin(_storedRotation) * _storedScale;
    Matrix m{c, s, -s, c, 0, 0};
    Point q = m.apply(_localCenter);
    // Chooses the translation that leaves the content centre on the pivot. With local centre (30,
    // 20), scale 2, no rotation and pivot (160, 90), q is (60, 40) and the position becomes (100,
    // 50). So the stored position changes in a pure turn as well, and dragArea is not consulted.
    m.tx = oriCP_.x - q.x;
    m.ty = oriCP_.y - q.y;
    trackPoints_[0]->update("transedP", &q);
    _storedX = m.tx;
    _storedY = m.ty;
    target->setMatrix(m);
    transformContainer_->setMatrix(m);
    placeHandles();
}

void FreeTransformManager::setScale(double s) {
    if (!enabled_ || !getDispObj() || !std::isfinite(s)) return;
    // The pivot is taken afresh, since oriCP_ may still hold the one from an earlier press, and
    // the target would jump there.
    oriCP_ = contentCenterInToolSpace();
    _storedScale = s;
    applyStoredProperties();
}

void FreeTransformManager::setRotate(double radians) {
    if (!enabled_ || !getDispObj() || !std::isfinite(radians)) return;
    oriCP_ = contentCenterInToolSpace();
    _storedRotation = radians;
    applyStoredProperties();
}

void FreeTransformManager::setRotateDeg(double degrees) {
    setRotate(degrees / kDeg);
}

// A zero-size target has no size to scale from; the calls then change nothing.
void FreeTransformManager::setWidth(double w) {
    // The measure is the unturned, unscaled width: content 100 wide with w = 150 gets scale 1.5,
    // still subject to the limits.
    if (contentW_ > 0) setScale(w / contentW_);
}

void FreeTransformManager::setHeight(double h) {
    if (contentH_ > 0) setScale(h / contentH_);
}

void FreeTransformManager::setSize(double w, double h) {
    // There is a single scale, so the two ratios are averaged: content of 100 by 60 set to 200 by
    // 60 gives (2 + 1) / 2 = 1.5, which is 150 by 90.
    if (contentW_ > 0 && contentH_ > 0) setScale((w / contentW_ + h / contentH_) / 2);
}

void FreeTransformManager::setPos(double x, double y) {
    if (!enabled_ || !getDispObj()) return;
    // Unlike the scale and rotation setters, this goes through moveTo(), so it is held to dragArea
    // and reported with ON_TRANSFORM.
    moveTo(x, y);
}

// An explicit minScale comes before the sizes. With both sizes set the smaller ratio counts: a
// minimum of 50 by 30 on content of 100 by 40 gives 0.5 and 0.75, so 0.5. An empty side counts as
// 1 to avoid dividing by zero.
double FreeTransformManager::minScale() const {
    const TransformConfig* c = currConfig_.get();
    if (!c) return DEFAULT_MIN_SCALE;
    if (c->minScale) return *c->minScale;
    double w = contentW_ > 0 ? contentW_ : 1, h = contentH_ > 0 ? contentH_ : 1;
    if (c->minW && c->minH) return std::fmin(*c->minW / w, *c->minH / h);
    if (c->minW) return *c->minW / w;
    if (c->minH) return *c->minH / h;
    return DEFAULT_MIN_SCALE;
}

// Mirrors minScale() with the larger ratio: a maximum of 200 by 90 on content of 100 by 60 gives 2
// and 1.5, so 2.
double FreeTransformManager::maxScale() const {
    const TransformConfig* c = currConfig_.get();
    if (!c) return DEFAULT_MAX_SCALE;
    if (c->maxScale) return *c->maxScale;
    double w = contentW_ > 0 ? contentW_ : 1, h = contentH_ > 0 ? contentH_ : 1;
    if (c->maxW && c->maxH) return std::fmax(*c->maxW / w, *c->maxH / h);
    if (c->maxW) return *c->maxW / w;
    if (c->maxH) return *c->maxH / h;
    return DEFAULT_MAX_SCALE;
}

// ============================================================================================
// Properties
// ============================================================================================

void FreeTransformManager::setEnabled(bool on) {
    if (on == enabled_) return;
    if (!on) {
        enabled_ = false;
        disableHandlers();
        hideHandlers();
        setVisible(false);
        if (DisplayObjectContainer* p = parent()) {
            // The parent is remembered weakly, so a disabled tool does not keep a discarded
            // container alive. Its own reference to the tool goes with removeChild(), so another
            // owner must hold the tool until it is enabled again.
            parentWhenDisabled_ = std::static_pointer_cast<DisplayObjectContainer>(p->self());
            p->removeChild(this);
        }
        return;
    }
    enabled_ = true;
    if (auto p = parentWhenDisabled_.lock())
        if (DisplayObjectPtr me = self()) p->addChild(me);
    enableHandlers();
    showHandlers();
    // A full activation measures the target again, which picks up changes made while the tool was
    // off, and sends both events once more.
    if (DisplayObjectPtr target = getDispObj()) activateSprite(target, currConfig_);
    setVisible(true);
}

// placeHandles() redraws the border from the stored fields, so the new colour shows without
// waiting for the target to move.
void FreeTransformManager::setBoundingBoxOutlineColor(uint32_t c) {
    outlineColor_ = c;
    placeHandles();
}
void FreeTransformManager::setBoundingBoxOutlineThickness(double t) {
    outlineThickness_ = t;
    placeHandles();
}
void FreeTransformManager::setHandleOutlineColor(uint32_t c) {
    handleOutlineColor_ = c;
    placeHandles();
}
void FreeTransformManager::setHandleFillColor(uint32_t c) {
    handleFillColor_ = c;
    placeHandles();
}
void FreeTransformManager::setHandleRadius(double r) {
    handleRadius_ = r;
    placeHandles();
}
void FreeTransformManager::setHandleOutlineThickness(double t) {
    handleOutlineThickness_ = t;
    placeHandles();
}

// Only visibility changes here; the points are updated while hidden too, so they are current when
// shown.
void FreeTransformManager::setShowInterestingStuff(bool on) {
    showInterestingStuff_ = on;
    trackPointsContainer_->setVisible(on);
}

}  // namespace com::vosk::geom
