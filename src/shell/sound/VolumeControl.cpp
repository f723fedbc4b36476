/*
 * Connects the toggle's child clip to the mute rule: placement in a parent wires the click, a
 * click passes the frame shown to soundtoggle::onTap, and the answer becomes the new frame. The
 * current frame thus serves as the toggle's state, so the holder sets it with showState before the
 * first tap.
 */
#include "shell/sound/VolumeControl.h"

#include "platform/assets/Bind.h"
#include "shell/DocumentClass.h"
#include "shell/ShellServices.h"
#include "shell/sound/SoundToggle.h"

VolumeControl::VolumeControl() {
    // Made by the symbol library, which fills in the art after construction; the tap is wired
    // when the toggle is placed in its parent.
    addEventListener(platform::Event::ADDED, [this](platform::Event& e) {
        // Acts on the toggle's own placement only, not on an event whose target is another object.
        if (e.targetObject() == this) init();
    });
}

void VolumeControl::registerSymbol() {
    platform::registerSymbolClass<VolumeControl>("VolumeControl");
}

void VolumeControl::init() {
    // An empty scope means the tap is not wired yet; a second listener would toggle twice per tap.
    if (scope_.size() == 0) addVolumeListener();
}

std::shared_ptr<platform::MovieClip> VolumeControl::control() const {
    return platform::requireChild<platform::MovieClip>(*this, "volumeControl");
}

void VolumeControl::addVolumeListener() {
    auto c = control();
    c->buttonMode = true;
    scope_.listen(*c, platform::MouseEvent::CLICK, [this](platform::Event&) { onMute(); });
}

void VolumeControl::removeVolumeListener() {
    scope_.clear();
}

void VolumeControl::showState(int state) {
    control()->gotoAndStop(state);
}

int VolumeControl::shownState() const {
    return control()->currentFrame();
}

void VolumeControl::onMute() {
    auto track = [this](const std::string& category, const std::string& action, const std::string& label) {
        if (services_) services_->triggerEvent(category, action, label);
    };
    showState(soundtoggle::onTap(shownState(), DocumentClass::soundState,
                                 DocumentClass::currentScreenforSoundBtn, track));
}
