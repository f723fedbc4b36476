#pragma once
// ChallengeOrderScreen ("challengeOrderScreen"): the contest order board, the garments of the player's
// entry in the contest in hand (GameObj::contestId), one row per garment: Start (to the garment
// picker), the countdown with its bar and an instant finish for gems, Remove (design it again), Ready;
// the theme panel (the promo band and the theme in fashion week), Preview, Submit, and Back to the
// contest list. Game makes a new board on every "challengeOrderScreen", which is also how the board
// rebuilds itself after a garment changed; it keeps the board alive beneath the studio, where the
// board's timer goes on marking garments ready but rebuilds nothing. The message popup calls
// finishGarment and resetDB when "finish" or "removeOrder" is confirmed on this screen. setState is
// the one way every screen records a contest garment's status. The rules are ChallengeOrderRules'.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contests/orderBoard/ChallengeOrderRules.h"
#include "shell/ShellSeams.h"
#include "shell/screens/Screen.h"

namespace platform {
class ScrollList;
class Sprite;
class Timer;
}  // namespace platform

class ChallengeOrderScreen : public Screen, public shellseams::GarmentActions {
  public:
    explicit ChallengeOrderScreen(ScreenContext& context);
    ~ChallengeOrderScreen() override;

    // The status of a garment kind of the contest contestId: "start" also empties its picture, ready
    // time and cut. Saved when the call returns; a contest without a record changes nothing.
    static void setState(const std::string& item, const std::string& state, const std::string& contestId);

    // The confirmed instant finish of the garment chosen with Finish, at the price shown then.
    void finishGarment() override;
    // The confirmed removal of the garment chosen with Remove.
    void resetDB() override;
    void removeListeners() override;

    // The Finish or Remove tap waiting for the popup's answer, kept beyond one board.
    static std::optional<contests::PendingGarment> pending;

  protected:
    void setUp() override;

  private:
    struct Row {
        std::string kind;
        std::shared_ptr<platform::MovieClip> tab;
        bool inProduction = false;
        int64_t shownPrice = 0;
    };

    void placeBars();
    void buildRows();
    void buildScroll();
    void showThemePanel();
    void setTexts();
    void wireRow(Row& row, const std::string& status);
    void evaluate();
    void updateTimer();
    void onStart(const std::string& kind);
    void onFinish(const std::string& kind);
    void onRemove(const std::string& kind);
    void onSubmit();
    void rebuild();
    ContestRecord* record() const;
    Row* rowOf(const std::string& kind);

    std::vector<Row> rows_;
    std::shared_ptr<platform::Sprite> holder_;
    std::shared_ptr<platform::Sprite> rowsBox_;
    std::unique_ptr<platform::ScrollList> scroll_;
    std::shared_ptr<platform::Timer> timer_;
    contests::SubmitCheck check_;
};
