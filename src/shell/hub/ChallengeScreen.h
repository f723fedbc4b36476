#pragma once
// ChallengeScreen: the mode hub ("challengeScreen"), where the player picks what to play: five
// tiles in a scrolling column (career, fashion week, contests, voting, past winners) and the
// settings and achievements buttons. Each arrival plays "Intro", sends the daily-bonus date
// check, asks the contest client for the running contests (and the winnings when signed in) and
// opens the tutorial while it is unseen. Game makes a new one for every arrival of the id; the
// rules are in HubRules.h and, for the date check, in dailyBonus/DailyBonusRules.h.
#include <cstdint>
#include <memory>

#include "platform/controls/ScrollList.h"
#include "shell/screens/Screen.h"

class ChallengeScreen : public Screen {
  public:
    explicit ChallengeScreen(ScreenContext& context);

    void handleText() override;
    void alignButtons();
    void setUpScroll();
    void loadBg() override;
    // The date check; its reply is handled even after the hub was left (it reads only statics).
    void setDate();
    // What the reply does, given the hub's "now" (public for tests of the reply handling).
    static void loader_COMPLETE(const std::string& body, int64_t currentDate);

    void showSinglePlayer();
    void showFashionShow();
    void showChallenge();
    void showVotingScreen();
    void showWinners();
    void showSettingScreen();
    void showAchievement();

    // The column's scroll bar; null while the column fits its window.
    platform::ScrollBar* scrollBar() const { return scroll_ ? scroll_->bar() : nullptr; }

    platform::MovieClipPtr btnSingle, btnFashion, btnChallenge, btnVote, btnPreviousWinner;
    std::shared_ptr<platform::Sprite> containerMc;
    static constexpr int64_t dayMs = 86'400'000;
    int64_t currentDate = 0;

  protected:
    void setUp() override;

  private:
    void prepareContest();
    void refuseOffline();
    void showOverlay(int countRecord, const char* countLetter);
    void setBadge(platform::MovieClip& tile, bool shown, const std::string& text);
    std::unique_ptr<platform::ScrollList> scroll_;
};
