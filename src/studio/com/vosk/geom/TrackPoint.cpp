#include "studio/com/vosk/geom/TrackPoint.h"

namespace com::vosk::geom {

TrackPoint::TrackPoint() {
    graphics().beginFill(0x000000, 1);
    graphics().drawCircle(0, 0, 3);
    graphics().endFill();
    text_ = std::make_shared<platform::TextField>();
    text_->setTextColor(0x000000);
    text_->setAutoSize(platform::AutoSize::Left);
    text_->setPosition(8, 11);
    addChild(text_);
}

void TrackPoint::update(const std::string& label, const platform::Point* point) {
    if (!label.empty()) {
        text_->setText(label);
        // A marker must never come between the pointer and what it marks.
        text_->setMouseEnabled(false);
    }
    if (point) setPosition(point->x, point->y);
}

}  // namespace com::vosk::geom
