#include "services/OutsideServices.h"

#include "services/externalLink/ExternalLink.h"

void OutsideShellServices::onRateUsClick() {
    ExternalLink::onRateUsClick();
}
void OutsideShellServices::onShareFbClick() {
    ExternalLink::onShareFbClick();
}
void OutsideShellServices::onShareTweeterClick() {
    ExternalLink::onShareTweeterClick();
}
void OutsideShellServices::onMailShareClick() {
    ExternalLink::onMailShareClick();
}
void OutsideShellServices::onAchivementClick() {
    ExternalLink::onAchivementClick();
}
void OutsideShellServices::GsignIn() {
    ExternalLink::GsignIn();
}
void OutsideShellServices::showNetConnectionAlert() {
    ExternalLink::showNetConnectionAlert();
}
void OutsideShellServices::showNetConnectionAlert1() {
    ExternalLink::showNetConnectionAlert1();
}
void OutsideShellServices::showNOImage() {
    ExternalLink::showNOImage();
}
void OutsideShellServices::noContestPopUp() {
    ExternalLink::noContestPopUp();
}

void OutsideHomeServices::onMoreGamesClick() {
    ExternalLink::onMoreGamesClick();
}
