#pragma once
// Device information: the product model, which the start-up asks for and stores. The answer
// comes on the loop, as the device's own service answers after the call.
#include <functional>
#include <string>

#include "platform/extensions/CallLog.h"

namespace platform {

class DeviceInformation {
  public:
    virtual ~DeviceInformation() = default;
    virtual void requestModel(std::function<void(const std::string& model)> done) = 0;
};

// Answers with the model of the device profile.
class DesktopDeviceInformation : public DeviceInformation {
  public:
    explicit DesktopDeviceInformation(std::string model) : model_(std::move(model)) {}
    void requestModel(std::function<void(const std::string& model)> done) override;

  private:
    std::string model_;
};

// Records "requestModel" and answers with model on the loop.
class FakeDeviceInformation : public DeviceInformation {
  public:
    void requestModel(std::function<void(const std::string& model)> done) override;

    std::string model = "Fake Model";
    CallLog log;
};

}  // namespace platform
