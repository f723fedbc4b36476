#pragma once
// DeliveryPayout: what a delivered career order pays and how it moves the player on, shared by the
// reward screen (one order in hand, after the Deliver action) and the collect-rewards panel (any ready
// order, in one step). It sums the order's rows, counts hearts toward the heart achievements, pays
// coins by the hearts multiplier, adds experience, gains at most one level, tests and opens the next
// city, counts the served customer and reports which popups the screen opens. Where the two callers
// differ, PayoutPolicy names the difference; the screens pass rewardScreen() or collectPanel().
//
// Paying once. The whole settlement - the payout, the hearts, the level, the city test, the served
// count, the rows' reset - is one game action (state/GameAction.h): its store changes and row
// changes are saved in one transaction, so a process killed anywhere, or a save that fails, leaves
// either the order ready and unpaid or the order paid and reset, never a mix.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/rules/CareerServices.h"
#include "career/rules/OrderItems.h"
#include "state/Int32.h"

class sqlconnect;

namespace career {

// The sums of an order's rows.
struct OrderSums {
    int rows = 0;
    int64_t score = 0;  // S: coins the garments earned at production
    int hearts = 0;     // H: the highest hearts of a row
    int instantFinished = 0;
    int64_t patterns = 0, prints = 0, textures = 0, colors = 0, accessories = 0, coinSpent = 0;
};

// P = S x coinMultiplier[H], cut toward zero; a multiplier missing from the table pays 0.
int64_t payoutFor(int64_t score, int hearts, const std::vector<double>& multiplier);

// The level bar's frame (0 to 100) for the experience within level lv of the heart ladder. A level that
// needs no hearts of its own (a remote configuration with fewer hearts than levels) reads full once
// reached, instead of dividing by zero.
int progressFrame(int64_t storedHeart, int level, const std::vector<Int32>& ladder);

// City number (1 to 12) of a city id; 0 for anything else (the state's CityTable).
int cityNumber(const std::string& cityID);
std::string cityID(int number);  // "" outside 1 to 12
// The first level of city 1 to 12 once it opens.
int firstLevelOf(int number);

// The differences between the reward screen's settlement and the collect-rewards panel's.
struct PayoutPolicy {
    // The customer count rises for the order's own city (panel) or the city being played (reward).
    bool countsOrderCity = false;
    // A level gained sets levelCountIncreased of the reward screen.
    bool marksLevelGained = true;
    // The hearts display unlocks entries 2 (five hearts) and 6 (no hearts).
    bool heartAchievements = true;
    // Seven served opens the city-done message once, while switchCityArr holds for the city, and only
    // then unlocks the city achievement and moves LastLevelPlayed; otherwise (panel) both happen at
    // every settlement with seven served and no message opens.
    bool completionMessage = true;
    // NEWYORK only counts its customer and, at seven, completes the game (no contest test); otherwise
    // (panel) NEWYORK follows the steps of every other city and never completes the game.
    bool newYorkCompletesGame = true;
    // The settlement adds to custAttended itself (the panel); the Deliver action did it otherwise.
    bool countsAttended = false;
    // Analytics: the "Win" set then "Collect Reward" (reward), or "Collect Reward - Form" then "Win".
    bool formAnalytics = false;

    static PayoutPolicy rewardScreen();
    static PayoutPolicy collectPanel();
};

// The order being settled, with the names its analytics use.
struct DeliveryRequest {
    OrderKey order;
    std::string orderCity;   // city id of the order
    std::string custName;    // for analytics
    std::string profession;  // for analytics
    // The order in hand as the Deliver action leaves it (names from GameObj, the city being played).
    static DeliveryRequest inHand(const OrderKey& order);
};

struct DeliveryResult {
    // The wallet, the experience and the level bar as they were before the settlement, for the screen
    // that shows the delivery.
    struct Before {
        int32_t coins = 0, gems = 0, storedHeart = 0;
        int bar = 0, level = 0;
    } before;
    OrderSums sums;
    int64_t payout = 0;
    bool levelGained = false;
    int cityOpened = 0;  // number of the city this settlement opened (13: the last city's goal met)
    int64_t deliverCount = 0, snapCount = 0;
    // Popups to open, in this order: the city-done message at this label, then the contests-opened
    // dialog ("addVotePopup" at "challengeUnlocked").
    std::optional<std::string> designerPopupLabel;
    bool challengeUnlockedPopup = false;
};

// levelCountIncreased of RewardScreen: a level was gained since the level bar was last reset. The
// reward screen reads and clears it (its Back); the settlement sets it and clears it with the message.
struct RewardProgress {
    static bool levelCountIncreased;
};

class DeliveryPayout {
  public:
    explicit DeliveryPayout(sqlconnect& sql, CareerServices& services = CareerServices::current());

    OrderSums orderSums(const OrderKey& order);

    // The whole settlement of one order, as one game action (joining the caller's when one is open).
    // Only an order with rows, every one "ready", is paid; any other (already settled, never started,
    // no rows) gives nothing and changes nothing, and so does a settlement that could not be saved.
    std::optional<DeliveryResult> settle(const DeliveryRequest& request, const PayoutPolicy& policy);

    // The Deliver action's result, settled before the reward screen opens; the reward screen takes it.
    static std::optional<DeliveryResult> handedOver;

  private:
    void heartCounters(int hearts);
    bool calculateXP(int hearts, const PayoutPolicy& policy, DeliveryResult& result);
    void cityTest(DeliveryResult& result);
    void handleCustIncrement(const std::string& city, const PayoutPolicy& policy, DeliveryResult& result);
    void unlockAchievement(int city);
    void winEvents(const DeliveryRequest& r, const DeliveryResult& res);

    sqlconnect& sql_;
    CareerServices& services_;
};

}  // namespace career
