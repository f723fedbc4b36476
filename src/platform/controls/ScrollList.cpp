/*
 * Fits a list into a window by masking it and, when it scrolls, adding a track, a thumb and a
 * ScrollBar that owns the position. Presses on the content or the area beneath it start a drag
 * followed on the stage, and drags and the wheel both move the list through the bar's offset. A
 * press counts as a tap until it has moved far enough; after a real drag the click that follows is
 * swallowed. The listeners hold this object's address, so release() must detach them before it
 * goes.
 */
#include "platform/controls/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Stage.h"

namespace platform {

ScrollList::ScrollList(DisplayObjectContainer& parent, DisplayObjectPtr content, const Rect& window,
                       double trackX, const SymbolLibrary& symbols, std::optional<bool> bar) {
    if (!content) return;
    if (content->parent() != &parent) parent.addChild(content);
    content_ = content;
    // Measured before the mask is set, as the whole list and not the part the window shows.
    const double contentHeight = content->height();
    const Rect& w = window;
    // Without an explicit choice the heights decide: a list of 500 in a window of 300 scrolls, one
    // of exactly 300 does not.
    const bool scrolls = bar.value_or(contentHeight > w.height);
    if (scrolls) {
        // Presses and the wheel between the rows still belong to the list: a press area beneath it
        // where the list shows, and no further (a short list leaves the rest of its window free).
        auto area = std::make_shared<Sprite>();
        area->setName("scrollArea");
        area->graphics().beginFill(0x000000, 0);
        area->graphics().drawRect(0, 0, std::max(w.width, 1.0), std::clamp(contentHeight, 0.0, w.height));
        area->graphics().endFill();
        area->setPosition(w.x, w.y);
        // Taking the content's own index puts the area directly beneath it, so rows still get
        // their presses first.
        parent.addChildAt(area, parent.getChildIndex(content.get()));
        area_ = area;
    }
    auto mask = std::make_shared<Sprite>();
    mask->setName("mask");
    mask->graphics().beginFill(0x000000, 1);
    mask->graphics().drawRect(0, 0, std::max(w.width, 1.0), std::max(w.height, 0.0));
    mask->graphics().endFill();
    mask->setPosition(w.x, w.y);
    parent.addChild(mask);
    content->setMask(mask);
    mask_ = mask;
    listen(content_);
    if (area_) listen(area_);
    // After a drag the release must not tap the row it ends on: the click is stopped on its way
    // down to the row, or at the content itself.
    auto swallow = [this](Event& e) {
        if (!swallowClick_) return;
        swallowClick_ = false;
        e.stopImmediatePropagation();
    };
    listeners_.push_back({content_, content_->addEventListener(MouseEvent::CLICK, swallow, true)});
    listeners_.push_back({content_, content_->addEventListener(MouseEvent::CLICK, [swallow](Event& e) {
                              if (e.eventPhase == EventPhase::AtTarget) swallow(e);
                          })});
    // A list without a bar is still masked, but press() and the wheel handler do nothing with it
    // beyond clearing the drag flags.
    if (!scrolls) return;
    auto track = symbols.create("Track");
    track->setName("track");
    track->setPosition(trackX, w.y);
    track->setHeight(w.height);
    auto thumb = symbols.create("Slider");
    thumb->setName("slider");
    thumb->setPosition(trackX - 1, w.y);
    parent.addChild(track);
    parent.addChild(thumb);
    // The bar takes the content's present y as its top, so the content must not have been scrolled
    // before this.
    bar_ = std::make_unique<ScrollBar>(std::move(content), mask_, track, thumb);
}

ScrollList::~ScrollList() {
    release();
}

void ScrollList::listen(const DisplayObjectPtr& node) {
    listeners_.push_back({node, node->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) {
                              press(static_cast<MouseEvent&>(e).stageY);
                          })});
    listeners_.push_back({node, node->addEventListener(MouseEvent::MOUSE_WHEEL, [this](Event& e) {
                              // The wheel is ignored during a press because the next move would
                              // overwrite its effect, being reckoned from the offset at the press.
                              if (!bar_ || pressed_) return;
                              bar_->setOffset(bar_->offset() -
                                              static_cast<MouseEvent&>(e).delta * kWheelStep);
                              e.stopPropagation();
                          })});
}

double ScrollList::parentY(double stageY) const {
    // The parent's space is used since the content itself moves while scrolling. It also takes
    // scaling into account: under a scale of 2, 40 stage units are 20 list units.
    const DisplayObjectContainer* parent = content_ ? content_->parent() : nullptr;
    return parent ? parent->globalToLocal({0, stageY}).y : stageY;
}

void ScrollList::press(double stageY) {
    // Cleared before the early return, so a flag left by a drag whose release gave no click cannot
    // swallow a later tap.
    swallowClick_ = false;
    dragging_ = false;
    Stage* stage = content_ ? content_->stage() : nullptr;
    if (!bar_ || !stage) return;
    pressed_ = true;
    pressY_ = parentY(stageY);
    pressOffset_ = bar_->offset();
    if (stageMove_ != 0) return;
    stage_ = stage->self();
    stageMove_ = stage->addEventListener(MouseEvent::MOUSE_MOVE,
                                         [this](Event& e) { moveTo(static_cast<MouseEvent&>(e).stageY); });
    stageUp_ = stage->addEventListener(MouseEvent::MOUSE_UP, [this](Event&) { letGo(); });
}

void ScrollList::moveTo(double stageY) {
    if (!pressed_ || !bar_) return;
    const double dy = parentY(stageY) - pressY_;
    // The threshold applies only until the drag begins; after that small movements count too, even
    // back near the starting point.
    if (!dragging_ && std::abs(dy) < kTapSlop) return;
    dragging_ = true;
    // Reckoned from the press and not from the last move: pressed at offset 100 and pulled up by
    // 30, dy is -30 and the offset 130.
    bar_->setOffset(pressOffset_ - dy);
}

void ScrollList::letGo() {
    // Must be read before dragging_ is cleared on the next line, or the click after a drag would
    // reach a row.
    swallowClick_ = dragging_;
    pressed_ = dragging_ = false;
    if (auto s = stage_.lock()) {
        s->removeEventListener(stageMove_);
        s->removeEventListener(stageUp_);
    }
    stageMove_ = stageUp_ = 0;
}

void ScrollList::release() {
    if (bar_) bar_->release();
    // Nodes are held weakly, so those already destroyed are skipped. Only listeners are removed
    // here; the mask, press area, track and thumb stay in the parent.
    for (const Listening& l : listeners_)
        if (auto node = l.node.lock()) node->removeEventListener(l.id);
    listeners_.clear();
    if (auto s = stage_.lock()) {
        s->removeEventListener(stageMove_);
        s->removeEventListener(stageUp_);
    }
    stageMove_ = stageUp_ = 0;
    pressed_ = dragging_ = swallowClick_ = false;
}

}  // namespace platform
