#include "platform/display/Stage.h"

namespace platform {

Stage::Stage() { setName("stage"); }

void Stage::setFocus(const TextFieldPtr& field) {
    if (focus_ == field) return;
    TextFieldPtr old = focus_;
    focus_ = field;
    if (old) {
        FocusEvent out(FocusEvent::FOCUS_OUT);
        old->dispatchEvent(out);
    }
    if (field) {
        FocusEvent in(FocusEvent::FOCUS_IN);
        field->dispatchEvent(in);
    }
    markSceneChanged();
}

}  // namespace platform
