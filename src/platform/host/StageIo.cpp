/*
 * Forwards drawing calls to a Renderer and input calls to an InputRouter, each held in a private
 * Impl so that users of the header need neither class. An adapter keeps the same renderer or
 * router for its whole life, so state such as a press in progress carries over from one call to
 * the next. The frame count and the meaning of Backspace are the parts decided here.
 */
#include "platform/host/StageIo.h"

#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"
#include "platform/render/Renderer.h"

namespace platform {

struct StageDrawer::Impl {
    explicit Impl(Stage& stage) : renderer(stage) {}
    Renderer renderer;
};

StageDrawer::StageDrawer(Stage& stage) : impl_(std::make_unique<Impl>(stage)) {}
// Defined here because unique_ptr can delete Impl only where the type is complete.
StageDrawer::~StageDrawer() = default;

bool StageDrawer::drawIfChanged() {
    if (!impl_->renderer.renderIfChanged()) return false;
    ++framesDrawn_;
    return true;
}

bool StageDrawer::hasChanges() const {
    return impl_->renderer.hasChanges();
}

const PixelBuffer& StageDrawer::pixels() const {
    return impl_->renderer.pixels();
}

void StageDrawer::setPartialRedraw(bool on) {
    impl_->renderer.setPartialRedraw(on);
}

const std::vector<PixelRect>& StageDrawer::redrawn() const {
    return impl_->renderer.redrawn();
}

Status StageDrawer::setScale(double scale) {
    return impl_->renderer.setScale(scale);
}

struct StageInput::Impl {
    explicit Impl(Stage& stage) : router(stage) {}
    InputRouter router;
};

StageInput::StageInput(Stage& stage) : impl_(std::make_unique<Impl>(stage)) {}
StageInput::~StageInput() = default;

void StageInput::pointerDown(Point p) {
    impl_->router.pointerDown(p);
}
void StageInput::pointerMove(Point p) {
    impl_->router.pointerMove(p);
}
void StageInput::pointerUp(Point p) {
    impl_->router.pointerUp(p);
}
void StageInput::wheel(Point p, double delta) {
    impl_->router.wheel(p, delta);
}
bool StageInput::backKey() {
    return impl_->router.backKey();
}
bool StageInput::backspace() {
    if (!impl_->router.hasTextFocus()) return impl_->router.backKey();
    // The key's own result is dropped: with a field focused the press counts as used, even if no
    // listener prevented its default.
    impl_->router.keyDown(KeyboardEvent::BACKSPACE);
    impl_->router.keyUp(KeyboardEvent::BACKSPACE);
    return true;
}
void StageInput::textInput(const std::string& utf8) {
    impl_->router.textInput(utf8);
}
bool StageInput::hasTextFocus() {
    return impl_->router.hasTextFocus();
}

}  // namespace platform
