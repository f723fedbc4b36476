#pragma once
// HostCore: what both hosts set up and tear down the same way: the loop on the host's clock
// (installed as the current loop for the host's lifetime), the stage, its drawer and its input.
// HeadlessHost and DesktopHost each own one; the desktop adds the window around it.
#include <memory>

#include "platform/display/Stage.h"
#include "platform/host/StageIo.h"
#include "platform/loop/Loop.h"

namespace platform {

class HostCore {
  public:
    explicit HostCore(std::unique_ptr<Clock> clock);
    ~HostCore();
    HostCore(const HostCore&) = delete;
    HostCore& operator=(const HostCore&) = delete;

    Loop& loop() { return loop_; }
    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    StageDrawer& drawer() { return *drawer_; }
    StageInput& input() { return *input_; }

  private:
    Loop loop_;
    Loop::Scope installed_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<StageDrawer> drawer_;
    std::unique_ptr<StageInput> input_;
};

}  // namespace platform
