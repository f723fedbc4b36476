#pragma once
// RewardCollector: the rules of the collect-rewards panel without its view. The scan walks all 168
// order slots of the career (city 1 to 12; customers 1 to 7 with "ord1", then with "ord2"), turns every
// garment whose production time is up "ready" and lists each order whose garments are all produced,
// with its payout; a collect settles one listed order through DeliveryPayout with the panel's policy
// (marking it delivered and deleting its pictures first); collect-all settles the panel's list in order.
// The panel (RewardPopUp) and the silent scans of the studio screens call it; NoOfCust and
// showRewardButton are what a scan leaves behind.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "career/rules/CareerServices.h"
#include "career/rules/DeliveryPayout.h"
#include "career/rules/ProductionClock.h"

class sqlconnect;

namespace career {

// One of the 168 slots (1 to 168).
struct OrderSlot {
    int city = 0;      // 1 to 12
    int customer = 0;  // 1 to 7
    std::string orderID;
    std::string custID;
    int tableIndex = 0;  // entry of the city's customer table (0 to 13)
    static OrderSlot of(int slot);
};

// A listed order (an entry of orderArr).
struct CollectEntry {
    std::string custName;
    std::string profession;
    std::string custID;
    std::string orderID;
    int customer = 0;
    std::string cityID;
    int64_t payout = 0;
    int hearts = 0;  // the heart bar's frame
};

// The customer's name and profession: entry tableIndex of city's customer table (cityArr1 to
// cityArr12 of Game, which the shell holds).
using CustomerNames = std::function<std::pair<std::string, std::string>(int city, int tableIndex)>;

// What the screen refreshes after a collect, by the current screen.
enum class CollectRefresh { cityMap, studioCounters, updateReward };

struct CollectOutcome {
    std::optional<DeliveryResult> result;  // nothing when the order was no longer payable
    CollectRefresh refresh = CollectRefresh::updateReward;
};

class RewardCollector {
  public:
    RewardCollector(sqlconnect& sql, WallClock clock, CustomerNames names,
                    CareerServices& services = CareerServices::current());

    // NoOfCust of RewardPopUp: the orders the latest scan listed.
    static int NoOfCust;

    // The scan (calculateNoOfCust): NoOfCust from 0, every due garment made "ready", every order whose
    // rows are all produced listed in slot order. An order with no rows is never listed. Sets
    // showRewardButton when anything is listed (never clears it).
    std::vector<CollectEntry> scan();

    // The finish test of one garment in production (updateState): ready when at most one second is
    // left, days included; then written "ready". True when the garment counts as produced.
    bool updateState(const std::string& custID, const std::string& orderID, int itemNo, int64_t nowMs);

    // One collect (collectReward): delivered marks, the pictures, then the settlement with the panel's
    // policy; on the design screen the payout also goes into the studio wallet. The panel then closes
    // and opens again (a fresh scan), above the contests-opened dialog when the result asks for it.
    CollectOutcome collect(const CollectEntry& entry);
    // collectAllReward: the entries in list order, whatever the panels in between list.
    std::vector<CollectOutcome> collectAll(const std::vector<CollectEntry>& list);

  private:
    sqlconnect& sql_;
    WallClock clock_;
    CustomerNames names_;
    CareerServices& services_;
};

}  // namespace career
