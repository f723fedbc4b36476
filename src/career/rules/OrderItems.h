#pragma once
// OrderItems: the life of a career order's garments in table orders. It is the only writer of an
// order's rows and of its design pictures: the customer list, the order board, the output and
// production screens, the collect-rewards panel (RewardCollector) and the delivery payout call it and
// hold no SQL of their own for the rows. It reads and writes the rows (always with bound values) and
// does what a garment's step does to the data: the picture path and bag cut from the output screen,
// the production record (score, hearts, use counts), the ready time at production start, the
// countdown tick over the rows a screen watches, the all-ready and all-produced checks with the
// order-ready notification, the instant finish for gems, the re-do of a garment, the delivery
// hand-over and the rows' reset once the order is paid, and the city's production times into table
// items. The screens own buttons, texts, timers and navigation; they call these and act on the results.
//
// Built per screen over the game's connection (DocumentClass::sqlConn), a WallClock and the career's
// services; every method runs on the game thread and saves as the step requires.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/rules/CareerServices.h"
#include "career/rules/ProductionClock.h"

class sqlconnect;

namespace career {

// An order: customer id ("LA3") and order id ("ord1").
struct OrderKey {
    std::string custID;
    std::string orderID;
    bool operator==(const OrderKey&) const = default;
};

inline std::string itemID(int itemNo) {
    return "item" + std::to_string(itemNo);
}

// What one tick shows for a garment in production, and whether it fell due in this tick.
struct RowTick {
    int itemNo = 0;
    int64_t secondsLeft = 0;
    std::string text;        // countdown "HH:MM:SS"
    std::optional<int> bar;  // bar frame; nothing leaves the bar as it is
    int64_t price = 0;       // instant-finish price
    bool madeReady = false;  // written "ready" by this tick
};

// What Produce records of a garment: the coins spent on it, its use counts, its score (the coins less
// the fourth and later accessories) and its hearts.
struct ProductionRecord {
    int64_t coinSpent = 0;
    int patterns = 0, colors = 1, prints = 0, textures = 0, accessories = 0;
    int64_t score = 0;
    int hearts = 0;
};

// The answer to a tap on Finish with the price the button showed.
enum class FinishOffer {
    nothing,     // the price is 0
    confirm,     // open the message popup at "finish"
    tooFewGems,  // open the message popup at "gems"
};
// The message popup's state for the offer: "finish" to confirm, "gems" when too few; nothing at 0.
inline std::optional<std::string> finishPopupLabel(FinishOffer offer) {
    switch (offer) {
        case FinishOffer::confirm:
            return "finish";
        case FinishOffer::tooFewGems:
            return "gems";
        case FinishOffer::nothing:
            break;
    }
    return std::nullopt;
}

class OrderItems {
  public:
    OrderItems(sqlconnect& sql, WallClock clock, CareerServices& services = CareerServices::current());

    // ---- Reading an order
    // Rows of the order (those with a garment type); 0 for an order that has none.
    int rowCount(const OrderKey& order);
    std::string status(const OrderKey& order, int itemNo);
    std::string itemType(const OrderKey& order, int itemNo);
    int64_t readyTime(const OrderKey& order, int itemNo);
    // The garment type's production time in seconds as table items holds it now.
    int64_t itemTime(const std::string& garmentType);

    // ---- The output screen's records
    // The garment's picture path (output), written when its picture is taken.
    void recordOutput(const OrderKey& order, int itemNo, const std::string& path);
    // The bag cut's frame number, for a bag.
    void recordBag(const OrderKey& order, int itemNo, int cut);
    // Produce: status "production" with the coins spent, the use counts, the score and the hearts.
    void recordProduction(const OrderKey& order, int itemNo, const ProductionRecord& record);
    // Edit: the garment's picture deleted and its path cleared, so the studio starts it again.
    void dropOutput(const OrderKey& order, int itemNo);

