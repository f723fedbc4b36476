#pragma once
// What the customer list, the order board and the production screen build alike: captions that fit
// their boxes (a text of the language table set into a box drawn for the English words; a longer
// translation gets a smaller type until it fits, so no caption is cut off), the masked scrolling list
// with its Track and Slider, and the message the Finish button asks.
#include <memory>
#include <optional>
#include <string>

#include "career/rules/OrderItems.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class ScrollBar;
class SymbolLibrary;
}  // namespace platform

namespace career {

// The child text at path (under parent) shows text, its type reduced as far as needed to fit.
void setCaption(platform::DisplayObjectContainer& parent, const std::string& path, const std::string& text);
// otherData record, letter of the run's text table.
std::string otherText(int record, const char* letter);

// Puts content into holder under a rectangular mask maskHeight high, at x maskX, as wide as the content.
// When the content is taller than the mask, a Track (trackX, as high as the mask) and a Slider one unit
// to its left, made from symbols, are added and the scroll bar that drives the content with them comes
// back; else nothing.
std::unique_ptr<platform::ScrollBar> maskedList(platform::SymbolLibrary& symbols,
                                                platform::DisplayObjectContainer& holder,
                                                const std::shared_ptr<platform::DisplayObject>& content,
                                                double maskX, double maskHeight,
                                                std::optional<double> trackX = std::nullopt);

// The message popup's state for a tap on Finish: "finish" to confirm, "gems" when too few; nothing at 0.
std::optional<std::string> finishPopupLabel(FinishOffer offer);

}  // namespace career
