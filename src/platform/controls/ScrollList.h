#pragma once
// ScrollList: a list seen through a rectangular window of its parent, with a scroll bar beside it
// when it needs one: the library's "Track", as tall as the window, and its "Slider" one unit left of
// the track, driven by a ScrollBar. The hub, the collect-rewards panel, the customer list and the order
// board build their lists with it, so whatever scrolls a list is done here, once: the thumb and the
// track (ScrollBar), a drag of the list itself and the mouse wheel over it. A press that moves less
// than kTapSlop is a tap and reaches the row under it; a press that moves further drags the list and
// taps nothing. The screen that built it releases it (or destroys it) in its removeListeners.
#include <memory>
#include <optional>

#include "platform/controls/ScrollBar.h"
#include "platform/core/Geom.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class SymbolLibrary;

class ScrollList {
  public:
    // How far a press may move and still be a tap, in the parent's units.
    static constexpr double kTapSlop = 10;
    // How far one notch of the wheel moves the list, in the parent's units.
    static constexpr double kWheelStep = 80;

    // window: where the content shows, in the parent's space; the caller places the content with its
    // top at the window's top, and scrolling moves it up from there. trackX: the track's x in the
    // parent's space. bar: whether the track and the slider appear; by default when the content is
    // taller than the window. Adds content to parent (unless it is its child already); with a bar an
    // invisible "scrollArea" just beneath it, as far as the list reaches in the window, that takes
    // presses and the wheel between the rows; then the window's mask ("mask") and, with a bar,
    // "track" and "slider" above it, in that order.
    ScrollList(DisplayObjectContainer& parent, DisplayObjectPtr content, const Rect& window, double trackX,
               const SymbolLibrary& symbols, std::optional<bool> bar = std::nullopt);
    ~ScrollList();
    ScrollList(const ScrollList&) = delete;
    ScrollList& operator=(const ScrollList&) = delete;

    // What moves the content; null when the list shows no bar.
    ScrollBar* bar() const { return bar_.get(); }
    const DisplayObjectPtr& mask() const { return mask_; }
    // Detaches every listener; the list's nodes stay where they are.
    void release();

  private:
    void press(double stageY);
    void moveTo(double stageY);
    void letGo();
    double parentY(double stageY) const;
    void listen(const DisplayObjectPtr& node);

    DisplayObjectPtr content_, area_, mask_;
    std::unique_ptr<ScrollBar> bar_;
    struct Listening {
        std::weak_ptr<DisplayObject> node;
        ListenerId id;
    };
    std::vector<Listening> listeners_;
    std::weak_ptr<DisplayObject> stage_;
    ListenerId stageMove_ = 0, stageUp_ = 0;
    bool pressed_ = false, dragging_ = false, swallowClick_ = false;
    double pressY_ = 0, pressOffset_ = 0;
};

}  // namespace platform
