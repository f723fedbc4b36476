#include "platform/host/HeadlessHost.h"

#include "platform/media/ImageCodec.h"

namespace platform {

HeadlessHost::HeadlessHost(int64_t wallStartMs) : core_(std::make_unique<VirtualClock>(wallStartMs)) {
    // Headless frames are drawn only for screenshots, so partial ones would save little; whole
    // frames keep every screenshot exactly as drawn before partial redrawing existed.
    core_.drawer().setPartialRedraw(false);
}

const PixelBuffer& HeadlessHost::frame() {
    core_.drawer().drawIfChanged();
    return core_.drawer().pixels();
}

Status HeadlessHost::saveShot(const std::string& path) {
    return savePng(frame(), path);
}

}  // namespace platform
