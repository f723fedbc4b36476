#include "shell/overlay/LoadingOverlay.h"

#include "platform/assets/Bind.h"

using namespace platform;

WhitePatch::WhitePatch() {
    bindSymbol(*this, "WhitePatch");
}

LoadAnim::LoadAnim() {
    setName("loadingAnimation");
    // The spinner only shows; the patch beneath takes the touches.
    setMouseEnabled(false);
    setMouseChildren(false);
    for (int k = 1; k <= 12; ++k) {
        auto bar = std::make_shared<Shape>();
        bar->setName("bar" + std::to_string(k));
        bar->graphics().beginFill(0xffffff, 1);
        // 12 wide, 40 long, from 30 to 70 units out; a corner ellipse of 25 rounds both ends.
        bar->graphics().drawRoundRect(-2, 30, 12, 40, 25, 25);
        bar->graphics().endFill();
        bar->setAlpha(k / 12.0);
        bars_[k - 1] = bar;
        addChild(bar);
    }
    draw();
    // Owned by the spinner, so a tick never reaches a spinner that is gone.
    timer_ = std::make_shared<Timer>(70, 0);
    timer_->addEventListener(TimerEvent::TIMER, [this](Event&) {
        angle_ += 30;
        if (angle_ >= 360) angle_ = 0;
        draw();
    });
    timer_->start();
}

LoadAnim::~LoadAnim() {
    if (timer_) timer_->stop();
}

void LoadAnim::draw() {
    for (int k = 1; k <= 12; ++k) bars_[k - 1]->setRotation(angle_ + 30 * k);
}

void LoadAnim::stopAnim() {
    if (timer_) timer_->stop();
    removeChildren();
}
