#pragma once
// A game-state process for the career rule tests: the saved-game environment (stores, the packaged
// database, a virtual loop) loaded as at start, the recording career services installed, and a clock
// the test sets. Order rows are put into the wanted state directly.
#include <gtest/gtest.h>

#include <string>

#include "career/rules/CareerServices.h"
#include "career/rules/DeliveryPayout.h"
#include "career/rules/RewardCollector.h"
#include "state/save/SaveTestSupport.h"

namespace careertest {

// Half a second past a whole second, so that tests see the cut to the whole second.
constexpr int64_t kNow = savetest::kStartMs + 500;

class CareerEnv : public savetest::SaveEnv {
  public:
    CareerEnv() { begin(); }
    // App storage and documents under root (a file system of the test's own).
    explicit CareerEnv(std::filesystem::path root) : SaveEnv("2.1", "4.2.0", std::move(root)) { begin(); }

    // The next start on the same files (nothing flushed is kept), loaded as the game loads.
    void restartProcess() {
        restart();
        begin();
    }

    career::WallClock clock() {
        return [this] { return now; };
    }

    void setRow(const std::string& cust, const std::string& order, int item, const std::string& status,
                int score = 0, int hearts = 0, const std::string& stamp = "0") {
        sql().updateTable(
            "UPDATE orders SET status = ?, score = ?, hearts = ?, timeStamp = ? WHERE custID = ? AND orderID "
            "= ? "
            "AND itemID = ?",
            {status, score, hearts, stamp, cust, order, career::itemID(item)});
    }
    // Every row of an order ready, the first carrying score and hearts.
    void readyOrder(const std::string& cust, const std::string& order, int score, int hearts) {
        sql().updateTable(
            "UPDATE orders SET status = ?, score = 0, hearts = 0 WHERE custID = ? AND orderID = ?",
            {"ready", cust, order});
        setRow(cust, order, 1, "ready", score, hearts);
    }
    std::string rowValue(const std::string& column, const std::string& cust, const std::string& order,
                         int item) {
        return dbValue("SELECT " + column + " FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                       {cust, order, career::itemID(item)});
    }

    int64_t now = kNow;
    career::RecordingCareerServices careerServices;
    career::CareerServices::Scope careerScope{careerServices};

  private:
    void begin() {
        SavedGame::initSharedObjectData();
        careerServices = career::RecordingCareerServices();
        services.events.clear();
        career::RewardProgress::levelCountIncreased = false;
        career::RewardCollector::NoOfCust = 0;
        career::DeliveryPayout::handedOver.reset();
    }
};

}  // namespace careertest
