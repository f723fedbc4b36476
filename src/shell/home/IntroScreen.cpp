/*
 * Brings the home screen up on each arrival and answers its taps. setUp restarts the menu music,
 * binds the sound toggle and buttons, stores the badge count in DocumentClass::pushNotificationNum
 * and only then picks the badge's frame. PushNotificationUI takes its number from that static in a
 * frame script, so the static is the link between the two classes. A more-games tap clears count
 * and badge while online and then hands over to HomeServices; Continue sends the contest requests
 * once more before it leaves.
 */
#include "shell/home/IntroScreen.h"

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "shell/DocumentClass.h"
#include "shell/ShellServices.h"
#include "shell/home/HomeRules.h"
#include "shell/home/HomeServices.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/SoundToggle.h"
#include "shell/sound/VolumeControl.h"
#include "state/GameObj.h"

using platform::MovieClip;
using platform::requireChild;

IntroScreen::IntroScreen(ScreenContext& context) : Screen(context, "IntroScreen", "introScreen") {}

void IntroScreen::setUp() {
    // Music first, so the menu track starts again from its beginning at every arrival.
    SoundManager::callBack().removeAllSounds();
    SoundManager::callBack().playSound("Intro", true);
    DocumentClass::currentScreenforSoundBtn = "Home Screen";

    soundBtn_ = requireChild<VolumeControl>(*this, "SoundBtn");
    soundBtn_->setServices(services());
    soundBtn_->showState(soundtoggle::stateFor(DocumentClass::soundState));
    requireChild<MovieClip>(*this, "btnContinue")->gotoAndStop(2);

    onClick("btnContinue", [this] { onContinue(); });
    onClick("btnMoreGames", [this] { onMoreGames(); });

    auto moreGames = requireChild<MovieClip>(*this, "btnMoreGames");
    moreGames->setY(home::moreGamesY(DocumentClass::topY));
    // isiTouch of the iOS build is never true on this platform, so the phone test alone decides.
    if (auto y = home::soundButtonY(DocumentClass::isPhone)) soundBtn_->setY(*y);

    std::optional<std::string> stored = HomeServices::current().getBadge();
    // Must be set before the gotoAndStop below, because the script of frame 2 copies this static
    // into the badge text. No stored badge becomes an empty string here, while badgeLabel still
    // receives the optional itself.
    DocumentClass::pushNotificationNum = stored.value_or("");
    badge_ = requireChild<PushNotificationUI>(*moreGames, "pushNotificationUI");
    badge_->gotoAndStop(home::badgeLabel(stored));

    sendContestRequests(true);

    if (home::recordContestUnlock()) DocumentClass::flushSharedObjectData();
}

// Arrival passes true and sends the language; Continue passes false, which leaves that field of
// the request empty.
void IntroScreen::sendContestRequests(bool withLang) {
    home::ContestRequest r{GameObj::BASE_URL, GameObj::_gameId, DocumentClass::googlePlayerId,
                           withLang ? DocumentClass::lang : std::string()};
    HomeServices::current().getChallengeStuff(home::contestListUrl(r));
    HomeServices::current().checkVotingImages(home::voteListUrl(r));
}

void IntroScreen::onContinue() {
    services().triggerEvent("Start Game", "Tap");
    sendContestRequests(false);
    changeScreen(home::continueTarget(GameObj::isGamePlayIntroShown), "introScreen");
}

void IntroScreen::onMoreGames() {
    hidePushNotificationUI();
    HomeServices::current().onMoreGamesClick();
}

void IntroScreen::hidePushNotificationUI() {
    // Offline nothing is reset, so the count and the badge stay for a later tap.
    if (!DocumentClass::netConnectionAvailable) return;
    HomeServices::current().resetBadge();
    if (badge_) badge_->gotoAndStop("hide");
    DocumentClass::pushNotificationNum.clear();
}

void IntroScreen::removeListeners() {
    // soundBtn_ is null until setUp has run, hence the test.
    if (soundBtn_) soundBtn_->removeVolumeListener();
    Screen::removeListeners();
}

PushNotificationUI::PushNotificationUI() {
    // Frame 1 "hide", frame 2 "show". The text sizes itself around its centre (its art sets
    // autoSize center), so a two-digit count stays on the badge.
    addFrameScript(2, [this] {
        stop();
        requireChild<platform::TextField>(*this, "badgeId")->setText(DocumentClass::pushNotificationNum);
    });
    addFrameScript(1, [this] { stop(); });
}

void PushNotificationUI::registerSymbol() {
    platform::registerSymbolClass<PushNotificationUI>("PushNotificationUI");
}
