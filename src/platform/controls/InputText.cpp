/*
 * Shows the prompt as the field's own text in grey, with showingPrompt_ telling it apart from
 * typed text as focus comes and goes.
 */
#include "platform/controls/InputText.h"

namespace platform {

InputText::InputText(double width, double height, const TextFormat& format) : format_(format) {
    setType(TextFieldType::Input);
    setFormat(format);
    setWidth(width);
    setHeight(height);
    setMultiline(true);
    setWordWrap(true);
    setBorder(true, 0x8a8a8a);
    setBackground(true, 0xffffff);
    addEventListener(FocusEvent::FOCUS_IN, [this](Event&) { showPrompt(false); });
    addEventListener(FocusEvent::FOCUS_OUT, [this](Event&) {
        if (text().empty()) showPrompt(true);
    });
}

void InputText::setPrompt(const std::string& prompt) {
    prompt_ = prompt;
    if (showingPrompt_)
        setText(prompt_);
    else if (text().empty())
        showPrompt(true);
}

void InputText::showPrompt(bool on) {
    // Needed to protect typed text: gaining focus calls showPrompt(false) even when no prompt
    // shows, and going on would empty the field.
    if (on == showingPrompt_) return;
    showingPrompt_ = on;
    TextFormat f = format_;
    if (on) f.color = 0x9a9a9a;
    setFormat(f);
    setText(on ? prompt_ : std::string());
}

}  // namespace platform
