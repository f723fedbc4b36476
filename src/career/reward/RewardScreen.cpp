/*
 * Shows a settled delivery in two stages on one timeline. Arrival draws the wallet as it stood
 * before the payment, takes over or makes the settlement, then runs frame 1 while a per-frame
 * handler feeds the countdown. When that fires, the handler ends itself, shows the new coin total
 * and moves to frame 3, where the buttons are wired. The settlement has to come before the first
 * changeScreen, which reads the payout.
 */
#include "career/reward/RewardScreen.h"

#include <utility>

#include "platform/assets/Bind.h"
#include "platform/device/Device.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellServices.h"
#include "state/GameObj.h"

using namespace platform;
using G = GameObj;

namespace {

void setText(DisplayObjectContainer& root, const std::string& path, const std::string& text) {
    requireChild<TextField>(root, path)->setText(text);
}

}  // namespace

RewardScreen::RewardScreen(ScreenContext& context) : Screen(context, "RewardScreen", "rewardScreen") {}

void RewardScreen::setCounters(int32_t coins, int32_t gems) {
    setText(*this, "gemCountMc/coins", std::to_string(coins));
    setText(*this, "gemCountMc/gems", std::to_string(gems));
}

void RewardScreen::setUp() {
    // 1. The wallet and the bar as they stood before the delivery (the Deliver action has settled it
    // already; opened otherwise, the screen settles the order in hand itself in step 2).
    std::optional<career::DeliveryResult> settled =
        std::exchange(career::DeliveryPayout::handedOver, std::nullopt);
    // These current values serve only when no result was handed over. A settled delivery has
    // already changed the wallet, so its own snapshot replaces them below.
    career::DeliveryResult::Before before{int32_t(G::totalCoins), int32_t(G::totalGems),
                                          int32_t(G::storedHeart), G::progressBarFrameNum, G::currentLevel};
    if (settled) before = settled->before;
    entryBar_ = before.bar;
    entryLevel_ = before.level;
    setCounters(before.coins, before.gems);
    const double top = DocumentClass::topY;
    auto bar = requireChild<MovieClip>(*this, "progressBar");
    bar->setY(top + 155);
    requireChild<DisplayObject>(*this, "gemCountMc")->setY(top + 170);
    // Movie clip frames start at 1, so a stored bar value of 0 still lands on a real frame.
    bar->gotoAndStop(std::max(1, entryBar_));
    setText(*bar, "progressText", std::to_string(before.storedHeart));
    // Moving the handed-over result in here is what keeps calculateScore from settling the same
    // order again. The snapshot was copied out above, before the move.
    if (settled) result_ = std::move(settled);

    // 2. The delivery, once.
    calculateScore();

    // 3. Frame 1.
    changeScreen();
    // 4. The init request again.
    if (DocumentClass::netConnectionAvailable) career::RewardServices::current().updateAdFrequency();
    // 5, 6. Sticker and cross-promotion.
    InitYoYo();
    initCrossPromo();
}

void RewardScreen::calculateScore() {
    // Pays only when no result is held yet. Without a database, or when the order yields no
    // result, result_ stays empty and the screen goes on with no coins and no hearts.
    if (!result_ && DocumentClass::sqlConn)
        result_ = career::DeliveryPayout(*DocumentClass::sqlConn)
                      .settle(career::DeliveryRequest::inHand({Game::currentCustID, Game::currentOrderID}),
                              career::PayoutPolicy::rewardScreen());
    payout_ = result_ ? result_->payout : 0;
    hearts_ = result_ ? result_->sums.hearts : 0;
    showHearts();
    // A level gained shows its gems at once; the coins wait for the final state.
    if (result_ && result_->levelGained)
        setText(*this, "gemCountMc/gems", std::to_string(int32_t(G::totalGems)));
    if (result_ && result_->designerPopupLabel) openPopup("addDesignerScreen", *result_->designerPopupLabel);
    if (result_ && result_->challengeUnlockedPopup) openPopup("addVotePopup", "challengeUnlocked");
}

