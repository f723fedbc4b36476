#pragma once
// ScrollList: a list seen through a rectangular window of its parent, with a scroll bar beside it
// when it needs one: the library's "Track", as tall as the window, and its "Slider" one unit left of
// the track, driven by a ScrollBar. The hub, the collect-rewards panel, the customer list and the order
// board build their lists with it, so whatever scrolls a list is done here, once. The screen that
// built it releases it (or destroys it) in its removeListeners.
#include <memory>
#include <optional>

#include "platform/controls/ScrollBar.h"
#include "platform/core/Geom.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class SymbolLibrary;

class ScrollList {
  public:
    // window: where the content shows, in the parent's space; the caller places the content with its
    // top at the window's top, and scrolling moves it up from there. trackX: the track's x in the
    // parent's space. bar: whether the track and the slider appear; by default when the content is
    // taller than the window. Adds content to parent (unless it is its child already), then the
    // window's mask ("mask") and, with a bar, "track" and "slider" above it, in that order.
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
    DisplayObjectPtr mask_;
    std::unique_ptr<ScrollBar> bar_;
};

}  // namespace platform
