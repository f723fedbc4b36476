#pragma once
// Vertical scroll bar over masked content: a track and a thumb (both display objects, usually
// the library symbols "Track" and "Slider") placed by the caller beside the content. Dragging the
// thumb, or tapping the track, moves the content within its mask; ScrollList moves it also by a
// drag of the list and by the wheel, and the thumb follows. Lists of the career and the contest
// screens use it; release() (or destruction) detaches every listener.
#include <memory>

#include "platform/display/DisplayObject.h"

namespace platform {

class ScrollBar {
  public:
    ScrollBar(DisplayObjectPtr content, DisplayObjectPtr mask, DisplayObjectPtr track,
              DisplayObjectPtr thumb);
    ~ScrollBar();
    ScrollBar(const ScrollBar&) = delete;
    ScrollBar& operator=(const ScrollBar&) = delete;

    // 0 shows the top of the content, 1 its bottom.
    double scrollPosition() const { return position_; }
    void setScrollPosition(double fraction);
    // How much of the content lies beyond the mask, and how far it is scrolled, in the content's
    // parent's units (0 to overflow()).
    double overflow() const;
    double offset() const { return position_ * overflow(); }
    void setOffset(double units);
    // Re-reads the sizes after the content changed height.
    void refresh();
    void release();

  private:
    void apply();
    void dragTo(double stageY);
    DisplayObjectPtr content_, mask_, track_, thumb_;
    double contentTop_ = 0;
    double position_ = 0;
    double grabOffset_ = 0;
    ListenerId thumbDown_ = 0, trackDown_ = 0, stageMove_ = 0, stageUp_ = 0;
    std::weak_ptr<DisplayObject> stage_;
};

}  // namespace platform
