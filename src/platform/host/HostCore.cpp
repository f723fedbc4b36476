#include "platform/host/HostCore.h"

namespace platform {

HostCore::HostCore(std::unique_ptr<Clock> clock)
    : loop_(std::move(clock)),
      installed_(loop_),
      stage_(std::make_shared<Stage>()),
      drawer_(std::make_unique<StageDrawer>(*stage_)),
      input_(std::make_unique<StageInput>(*stage_)) {}

HostCore::~HostCore() {
    input_.reset();
    drawer_.reset();
    // Clips and timers on the stage unregister from the loop as they go, so the stage empties
    // while its loop is still installed.
    stage_->removeChildren();
    stage_.reset();
}

}  // namespace platform
