#include "platform/text/FitText.h"

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"

namespace platform {

void fitText(TextField& field, const std::string& text, double minSize) {
    field.setText(text);
    field.shrinkToFit(minSize);
}

void fitText(const DisplayObjectContainer& parent, const std::string& path, const std::string& text,
             double minSize) {
    fitText(*requireChild<TextField>(parent, path), text, minSize);
}

}  // namespace platform
