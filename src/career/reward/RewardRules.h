#pragma once
// The rules of the reward screen ("rewardScreen") beside its view RewardScreen, as plain functions
// over the game state: the hearts' title and tag line, the count of display frames from the result to
// the final state, where the final state's buttons lead, and which of them show. The delivery's payout
// and progression are career::DeliveryPayout's (src/career/rules/), applied with the reward screen's
// policy.
#include <cstdint>
#include <string>

class TextTable;

namespace reward {

// The hearts title and tag line for hearts 0 to 5: texts 24.B to 29.B and 24.C to 29.C.
struct HeartTexts {
    std::string title;
    std::string tagLine;
};
HeartTexts heartTexts(const TextTable& table, int hearts);

// Frame 1 to frame 3, driven by display frames. With no coins earned the screen changes after 30
// frames; otherwise nothing counts until the coin animation has reached its frame 20, and the change
// comes 60 frames after that.
class FinalCountdown {
  public:
    static constexpr int kStillFrames = 30;
    static constexpr int kAnimFrame = 20;
    static constexpr int kAfterAnimFrames = 60;

    explicit FinalCountdown(int64_t payout) : payout_(payout) {}
    // One display frame, with the coin animation at animFrame. True once: on the frame of the change.
    bool frame(int animFrame);
    bool done() const { return done_; }

  private:
    int64_t payout_;
    bool animReached_ = false;
    int count_ = 0;
    bool done_ = false;
};

// Home shows only once the contests are open and their opening has been announced; otherwise Feedback
// takes its place.
bool homeShown(bool challengeUnlocked, bool challengeUnlockedPopShown);
// Feedback's place when Home is hidden: 15 units below Home's.
constexpr double kFeedbackBelowHome = 15;

// What a tap on Home, Fashion or Feedback does.
enum class Tap {
    noInternet,  // noInternetCount + 1, saved, the no-internet alert
    noContest,   // the no-contest alert
    open,        // the list (or the feedback form)
};
Tap homeTap(bool online, int32_t totalNoTheme);
Tap fashionTap(bool online, bool anyFashionContest);
Tap feedbackTap(bool online);

// Back: a level gained since the bar was last reset puts the bar back to its start (frame 1).
void resetLevelBar();

}  // namespace reward
