#pragma once
// RewardPopUp: the collect-rewards panel ("addRewardPopUp", closed with "removeRewardPopUp"). On arrival
// it scans every career order through career::RewardCollector (the scan also turns due garments
// "ready", so the garment picker and the design screen open and close it silently at their entry),
// lists each collectable order as a RewardCustBar row with its payout and hearts, and pays one order
// from its row or all listed orders with collect-all (the close button collects all too; the back key
// closes without collecting). Every collect refreshes the current screen's counters, then closes this
// panel and opens a fresh one, which scans again or closes itself when nothing is left. A scan that
// finds nothing hides the panel at once, asks the design screen or city map to refresh its
// collect-reward button, and closes the panel on the next turn of the loop unless its opener did. Layout
// rules: RewardPanelRules.h.
#include <memory>
#include <vector>

#include "career/rules/RewardCollector.h"
#include "shell/screens/Screen.h"

namespace platform {
class ScrollList;
}

class RewardPopUp : public Popup {
  public:
    explicit RewardPopUp(ScreenContext& context);
    ~RewardPopUp() override;

    // The collectable orders the latest scan found (the design screen reads it after its silent scan).
    static inline int& NoOfCust = career::RewardCollector::NoOfCust;

    // The list this panel built when it opened (orderArr).
    const std::vector<career::CollectEntry>& orderArr() const { return orderArr_; }

    // The panel's scan without the panel (due garments made ready, NoOfCust and showRewardButton
    // left behind), for a screen that shows its collect-reward button by it: the city map on entry.
    static void silentScan();

    void calculateNoOfCust();
    void displayCustomer(const career::CollectEntry& entry);
    void setUpScroll();
    void collectReward(const career::CollectEntry& entry);
    void collectAllReward();
    void removeListeners() override;

  protected:
    void setUp() override;

  private:
    career::RewardCollector collector();
    void refresh(const career::CollectOutcome& outcome);

    std::vector<career::CollectEntry> orderArr_;
    std::shared_ptr<platform::DisplayObjectContainer> holder_;
    std::unique_ptr<platform::ScrollList> scroll_;
    bool collecting_ = false;
};
