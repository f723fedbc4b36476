#include "platform/host/StageIo.h"

#include <filesystem>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/media/ImageCodec.h"
#include "platform/storage/FileIo.h"

namespace platform {

// Interim drawing and input until the renderer and the input router are in: a white frame, and
// plain down/up/click dispatch on the hit target.
struct StageDrawer::Impl {
    Stage& stage;
    PixelBuffer pixels{int(Stage::kWidth), int(Stage::kHeight), 0xffffffffu};
    uint64_t drawnRevision = 0;
};

StageDrawer::StageDrawer(Stage& stage) : impl_(std::make_unique<Impl>(Impl{stage})) {}
StageDrawer::~StageDrawer() = default;

bool StageDrawer::drawIfChanged() {
    if (impl_->drawnRevision == DisplayObject::sceneRevision()) return false;
    impl_->drawnRevision = DisplayObject::sceneRevision();
    ++framesDrawn_;
    return true;
}

const PixelBuffer& StageDrawer::pixels() const {
    return impl_->pixels;
}

struct StageInput::Impl {
    Stage& stage;
    std::weak_ptr<DisplayObject> downTarget;
};

StageInput::StageInput(Stage& stage) : impl_(std::make_unique<Impl>(Impl{stage, {}})) {}
StageInput::~StageInput() = default;

void StageInput::pointerDown(Point p) {
    DisplayObjectPtr target = impl_->stage.hitTest(p);
    if (!target) target = impl_->stage.self();
    impl_->downTarget = target;
    auto tf = std::dynamic_pointer_cast<TextField>(target);
    impl_->stage.setFocus(tf && tf->type() == TextFieldType::Input ? tf : nullptr);
    MouseEvent e(MouseEvent::MOUSE_DOWN, p.x, p.y);
    target->dispatchEvent(e);
}

void StageInput::pointerMove(Point p) {
    DisplayObjectPtr target = impl_->stage.hitTest(p);
    if (!target) target = impl_->stage.self();
    MouseEvent e(MouseEvent::MOUSE_MOVE, p.x, p.y);
    target->dispatchEvent(e);
}

void StageInput::pointerUp(Point p) {
    DisplayObjectPtr target = impl_->stage.hitTest(p);
    if (!target) target = impl_->stage.self();
    MouseEvent up(MouseEvent::MOUSE_UP, p.x, p.y);
    target->dispatchEvent(up);
    if (impl_->downTarget.lock() == target) {
        MouseEvent click(MouseEvent::CLICK, p.x, p.y);
        target->dispatchEvent(click);
    }
    impl_->downTarget.reset();
}

bool StageInput::backKey() {
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, KeyboardEvent::BACK);
    return !impl_->stage.dispatchEvent(e);
}

void StageInput::textInput(const std::string& utf8) {
    if (auto* f = impl_->stage.focus()) f->typeText(utf8);
}

Status savePngFile(const PixelBuffer& pixels, const std::string& path) {
    auto png = encodePng(pixels);
    if (!png) return Error{png.error()};
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::string_view data(reinterpret_cast<const char*>(png->data()), png->size());
    if (Status s = fileio::writeAtomic(path, data, false); !s)
        return Error{"cannot write " + path + ": " + s.error()};
    return Status::success();
}

}  // namespace platform
