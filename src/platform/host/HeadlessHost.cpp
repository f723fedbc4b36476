#include "platform/host/HeadlessHost.h"

namespace platform {

HeadlessHost::HeadlessHost(int64_t wallStartMs)
    : loop_(std::make_unique<VirtualClock>(wallStartMs)), previousLoop_(Loop::currentOrNull()) {
    Loop::setCurrent(&loop_);
    stage_ = std::make_shared<Stage>();
    drawer_ = std::make_unique<StageDrawer>(*stage_);
    // Headless frames are drawn only for screenshots, so partial ones would save little; whole
    // frames keep every screenshot exactly as drawn before partial redrawing existed.
    drawer_->setPartialRedraw(false);
    input_ = std::make_unique<StageInput>(*stage_);
}

HeadlessHost::~HeadlessHost() {
    input_.reset();
    drawer_.reset();
    // Clips and timers on the stage unregister from the loop as they go.
    stage_->removeChildren();
    stage_.reset();
    Loop::setCurrent(previousLoop_);
}

const PixelBuffer& HeadlessHost::frame() {
    drawer_->drawIfChanged();
    return drawer_->pixels();
}

Status HeadlessHost::saveShot(const std::string& path) {
    return savePngFile(frame(), path);
}

}  // namespace platform
