#pragma once
// Where the picture of the stage may have changed since the renderer last took stock: a short
// list of rectangles in stage units, as the changed nodes cover them (the renderer widens them
// by a pixel for anti-aliasing), or "everywhere" when a change has no known area. The
// display tree records into it around every visible change (DisplayObject::beginChange and
// endChange mark what a node covered before and after); the renderer takes the list before a
// frame and redraws only there. One record serves the process: a second stage (tests, tools)
// only makes its renderer redraw in full more often.
#include <cstdint>
#include <vector>

#include "platform/core/Geom.h"

namespace platform {

class SceneDamage {
  public:
    static SceneDamage& shared();

    // An area in stage units that may look different now; empty rectangles are ignored and a
    // rectangle that is not finite counts as everywhere.
    void add(const Rect& stageRect);
    // A change whose area is not known: the next frame is drawn whole.
    void addEverywhere() { everywhere_ = true; }

    bool everywhere() const { return everywhere_; }
    const std::vector<Rect>& rects() const { return rects_; }
    bool empty() const { return !everywhere_ && rects_.empty(); }

    struct Taken {
        bool everywhere = false;
        std::vector<Rect> rects;
        // How many times the damage was taken before this: a renderer that finds another count
        // than the one it left knows someone else took damage meant for it, and draws in full.
        uint64_t takesBefore = 0;
    };
    // Hands the damage over and starts a fresh record.
    Taken take();
    uint64_t takes() const { return takes_; }

    // Past this many rectangles the closest two are merged, so a busy frame stays cheap to
    // record; the renderer merges further.
    static constexpr size_t kMaxRects = 24;

  private:
    std::vector<Rect> rects_;
    bool everywhere_ = false;
    uint64_t takes_ = 0;
};

// Merges rectangles until at most maxCount remain, always joining the pair whose union adds the
// least area that neither covered; pairs whose union is no larger than the two together (one
// holds the other, or they overlap at least as much as the union adds) are joined even below
// maxCount.
void mergeRects(std::vector<Rect>& rects, size_t maxCount);

}  // namespace platform
