#pragma once
// ChallengeRewardPopUp: the contest winnings popup ("addChallengeRewardPopUp", closed with
// "removeChallengeRewardPopUp"), opened by Game::showWinScreenPopUp when the wins reply lists prizes
// not yet paid. It lists GameObj::prizeArray as ChallengeRewardBar rows (a scroll bar for more than
// two) and has one action, collect all, on both its buttons: the wins are credited once
// (challengereward::creditWins), the popup closes, the current screen's counters are refreshed and
// the claim is posted (ChallengeHelper::claimWins). A credit that cannot be saved is refused whole:
// nothing is paid or claimed, the notice of the refusal opens over the popup, and the popup stays for
// another try. The back key closes it without either. Layout and credit rules: ChallengeRewardRules.h.
#include <memory>

#include "shell/screens/Screen.h"
#include "state/GameRecords.h"

namespace platform {
class ScrollList;
}

class ChallengeRewardPopUp : public Popup {
  public:
    explicit ChallengeRewardPopUp(ScreenContext& context);
    ~ChallengeRewardPopUp() override;

    void collectAll();
    void removeListeners() override;

  protected:
    void setUp() override;

  private:
    void addBar(const ContestWin& win, std::size_t index);

    std::shared_ptr<platform::DisplayObjectContainer> holder_;
    std::unique_ptr<platform::ScrollList> scroll_;
    bool collected_ = false;
};
