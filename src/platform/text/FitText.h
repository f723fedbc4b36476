#pragma once
// fitText: a text of the language tables set into a box the art drew for the English words. When a
// longer translation does not fit (its width for a single line, its height for wrapped text), the
// type gets a point smaller at a time until it fits or reaches minSize, so no text is cut off. Each
// box chooses its own floor: the smallest size still readable there (12 for the small captions of
// buttons and counters, 14 for titles and messages, 16 for the large lines of the game intro).
// Every screen and popup that sets a translated text into a fixed box calls it.
#include <string>

namespace platform {

class DisplayObjectContainer;
class TextField;

// The field shows text, its type reduced as far as needed (never below minSize) to fit its box.
void fitText(TextField& field, const std::string& text, double minSize);
// The same for the text field at path under parent (found with requireChild: a missing one is logged).
void fitText(const DisplayObjectContainer& parent, const std::string& path, const std::string& text,
             double minSize);

}  // namespace platform
