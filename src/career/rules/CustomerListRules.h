#pragma once
// CustomerListRules: the customer list's rules over the game state, without its view. The sequence of
// the city's seven customers rebuilt from the database at every entry (delivered ones behind the
// waiting ones), the new cycle once all seven were delivered, each listed customer's row (garment
// icons, their indicators, Deliver or View), the waiting notice, the tick that turns due garments
// ready, the designer welcome trigger and the record of the first two customers opened.
// CustomerScreen calls these at set-up, at each tick and on its taps.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/rules/OrderItems.h"
#include "state/GameRecords.h"

class sqlconnect;

namespace career {

// The city's customer sequence (custSequenceArr1 to custSequenceArr12 of GameObj) for city 1 to 12;
// custSequenceArr then refers to it. nullptr outside 1 to 12.
std::shared_ptr<CustSequenceList> selectCustomerSequence(int city);

// The sequence at entry: delivered flags from each customer's "ord1" order (trackCustArray), the
// delivered count and a new cycle when all seven are delivered (isAllDelivered), then the delivered
// customers moved behind the waiting ones (HandleCustomers).
struct CustomerSequence {
    int custCount = 0;     // customers listed: the first custCount entries of the sequence
    int totCustCount = 0;  // customers delivered in this cycle
    bool newCycle = false;
};
CustomerSequence buildCustomerSequence(sqlconnect& sql, const std::string& cityName, CustSequenceList& list);
void trackCustArray(sqlconnect& sql, const std::string& cityName, CustSequenceList& list);
void HandleCustomers(CustSequenceList& list);

// One garment icon of a row: the icon's frame label (garment type + "Screen") and its indicator
// (1 to be started, 2 in production, 3 ready).
struct CustomerIcon {
    std::string label;
    int indicator = 1;
};

// One listed customer's row.
struct CustomerRow {
    int number = 0;  // customer number n, "customer_" + n
    OrderKey order;
    std::vector<CustomerIcon> icons;  // order1 to order<count>; icons above the count are hidden
    int readyCount = 0;
    int producedCount = 0;  // in production or ready
    bool inProduction = false;
    bool offersDeliver = false;  // every garment ready: Deliver shown, View hidden
};
// Reads the row; when every garment is ready the order's ready notification is cancelled.
CustomerRow customerRow(OrderItems& items, int number, const OrderKey& order);

// The notice shows when nothing listed can be started or delivered.
bool showsWaitingNotice(const std::vector<CustomerRow>& rows);
// The one-second timer runs only when a garment was in production at set-up.
bool needsTimer(const std::vector<CustomerRow>& rows);

// One tick over the listed rows: due garments become ready (indicator 3 on their icon) and a row whose
// garments are now all ready offers Deliver (the notice hides). Updates rows in place; gives the
// numbers of the rows that changed.
std::vector<int> tickCustomerList(OrderItems& items, std::vector<CustomerRow>& rows);

// checkForDesignerScreen: while showDesignerScreen is set, currentCityLabel becomes the newest open
// city's id + "1"; the welcome opens at that label when the city before it has seven served.
std::optional<std::string> checkForDesignerScreen();

// Records the first two distinct customers whose order the player opened (custAttendedArr); saves.
void recordCustomer(const std::string& custID);

}  // namespace career
