#include "shell/popup/PopUp.h"

#include "platform/assets/Bind.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/TextField.h"
#include "shell/DocumentClass.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "state/GameObj.h"

using namespace platform;

namespace {

ShellServices& services(ScreenContext& c) {
    return ShellServices::of(&c);
}

void text(DisplayObjectContainer& parent, const std::string& path, int record, const char* letter) {
    requireChild<TextField>(parent, path)->setText(shellseams::otherText(record, letter));
}

}  // namespace

void PopUp::checkFrameNum() {
    std::string label = currentFrameLabel();
    if (label == "exit") setUpExit();
}

void PopUp::close() {
    closePopup("removePopUp");
}

void PopUp::setUpExit() {
    ShellServices& svc = services(context());
    svc.hideBanner();
    onClick("btnYes", [this] {
        close();
        Device* device = context().device ? context().device : Device::currentOrNull();
        if (device) device->requestExit();
    });
    onClick("btnNo", [this] {
        ShellServices& s = services(context());
        s.hideBanner();
        s.hideExitBanner();
        close();
    });
    onClick("game_promo", [this] {
        if (DocumentClass::netConnectionAvailable) {
            Device* device = context().device ? context().device : Device::currentOrNull();
            // A refused or failed open is logged by the device; the popup has nothing to add.
            if (device && !GameObj::ExitAdURL.empty()) (void)device->openUrl(GameObj::ExitAdURL);
        } else {
            services(context()).showNetConnectionAlert();
        }
    });
    text(*this, "txt", 9, "M");
    text(*this, "btnYes/txt", 35, "G");
    text(*this, "btnNo/txt", 35, "H");
    text(*this, "download_txt", 33, "L");
    requireChild<DisplayObject>(*this, "game_promo")->setY(DocumentClass::shownTopY());
    requireChild<DisplayObject>(*this, "download_txt")->setVisible(true);
    svc.showExitBanner();
}
