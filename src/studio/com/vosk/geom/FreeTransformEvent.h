#pragma once
// FreeTransformEvent: what the free-transform tool reports about its target, on itself and not
// bubbling. ON_FOCUS when a target becomes current; ON_TRANSFORM at the end of an activation, at
// every move step and at every release on the stage. The design object listens to both.
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"

namespace com::vosk::geom {

struct FreeTransformEvent : platform::Event {
    static constexpr const char* ON_FOCUS = "onfocus";
    static constexpr const char* ON_TRANSFORM = "ontransform";

    FreeTransformEvent(std::string type, platform::DisplayObjectPtr targetObject, double x = 0, double y = 0,
                       double rotation = 0, double scale = 0, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable),
          targetObject(std::move(targetObject)),
          x(x),
          y(y),
          _rotation(rotation),
          scale(scale) {}

    // The node concerned (none when a release arrives after the host cleared the target). It
    // hides Event::targetObject(), the dispatch target, which for these events is the tool.
    platform::DisplayObjectPtr targetObject;
    double x = 0;
    double y = 0;
    double _rotation = 0;  // radians
    double scale = 0;

    double rotation() const { return _rotation; }
    double rotationInDeg() const { return _rotation / (kPi / 180); }

  private:
    static constexpr double kPi = 3.14159265358979323846;
};

}  // namespace com::vosk::geom