void RewardScreen::showHearts() {
    const TextTable& t = DocumentClass::TipText;
    fitText(*this, "txtEarn", t.other(14, "B"), 14);
    const reward::HeartTexts h = reward::heartTexts(t, hearts_);
    fitText(*this, "txtHeart", h.title, 14);
    fitText(*this, "txtTagLine", h.tagLine, 14);
    // With 3 hearts, clips 1 to 3 stand on frame 2 and clips 4 and 5 on frame 1.
    for (int i = 1; i <= 5; ++i)
        requireChild<MovieClip>(*this, "heart" + std::to_string(i))->gotoAndStop(i <= hearts_ ? 2 : 1);
}

void RewardScreen::changeScreen() {
    // Runs twice in a normal visit: from setUp for the result, then from onEnter once the timeline
    // stands on frame 3. The current frame alone chooses the branch.
    if (currentFrame() != 3) {
        const std::string coins = std::to_string(payout_);
        setText(*this, "coinMc/txtCoin", "+" + coins);
        setText(*this, "coinAnim/coinMc/txtCoin", coins);
        auto anim = requireChild<MovieClip>(*this, "coinAnim");
        if (payout_ == 0) {
            anim->gotoAndStop(1);
        } else {
            // The burst plays once and rests on its last frame.
            std::weak_ptr<MovieClip> weak = anim;
            // The clip stores this script, so a shared pointer captured in it would make the clip
            // own itself and never be freed; the weak one avoids that.
            anim->addFrameScript(anim->totalFrames(), [weak] {
                if (auto a = weak.lock()) a->stop();
            });
            anim->gotoAndPlay(2);
        }
        countdown_ = reward::FinalCountdown(payout_);
        // The handler is added only while the screen is on a stage. It sits in its own scope so it
        // can be cleared without touching the button listeners.
        if (stage()) frames_.onFrame([this] { onEnter(); });
        return;
    }
    // Frame 3, the final state.
    requireChild<DisplayObject>(*this, "txtTagLine")->setVisible(false);
    setText(*this, "progressBar/progressText", std::to_string(int32_t(G::storedHeart)));
    DocumentClass::PreviousScreen = "customerScreen";
    onClick("btnBack", [this] { onBackClick(); });
    auto home = requireChild<DisplayObject>(*this, "btnHome");
    if (reward::homeShown(G::isChallengeUnlocked, G::isChallengeUnlockedPopShown)) {
        home->setVisible(true);
    } else {
        home->setVisible(false);
        // The place is worked out from Home's own position, which stays valid while Home is
        // hidden: Home at 500 puts Feedback at 515.
        requireChild<DisplayObject>(*this, "btnFeedback")->setY(home->y() + reward::kFeedbackBelowHome);
    }
    onClick("btnHome", [this] { onHomeClick(); });
    onClick("btnFashion", [this] { onfashionClick(); });
    onClick("btnFeedback", [this] { showFeedback(); });
    const TextTable& t = DocumentClass::TipText;
    fitText(*this, "btnBack/txt", t.other(37, "C"), 14);
    fitText(*this, "btnHome/txt", t.other(36, "D"), 14);
    requireChild<TextField>(*this, "btnFeedback/txt")->setHtmlText(G::feedback_btn);
}

void RewardScreen::onEnter() {
    auto anim = requireChild<MovieClip>(*this, "coinAnim");
    // The countdown returns true on a single call, so everything below runs once.
    if (!countdown_.frame(anim->currentFrame())) return;
    // The handler goes first, then the frame changes, then changeScreen runs. Called before
    // gotoAndStop, changeScreen would still see the old frame and start the result stage again.
    frames_.clear();
    // Until now the counter has shown the coins from before the delivery, so the total rises only
    // after the coin animation.
    setText(*this, "gemCountMc/coins", std::to_string(int32_t(G::totalCoins)));
    gotoAndStop(3);
    changeScreen();
}

void RewardScreen::stageChanged(bool onStage) {
    Screen::stageChanged(onStage);
    if (!onStage) frames_.clear();
}

