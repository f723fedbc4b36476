/*
 * Delivers the model to the callback through the current loop, or directly when there is none.
 */
#include "platform/extensions/DeviceInformation.h"

#include "platform/loop/Loop.h"

namespace platform {
namespace {

void answerLater(std::function<void(const std::string&)> done, std::string model) {
    if (!done) return;
    if (Loop* loop = Loop::currentOrNull()) {
        // The lambda owns the callback and the string, so the answer does not depend on the
        // requesting object still existing when it runs.
        loop->post([done = std::move(done), model = std::move(model)] { done(model); });
    } else {
        done(model);
    }
}

}  // namespace

void DesktopDeviceInformation::requestModel(std::function<void(const std::string&)> done) {
    answerLater(std::move(done), model_);
}

void FakeDeviceInformation::requestModel(std::function<void(const std::string&)> done) {
    log.record("requestModel");
    answerLater(std::move(done), model);
}

}  // namespace platform
