// DeliveryPayout (DeliveryPayout.h): the sums of a delivered order, the payout and what it does to
// hearts, experience, level and cities, settled as one game action.
//
// Index
//   [SECTION] Statements
//   [SECTION] Figures and city numbers
//   [SECTION] Policies and requests
//   [SECTION] The order's sums
//   [SECTION] Hearts, experience and cities
//   [SECTION] Win events
//   [SECTION] Settling a delivery
#include "career/rules/DeliveryPayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"
#include "state/CityTable.h"
#include "state/DocumentGlobals.h"
#include "state/GameAction.h"
#include "state/GameObj.h"
#include "state/SavedGame.h"
#include "state/StateServices.h"
#include "state/sqlconnect.h"

namespace career {

namespace {

using G = GameObj;
using D = DocumentGlobals;

constexpr int kTopLevel = CityTable::city(CityTable::kCities).lastLevel;

//-------------------------------------------------------------------------------------------------
// [SECTION] Statements
//-------------------------------------------------------------------------------------------------

int64_t number(sqlconnect& sql, std::string_view query, const std::vector<SqlValue>& values) {
    // A missing row or failed query reads the same as a stored 0. Where that difference matters,
    // as for the hearts requirement in cityTest, the caller checks lastOutcome itself.
    sql.selectTable(query, values);
    return sql.lastOutcome() == StatementOutcome::row ? stampMs(sql.getResult()) : 0;
}

void save() {
    SavedGame::flushSharedObjectData();
}

void saveBoth() {
    SavedGame::flushSharedObjectData();
    SavedGame::flushCoinDB();
}

// The five-heart counter of cities 7 to 12; none for the others.
Int32* fiveHeartCounter(const std::string& city) {
    if (city == "SYDNEY") return &G::Star_5_CountSydney;
    if (city == "TOKYO") return &G::Star_5_CountTokyo;
    if (city == "SHANGHAI") return &G::Star_5_CountShanghai;
    if (city == "CAPETOWN") return &G::Star_5_CountCapeTown;
    if (city == "SAUPAULO") return &G::Star_5_CountSaupaulo;
    if (city == "NEWYORK") return &G::Star_5_CountNewYork;
    return nullptr;
}

}  // namespace

//-------------------------------------------------------------------------------------------------
// [SECTION] Figures and city numbers
//-------------------------------------------------------------------------------------------------

bool RewardProgress::levelCountIncreased = false;
std::optional<DeliveryResult> DeliveryPayout::handedOver;

// A score of 255 with a multiplier of 1.5 gives 382.5 and pays 382. Hearts outside the table pay
// 0, and so does a product that is infinite or not a number, which could not be converted to an
// integer.
int64_t payoutFor(int64_t score, int hearts, const std::vector<double>& multiplier) {
    if (hearts < 0 || std::size_t(hearts) >= multiplier.size()) return 0;
    const double p = std::trunc(double(score) * multiplier[std::size_t(hearts)]);
    return std::isfinite(p) ? static_cast<int64_t>(p) : 0;
}

// Level lv runs from ladder[lv - 1] to ladder[lv]. With 20 and 50 as those bounds, 35 hearts give
// 15 / 30, frame 50. A level without both bounds in the ladder shows a full bar, and the clamp
// holds experience beyond either bound to 0 or 100.
int progressFrame(int64_t storedHeart, int level, const std::vector<Int32>& ladder) {
    if (level < 1 || std::size_t(level) >= ladder.size()) return 100;
    const double low = ladder[std::size_t(level) - 1];
    const double high = ladder[std::size_t(level)];
    if (high <= low) return double(storedHeart) >= high ? 100 : 0;
    const double share = std::trunc((double(storedHeart) - low) / (high - low) * 100.0);
    return static_cast<int>(std::clamp(share, 0.0, 100.0));
}

int cityNumber(const std::string& id) {
    return CityTable::numberOf(id);
}

std::string cityID(int n) {
    return std::string(CityTable::idOf(n));
}

int firstLevelOf(int n) {
    // A number outside the table gives the top level, so the result is a usable level for any
    // input.
    return n >= 1 && n <= CityTable::kCities ? CityTable::firstLevel(n) : kTopLevel;
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Policies and requests
//-------------------------------------------------------------------------------------------------

PayoutPolicy PayoutPolicy::rewardScreen() {
    return {};
}

PayoutPolicy PayoutPolicy::collectPanel() {
    PayoutPolicy p;
    p.countsOrderCity = true;
    p.marksLevelGained = false;
    p.heartAchievements = false;
    p.completionMessage = false;
    p.newYorkCompletesGame = false;
    p.countsAttended = true;
    p.formAnalytics = true;
    return p;
}

DeliveryRequest DeliveryRequest::inHand(const OrderKey& order) {
    return {order, G::cityName, G::custName, G::profession};
}

//-------------------------------------------------------------------------------------------------
// [SECTION] The order's sums
//-------------------------------------------------------------------------------------------------

DeliveryPayout::DeliveryPayout(sqlconnect& sql, CareerServices& services) : sql_(sql), services_(services) {}

OrderSums DeliveryPayout::orderSums(const OrderKey& order) {
    OrderSums s;
    OrderItems rows(
        sql_, [] { return int64_t(0); }, services_);
    s.rows = rows.rowCount(order);
    // The column name is joined into the text because a placeholder can bind a value but not a
    // column. Callers pass literals only; the order's keys are bound.
    auto column = [&](const char* name, int n) {
        return number(
            sql_,
            std::string("SELECT ") + name + " FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
            {order.custID, order.orderID, itemID(n)});
    };
    for (int n = 1; n <= s.rows; ++n) {
        s.score += column("score", n);
        // Hearts take the highest row while the score is added up: rows with scores 100 and 40 and
        // hearts 3 and 5 give a score of 140 and 5 hearts.
        s.hearts = std::max<int>(s.hearts, int(column("hearts", n)));
        if (column("instantFinish", n) == 1) ++s.instantFinished;
        s.patterns += column("patternUsed", n);
        s.prints += column("printUsed", n);
        s.textures += column("textureUsed", n);
        s.colors += column("colorUsed", n);
        s.accessories += column("accessoryUsed", n);
        s.coinSpent += column("coinSpent", n);
    }
    return s;
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Hearts, experience and cities
//-------------------------------------------------------------------------------------------------

void DeliveryPayout::heartCounters(int hearts) {
    // The counters follow the city being played, even when the order settled belongs to another
    // city.
    const std::string& city = G::cityName;
    if (hearts >= 5) {
        ++G::Star_5_Thrice;
        save();
    }
    // Four or more hearts in SYDNEY or NEWYORK count toward that city's achievement, capped at 14.
    auto fourHearts = [&](const char* counterCity, Int32& counter, const char* achievement, int entry) {
        if (hearts >= 4 && city == counterCity) {
            ++counter;
            save();
        }
        // Tested outside the branch above, so once a counter stands at 14 the unlock is sent again
        // at each settlement, whatever the city or hearts. Setting it back to 14 keeps the counter
        // from growing further.
        if (counter >= 14) {
            counter = 14;
            services_.unlock(achievement, entry);
        }
    };
    fourHearts("SYDNEY", G::Star_4_CountSydney, "MDV_4STAR_SYDNEY", 16);
    fourHearts("NEWYORK", G::Star_4_CountNewYork, "MDV_4STAR_NEWYORK", 17);
    if (hearts >= 5)
        if (Int32* counter = fiveHeartCounter(city)) ++*counter;
    // All six cities must reach 14; a single one below it holds the achievement back.
    if (G::Star_5_CountSydney >= 14 && G::Star_5_CountTokyo >= 14 && G::Star_5_CountShanghai >= 14 &&
        G::Star_5_CountCapeTown >= 14 && G::Star_5_CountSaupaulo >= 14 && G::Star_5_CountNewYork >= 14)
        services_.unlock("MDV_5STAR_ALL", 18);
}

// Adds the hearts, then tests the current level's upper bound once, so even a large gain moves one
// level. Settle must have paid the coins by then, because cityTest compares the wallet too.
bool DeliveryPayout::calculateXP(int hearts, const PayoutPolicy& policy, DeliveryResult& result) {
    G::storedHeart += hearts;
    const int lv = G::currentLevel;
    const auto& ladder = G::levelHeartArr;
    // Computed with the level before any gain. With bounds 20 and 50, going from 48 to 53 hearts
    // leaves the bar at 100 and not at the start of the next level.
    G::progressBarFrameNum = progressFrame(G::storedHeart, lv, ladder);
    const bool passed =
        lv >= 0 && std::size_t(lv) < ladder.size() && G::storedHeart >= ladder[std::size_t(lv)];
    if (passed) {
        ++G::currentLevel;
        // Tested after the increase, so arriving at the top level adds no gems.
        if (G::currentLevel < kTopLevel) G::totalGems += G::levelUpGems;
        if (policy.marksLevelGained) RewardProgress::levelCountIncreased = true;
        if (G::currentLevel > kTopLevel) G::currentLevel = kTopLevel;
        result.levelGained = true;
        // Cities are tested only when a level is gained. The test may replace the level just set
        // with the opened city's first level, so it comes after the limit above.
        cityTest(result);
    }
    saveBoth();
    return passed;
}

// Opens at most one city per call. The number of open entries is taken as the newest city k, whose
// own row holds the hearts and coins needed to open entry k + 1. With three open, the row of city
// 3 decides about entry 4.
void DeliveryPayout::cityTest(DeliveryResult& result) {
    auto& open = G::levelCompletedArr;
    int k = int(std::count(open.begin(), open.end(), true));
    // Entry 13 can be set as well, which would make the count 13. Limiting k to 12 keeps the
    // lookup on the last city, and the open[next] test below then stops a second opening.
    k = std::min(k, 12);
    if (k < 1) return;
    sql_.selectTable("SELECT hearts FROM city WHERE ID = ?", {cityID(k)});
    if (sql_.lastOutcome() != StatementOutcome::row) return;  // no requirement known: nothing opens
    const int64_t hearts = stampMs(sql_.getResult());
    const int64_t coins = number(sql_, "SELECT money FROM city WHERE ID = ?", {cityID(k)});
    const std::size_t next = std::size_t(k) + 1;
    // The coins are compared and not spent. Experience and wallet must both suffice at the same
    // moment.
    if (next >= open.size() || open[next] || G::storedHeart < hearts || G::totalCoins < coins) return;

    open[next] = true;
    result.cityOpened = int(next);
    // Entry 13 marks the last city's goal and has no city behind it, so this returns before the
    // steps that need a city id.
    if (next == 13) {
        G::currentLevel = kTopLevel;
        return;
    }
    const std::string city = cityID(int(next));
    G::currentLevel = firstLevelOf(int(next));
    // Marks the city that was just passed, not the one opened. handleCustIncrement reads the mark
    // under the same number to decide whether the city-done message is due.
    if (std::size_t(k) < G::switchCityArr.size()) G::switchCityArr[std::size_t(k)] = true;
    StateServices::current().triggerEvent("Unlock " + city, "Tap");
    G::showDesignerScreen = true;
    // The table names come from this fixed list, since they cannot be bound as values. In each
    // table the rows tied to the new city change to "unlock".
    for (const char* table : {"textures", "accessories", "patterns", "prints", "canvas"})
        sql_.updateTable(std::string("UPDATE ") + table + " SET state = ? WHERE unlockCity = ?",
                         {"unlock", city});
}

void DeliveryPayout::unlockAchievement(int city) {
    static const std::array<const char*, 6> names = {"MDV_COMPLETE_LA",     "MDV_COMPLETE_PARIS",
                                                     "MDV_COMPLETE_MILAN",  "MDV_COMPLETE_LONDON",
                                                     "MDV_COMPLETE_BERLIN", "MDV_COMPLETE_BARCELONA"};
    // Entries 10 to 15 belong to cities 1 to 6: city 3 gives the third name and entry 12. Higher
    // cities have no achievement here and nothing is sent.
    if (city >= 1 && city <= 6) services_.unlock(names[std::size_t(city) - 1], 9 + city);
}

// Raises the city's served count, then handles what seven served customers bring under the given
// policy, and last the contests. It has to run after calculateXP, whose city test may have just
// set the mark read below.
void DeliveryPayout::handleCustIncrement(const std::string& city, const PayoutPolicy& policy,
                                         DeliveryResult& result) {
    const int c = cityNumber(city);
    // An id missing from the city table gives 0, and the call ends with no customer counted.
    if (c == 0 || std::size_t(c) >= G::CityCustAttended.size()) return;
    Int32& served = G::CityCustAttended[std::size_t(c)];
    // The count stops at 7, so the seven-served steps below stay reachable for every later
    // delivery in the city.
    if (served < 7) ++served;

    // This path returns early, so under the reward screen's policy a NEWYORK delivery leaves the
    // contest flags untouched.
    if (c == 12 && policy.newYorkCompletesGame) {
        if (served >= 7) D::isGameCompleted = true;
        save();
        return;
    }
    if (served >= 7) {
        // Seven served alone is not enough for the message: the next city must have opened as
        // well. If the seventh delivery comes first, the message waits for a later delivery in
        // this city after the mark is set.
        const bool due = std::size_t(c) < G::switchCityArr.size() && G::switchCityArr[std::size_t(c)];
        if (!policy.completionMessage) {
            unlockAchievement(c);
            G::LastLevelPlayed = c + 1;
        } else if (due) {
            // A level gain not yet shown is used up here, and the bar restarts at frame 1.
            if (RewardProgress::levelCountIncreased) {
                RewardProgress::levelCountIncreased = false;
                G::progressBarFrameNum = 1;
            }
            G::showDesignerScreen = true;
            saveBoth();
            // Clearing the mark is what makes the message, the achievement and the LastLevelPlayed
            // step happen once on this path.
            G::switchCityArr[std::size_t(c)] = false;
            result.designerPopupLabel = city + "2";
            unlockAchievement(c);
            G::LastLevelPlayed = c + 1;
        }
    }
    if (G::storedHeart >= G::challengeHeartNeed) {
        G::isChallengeUnlocked = true;
        save();
    }
    // Separate from the heart test, so contests unlocked earlier still get their popup. The shown
    // flag limits it to one time.
    if (G::isChallengeUnlocked && !G::isChallengeUnlockedPopShown) {
        G::isChallengeUnlockedPopShown = true;
        save();
        result.challengeUnlockedPopup = true;
    }
    save();
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Win events
//-------------------------------------------------------------------------------------------------

void DeliveryPayout::winEvents(const DeliveryRequest& r, const DeliveryResult& res) {
    // A delivery without hearts is not a win and sends none of these events.
    if (res.sums.hearts <= 0) return;
    StateServices& a = StateServices::current();
    const std::string category = r.orderCity + " - " + r.custName + " - " + r.profession + " - Win";
    a.triggerEvent(category, "HeartScored", std::to_string(res.sums.hearts));
    a.triggerEvent(category, "Coin Balance", std::to_string(int32_t(G::totalCoins)));
    a.triggerEvent(category, "Instant Finish", std::to_string(res.sums.instantFinished));
    a.triggerEvent(category, "Pattern Used", std::to_string(res.sums.patterns));
    a.triggerEvent(category, "Colours Used", std::to_string(res.sums.colors));
    a.triggerEvent(category, "Add-Ons Used", std::to_string(res.sums.accessories));
    a.triggerEvent(category, "Texture Used", std::to_string(res.sums.textures));
    a.triggerEvent(category, "Prints Used", std::to_string(res.sums.prints));
    a.triggerEvent(category, "Coins spent to buy", std::to_string(res.sums.coinSpent));
    // Every order id other than "ord2" is reported as cycle 1.
    a.triggerEvent(category, "Customer Cycle", r.order.orderID == "ord2" ? "2" : "1");
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Settling a delivery
//-------------------------------------------------------------------------------------------------

std::optional<DeliveryResult> DeliveryPayout::settle(const DeliveryRequest& r, const PayoutPolicy& policy) {
    GameAction action("delivery of " + r.order.custID + " " + r.order.orderID);
    OrderItems rows(
        sql_, [] { return int64_t(0); }, services_);
    const int count = rows.rowCount(r.order);
    bool payable = count > 0;
    // The loop stops at the first garment that is not ready. An order without rows starts out as
    // not payable.
    for (int n = 1; payable && n <= count; ++n) payable = rows.status(r.order, n) == "ready";
    if (!payable) return std::nullopt;

    DeliveryResult res;
    // Copied before anything changes, so the screen can show the delivery starting from the old
    // values.
    res.before = {int32_t(G::totalCoins), int32_t(G::totalGems), int32_t(G::storedHeart),
                  G::progressBarFrameNum, G::currentLevel};
    // The sums have to be read before resetPaidOrder resets the rows they come from.
    res.sums = orderSums(r.order);
    res.payout = payoutFor(res.sums.score, res.sums.hearts, G::coinMultiplier);
    // A failed reset returns while the wallet, hearts and level are still untouched.
    if (!rows.resetPaidOrder(r.order)) return std::nullopt;
    const int H = res.sums.hearts;
    const bool levelMarkBefore = RewardProgress::levelCountIncreased;
    // levelCountIncreased is a plain static outside GameObj, so its old value is captured and put
    // back if the action is refused. This is registered before calculateXP, which may set it.
    action.onRefused([levelMarkBefore] { RewardProgress::levelCountIncreased = levelMarkBefore; });

    heartCounters(H);

    G::totalCoins += Int32(res.payout);
    // Looks at the balance held now, this payout included, and not at coins earned over time.
    if (G::totalCoins >= 5000) services_.unlock("MDV_COLLECT_5000COINS", 3);
    calculateXP(H, policy, res);

    sql_.selectTable("SELECT deliverCount FROM customers WHERE custID = ?", {r.order.custID});
    res.deliverCount = sql_.lastOutcome() == StatementOutcome::row ? stampMs(sql_.getResult()) : 0;
    res.snapCount = number(sql_, "SELECT snapCount FROM customers WHERE custID = ?", {r.order.custID});

    StateServices& a = StateServices::current();
    const std::string base = r.orderCity + " - " + r.custName + " - " + r.profession;
    const std::string cycle = r.order.orderID == "ord2" ? "2" : "1";
    if (policy.formAnalytics) {
        if (G::Star_5_Thrice >= 3) services_.unlock("MDV_GET_5HEART_THRICE", 7);
        const std::string category = base + " - Collect Reward - Form";
        a.triggerEvent(category, "Deliever outfit", std::to_string(res.deliverCount));
        a.triggerEvent(category, "Reward Collected", std::to_string(res.payout));
        a.triggerEvent(category, "Hearts Scored", std::to_string(H));
        a.triggerEvent(category, "Picture Click", std::to_string(res.snapCount));
        a.triggerEvent(category, "Customer Cycle", cycle);
        winEvents(r, res);
    } else {
        winEvents(r, res);
        // heartCounters has already run, so the third five-heart delivery unlocks this in its own
        // settlement.
        if (G::Star_5_Thrice >= 3) services_.unlock("MDV_GET_5HEART_THRICE", 7);
        if (policy.heartAchievements) {
            if (H == 5) services_.unlock("MDV_GET_5HEART_FIRST_TIME", 2);
            if (H == 0) services_.unlock("MDV_GET_0HEART", 6);
        }
        const std::string category = base + " - Collect Reward";
        a.triggerEvent(category, "Deliever outfit", std::to_string(res.deliverCount));
        a.triggerEvent(category, "Reward Collected", std::to_string(res.payout));
        a.triggerEvent(category, "Picture Click", std::to_string(res.snapCount));
        a.triggerEvent(category, "Hearts Scored", std::to_string(H));
    }

    if (policy.countsAttended) {
        const auto& first = G::custAttendedArr;
        // Only the first two customers noted by recordCustomer count here. The size tests keep a
        // shorter list from being read past its end.
        if ((first.size() > 0 && first[0] == r.order.custID) ||
            (first.size() > 1 && first[1] == r.order.custID))
            ++G::custAttended;
    }
    handleCustIncrement(policy.countsOrderCity ? r.orderCity : G::cityName, policy, res);
    saveBoth();
    // When the commit fails, the computed result is dropped and the caller gets the same empty
    // answer as for an order that cannot be paid.
    if (!action.commit()) return std::nullopt;
    return res;
}

}  // namespace career
