#pragma once
// The host without a display: a virtual clock that moves only when told (the script driver's
// "wait"), the stage, its drawer and its input. main() builds one for --headless runs; the
// driver and the tests work through it.
//
// The wall clock starts at a fixed moment, kDefaultWallStartMs, on every run, so dates the game
// derives from it (daily bonus, production ready times) are the same in every test run.
#include <memory>
#include <string>

#include "platform/host/HostCore.h"

namespace platform {

class HeadlessHost {
  public:
    // 2023-11-14 22:13:20 UTC.
    static constexpr int64_t kDefaultWallStartMs = 1'700'000'000'000;

    explicit HeadlessHost(int64_t wallStartMs = kDefaultWallStartMs);
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Loop& loop() { return core_.loop(); }
    Stage& stage() { return core_.stage(); }
    const std::shared_ptr<Stage>& stagePtr() const { return core_.stagePtr(); }
    StageInput& input() { return core_.input(); }
    StageDrawer& drawer() { return core_.drawer(); }

    // Moves virtual time on by ms, running frames, timers and completions on the way.
    void advance(int64_t ms) { core_.loop().runFor(ms); }
    // The current frame, drawn first if anything changed.
    const PixelBuffer& frame();
    Status saveShot(const std::string& path);

    // The game asked to end (the device's exit request).
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

  private:
    HostCore core_;
    bool exitRequested_ = false;
};

}  // namespace platform
