#pragma once
// LeaderBoardScreen ("leaderBoardScreen"): the ranked entries of one past contest
// (GameObj::voteCustURL as LeaderboardEntry records), one LeaderChar page per entry side by side in
// imageContainer, holding the entry's picture that the container's leaderboard queue loaded as
// "image_" + index. The strip below names the page's player with score, icon, flag and rank; swipes
// and the two arrows turn pages with a 0.3 s slide, the dots bar marks the page, and every tenth
// completed turn offers an interstitial. Opened by the container when the leaderboard's pictures have
// loaded; the contest picture cache calls loadBg when the theme background arrives. Back leads to the
// past-contest list.
//
// The container drops this screen without calling removeListeners, so the screen also ends its
// listeners, its slide and its icon load itself when it leaves the display.
#include <memory>
#include <string>

#include "platform/core/PixelBuffer.h"
#include "shell/screens/Screen.h"
#include "state/GameRecords.h"

namespace platform {
class PictureLoader;
}

class LeaderBoardScreen : public Screen {
  public:
    explicit LeaderBoardScreen(ScreenContext& context);
    ~LeaderBoardScreen() override;
    void handleText() override;
    void loadBg() override;
    void alignStage();
    void removeListeners() override;
    // Its backgrounds cover the whole visible area: what lies beneath is not drawn.
    bool coversStage() const override { return true; }

    int currentPage() const { return page_; }
    int totalPages() const { return pages_; }

  protected:
    void setUp() override;

  private:
    void turn(int direction);
    void turnEnded();
    void showDots();
    void showArrows();
    void showEntry(const LeaderboardEntry& entry);
    void showIcon(const LeaderboardEntry& entry);
    void iconLoaded(int page, const platform::SharedPixels& pixels);
    void iconFailed(int page);
    void stop();

    int page_ = 1;
    int pages_ = 10;  // until the entries are counted
    bool turnAllowed_ = true;
    int completedTurns_ = 0;
    std::unique_ptr<platform::PictureLoader> iconLoader_;
};
