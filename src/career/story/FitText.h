#pragma once
// The texts of the story, the tutorial and the reward screen come from the language table into boxes
// drawn for the English words: a longer translation gets a smaller type until it fits its box, so no
// line is cut off. (Single-line captions that must fit a width use career::setCaption.)
#include <string>

namespace platform {
class TextField;
}

namespace career {

void fitToBox(platform::TextField& field, const std::string& text, double minSize = 14);

}  // namespace career
