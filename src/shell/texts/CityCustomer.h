#pragma once
// CityCustomer and OrderItemRow: one entry of the per-city customer tables Game::cityArr1 ..
// cityArr12, and one garment of its order. Built at start by buildCityTable from the customer
// texts of the language table and the order rows of the database; the career screens then read
// names, events and tips from here, and keep `status` and `timerText` of the rows up to date
// while the game runs. Not saved: rebuilt at every start.
#include <string>
#include <vector>

struct OrderItemRow {
    std::string itemType;   // garment type ("dress", "top" ...), `itemType` of the orders row
    std::string status;     // "start", "production" or "ready"
    std::string output;     // design picture path in app storage, empty when there is none
    std::string hint;       // `hint` of the orders row
    int itemTime = 0;       // production time in seconds of the garment type (table items)
    std::string timerText;  // empty at build; the order board writes its countdown here
    int bagNum = 0;         // cut number

    bool operator==(const OrderItemRow&) const = default;
};

struct CityCustomer {
    std::string id;  // customer id, "LA1" ...
    std::string name;
    std::string profession;
    std::string event;                    // of this entry's order
    std::string tip;                      // of this entry's order
    std::string orderID;                  // "ord1" (entries 0 to 6) or "ord2" (entries 7 to 13)
    std::vector<OrderItemRow> orderList;  // item1 first
    std::string canvasType;               // the order's wanted style

    bool operator==(const CityCustomer&) const = default;
};
