#pragma once
// RewardScreen: the result of a delivered career order ("rewardScreen"), opened by the Deliver action
// of the customer list or the order board with an empty previous screen. On arrival it settles the
// order in hand once through career::DeliveryPayout with the reward screen's policy (coins, hearts,
// level, city, customer count; the order's rows are reset in the same step), opens the popups the
// settlement asks for (the city-done message, then the contests-opened dialog above it), and shows
// the coins earned with the coin animation, the hearts with their title and tag line, the wallet, the
// level bar, a promotion sticker and two cross-promotion slots. After a count of display frames it
// changes to its final state (frame 3) with Back, the contest links and the feedback form.
//
// Game drops this screen without removeListeners when the customer list opens (the city-done
// message's Cool may do so during the animation), so the frame handler also stops the moment the
// screen leaves the stage: a removed reward screen changes nothing afterwards. Rules: RewardRules.h.
#include <memory>
#include <optional>

#include "career/crossPromo/CrossPromo.h"
#include "career/reward/RewardRules.h"
#include "career/reward/RewardServices.h"
#include "career/rules/DeliveryPayout.h"
#include "platform/anim/ListenerScope.h"
#include "shell/screens/Screen.h"

class RewardScreen : public Screen {
  public:
    // Its art covers the whole visible area: the list or board it opened over is not drawn beneath it.
    bool coversStage() const override { return true; }
    explicit RewardScreen(ScreenContext& context);

    // A level was gained since the level bar was last reset (the settlement sets it, Back clears it).
    static inline bool& levelCountIncreased = career::RewardProgress::levelCountIncreased;

    // The delivery's result as settled on arrival (nothing when the order in hand was not payable).
    const std::optional<career::DeliveryResult>& result() const { return result_; }
    int64_t payout() const { return payout_; }
    int hearts() const { return hearts_; }

    // ---- The screen's operations
    void calculateScore();
    void showHearts();
    // Sets up the frame shown now (1: the result, 3: the final state).
    void changeScreen();
    using Screen::changeScreen;
    // The per-frame handler of frame 1.
    void onEnter();
    void InitYoYo();
    void initCrossPromo();
    void onBackClick();
    void onHomeClick();
    void onfashionClick();
    void showFeedback();
    void onYoYoClick();

  protected:
    void setUp() override;
    void stageChanged(bool onStage) override;

  private:
    void noInternet();
    void setCounters(int32_t coins, int32_t gems);

    std::optional<career::DeliveryResult> result_;
    int64_t payout_ = 0;
    int hearts_ = 0;
    int entryBar_ = 0;
    int entryLevel_ = 1;
    reward::FinalCountdown countdown_{0};
    std::optional<career::PromoEntry> sticker_;
    // The two cross-promotion slots (the customer list's and the production screen's component).
    std::unique_ptr<career::CrossPromoSlots> crossPromo_;
    bool backTapped_ = false;
    // The frame handler alone, so that leaving the stage can end it without the taps' listeners.
    platform::ListenerScope frames_;
};
