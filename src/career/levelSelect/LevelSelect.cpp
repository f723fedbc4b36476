/*
 * Draws the city map from GameObj's fields and turns taps and swipes into page moves, popups or a
 * new city in play. setMapColor redraws the cities and renews their listeners, using changeFrame
 * for the markers; taps on open cities and playable markers meet in onCityClick, which sets the
 * city before its production times are handled. The Collect Reward button depends on flags and a
 * count shared with the reward scan, so the scan has to run before showCollectReward.
 */
#include "career/levelSelect/LevelSelect.h"

#include <algorithm>

#include "career/levelSelect/LevelSelectRules.h"
#include "career/rewardPanel/RewardPopUp.h"
#include "career/rules/DeliveryPayout.h"
#include "career/rules/OrderItems.h"
#include "career/rules/RewardCollector.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellSeams.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"
#include "state/StateServices.h"

using namespace platform;
using G = GameObj;

namespace {

constexpr double kPageTweenMs = 500;
// The buttons' captions shrink to fit their boxes, no smaller than this.
constexpr double kMinCaptionSize = 12;

void setText(DisplayObjectContainer& parent, const std::string& path, const std::string& text) {
    requireChild<TextField>(parent, path)->setText(text);
}

}  // namespace

LevelSelect::LevelSelect(ScreenContext& context, const std::string& id)
    : Screen(context, "LevelSelect", id) {}

void LevelSelect::setUp() {
    // 1. The map's own music from its start.
    SoundManager::callBack().removeAllSounds();
    SoundManager::callBack().playSound("Intro", true);
    // 2.
    G::GameMode = "Normal";
    // 3. Layout against the visible top edge (swipes always arrive here).
    const double topY = DocumentClass::topY;
    auto bar = requireChild<MovieClip>(*this, "progressBar");
    requireChild<DisplayObject>(*this, "btnCollectReward")->setY(topY + (DocumentClass::isPhone ? 160 : 116));
    bar->setY(topY + (DocumentClass::isPhone ? 175 : 155));
    requireChild<DisplayObject>(*this, "btnSetting")->setY(topY + (DocumentClass::isPhone ? 150 : 130));
    // Placed from the bar's new position, so the bar has to move first: with topY 0 on a phone and
    // a bar 60 high, Home lands at 175 + 60 + 10 = 245.
    requireChild<DisplayObject>(*this, "btnHome")->setY(bar->y() + bar->height() + 10);
    // 4. Hearts bar.
    G::progressBarFrameNum = career::progressFrame(G::storedHeart, G::currentLevel, G::levelHeartArr);
    // Draws progressBarFrameNum, so the number has to be worked out on the line before.
    showHearts();
    // 5. Swipes, the first slide, settings and Home.
    scope().listen(*this, SwipeEvent::SWIPE, [this](Event& e) {
        if (auto* s = dynamic_cast<SwipeEvent*>(&e)) onSwipe(s->offsetY);
    });
    // Page 1 is the fallback: setMapColor further down moves on to the last played city's page
    // when that city is in 1 to 12.
    goToPage(1);
    onClick("btnSetting", [this] { openPopup("settingScreen", ""); });
    onClick("btnHome", [this] { changeScreen("challengeScreen", "introScreen"); });
    // 6. Rate offer, or every garment cut unlocked for good.
    rateOffer_ = career::rateOfferApplies(DocumentClass::rateUsClick,
                                          DocumentClass::gamePlatform == "android", G::IncentivizedRating);
    auto rate = requireChild<DisplayObject>(*this, "btnRateUnlock");
    rate->setVisible(rateOffer_);
    if (rateOffer_) {
        onClick("btnRateUnlock", [this] {
            // handleButtons can withdraw the offer while this listener is still attached, so the
            // flag is checked again at the tap.
            if (!rateOffer_) return;
            StateServices::current().triggerEvent("Rate to Unlock - Popup", "Source", "Home Screen");
            openPopup("addPopUp", "incentive");
        });
    } else if (!DocumentClass::rateUsClick) {
        // Reached when the player has not rated and no offer applies, for example on a platform
        // other than Android, or on Android with IncentivizedRating at 0.
        DocumentClass::recordRating();
    }
    rate->setY(DocumentClass::bottomY - (rate->height() / 2 + 40));
    // 7. and 8. Then the collect-rewards scan, without its panel: the button (and, once per run, the
    // panel itself) shows when orders are collectable.
    setMapColor();
    requireChild<DisplayObject>(*this, "btnCollectReward")->setVisible(false);
    // Has to come before showCollectReward, which decides from the scan's results.
    RewardPopUp::silentScan();
    showCollectReward();
    // 9. Texts.
    fitText(*this, "btnHome/txt", shellseams::otherText(34, "B"), kMinCaptionSize);
    fitText(*this, "btnCollectReward/mc/txt", shellseams::otherText(34, "C"), kMinCaptionSize);
    if (rateOffer_) fitText(*this, "btnRateUnlock/mc/txt", shellseams::otherText(36, "L"), kMinCaptionSize);
}

