/*
 * Turns presses on the thumb and track into a fraction from 0 to 1, and places both content and
 * thumb from it. Drags, track taps and offsets set by a caller all pass through
 * setScrollPosition(), which clamps the fraction before apply() moves anything.
 */
#include "platform/controls/ScrollBar.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {

ScrollBar::ScrollBar(DisplayObjectPtr content, DisplayObjectPtr mask, DisplayObjectPtr track,
                     DisplayObjectPtr thumb)
    : content_(std::move(content)),
      mask_(std::move(mask)),
      track_(std::move(track)),
      thumb_(std::move(thumb)) {
    if (!content_ || !mask_ || !track_ || !thumb_) return;
    contentTop_ = content_->y();
    thumbDown_ = thumb_->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) {
        auto& me = static_cast<MouseEvent&>(e);
        Point local = thumb_->parent() ? thumb_->parent()->globalToLocal({me.stageX, me.stageY}) : Point{};
        // Where the thumb was gripped, measured from its top, so that it does not jump under the
        // pointer when the drag starts.
        grabOffset_ = local.y - thumb_->y();
        Stage* stage = thumb_->stage();
        if (!stage) return;
        stage_ = stage->self();
        // Listening on the stage keeps the drag going when the pointer leaves the thumb. A nonzero
        // id means an earlier press still has its listeners, so no second pair is added.
        if (stageMove_ == 0) {
            stageMove_ = stage->addEventListener(
                MouseEvent::MOUSE_MOVE, [this](Event& ev) { dragTo(static_cast<MouseEvent&>(ev).stageY); });
            stageUp_ = stage->addEventListener(MouseEvent::MOUSE_UP, [this](Event&) {
                if (auto s = stage_.lock()) {
                    s->removeEventListener(stageMove_);
                    s->removeEventListener(stageUp_);
                }
                stageMove_ = stageUp_ = 0;
            });
        }
        e.stopPropagation();
    });
    trackDown_ = track_->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) {
        // Half the thumb's height puts its middle at the tapped point.
        grabOffset_ = thumb_->height() / 2;
        dragTo(static_cast<MouseEvent&>(e).stageY);
    });
    apply();
}

ScrollBar::~ScrollBar() {
    release();
}

void ScrollBar::release() {
    if (thumb_ && thumbDown_) thumb_->removeEventListener(thumbDown_);
    if (track_ && trackDown_) track_->removeEventListener(trackDown_);
    if (auto s = stage_.lock()) {
        s->removeEventListener(stageMove_);
        s->removeEventListener(stageUp_);
    }
    thumbDown_ = trackDown_ = stageMove_ = stageUp_ = 0;
}

void ScrollBar::dragTo(double stageY) {
    if (!thumb_->parent()) return;
    // Thumb and track positions are compared directly, so both must share one coordinate space.
    // With the track at 100, travel 160, grip 10 and the pointer at 190, the result is (180 - 100)
    // / 160 = 0.5.
    double localY = thumb_->parent()->globalToLocal({0, stageY}).y - grabOffset_;
    double travel = track_->height() - thumb_->height();
    if (travel <= 0) return;
    setScrollPosition((localY - track_->y()) / travel);
}

void ScrollBar::setScrollPosition(double fraction) {
    position_ = std::clamp(fraction, 0.0, 1.0);
    apply();
}

double ScrollBar::overflow() const {
    return content_ && mask_ ? std::max(0.0, content_->height() - mask_->height()) : 0;
}

void ScrollBar::setOffset(double units) {
    const double o = overflow();
    // With an overflow of 300, 75 units become 0.25. Content that fits has no overflow and stays
    // at the top.
    setScrollPosition(o > 0 ? units / o : 0);
}

void ScrollBar::refresh() {
    apply();
}

void ScrollBar::apply() {
    if (!content_) return;
    // Counted from the content's y at construction, so the content must be at its top position
    // when the bar is made.
    content_->setY(contentTop_ - overflow() * position_);
    double travel = std::max(0.0, track_->height() - thumb_->height());
    thumb_->setY(track_->y() + travel * position_);
}

}  // namespace platform
