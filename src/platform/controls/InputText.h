#pragma once
// An input field as the forms of the game use it: a bordered box that takes focus on tap and
// keyboard text, with a prompt shown in grey while it is empty and unfocused.
#include <string>

#include "platform/display/TextField.h"

namespace platform {

class InputText : public TextField {
  public:
    InputText(double width, double height, const TextFormat& format);
    void setPrompt(const std::string& prompt);
    // The typed text (empty while the prompt shows).
    std::string value() const { return showingPrompt_ ? std::string() : text(); }

  private:
    void showPrompt(bool on);
    std::string prompt_;
    TextFormat format_;
    bool showingPrompt_ = false;
};

}  // namespace platform
