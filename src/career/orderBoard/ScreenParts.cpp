/*
 * Builds the parts that the career screens share. A single-line caption shrinks to no less than
 * 12, and maskedList clips content to a window and adds a scroll bar when the content is higher
 * than that window. finishPopupLabel turns an offer into a popup state, or into no value when no
 * popup is due.
 */
#include "career/orderBoard/ScreenParts.h"

#include <algorithm>

#include "platform/assets/Bind.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/TextField.h"
#include "shell/DocumentClass.h"

using namespace platform;

namespace career {

void setCaption(DisplayObjectContainer& parent, const std::string& path, const std::string& text) {
    auto field = requireChild<TextField>(parent, path);
    field->setText(text);
    // Single-line captions only: a wrapping text grows downward instead.
    if (!field->wordWrap()) field->shrinkToFit(12);
}

std::string otherText(int record, const char* letter) {
    return DocumentClass::TipText.other(record, letter);
}

std::unique_ptr<ScrollBar> maskedList(SymbolLibrary& symbols, DisplayObjectContainer& holder,
                                      const DisplayObjectPtr& content, double maskX, double maskHeight,
                                      std::optional<double> trackX) {
    holder.addChild(content);
    // Measured after content joins the holder, so the box is in the holder's coordinates.
    const Rect box = content->getBounds(&holder);
    auto mask = std::make_shared<Sprite>();
    mask->setName("mask");
    mask->graphics().beginFill(0x000000, 1);
    // The limits keep the rectangle valid for an empty list or a window squeezed below zero.
    mask->graphics().drawRect(0, 0, std::max(box.width, 1.0), std::max(maskHeight, 0.0));
    mask->graphics().endFill();
    mask->setPosition(maskX, 0);
    holder.addChild(mask);
    content->setMask(mask);
    // Content of 400 in a window of 400 gets no bar, but its mask stays on; content of 401 gets
    // one.
    if (box.height <= maskHeight) return nullptr;
    auto track = symbols.create("Track");
    track->setName("track");
    // By default the track stands 10 units inside the right edge: content at 0 and 300 wide puts
    // it at 290 and the slider at 289.
    track->setPosition(trackX.value_or(box.x + box.width - 10), 0);
    track->setHeight(maskHeight);
    auto thumb = symbols.create("Slider");
    thumb->setName("slider");
    thumb->setPosition(track->x() - 1, 0);
    holder.addChild(track);
    holder.addChild(thumb);
    return std::make_unique<ScrollBar>(content, mask, track, thumb);
}

std::optional<std::string> finishPopupLabel(FinishOffer offer) {
    switch (offer) {
        case FinishOffer::confirm:
            return "finish";
        case FinishOffer::tooFewGems:
            return "gems";
        case FinishOffer::nothing:
            break;
    }
    return std::nullopt;
}

}  // namespace career
