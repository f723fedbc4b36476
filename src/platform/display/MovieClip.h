#pragma once
// A container with a timeline: frames numbered from 1 with optional labels, children declared per
// frame, frame scripts, play/stop. A child declared under the same name in consecutive frames
// keeps one instance across a frame change (its tint, position and listeners survive); children
// declared only in other frames are removed on leaving, children added by code stay. Frame
// numbers out of range are clamped; an unknown label leaves the playhead where it is (and logs).
// Playing clips advance once per display frame while on stage, and loop from the last frame to
// the first. Screens and placed symbols are MovieClips; the symbol library builds their frames.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "platform/loop/Loop.h"

namespace platform {

// One child placed on a frame: its instance name, how to make it, and where it starts.
struct FrameChild {
    std::string name;
    std::function<DisplayObjectPtr()> make;
    Matrix transform;
    double alpha = 1;
    bool visible = true;
    ColorTransform colorTransform;
};

struct FrameDecl {
    std::string label;                 // empty: no label
    std::vector<FrameChild> children;  // bottom to top
    // Graphics drawn beneath the children on this frame (placeholder art of the symbol).
    std::function<void(Graphics&)> drawGraphics;
};

class MovieClip : public Sprite {
  public:
    MovieClip();
    ~MovieClip() override;

    // Replaces the timeline and enters frame 1 (stopped if the timeline has one frame, else
    // playing). Children of the old timeline go; children added by code stay.
    void setFrames(std::vector<FrameDecl> frames);
    const std::vector<FrameDecl>& frames() const { return frames_; }

    int totalFrames() const { return int(frames_.size()); }
    int currentFrame() const { return current_; }
    // Label of the current frame, or of the nearest labelled frame before it; empty if none.
    std::string currentLabel() const;
    std::string currentFrameLabel() const;  // label of exactly this frame
    // Frame number of a label, 0 when unknown.
    int frameOfLabel(const std::string& label) const;
    std::vector<std::pair<std::string, int>> labels() const;

    // Going to the frame the playhead is on changes only the play state (no script runs again).
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    void nextFrame();
    void prevFrame();

    // Called each time the playhead enters frame (1-based), after the frame's children are
    // placed; nullptr removes it. Adding a script does not run it for the frame shown now.
    void addFrameScript(int frame, std::function<void()> fn);

    // The library symbol whose frames this clip shows (empty for a clip built in code). The
    // symbol library sets it when it fills the clip.
    const std::string& symbolName() const { return symbolName_; }
    void setSymbolName(std::string name) { symbolName_ = std::move(name); }
    // A symbol binding made in the clip's constructor waits for the clip's first "added" with
    // this listener; filling the clip before that takes the listener off.
    void setPendingBind(ListenerId listener) { pendingBind_ = listener; }
    void cancelPendingBind() {
        if (pendingBind_) removeEventListener(pendingBind_);
        pendingBind_ = 0;
    }

  protected:
    void stageChanged(bool onStage) override;

  private:
    // A timeline child: the slot it fills (name and rank among same-named children of a frame)
    // and the run of consecutive frames that declare that slot. Same slot and run = same instance.
    struct Slot {
        std::string key;
        int run = 0;
    };
    struct Placed {
        Slot slot;
        std::weak_ptr<DisplayObject> node;
    };
    void enterFrame(int frame);
    void tick();
    void updateTicking();
    void removeTimelineChildren();
    std::vector<FrameDecl> frames_;
    std::vector<std::vector<Slot>> slots_;  // per frame, parallel to its children
    bool hasArt_ = false;
    std::map<int, std::function<void()>> scripts_;
    std::vector<Placed> placed_;
    int current_ = 0;
    uint64_t entries_ = 0;  // counts frame entries, so a nested goto stops the outer one
    bool playing_ = false;
    bool onStage_ = false;
    LoopSubscription tick_;
    std::string symbolName_;
    ListenerId pendingBind_ = 0;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace platform
