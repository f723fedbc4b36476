/*
 * Gives two clips their frame scripts; both rest on frame 1 until something moves them on.
 */
#include "shell/clips/Clips.h"

#include "platform/assets/Bind.h"
#include "platform/core/Log.h"
#include "platform/display/TextField.h"
#include "shell/ShellSeams.h"
#include "shell/screens/Screen.h"

using namespace platform;

Shutter::Shutter() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kFlashEnd, [this] {
        // A clip with no parent skips the popup without a log line and just rewinds.
        if (auto* holder = dynamic_cast<Screen*>(parent()))
            holder->showPopup();
        else if (parent())
            logWarn("shutter: not on a screen, no popup to show");
        gotoAndStop(1);
    });
}

void Shutter::registerSymbol() {
    registerSymbolClass<Shutter>("Shutter");
}

RateLabel::RateLabel() {
    addFrameScript(1, [this] { stop(); });
    // The text is looked up when frame 2 is reached, not at construction, so it follows the
    // language table loaded by then.
    addFrameScript(2, [this] {
        stop();
        requireChild<TextField>(*this, "txt")->setText(shellseams::otherText(36, "L"));
    });
}

void RateLabel::registerSymbol() {
    registerSymbolClass<RateLabel>("RateLabel");
}
