#pragma once
// Captions of the order screens' buttons and labels: a text of the language table set into a box
// drawn for the English words; a longer translation gets a smaller type until it fits the box's
// width, so no caption is cut off. The customer list, the order board and the production screen use
// it for every caption they set.
#include <string>

namespace platform {
class DisplayObjectContainer;
}

namespace career {

// The child text at path (under parent) shows text, its type reduced as far as needed to fit.
void setCaption(platform::DisplayObjectContainer& parent, const std::string& path, const std::string& text);
// otherData record, letter of the run's text table.
std::string otherText(int record, const char* letter);

}  // namespace career
