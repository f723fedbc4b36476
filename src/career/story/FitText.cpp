/*
 * Puts the text in first, so that shrinkToFit works on the new words.
 */
#include "career/story/FitText.h"

#include "platform/display/TextField.h"

namespace career {

void fitToBox(platform::TextField& field, const std::string& text, double minSize) {
    field.setText(text);
    field.shrinkToFit(minSize);
}

}  // namespace career