void LevelSelect::showHearts() {
    // barState keeps the frame within 1 to 100, so 0 shows state 1 and 130 shows state 100.
    requireChild<MovieClip>(*this, "progressBar")->gotoAndStop(career::barState(G::progressBarFrameNum));
    setText(*this, "progressBar/progressText", std::to_string(int32_t(G::storedHeart)));
}

void LevelSelect::setMapColor() {
    // This method runs again on every counter refresh; without the clear, old listeners would stay
    // and one tap would act several times.
    mapTaps_.clear();
    for (int n = 1; n <= career::kMapCities; ++n) {
        // The array is indexed by the city number itself, so slot 0 is not read here, and a city
        // beyond its end counts as closed.
        const bool open =
            std::size_t(n) < G::levelCompletedArr.size() && G::levelCompletedArr[std::size_t(n)];
        auto openLook = requireChild<MovieClip>(*this, "container/city_" + std::to_string(n));
        auto closedLook = requireChild<MovieClip>(*this, "container/cityGrey_" + std::to_string(n));
        openLook->gotoAndStop(n);
        closedLook->gotoAndStop(n);
        openLook->setVisible(open);
        closedLook->setVisible(!open);
        if (open)
            mapTaps_.listen(*openLook, MouseEvent::CLICK, [this, n](Event&) { onCityClick(n, false); });
        else
            mapTaps_.listen(*closedLook, MouseEvent::CLICK, [this, n](Event&) { onLockedCity(n); });
        changeFrame(n, open ? 2 : 3);
    }
    // Also runs on a refresh, so the map then scrolls back to the last played city even if the
    // player had swiped away.
    if (auto page = career::pageOfCity(G::LastLevelPlayed)) goToPage(*page);
}

// Adds marker listeners to mapTaps_ without clearing it, and so relies on setMapColor having
// emptied the scope first.
void LevelSelect::changeFrame(int city, int mode) {
    const bool open = mode == 2;
    const auto markers = career::markersOf(city, open, G::LastLevelPlayed, G::CityCustAttended);
    for (int j = 1; j <= career::kMarkersPerCity; ++j) {
        auto marker = requireChild<MovieClip>(
            *this, "container/level" + std::to_string(city) + "_" + std::to_string(j));
        const career::MarkerState s = markers[std::size_t(j - 1)];
        marker->gotoAndStop(int(s));
        // The state is captured by value, so a tap follows the look that was drawn, even if the
        // served counts change before the next redraw.
        mapTaps_.listen(*marker, MouseEvent::CLICK, [this, city, s](Event&) {
            if (career::markerOpensCity(s))
                onCityClick(city, true);
            else
                openPopup("addPopUp", "unlock2");
        });
    }
    const std::string label = career::heartsLabel(city, G::levelHeartArr);
    // Both looks get the label, so it is right whichever of the two is visible.
    for (const char* look : {"city_", "cityGrey_"})
        setText(*this, "container/" + std::string(look) + std::to_string(city) + "/XP_1/xpText", label);
}

