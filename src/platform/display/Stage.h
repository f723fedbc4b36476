#pragma once
// The root of the display tree: the 768 x 1024 logical stage. Hosts feed it pointer, key and
// text input (input/), the renderer draws it, the driver finds nodes under it by path.
#include <memory>

#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace platform {

class Stage : public DisplayObjectContainer {
public:
    static constexpr double kWidth = 768;
    static constexpr double kHeight = 1024;

    Stage();
    double stageWidth() const { return kWidth; }
    double stageHeight() const { return kHeight; }

    // The input field with keyboard focus, or null.
    TextField* focus() const { return focus_.get(); }
    void setFocus(const TextFieldPtr& field);

    // The innermost interactive node under a stage point (respects visibility, mouseEnabled,
    // mouseChildren and masks), or null when only the stage is there.
    DisplayObjectPtr hitTest(Point stagePoint);

private:
    TextFieldPtr focus_;
};

}  // namespace platform
