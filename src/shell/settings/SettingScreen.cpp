/*
 * Wires the settings popup's buttons to the shell's services and brings its sound toggle in line
 * with the shared sound state. An achievements tap takes one of two paths: a signed-in player gets
 * the view at once, while for others a flag in DocumentClass is set and the sign-in started, and
 * settingStateChange opens the view afterwards. The toggle keeps its own tap listener, so the
 * popup releases it separately.
 */
#include "shell/settings/SettingScreen.h"

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "shell/DocumentClass.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/home/HomeServices.h"
#include "shell/sound/SoundToggle.h"
#include "shell/sound/VolumeControl.h"
#include "state/GameObj.h"

using namespace platform;

SettingScreen::~SettingScreen() {
    // Null when setUp never got as far as binding the toggle.
    if (soundBtn_) soundBtn_->removeVolumeListener();
}

void SettingScreen::setUp() {
    // The toggle sends this text as the label of its tap analytics.
    DocumentClass::currentScreenforSoundBtn = "Option Screen";
    if (DocumentClass::gamePlatform == "android")
        requireChild<MovieClip>(*this, "btnAchievement")->gotoAndStop(3);
    soundBtn_ = requireChild<VolumeControl>(*this, "SoundBtn");
    soundBtn_->setServices(services());
    // A tap is decided by the state shown, so it must match soundState from the start: with "off"
    // shown while sound is on, the first tap would unmute instead of mute.
    soundBtn_->showState(soundtoggle::stateFor(DocumentClass::soundState));
    services().triggerEvent(
        "Open Options", "Source",
        DocumentClass::CurrentScreen == "levelSelect" ? "Level Select Screen" : "Mode Select Screen");

    onClick("fbShare", [this] { services().onShareFbClick(); });
    onClick("twitterShare", [this] { services().onShareTweeterClick(); });
    onClick("mailShare", [this] { services().onMailShareClick(); });
    onClick("btnRateUs", [this] { services().onRateUsClick(); });
    onClick("btnMoreGames", [] { HomeServices::current().onMoreGamesClick(); });
    onClick("btnAchievement", [this] { onAchievement(); });
    onClick("btnTutorial", [this] {
        services().visitEvent("Tutorial", {});
        openPopup("addTutorialScreen");
    });
    onClick("btnFeedback", [this] { onFeedback(); });
    onClick("closeBtn", [this] {
        scope().clear();
        closePopup("removeSettingScreen");
    });
    handleText();
}

void SettingScreen::handleText() {
    requireChild<TextField>(*this, "txt")->setText(shellseams::otherText(38, "P"));
    requireChild<TextField>(*this, "btnRateUs/txt")->setText(shellseams::otherText(36, "K"));
    requireChild<TextField>(*this, "btnTutorial/txt")->setText(shellseams::otherText(36, "I"));
    // The remote configuration's caption goes through the safe subset only.
    auto feedback = requireChild<TextField>(*this, "btnFeedback/txt");
    feedback->setHtmlText(GameObj::feedback_btn);
    // Comes after the caption is set, because the fit depends on the text in the field.
    feedback->shrinkToFit(12);
}

void SettingScreen::onFeedback() {
    if (DocumentClass::netConnectionAvailable) {
        services().triggerEvent("Open Feedback", "property", "Options");
        openPopup("addPopUp", "feedback");
    } else {
        GameObj::noInternetCount += 1;
        DocumentClass::flushSharedObjectData();
        services().showNetConnectionAlert1();
    }
}

void SettingScreen::onAchievement() {
    ShellServices& s = services();
    if (s.isSignIn()) {
        s.onAchivementClick();
    } else {
        // Set before GsignIn, so the wish is already recorded if the sign-in completes during the
        // call.
        DocumentClass::achiveClick = true;
        s.GsignIn();
    }
}

void SettingScreen::settingStateChange() {
    // With the flag unset, a sign-in or sign-out opens nothing.
    if (!DocumentClass::achiveClick) return;
    ShellServices& s = services();
    s.triggerEvent("Achievements", "Tap");
    s.onAchivementClick();
}

void SettingScreen::removeListeners() {
    // The tap listener sits in the toggle's own scope, which this popup reaches only through
    // removeVolumeListener.
    if (soundBtn_) soundBtn_->removeVolumeListener();
    Popup::removeListeners();
}