void LevelSelect::goToPage(int page) {
    // The page changes at once while the map is still sliding, so a second swipe during the tween
    // counts from the new page.
    page_ = std::clamp(page, 1, career::kMapPages);
    auto container = requireChild<DisplayObject>(*this, "container");
    scope().tween(container, kPageTweenMs, {TweenValue(TweenProperty::Y, career::mapPosition(page_))});
}

void LevelSelect::onSwipe(int offsetY) {
    goToPage(career::pageAfterSwipe(page_, offsetY));
}

void LevelSelect::onCityClick(int city, bool fromMarker) {
    if (fromMarker) DocumentClass::flushSharedObjectData();
    // These fields come before handleCanvasEntry, which reads currentCity. LastLevelPlayed also
    // decides which page and which current marker the map shows next time.
    G::currentCity = city;
    G::cityName = career::cityID(city);
    G::LastLevelPlayed = city;
    handleCanvasEntry();
    changeScreen("customerScreen", "levelSelect");
}

void LevelSelect::onLockedCity(int city) {
    // Only currentCity changes for a closed city; LastLevelPlayed stays, so the current marker and
    // the map's page do not move to it.
    G::currentCity = city;
    openPopup("addPopUp", "unlockPopup");
}

void LevelSelect::handleCanvasEntry() {
    // With no database connection there are no times to handle, and onCityClick still goes on to
    // the customer list.
    if (!DocumentClass::sqlConn) return;
    career::OrderItems(*DocumentClass::sqlConn, career::loopWallClock()).checkItemTime(G::currentCity);
}

void LevelSelect::handleButtons() {
    // The button's listener stays attached, and clearing this flag is what makes it do nothing.
    rateOffer_ = false;
    requireChild<DisplayObject>(*this, "btnRateUnlock")->setVisible(false);
}

void LevelSelect::handleRewardVisibility() {
    showCollectReward();
    showHearts();
    // A full bar starts over: at 100 or more the shared number goes back to 1 and the bar is
    // redrawn at state 1, while the hearts text keeps the total.
    if (G::progressBarFrameNum >= 100) {
        G::progressBarFrameNum = 1;
        requireChild<MovieClip>(*this, "progressBar")->gotoAndStop(1);
    }
}

void LevelSelect::showCollectReward() {
    // Worked out before showReward is set below, since openPanelNow is true only while that flag
    // is still false.
    const career::RewardVisibility v = career::rewardVisibility(
        G::showRewardButton, career::RewardCollector::NoOfCust, DocumentClass::showReward);
    auto button = requireChild<DisplayObject>(*this, "btnCollectReward");
    button->setVisible(v.showButton);
    // One listener at a time, however often the button is shown again.
    rewardTap_.clear();
    if (v.showButton) {
        rewardTap_.listen(*button, MouseEvent::CLICK, [this](Event&) {
            StateServices::current().triggerEvent("Collect Reward - Home Screen", "Tap");
            openPopup("addRewardPopUp", "");
        });
        if (v.openPanelNow) {
            openPopup("addRewardPopUp", "");
            DocumentClass::showReward = true;
        }
        // One showing uses the flag up: unless it has been set again, the next call hides the
        // button.
        G::showRewardButton = false;
    }
    // The automatic opening happens at most once per run, at the first showing.
    DocumentClass::showReward = true;
}

void LevelSelect::removeListeners() {
    // These two scopes belong to this class, so they are ended here before the base class ends its
    // own listeners.
    mapTaps_.clear();
    rewardTap_.clear();
    Screen::removeListeners();
}
