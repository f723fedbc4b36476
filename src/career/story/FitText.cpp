#include "career/story/FitText.h"

#include "platform/display/TextField.h"

namespace career {

void fitToBox(platform::TextField& field, const std::string& text, double minSize) {
    field.setText(text);
    platform::TextFormat f = field.format();
    while (field.textHeight() > field.boxHeight() + 0.5 && f.size > minSize) {
        f.size -= 2;
        field.setFormat(f);
    }
}

}  // namespace career
