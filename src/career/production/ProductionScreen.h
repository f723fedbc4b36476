#pragma once
// ProductionScreen ("productionScreen"): shown right after a garment goes into production on the
// output screen, for a career garment and a contest garment alike (GameMode tells which). In the
// career it writes the ready time and schedules the order-ready notice; it then counts down each
// second, offers an instant finish for gems, Back, and the cross-promotion row; once the garment is
// ready it opens the board the garment came from. Game makes it on "productionScreen" and calls
// removeListeners before it removes it; the message popup calls finishGarment when "finish" is
// confirmed on this screen. Its rules are in ProductionRules.h and the career's OrderItems.
#include <cstdint>
#include <memory>

#include "career/crossPromo/CrossPromo.h"
#include "career/production/ProductionRules.h"
#include "career/rules/OrderItems.h"
#include "shell/ShellSeams.h"
#include "shell/screens/Screen.h"

class ProductionScreen : public Screen, public shellseams::GarmentActions {
  public:
    explicit ProductionScreen(ScreenContext& context);

    // The confirmed instant finish of the garment in hand, for the price shown at the last tap.
    void finishGarment() override;
    void removeListeners() override;

  protected:
    void setUp() override;

  private:
    void addTimer();
    void updateTime();
    int64_t readyTime() const;
    void showTick(const career::GarmentTick& t);
    void onInstantFinish();
    void toBoard();
    void showGems();
    career::OrderKey order() const;

    std::shared_ptr<platform::Timer> timer_;
    std::unique_ptr<career::CrossPromoSlots> promo_;
    int64_t shownPrice_ = 0;
    int64_t tappedPrice_ = 0;
    bool finishWired_ = false;
};
