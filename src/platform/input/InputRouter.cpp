/*
 * Turns each raw input call into one or more events, dispatched before the call returns. A press
 * records its place, time and target; the release uses that record to choose between a swipe, a
 * click and neither. Keys and text go by the stage's focus, which a press sets or clears. Handlers
 * may change the tree or the focus during any dispatch, so the code holds references to nodes and
 * checks the stage and focus again afterwards.
 */
#include "platform/input/InputRouter.h"

#include <cmath>

#include "platform/loop/Loop.h"

namespace platform {
namespace {
// A node that is not a container matches only itself.
bool sameOrInside(DisplayObject* outer, DisplayObject* inner) {
    if (outer == inner) return true;
    auto* c = outer->asContainer();
    return c && c->contains(inner);
}
}  // namespace

InputRouter::InputRouter(Stage& stage) : stage_(stage) {}

// Without a current loop the time stays 0, so a press and release then count as taking no time.
int64_t InputRouter::now() const {
    Loop* loop = Loop::currentOrNull();
    return loop ? loop->now() : 0;
}

void InputRouter::sendPointer(const char* type, Point p, DisplayObject& target) {
    MouseEvent e(type, p.x, p.y);
    // Read before the dispatch, because a handler may take the target off the stage.
    const bool onStage = &target == &stage_ || target.stage() == &stage_;
    target.dispatchEvent(e);
    const bool stageWide = e.type == MouseEvent::MOUSE_MOVE || e.type == MouseEvent::MOUSE_UP;
    // An event stopped at the stage itself was still heard there, so it is not repeated. One
    // stopped lower down is sent again with the stage as its target.
    const bool reachedStage = onStage && (!e.propagationStopped() || e.stoppedAt() == &stage_);
    if (stageWide && !reachedStage) {
        MouseEvent again(type, p.x, p.y);
        stage_.dispatchEvent(again);
    }
}

TextField* InputRouter::focusedField() {
    TextField* f = stage_.focus();
    if (f && f->stage() != &stage_) {
        stage_.setFocus(nullptr);  // the field left the stage
        return nullptr;
    }
    return f;
}

bool InputRouter::hasTextFocus() {
    TextField* f = focusedField();
    return f && f->type() == TextFieldType::Input;
}

// A press on anything but an input field, or on no node at all, drops the focus.
void InputRouter::updateFocus(const DisplayObjectPtr& target) {
    auto field = std::dynamic_pointer_cast<TextField>(target);
    if (field && field->type() == TextFieldType::Input)
        stage_.setFocus(field);
    else if (stage_.focus())
        stage_.setFocus(nullptr);
}

void InputRouter::pointerDown(double x, double y) {
    const Point p{x, y};
    DisplayObjectPtr target = stage_.hitTest(p);
    down_ = true;
    downAt_ = p;
    downTime_ = now();
    downTarget_ = target;
    // Before the press is announced, so a mouseDown handler may still move the focus itself.
    updateFocus(target);
    sendPointer(MouseEvent::MOUSE_DOWN, p, target ? *target : stage_);
}

void InputRouter::pointerMove(double x, double y) {
    const Point p{x, y};
    DisplayObjectPtr target = stage_.hitTest(p);
    sendPointer(MouseEvent::MOUSE_MOVE, p, target ? *target : stage_);
}

void InputRouter::pointerUp(double x, double y) {
    const Point p{x, y};
    DisplayObjectPtr target = stage_.hitTest(p);
    const bool wasDown = down_;
    down_ = false;
    // The press is cleared before mouseUp goes out, so handlers already see pressed() as false.
    // The local pointer keeps the node alive until this call ends.
    DisplayObjectPtr pressed = std::move(downTarget_);
    downTarget_.reset();
    sendPointer(MouseEvent::MOUSE_UP, p, target ? *target : stage_);
    // A release with no press before it sends mouseUp only.
    if (!wasDown) return;

    const double dx = p.x - downAt_.x, dy = p.y - downAt_.y;
    const double major = std::max(std::abs(dx), std::abs(dy)), minor = std::min(std::abs(dx), std::abs(dy));
    static const double kSlope = std::tan(kSwipeMaxAngleDegrees * 3.14159265358979323846 / 180);
    // The slope is tan 30°, about 0.577: a quick move of 100 by 50 is a swipe, since 50 is below
    // 57.7, while 100 by 60 is not. A move that fails here can still be a click.
    if (now() - downTime_ <= kSwipeMaxMs && major >= kSwipeDistance && minor <= major * kSlope) {
        const bool horizontal = std::abs(dx) >= std::abs(dy);
        SwipeEvent swipe(horizontal ? (dx > 0 ? 1 : -1) : 0, horizontal ? 0 : (dy > 0 ? 1 : -1));
        DisplayObject& to = pressed && pressed->stage() == &stage_ ? *pressed : stage_;
        to.dispatchEvent(swipe);
        return;
    }

    // The tree may have changed under the release's own handlers: look again.
    DisplayObject* pressedNode = pressed ? pressed.get() : &stage_;
    DisplayObject* upNode = target ? target.get() : &stage_;
    // The order of the arguments matters: pressing a button and releasing on its label clicks the
    // button, but pressing the label and releasing on the button beside it clicks nothing.
    if (pressedNode->stage() == &stage_ && (upNode == &stage_ || upNode->stage() == &stage_) &&
        sameOrInside(pressedNode, upNode)) {
        sendPointer(MouseEvent::CLICK, p, *pressedNode);
    }
}

void InputRouter::wheel(Point p, double delta) {
    DisplayObjectPtr target = stage_.hitTest(p);
    DisplayObject& to = target ? *target : stage_;
    MouseEvent e(MouseEvent::MOUSE_WHEEL, p.x, p.y, delta);
    to.dispatchEvent(e);
}

bool InputRouter::sendKey(const char* type, int keyCode) {
    KeyboardEvent e(type, keyCode);
    TextField* field = focusedField();
    DisplayObject& target = field ? static_cast<DisplayObject&>(*field) : stage_;
    // Keeps the target alive if a listener removes it during the dispatch.
    auto keep = target.self();
    target.dispatchEvent(e);
    return e.isDefaultPrevented();
}

bool InputRouter::backKey() {
    // Goes straight to the stage, so a focused field does not receive it.
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, KeyboardEvent::BACK);
    stage_.dispatchEvent(e);
    return e.isDefaultPrevented();
}

bool InputRouter::keyDown(int keyCode) {
    if (sendKey(KeyboardEvent::KEY_DOWN, keyCode)) return true;
    // Looked up again, since a listener may have moved or dropped the focus.
    TextField* field = focusedField();
    if (field && field->type() == TextFieldType::Input) {
        auto keep = field->self();
        if (keyCode == KeyboardEvent::BACKSPACE)
            field->typeText("\b");
        else if (keyCode == KeyboardEvent::ENTER && field->multiline())
            field->typeText("\n");
    }
    // False even when the key edited the text: the result only tells whether a listener prevented
    // the default.
    return false;
}

bool InputRouter::keyUp(int keyCode) {
    return sendKey(KeyboardEvent::KEY_UP, keyCode);
}

void InputRouter::textInput(const std::string& utf8) {
    TextField* field = focusedField();
    if (!field || field->type() != TextFieldType::Input) return;
    auto keep = field->self();  // a change handler may drop the focus and with it the field
    field->typeText(utf8);
}

}  // namespace platform
