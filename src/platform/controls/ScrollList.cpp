#include "platform/controls/ScrollList.h"

#include <algorithm>

#include "platform/assets/SymbolLibrary.h"

namespace platform {

ScrollList::ScrollList(DisplayObjectContainer& parent, DisplayObjectPtr content, const Rect& window,
                       double trackX, const SymbolLibrary& symbols, std::optional<bool> bar) {
    if (!content) return;
    if (content->parent() != &parent) parent.addChild(content);
    // Measured before the mask is set, as the whole list and not the part the window shows.
    const double contentHeight = content->height();
    const Rect& w = window;
    auto mask = std::make_shared<Sprite>();
    mask->setName("mask");
    mask->graphics().beginFill(0x000000, 1);
    mask->graphics().drawRect(0, 0, std::max(w.width, 1.0), std::max(w.height, 0.0));
    mask->graphics().endFill();
    mask->setPosition(w.x, w.y);
    parent.addChild(mask);
    content->setMask(mask);
    mask_ = mask;
    if (!bar.value_or(contentHeight > w.height)) return;
    auto track = symbols.create("Track");
    track->setName("track");
    track->setPosition(trackX, w.y);
    track->setHeight(w.height);
    auto thumb = symbols.create("Slider");
    thumb->setName("slider");
    thumb->setPosition(trackX - 1, w.y);
    parent.addChild(track);
    parent.addChild(thumb);
    bar_ = std::make_unique<ScrollBar>(std::move(content), mask_, track, thumb);
}

ScrollList::~ScrollList() = default;

void ScrollList::release() {
    if (bar_) bar_->release();
}

}  // namespace platform
