#pragma once
// CustomerOrderScreen ("customerOrderScreen"): the order of one customer, the order in hand of Game.
// A panel with the customer's picture, name, profession, event and tip, and one row per garment with
// its state: Start (to the garment picker), the countdown with its bar and an instant finish for gems,
// Remove (re-do), Ready; Preview, Deliver once every garment is ready, and Back to the customer list.
// Game makes a new board on every "customerOrderScreen", which is also how the board rebuilds itself
// after a change of a row. The message popup calls finishGarment and resetDB when "finish" or
// "removeOrder" is confirmed on this screen. The row rules are OrderItems' and OrderBoardRules'.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "career/rules/OrderItems.h"
#include "shell/ShellSeams.h"
#include "shell/screens/Screen.h"

namespace platform {
class ScrollList;
class Sprite;
}  // namespace platform

class CustomerOrderScreen : public Screen, public shellseams::GarmentActions {
  public:
    explicit CustomerOrderScreen(ScreenContext& context);
    ~CustomerOrderScreen() override;

    // The confirmed instant finish of the garment in hand for the price shown when Finish was tapped.
    // A garment that is no longer in production costs nothing and changes nothing.
    void finishGarment() override;
    // The confirmed re-do of the garment in hand.
    void resetDB() override;
    void removeListeners() override;

    // The Finish tap waiting for the popup's answer. Kept beyond one board, since a row falling due
    // while the popup is open rebuilds the board beneath it.
    struct PendingFinish {
        career::OrderKey order;
        int itemNo = 0;
        int64_t price = 0;
    };
    static std::optional<PendingFinish> pendingFinish;

  protected:
    void setUp() override;

  private:
    struct Row {
        int number = 0;
        std::shared_ptr<platform::MovieClip> tab;
        bool inProduction = false;
        int64_t shownPrice = 0;
    };

    void build();
    void buildPanel();
    void buildRows();
    void buildScroll();
    void setTexts();
    void wireRow(Row& row, const std::string& status);
    void updateTime();
    void onStart(int number);
    void onFinish(int number);
    void onRemove(int number);
    void onPreview();
    void onDeliver();
    void rebuild();
    void takeInHand(int number);
    career::OrderKey order() const;
    career::OrderItems items();

    std::vector<Row> rows_;
    std::shared_ptr<platform::Sprite> holder_;
    std::shared_ptr<platform::Sprite> rowsBox_;
    std::unique_ptr<platform::ScrollList> scroll_;
    std::shared_ptr<platform::Timer> timer_;
    bool delivered_ = false;
};
