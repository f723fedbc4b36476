#include "services/OutsideServices.h"

#include "contests/ChallengeHelper.h"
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
void OutsideShellServices::showNOImageLB() {
    ExternalLink::showNOImageLB();
}
void OutsideShellServices::noContestPopUp() {
    ExternalLink::noContestPopUp();
}
void OutsideShellServices::noLeaderPopUp() {
    ExternalLink::noLeaderPopUp();
}

void OutsideShellServices::getVotingChallenges(const std::string& url) {
    ChallengeHelper::getVotingChallenges(url);
}
void OutsideShellServices::cancelLoading() {
    ChallengeHelper::cancelLoading();
}
void OutsideShellServices::getWins(const std::string& url) {
    ChallengeHelper::getWins(url);
}
void OutsideShellServices::getPastChallenges(const std::string& url) {
    ChallengeHelper::getPastChallenges(url);
}
void OutsideShellServices::openPromoImage(const std::string& name) {
    ChallengeHelper::openPromoImage(name);
}
void OutsideShellServices::openSpecialImage(const std::string& name) {
    ChallengeHelper::openSpecialImage(name);
}
void OutsideShellServices::openImage(const std::string& url) {
    ChallengeHelper::openImage(url);
}
void OutsideShellServices::loadBackground(const std::string& url) {
    ChallengeHelper::loadBackground(url);
}

void OutsideHomeServices::getChallengeStuff(const std::string& url) {
    ChallengeHelper::getChallengeStuff(url);
}
void OutsideHomeServices::checkVotingImages(const std::string& url) {
    ChallengeHelper::checkVotingImages(url);
}
void OutsideHomeServices::onMoreGamesClick() {
    ExternalLink::onMoreGamesClick();
}

void OutsideStateServices::loadSpecialImage(const std::string& url) {
    ChallengeHelper::loadSpecialImage(url);
}
