#pragma once
// fitText: a text of the language tables set into a box the art drew for the English words. When a
// longer translation does not fit (its width for a single line, its height for wrapped text), the
// type gets a point smaller at a time until it fits or reaches minSize, so no text is cut off. Each
// box chooses its own floor: the smallest size still readable there (12 for the small captions of
// buttons and counters, 14 for titles and messages, 16 for the large lines of the game intro).
// Every screen and popup that sets a translated text into a fixed box calls it, and so does every
// counter box (coins, gems), where a five- or six-digit number takes a smaller type in the same way.
// A box given a text again starts from the size its art gave it, so a shorter text (a counter going
// down) is shown at full size again.
#include <string>

namespace platform {

// The floor of a counter box (coins, gems): six digits still fit the art's boxes at this size.
inline constexpr double kCounterMinSize = 12;

class DisplayObjectContainer;
class TextField;

// The field shows text, its type reduced as far as needed (never below minSize) to fit its box.
void fitText(TextField& field, const std::string& text, double minSize);
// The same for the text field at path under parent (found with requireChild: a missing one is logged).
void fitText(const DisplayObjectContainer& parent, const std::string& path, const std::string& text,
             double minSize);

}  // namespace platform