void RewardScreen::InitYoYo() {
    auto holder = requireChild<DisplayObjectContainer>(*this, "StickerLoader");
    holder->setPosition(10, 260);
    // Emptying the holder first keeps a repeated call from stacking pictures.
    holder->removeChildren();
    sticker_ = career::RewardServices::current().getNextYoyo();
    // With no entry, or one whose picture has not loaded, the holder stays empty and gets no click
    // listener.
    if (!sticker_ || !sticker_->picture) return;
    auto pic = std::make_shared<Bitmap>(std::make_shared<BitmapData>(sticker_->picture), true);
    pic->setScale(0.8);
    holder->addChild(pic);
    scope().listen(*holder, MouseEvent::CLICK, [this](Event&) { onYoYoClick(); });
}

void RewardScreen::onYoYoClick() {
    if (!sticker_) return;
    // The event is sent before the network test, so taps made offline are reported as well.
    services().triggerEvent("Promo Clicked", "Campaign", sticker_->campaign);
    if (!DocumentClass::netConnectionAvailable) {
        noInternet();
        return;
    }
    (void)device().openUrl(sticker_->clickUrl);  // a refused address is logged by the device
}

void RewardScreen::initCrossPromo() {
    auto band = requireChild<DisplayObjectContainer>(*this, "crossPromotion");
    // With the visible bottom at 1000 and a band 200 tall, the band is placed at 815.
    band->setY(DocumentClass::shownBottomY() - band->height() + 15);
    crossPromo_ = std::make_unique<career::CrossPromoSlots>(*band, scope(), "End Screen", context());
}

void RewardScreen::noInternet() {
    // The count is raised before the flush so that the saved data includes this attempt.
    G::noInternetCount = G::noInternetCount + 1;
    DocumentClass::flushSharedObjectData();
    services().showNetConnectionAlert();
}

void RewardScreen::onBackClick() {
    // Back stops listening: a second tap in the same frame opens nothing twice.
    if (backTapped_) return;
    // The flag is never cleared, so Back works once for each screen instance.
    backTapped_ = true;
    // The bar is reset ahead of both flushes, so they run on the state the next screen will find.
    reward::resetLevelBar();
    DocumentClass::flushSharedObjectData();
    DocumentClass::flushCoinDB();
    // This two-argument call is the base class's screen change, made visible by the using
    // declaration in the header; the version without arguments only sets up the current frame.
    changeScreen("customerScreen", "levelSelect");
}

void RewardScreen::onHomeClick() {
    services().triggerEvent("Multi Player Cross Link", "Tap");
    switch (reward::homeTap(DocumentClass::netConnectionAvailable, G::totalNoTheme)) {
        case reward::Tap::noInternet:
            noInternet();
            break;
        case reward::Tap::noContest:
            career::RewardServices::current().noContestPopUp();
            break;
        case reward::Tap::open:
            // Home and Fashion share this flag with opposite values. It is set before the change
            // of screen so that it already holds when the next one is set up.
            G::spclThemeTapped = false;
            changeScreen("themeScreen", "challengeScreen");
            break;
    }
}

void RewardScreen::onfashionClick() {
    services().triggerEvent("FW - Enter Challenge", "Source", "Single Player");
    // Any running special contest is enough here, whereas Home goes by the totalNoTheme count.
    switch (reward::fashionTap(DocumentClass::netConnectionAvailable, !G::SpclRunningContestIDs.empty())) {
        case reward::Tap::noInternet:
            noInternet();
            break;
        case reward::Tap::noContest:
            services().triggerEvent("MP - No More Challenges", "Source", "MP Mode");
            career::RewardServices::current().noContestPopUp();
            break;
        case reward::Tap::open:
            G::spclThemeTapped = true;
            changeScreen("fashionThemeScreen", "challengeScreen");
            break;
    }
}

void RewardScreen::showFeedback() {
    // feedbackTap gives only noInternet or open, so one test covers both cases.
    if (reward::feedbackTap(DocumentClass::netConnectionAvailable) == reward::Tap::noInternet) {
        noInternet();
        return;
    }
    services().triggerEvent("Open Feedback", "property", "Single Player End Screen");
    openPopup("addPopUp", "feedback");
}
