#pragma once
// CustomerScreen ("customerScreen"): the boutique of the city in play. One row per customer whose
// order is still to be delivered in this cycle, with name, profession, picture and one icon per
// garment showing its state; a tap on a garment still to be designed starts it in the garment picker,
// View opens the order board, Deliver hands a finished order to the reward screen. Below the rows: the
// cross-promotion row and the waiting notice. A one-second timer, only while a garment was in
// production at set-up, turns finished garments ready. Game makes a new list on every "customerScreen"
// and calls removeListeners before it removes it. The rules are CustomerListRules' and OrderItems'.
#include <memory>
#include <string>
#include <vector>

#include "career/crossPromo/CrossPromo.h"
#include "career/rules/CustomerListRules.h"
#include "shell/screens/Screen.h"

namespace platform {
class ScrollList;
class Sprite;
}  // namespace platform

class CustomerScreen : public Screen {
  public:
    explicit CustomerScreen(ScreenContext& context);
    ~CustomerScreen() override;

    void removeListeners() override;
    // The title and the Back label.
    void handleText() override;
    // Deletes the pictures of the order in hand (the picture step of a delivery).
    void resetDB();

    // Counters of the last set-up (tests read them).
    int custCount = 0;
    int totCustCount = 0;
    bool itemInProduction = false;
    bool isDeliverVisible = false;

  protected:
    void setUp() override;

  private:
    struct Row {
        career::CustomerRow rules;
        std::shared_ptr<platform::MovieClip> tab;
        bool deliverWired = false;
    };

    void setUpScreen();
    void setUpScroll();
    void updateTime();
    void offerDeliver(Row& row);
    void takeInHand(const Row& row);
    void showTrialScreen(int number, int itemNo);
    void showOrderScreen(int number);
    void showFinalScreen(int number);
    Row* row(int number);

    std::vector<Row> rows_;
    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::Sprite> holder_;
    std::unique_ptr<platform::ScrollList> scroll_;
    std::unique_ptr<career::CrossPromoSlots> promo_;
    std::shared_ptr<platform::Timer> timer_;
};