    // ---- Production clock
    // Writes the ready time of a garment entering production now (the production screen's entry) and
    // returns it.
    int64_t startProduction(const OrderKey& order, int itemNo, int64_t nowMs);
    // The production screen's clock start (addTimer) for a career garment: the ready time from now,
    // then the all-produced check with that same now. Gives the ready time.
    int64_t beginProduction(const OrderKey& order, int itemNo);
    // One tick of a screen's one-second timer over the garments it watches: each one in "production"
    // gets its text, bar and price; every one that is due is written "ready" before anything is saved,
    // and the game is saved once. The screen rebuilds (or marks its icons) once after the call when
    // any row says madeReady. Garments not in production give no entry.
    std::vector<RowTick> tick(const OrderKey& order, const std::vector<int>& itemNos);
    // Every garment of the order, item1 upward.
    std::vector<RowTick> tick(const OrderKey& order);
    // A garment whose production time is up (at most one second left, days included) becomes
    // "ready"; true when it is (the collect-rewards panel's scan). Nothing is saved.
    bool makeReadyWhenDue(const OrderKey& order, int itemNo, int64_t nowMs);

    // ---- Checks and the order-ready notification
    // The all-ready check: every row "ready" (and the order has rows). When so, the order's ready
    // notification is cancelled.
    bool trackOrderComplete(const OrderKey& order);
    // The all-produced check, run right after startProduction with the same now: when every garment is
    // in production or ready and one is in production, the notification is set for the longest wait.
    void scheduleOrderReady(const OrderKey& order, int64_t nowMs);
    void cancelOrderReady(const OrderKey& order);
    // The notification id the order has now (from item1's ready time).
    int32_t orderNotificationId(const OrderKey& order);

    // ---- Instant finish
    static FinishOffer offerFinish(int64_t shownPrice, int64_t gems);
    // The confirmed finish of a garment for the price shown when Finish was tapped, one game action.
    // Only a garment still in "production" is finished and charged; otherwise nothing changes and
    // false comes back (it fell due, or was re-done, while the popup was open, or the finish could not
    // be saved).
    bool finishGarment(const OrderKey& order, int itemNo, int64_t price);

    // ---- Re-do and delivery
    // Back to "start": picture deleted, notification cancelled, the row's design reset. Coins spent are
    // not returned. Only a garment in production or ready is re-done.
    bool redo(const OrderKey& order, int itemNo);
    // The Deliver action: the hand-over (the customer's delivery count, the served marks, the rows
    // marked delivered) and the settlement with the reward screen's policy, as one game action whose
    // result waits in DeliveryPayout::handedOver; the pictures go once it is saved. It acts once: only
    // an order whose rows are all ready and not yet handed over is delivered; a second Deliver (the
    // list stays under the reward screen) does nothing and gives false, and so does a delivery that
    // could not be saved (the player is told, and nothing changed). On true the screen opens
    // "rewardScreen" with an empty PreviousScreen.
    bool deliver(const OrderKey& order);
    // The hand-over's mark: every row of the order delivered.
    void markDelivered(const OrderKey& order);
    // After the payout: the rows back to "start" (score, hearts, ready time and picture path cleared).
    // False when the statement failed.
    bool resetPaidOrder(const OrderKey& order);
    // The city's seven first orders offered again: their rows no longer marked delivered.
    void offerAgain(const OrderKey& order);
    // The design pictures of the order's garments (item1 to item4), wherever their rows stand.
    void deletePictures(const OrderKey& order);
    void deletePicture(const OrderKey& order, int itemNo);

    // soundCount of TrialScreen after the production screen's Back: 1 becomes 2, anything else 1.
    static constexpr int nextSoundCount(int soundCount) { return soundCount == 1 ? 2 : 1; }

    // ---- Production times
    // The list of city number cityNumber (1 to 12) into table items; types absent from it keep theirs.
    void checkItemTime(int cityNumber);

  private:
    std::optional<std::string> value(const char* column, const OrderKey& order, int itemNo);
    void setStatus(const OrderKey& order, int itemNo, const char* status);

    sqlconnect& sql_;
    WallClock clock_;
    CareerServices& services_;
};

}  // namespace career
