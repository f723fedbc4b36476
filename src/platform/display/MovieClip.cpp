/*
 * Runs a timeline whose children, art and scripts change as the playhead moves. setFrames works
 * out in advance which child instances last across neighbouring frames, and enterFrame uses that
 * to remove, keep or make children, then redraws the art and runs the script. The goto calls and
 * tick all move through enterFrame. Handlers and scripts may move the playhead again, so
 * enterFrame compares entries_ with its own count and gives up when overtaken. updateTicking
 * follows changes to the play state, the stage or the frames.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() = default;

void MovieClip::removeTimelineChildren() {
    auto placed = std::move(placed_);
    // Emptied before any removal, so a handler run by removeChild finds no old entries. Nodes that
    // code has moved to another parent are left there.
    placed_.clear();
    for (auto& p : placed)
        if (auto node = p.node.lock(); node && node->parent() == this) removeChild(node);
}

void MovieClip::setFrames(std::vector<FrameDecl> frames) {
    // Makes an enterFrame still running further up the stack stop at its next check, before it
    // uses the replaced frames.
    ++entries_;
    removeTimelineChildren();
    frames_ = std::move(frames);
    slots_.assign(frames_.size(), {});
    hasArt_ = false;
    std::map<std::string, int> prevRuns;
    for (size_t f = 0; f < frames_.size(); ++f) {
        std::map<std::string, int> runs, rank;
        for (const FrameChild& c : frames_[f].children) {
            // The rank tells same-named children of one frame apart. Without the separator, "a"
            // with rank 10 and "a1" with rank 0 would share the key "a10".
            std::string key = c.name + '\x1f' + std::to_string(rank[c.name]++);
            auto prev = prevRuns.find(key);
            // A run is named by its first frame. A child declared in frames 1, 2 and 4 gets runs
            // 1, 1 and 4, so it is kept from 1 to 2 but made anew at 4.
            int run = prev != prevRuns.end() ? prev->second : int(f + 1);
            runs[key] = run;
            slots_[f].push_back({key, run});
        }
        prevRuns = std::move(runs);
        if (frames_[f].drawGraphics) hasArt_ = true;
    }
    // Frame 0 matches no real frame, so enterFrame(1) does not return early as already there.
    current_ = 0;
    playing_ = frames_.size() > 1;
    if (!frames_.empty()) enterFrame(1);
    // Comes after enterFrame because a script of frame 1 may have called stop().
    updateTicking();
}

std::string MovieClip::currentFrameLabel() const {
    if (current_ < 1 || current_ > totalFrames()) return {};
    return frames_[size_t(current_ - 1)].label;
}

std::string MovieClip::currentLabel() const {
    for (int f = std::min(current_, totalFrames()); f >= 1; --f)
        if (!frames_[size_t(f - 1)].label.empty()) return frames_[size_t(f - 1)].label;
    return {};
}

// The first frame with the label wins.
int MovieClip::frameOfLabel(const std::string& label) const {
    if (label.empty()) return 0;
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
    // The state is set first, so a script of the new frame may change it again.
    playing_ = false;
    updateTicking();
    enterFrame(frame);
}

void MovieClip::gotoAndStop(const std::string& label) {
    int f = frameOfLabel(label);
    if (f == 0) {
        // The play state stays as it was too, since nothing has been set yet.
        logWarn("clip '", name(), "' has no frame label '", label, "'");
        return;
    }
    gotoAndStop(f);
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    updateTicking();
    enterFrame(frame);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    int f = frameOfLabel(label);
    if (f == 0) {
        logWarn("clip '", name(), "' has no frame label '", label, "'");
        return;
    }
    gotoAndPlay(f);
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
    // On the last frame the number is clamped back, so the clip just stops there.
    gotoAndStop(current_ + 1);
}
void MovieClip::prevFrame() {
    gotoAndStop(current_ - 1);
}

// One script per frame number: a new one replaces the old. setFrames leaves scripts in place, so
// they apply to the new timeline as well.
void MovieClip::addFrameScript(int frame, std::function<void()> fn) {
    if (fn)
        scripts_[frame] = std::move(fn);
    else
        scripts_.erase(frame);
}

void MovieClip::stageChanged(bool onStage) {
    // playing_ is untouched, so a clip that was playing goes on when it returns to the stage.
    onStage_ = onStage;
    updateTicking();
}

void MovieClip::enterFrame(int frame) {
    if (frames_.empty()) return;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == current_) return;
    current_ = frame;
    const uint64_t entry = ++entries_;
    const size_t fi = size_t(frame - 1);
    auto continues = [&](const Slot& s) {
        return std::any_of(slots_[fi].begin(), slots_[fi].end(),
                           [&](const Slot& o) { return o.key == s.key && o.run == s.run; });
    };

    // Leaving: timeline children whose run ends here go. The list is updated before any
    // handler runs, since a handler may move the playhead again.
    std::vector<Placed> kept;
    // Strong pointers keep the nodes alive while removal handlers run.
    std::vector<DisplayObjectPtr> leaving;
    for (auto& p : placed_) {
        if (continues(p.slot)) {
            kept.push_back(p);  // also when code removed it: it does not come back within its run
        } else if (auto node = p.node.lock(); node && node->parent() == this) {
            leaving.push_back(std::move(node));
        }
    }
    placed_ = std::move(kept);
    for (auto& node : leaving) {
        removeChild(node);
        // A nested entry has already set up its own frame; going on would mix in children of this
        // one.
        if (entries_ != entry) return;
    }

    // Arriving: each declared child in order, kept instances left where they are unless they
    // fell below an earlier declared sibling.
    const FrameDecl& decl = frames_[fi];
    DisplayObject* below = nullptr;
    for (size_t j = 0; j < decl.children.size(); ++j) {
        const FrameChild& fc = decl.children[j];
        const Slot slot = slots_[fi][j];
        auto found = std::find_if(placed_.begin(), placed_.end(), [&](const Placed& p) {
            return p.slot.key == slot.key && p.slot.run == slot.run;
        });
        if (found != placed_.end()) {
            auto node = found->node.lock();
            // A child that code took away is not made again within its run.
            if (!node || node->parent() != this) continue;
            int at = getChildIndex(node.get()), under = below ? getChildIndex(below) : -1;
            if (at < under) setChildIndex(node, under);
            below = node.get();
            continue;
        }
        DisplayObjectPtr node = fc.make ? fc.make() : nullptr;
        if (!node) {
            logWarn("clip '", name(), "': frame ", frame, " child '", fc.name, "' could not be made");
            continue;
        }
        if (!fc.name.empty()) node->setName(fc.name);
        node->setMatrix(fc.transform);
        node->setAlpha(fc.alpha);
        node->setVisible(fc.visible);
        node->setColorTransform(fc.colorTransform);
        // Recorded before it is added: a handler of the add may move the playhead, and that entry
        // must find this node to keep or remove it.
        placed_.push_back({slot, node});
        // The first child goes to index 0, beneath children added by code; later ones go just
        // above the previous declared sibling.
        int index = below ? getChildIndex(below) + 1 : 0;
        addChildAt(node, index);
        if (entries_ != entry) return;
        // A handler may have removed the node, and then it cannot serve as the reference for the
        // next index.
        if (node->parent() == this) below = node.get();
    }

    // Clears even when this frame has no art, or the last frame's would remain. A clip with no art
    // on any frame keeps what code drew.
    if (hasArt_) {
        graphics().clear();
        if (decl.drawGraphics) decl.drawGraphics(graphics());
    }
    if (auto it = scripts_.find(frame); it != scripts_.end()) {
        auto fn = it->second;  // the script may replace itself
        fn();
    }
}

void MovieClip::tick() {
    if (!playing_ || totalFrames() < 2) return;
    enterFrame(current_ >= totalFrames() ? 1 : current_ + 1);
}

// Brings the subscription in line with the state, so repeated calls do no harm.
void MovieClip::updateTicking() {
    bool want = playing_ && onStage_ && totalFrames() > 1;
    if (!want) {
        tick_.reset();
        return;
    }
    if (tick_.active()) return;
    Loop* loop = Loop::currentOrNull();
    auto me = std::static_pointer_cast<MovieClip>(self());
    // Without a loop or a shared owner nothing is subscribed; a later call tries again.
    if (!loop || !me) return;
    // The listener holds the clip weakly, so ticking does not keep it alive.
    std::weak_ptr<MovieClip> weak = me;
    tick_ = LoopSubscription::frameListener(*loop, [weak] {
        if (auto clip = weak.lock()) clip->tick();
    });
}

}  // namespace platform
