// Stand-ins for display pieces that are still being written elsewhere (clip timeline, stage hit
// testing), so the hosts and the symbol library can run meanwhile. Removed when they arrive.
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"

namespace platform {

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() {
    // The listener holds a bare pointer to this clip, so it must be gone before the clip is. The
    // loop may already have ended, hence the check.
    if (tickId_ && Loop::currentOrNull()) Loop::current().removeFrameListener(tickId_);
}

void MovieClip::setFrames(std::vector<FrameDecl> frames) {
    frames_ = std::move(frames);
    // Zero means no frame is shown. Without it enterFrame(1) would return early when the old
    // frames stood on frame 1, and the new first frame would never be built.
    current_ = 0;
    playing_ = frames_.size() > 1;
    if (!frames_.empty()) enterFrame(1);
    updateTicking();
}

std::string MovieClip::currentFrameLabel() const {
    if (current_ < 1 || current_ > totalFrames()) return {};
    return frames_[size_t(current_ - 1)].label;
}

std::string MovieClip::currentLabel() const {
    // The label in force at this frame: with labels on frames 1 and 5, frame 4 gives the first and
    // frame 7 the second. Frame 0 skips the loop and gives an empty string.
    for (int f = current_; f >= 1; --f)
        if (!frames_[size_t(f - 1)].label.empty()) return frames_[size_t(f - 1)].label;
    return {};
}

// Frames count from 1, which leaves 0 free to mean not found. When two frames share a label the
// first wins.
int MovieClip::frameOfLabel(const std::string& label) const {
    for (size_t i = 0; i < frames_.size(); ++i)
        if (frames_[i].label == label) return int(i + 1);
    return 0;
}

std::vector<std::pair<std::string, int>> MovieClip::labels() const {
    std::vector<std::pair<std::string, int>> out;
    for (size_t i = 0; i < frames_.size(); ++i)
        if (!frames_[i].label.empty()) out.emplace_back(frames_[i].label, int(i + 1));
    return out;
}

void MovieClip::gotoAndStop(int frame) {
    // Cleared before the frame is entered, so that a frame script calling play() has the last
    // word.
    playing_ = false;
    enterFrame(frame);
    updateTicking();
}
void MovieClip::gotoAndStop(const std::string& label) {
    int f = frameOfLabel(label);
    if (f == 0) {
        logWarn("clip '", name(), "' has no frame label '", label, "'");
        return;
    }
    gotoAndStop(f);
}
void MovieClip::gotoAndPlay(int frame) {
    enterFrame(frame);
    playing_ = true;
    updateTicking();
}
void MovieClip::gotoAndPlay(const std::string& label) {
    int f = frameOfLabel(label);
    if (f) gotoAndPlay(f);
}
void MovieClip::play() {
    playing_ = true;
    updateTicking();
}
void MovieClip::stop() {
    playing_ = false;
    updateTicking();
}
void MovieClip::nextFrame() {
    gotoAndStop(current_ + 1);
}
void MovieClip::prevFrame() {
    gotoAndStop(current_ - 1);
}

void MovieClip::addFrameScript(int frame, std::function<void()> fn) {
    if (fn)
        scripts_[frame] = std::move(fn);
    else
        scripts_.erase(frame);
}

void MovieClip::setParent(DisplayObjectContainer* p) {
    Sprite::setParent(p);
    updateTicking();
}

void MovieClip::enterFrame(int frame) {
    if (frames_.empty()) return;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == current_) return;
    current_ = frame;
    const FrameDecl& decl = frames_[size_t(frame - 1)];
    std::vector<std::string> wanted;
    for (auto& c : decl.children) wanted.push_back(c.name);
    // The candidates for removal are the names the timeline placed, so children added by code
    // under other names stay.
    for (auto& n : timelineChildren_) {
        if (std::find(wanted.begin(), wanted.end(), n) != wanted.end()) continue;
        if (auto c = getChildByName(n)) removeChild(c);
    }
    std::vector<std::string> placed;
    int index = 0;
    for (auto& c : decl.children) {
        DisplayObjectPtr node = getChildByName(c.name);
        bool existed = node && std::find(timelineChildren_.begin(), timelineChildren_.end(), c.name) !=
                                   timelineChildren_.end();
        // A child that an earlier frame placed under this name is kept as it is, with its state;
        // the declared matrix, alpha and the rest are applied only when a node is made.
        if (!existed) {
            node = c.make ? c.make() : nullptr;
            if (!node) continue;
            node->setName(c.name);
            node->setMatrix(c.transform);
            node->setAlpha(c.alpha);
            node->setVisible(c.visible);
            node->setColorTransform(c.colorTransform);
            addChildAt(node, index);
        }
        ++index;
        placed.push_back(c.name);
    }
    timelineChildren_ = placed;
    graphics().clear();
    if (decl.drawGraphics) decl.drawGraphics(graphics());
    // Runs last, when the frame's children and drawing are in place. The function is copied first
    // because the script may replace or remove its own entry in scripts_ while it runs.
    if (auto it = scripts_.find(frame); it != scripts_.end()) {
        auto fn = it->second;
        fn();
    }
}

void MovieClip::tick() {
    if (!playing_ || frames_.size() < 2) return;
    enterFrame(current_ >= totalFrames() ? 1 : current_ + 1);
}

void MovieClip::updateTicking() {
    // Registers with the loop only while the clip plays on a stage. tickId_ 0 means not
    // registered, so repeated calls neither add a second listener nor remove one twice.
    bool want = playing_ && stage() && Loop::currentOrNull();
    if (want && !tickId_) {
        tickId_ = Loop::current().addFrameListener([this] { tick(); });
    } else if (!want && tickId_) {
        if (Loop::currentOrNull()) Loop::current().removeFrameListener(tickId_);
        tickId_ = 0;
    }
}

namespace {
bool insideMask(const DisplayObject& mask, Point stagePoint) {
    if (mask.hitTestContent(mask.globalToLocal(stagePoint))) return true;
    if (auto* c = const_cast<DisplayObject&>(mask).asContainer())
        for (auto& k : c->children())
            if (insideMask(*k, stagePoint)) return true;
    return false;
}

DisplayObjectPtr hitIn(const DisplayObjectPtr& node, Point p) {
    if (!node->visible() || node->isMaskOfSomething()) return nullptr;
    if (node->mask() && !insideMask(*node->mask(), p)) return nullptr;
    if (auto* c = node->asContainer()) {
        auto kids = c->children();
        // Last child first, as later children lie on top; the node's own content, beneath them, is
        // asked after the loop.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if (auto hit = hitIn(*it, p)) {
                // With mouseChildren off, a hit on a child counts as one on the container; if that
                // takes no mouse either, the search of this branch ends with nothing.
                if (!c->mouseChildren()) return node->mouseEnabled() ? node : nullptr;
                return hit;
            }
        }
    }
    if (node->mouseEnabled() && node->hitTestContent(node->globalToLocal(p))) return node;
    return nullptr;
}
}  // namespace

DisplayObjectPtr Stage::hitTest(Point stagePoint) {
    auto kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto hit = hitIn(*it, stagePoint)) return hit;
    return nullptr;
}

}  // namespace platform
