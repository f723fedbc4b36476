#pragma once
// TrackPoint: a labelled debug marker of the free-transform tool (a small black dot with a text),
// shown only while the tool's debug view is on.
#include <memory>
#include <string>

#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace com::vosk::geom {

class TrackPoint : public platform::Sprite {
  public:
    TrackPoint();
    // Sets the text only when label is not empty, and moves the marker only when a point is given.
    void update(const std::string& label = "", const platform::Point* point = nullptr);
    void setLabel(const std::string& label) { update(label); }
    void setPos(platform::Point p) { update("", &p); }
    std::string label() const { return text_->text(); }

  private:
    platform::TextFieldPtr text_;
};

}  // namespace com::vosk::geom
