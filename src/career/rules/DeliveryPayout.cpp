#include "career/rules/DeliveryPayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/storage/Store.h"
#include "state/CityTable.h"
#include "state/DocumentGlobals.h"
#include "state/GameObj.h"
#include "state/SaveCodec.h"
#include "state/SavedGame.h"
#include "state/StateServices.h"
#include "state/sqlconnect.h"

namespace career {

namespace {

using G = GameObj;
using D = DocumentGlobals;

constexpr int kTopLevel = CityTable::city(CityTable::kCities).lastLevel;

bool ran(sqlconnect& sql, std::string_view statement, const std::vector<SqlValue>& values = {}) {
    sql.updateTable(statement, values);
    return sql.lastOutcome() != StatementOutcome::failed;
}

int64_t number(sqlconnect& sql, std::string_view query, const std::vector<SqlValue>& values) {
    sql.selectTable(query, values);
    return sql.lastOutcome() == StatementOutcome::row ? stampMs(sql.getResult()) : 0;
}

double paidMark(platform::Store* store, const char* key) {
    if (!store) return 0;
    const double v = savecodec::readReal(store->get(key));
    return std::isnan(v) ? 0 : v;
}

void save() {
    SavedGame::flushSharedObjectData();
}

void saveBoth() {
    SavedGame::flushSharedObjectData();
    SavedGame::flushCoinDB();
}

// Whether both stores' files hold everything set in them (a flush with nothing new to write succeeds).
bool storesWritten() {
    return D::sharedObjectData && D::sharedObjectDataStartUp && D::sharedObjectData->flush().ok() &&
           D::sharedObjectDataStartUp->flush().ok();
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

bool RewardProgress::levelCountIncreased = false;

int64_t payoutFor(int64_t score, int hearts, const std::vector<double>& multiplier) {
    if (hearts < 0 || std::size_t(hearts) >= multiplier.size()) return 0;
    const double p = std::trunc(double(score) * multiplier[std::size_t(hearts)]);
    return std::isfinite(p) ? static_cast<int64_t>(p) : 0;
}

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
    return n >= 1 && n <= CityTable::kCities ? CityTable::firstLevel(n) : kTopLevel;
}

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

DeliveryPayout::DeliveryPayout(sqlconnect& sql, CareerServices& services) : sql_(sql), services_(services) {}

OrderSums DeliveryPayout::orderSums(const OrderKey& order) {
    OrderSums s;
    OrderItems rows(
        sql_, [] { return int64_t(0); }, services_);
    s.rows = rows.rowCount(order);
    auto column = [&](const char* name, int n) {
        return number(
            sql_,
            std::string("SELECT ") + name + " FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
            {order.custID, order.orderID, itemID(n)});
    };
    for (int n = 1; n <= s.rows; ++n) {
        s.score += column("score", n);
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

// One transaction: the order must still be payable (rows, all ready); its sums are read, its rows
// reset and its payout recorded. Gives the ledger entry's id, or nothing when the order is not paid.
std::optional<int64_t> DeliveryPayout::recordAndReset(const OrderKey& order, OrderSums& sums,
                                                      int64_t& payout) {
    if (!ran(sql_, "BEGIN")) return std::nullopt;
    OrderItems rows(
        sql_, [] { return int64_t(0); }, services_);
    bool payable = rows.rowCount(order) > 0;
    for (int n = 1, count = rows.rowCount(order); payable && n <= count; ++n)
        payable = rows.status(order, n) == "ready";
    if (!payable) {
        sql_.updateTable("ROLLBACK");
        return std::nullopt;
    }
    sums = orderSums(order);
    payout = payoutFor(sums.score, sums.hearts, G::coinMultiplier);
    const bool recorded =
        ran(sql_,
            "CREATE TABLE IF NOT EXISTS deliveryLedger (ID INTEGER PRIMARY KEY AUTOINCREMENT, custID TEXT, "
            "orderID TEXT, coins INTEGER, hearts INTEGER)") &&
        ran(sql_, "INSERT INTO deliveryLedger (custID, orderID, coins, hearts) VALUES (?, ?, ?, ?)",
            {order.custID, order.orderID, payout, sums.hearts}) &&
        rows.resetPaidOrder(order);
    const int64_t id = recorded ? number(sql_, "SELECT MAX(ID) FROM deliveryLedger", {}) : 0;
    if (!recorded || id <= 0 || !ran(sql_, "COMMIT")) {
        sql_.updateTable("ROLLBACK");
        platform::logWarn("delivery: payout not recorded; the order stays ready");
        return std::nullopt;
    }
    return id;
}

void DeliveryPayout::settleInterruptedDeliveries(sqlconnect& sql) {
    platform::Store* main = D::sharedObjectData;
    platform::Store* coin = D::sharedObjectDataStartUp;
    if (!main || !coin || !sql.isOpen()) return;
    sql.selectTable("SELECT MAX(ID) FROM deliveryLedger");
    if (sql.lastOutcome() != StatementOutcome::row) return;  // no ledger yet
    const int64_t last = stampMs(sql.getResult());
    if (last <= 0) return;
    double coinsPaid = paidMark(coin, kCoinsPaidKey);
    double heartsPaid = paidMark(main, kHeartsPaidKey);
    // Marks beyond the ledger's last entry belong to a database that has since been replaced.
    if (coinsPaid > double(last)) coinsPaid = 0;
    if (heartsPaid > double(last)) heartsPaid = 0;
    if (coinsPaid < double(last) || heartsPaid < double(last)) {
        G::totalCoins +=
            Int32(number(sql, "SELECT TOTAL(coins) FROM deliveryLedger WHERE ID > ?", {int64_t(coinsPaid)}));
        coin->set(kCoinsPaidKey, platform::StoreValue(double(last)));
        G::storedHeart += Int32(
            number(sql, "SELECT TOTAL(hearts) FROM deliveryLedger WHERE ID > ?", {int64_t(heartsPaid)}));
        main->set(kHeartsPaidKey, platform::StoreValue(double(last)));
        saveBoth();
    }
    // Both stores have seen every entry: the ledger keeps nothing (its ids keep counting up).
    if (paidMark(coin, kCoinsPaidKey) >= double(last) && paidMark(main, kHeartsPaidKey) >= double(last))
        sql.deleteTable("DELETE FROM deliveryLedger WHERE ID <= ?", {last});
}

void DeliveryPayout::heartCounters(int hearts) {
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
        if (counter >= 14) {
            counter = 14;
            services_.unlock(achievement, entry);
        }
    };
    fourHearts("SYDNEY", G::Star_4_CountSydney, "MDV_4STAR_SYDNEY", 16);
    fourHearts("NEWYORK", G::Star_4_CountNewYork, "MDV_4STAR_NEWYORK", 17);
    if (hearts >= 5)
        if (Int32* counter = fiveHeartCounter(city)) ++*counter;
    if (G::Star_5_CountSydney >= 14 && G::Star_5_CountTokyo >= 14 && G::Star_5_CountShanghai >= 14 &&
        G::Star_5_CountCapeTown >= 14 && G::Star_5_CountSaupaulo >= 14 && G::Star_5_CountNewYork >= 14)
        services_.unlock("MDV_5STAR_ALL", 18);
}

bool DeliveryPayout::calculateXP(int hearts, const PayoutPolicy& policy, DeliveryResult& result) {
    G::storedHeart += hearts;
    const int lv = G::currentLevel;
    const auto& ladder = G::levelHeartArr;
    G::progressBarFrameNum = progressFrame(G::storedHeart, lv, ladder);
    const bool passed =
        lv >= 0 && std::size_t(lv) < ladder.size() && G::storedHeart >= ladder[std::size_t(lv)];
    if (passed) {
        ++G::currentLevel;
        if (G::currentLevel < kTopLevel) G::totalGems += G::levelUpGems;
        if (policy.marksLevelGained) RewardProgress::levelCountIncreased = true;
        if (G::currentLevel > kTopLevel) G::currentLevel = kTopLevel;
        result.levelGained = true;
        cityTest(result);
    }
    saveBoth();
    return passed;
}

void DeliveryPayout::cityTest(DeliveryResult& result) {
    auto& open = G::levelCompletedArr;
    int k = int(std::count(open.begin(), open.end(), true));
    k = std::min(k, 12);
    if (k < 1) return;
    sql_.selectTable("SELECT hearts FROM city WHERE ID = ?", {cityID(k)});
    if (sql_.lastOutcome() != StatementOutcome::row) return;  // no requirement known: nothing opens
    const int64_t hearts = stampMs(sql_.getResult());
    const int64_t coins = number(sql_, "SELECT money FROM city WHERE ID = ?", {cityID(k)});
    const std::size_t next = std::size_t(k) + 1;
    if (next >= open.size() || open[next] || G::storedHeart < hearts || G::totalCoins < coins) return;

    open[next] = true;
    result.cityOpened = int(next);
    if (next == 13) {
        G::currentLevel = kTopLevel;
        return;
    }
    const std::string city = cityID(int(next));
    G::currentLevel = firstLevelOf(int(next));
    if (std::size_t(k) < G::switchCityArr.size()) G::switchCityArr[std::size_t(k)] = true;
    StateServices::current().triggerEvent("Unlock " + city, "Tap");
    G::showDesignerScreen = true;
    for (const char* table : {"textures", "accessories", "patterns", "prints", "canvas"})
        sql_.updateTable(std::string("UPDATE ") + table + " SET state = ? WHERE unlockCity = ?",
                         {"unlock", city});
}

void DeliveryPayout::unlockAchievement(int city) {
    static const std::array<const char*, 6> names = {"MDV_COMPLETE_LA",     "MDV_COMPLETE_PARIS",
                                                     "MDV_COMPLETE_MILAN",  "MDV_COMPLETE_LONDON",
                                                     "MDV_COMPLETE_BERLIN", "MDV_COMPLETE_BARCELONA"};
    if (city >= 1 && city <= 6) services_.unlock(names[std::size_t(city) - 1], 9 + city);
}

void DeliveryPayout::handleCustIncrement(const std::string& city, const PayoutPolicy& policy,
                                         DeliveryResult& result) {
    const int c = cityNumber(city);
    if (c == 0 || std::size_t(c) >= G::CityCustAttended.size()) return;
    Int32& served = G::CityCustAttended[std::size_t(c)];
    if (served < 7) ++served;

    if (c == 12 && policy.newYorkCompletesGame) {
        if (served >= 7) D::isGameCompleted = true;
        save();
        return;
    }
    if (served >= 7) {
        const bool due = std::size_t(c) < G::switchCityArr.size() && G::switchCityArr[std::size_t(c)];
        if (!policy.completionMessage) {
            unlockAchievement(c);
            G::LastLevelPlayed = c + 1;
        } else if (due) {
            if (RewardProgress::levelCountIncreased) {
                RewardProgress::levelCountIncreased = false;
                G::progressBarFrameNum = 1;
            }
            G::showDesignerScreen = true;
            saveBoth();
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
    if (G::isChallengeUnlocked && !G::isChallengeUnlockedPopShown) {
        G::isChallengeUnlockedPopShown = true;
        save();
        result.challengeUnlockedPopup = true;
    }
    save();
}

void DeliveryPayout::winEvents(const DeliveryRequest& r, const DeliveryResult& res) {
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
    a.triggerEvent(category, "Customer Cycle", r.order.orderID == "ord2" ? "2" : "1");
}

std::optional<DeliveryResult> DeliveryPayout::settle(const DeliveryRequest& r, const PayoutPolicy& policy) {
    settleInterruptedDeliveries(sql_);
    DeliveryResult res;
    const std::optional<int64_t> entry = recordAndReset(r.order, res.sums, res.payout);
    if (!entry) return std::nullopt;
    const int H = res.sums.hearts;

    heartCounters(H);

    // The coins and the mark that they are paid go to the coin store in one flush.
    G::totalCoins += Int32(res.payout);
    if (D::sharedObjectDataStartUp)
        D::sharedObjectDataStartUp->set(kCoinsPaidKey, platform::StoreValue(double(*entry)));
    if (G::totalCoins >= 5000) services_.unlock("MDV_COLLECT_5000COINS", 3);

    // The hearts and their mark go to the main store in one flush (calculateXP saves).
    if (D::sharedObjectData) D::sharedObjectData->set(kHeartsPaidKey, platform::StoreValue(double(*entry)));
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
        if ((first.size() > 0 && first[0] == r.order.custID) ||
            (first.size() > 1 && first[1] == r.order.custID))
            ++G::custAttended;
    }
    handleCustIncrement(policy.countsOrderCity ? r.orderCity : G::cityName, policy, res);
    saveBoth();
    // Once both store files carry this payout its record is no longer needed (and a database kept after
    // the stores are gone then holds nothing to pay into a new game). A save that failed leaves it for
    // the next start.
    if (storesWritten()) sql_.deleteTable("DELETE FROM deliveryLedger WHERE ID <= ?", {*entry});
    return res;
}

}  // namespace career
