#include "shell/clips/Clips.h"

#include "platform/assets/Bind.h"
#include "platform/core/Log.h"
#include "platform/display/TextField.h"
#include "shell/ShellSeams.h"

using namespace platform;

std::function<void(DisplayObjectContainer&)> Shutter::showPopup;

Shutter::Shutter() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kFlashEnd, [this] {
        if (DisplayObjectContainer* holder = parent()) {
            if (showPopup)
                showPopup(*holder);
            else
                logWarn("shutter: no snapshot screen hook installed");
        }
        gotoAndStop(1);
    });
}

void Shutter::registerSymbol() {
    registerSymbolClass<Shutter>("Shutter");
}

RateLabel::RateLabel() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        stop();
        requireChild<TextField>(*this, "txt")->setText(shellseams::otherText(36, "L"));
    });
}

void RateLabel::registerSymbol() {
    registerSymbolClass<RateLabel>("RateLabel");
}
