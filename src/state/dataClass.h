#pragma once
// dataClass: the seed rows of the game's database, held in generations. The newest generation of each
// table is what the packaged database holds (tools/dbgen writes it); the older ones exist for the
// rebuild steps of sqlconnect that bring databases of earlier versions forward.
#include <cstddef>
#include <iterator>
#include <string_view>

// A garment of a career order: its type (a key of table items) and the style the customer wants.
struct CareerGarment {
    std::string_view itemType;
    std::string_view canvasType;
};

// One authored career order: up to four garments (unused places are empty) and its five hints.
struct CareerOrder {
    std::string_view custID;
    std::string_view orderID;
    CareerGarment garments[4];
    std::string_view hint;
    std::string_view hint100;
    std::string_view hint60;
    std::string_view hint40;
    std::string_view hint10;

    std::size_t garmentCount() const {
        std::size_t n = 0;
        while (n < std::size(garments) && !garments[n].itemType.empty()) ++n;
        return n;
    }
};

class dataClass {
public:
    static constexpr std::size_t kCareerOrderCount = 168;
    static constexpr std::size_t kOlderCareerOrderCount = 26;

    // The live orders of all twelve cities, in table order (dataClassCareer.cpp).
    static const CareerOrder careerOrders[kCareerOrderCount];
    // The earlier form of the 26 later-city orders that changed when bags and shoes arrived.
    static const CareerOrder olderCareerOrders[kOlderCareerOrderCount];
};
