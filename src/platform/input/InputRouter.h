#pragma once
// Turns the host's raw input into display-tree events. Hosts (desktop window, headless driver)
// call it with pointer positions in stage coordinates, key codes and typed text; it finds the
// node under the pointer and sends mouseDown / mouseMove / mouseUp / click, recognises swipes,
// sends the back key to the stage, moves the keyboard focus between input fields on taps and
// hands typed text to the focused field.
//
// - Listeners on the stage hear every move and up, also outside any node and also when a node
//   on the way stopped the event.
// - A click goes to the node that took the press when the release lands on it or inside it.
//   The pressed node is held until the release, even if it leaves the tree meanwhile.
// - A swipe is a press and release at least kSwipeDistance apart along one axis, within
//   kSwipeMaxAngleDegrees of it, in at most kSwipeMaxMs. It sends a bubbling SwipeEvent to the
//   pressed node (or the stage, if that node is gone) and no click.
// - The wheel sends a bubbling mouseWheel with its delta to the node under the pointer.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Geom.h"
#include "platform/display/Stage.h"

namespace platform {

class InputRouter {
  public:
    static constexpr double kSwipeDistance = 60;  // logical units
    static constexpr int64_t kSwipeMaxMs = 600;
    static constexpr double kSwipeMaxAngleDegrees = 30;

    // The router must not outlive the stage.
    explicit InputRouter(Stage& stage);

    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    void pointerDown(Point p) { pointerDown(p.x, p.y); }
    void pointerMove(Point p) { pointerMove(p.x, p.y); }
    void pointerUp(Point p) { pointerUp(p.x, p.y); }
    // The mouse wheel turned by delta notches (positive: away from the user) with the pointer at
    // p: a bubbling mouseWheel to the node under the pointer, or to the stage.
    void wheel(Point p, double delta);

    // The device back key, as a cancelable keyDown with KeyboardEvent::BACK sent to the stage.
    // True when a listener prevented its default: the host must then not leave the app.
    bool backKey();
    // Other keys go to the focused input field (bubbling to the stage), or to the stage. True
    // when a listener prevented the default; the defaults are Backspace deleting a character
    // and Enter starting a line in a multiline field.
    bool keyDown(int keyCode);
    bool keyUp(int keyCode);
    // Typed text ("\b" deletes one character) for the focused input field; dropped without one.
    void textInput(const std::string& utf8);

    // An input field on the stage has the keyboard focus (hosts send Backspace to it then, and
    // treat it as the back key otherwise).
    bool hasTextFocus();
    bool pressed() const { return down_; }

  private:
    int64_t now() const;
    TextField* focusedField();
    void updateFocus(const DisplayObjectPtr& target);
    void sendPointer(const char* type, Point p, DisplayObject& target);
    bool sendKey(const char* type, int keyCode);
    Stage& stage_;
    bool down_ = false;
    Point downAt_;
    int64_t downTime_ = 0;
    DisplayObjectPtr downTarget_;  // null: the stage
};

}  // namespace platform
