#pragma once
// OrderBoardRules: the order board's rules that are not view code: what a garment row shows for its
// status, where Preview stands, which picture and psst text the customer panel shows, how the event
// and tip lines are placed, and which caption a garment option takes from the text table.
// CustomerOrderScreen applies them at each build; the row actions themselves are OrderItems'.
#include <optional>
#include <string>

namespace career {

// A garment row of the board by its status.
struct BoardRow {
    int assetState = 2;         // 1: in production (countdown, bar, Finish); 2: to start or ready
    bool startShown = false;    // Start wired
    bool readyShown = false;    // the Ready label
    bool removeShown = false;   // Remove wired (re-do)
    bool finishShown = false;   // Finish wired
    bool inProduction = false;  // the board runs its timer; the bar shows state 100 until the first tick
};
BoardRow boardRow(const std::string& status);

// Preview sits beside Deliver when the order is all ready, else alone in the middle.
constexpr double previewX(bool deliverOffered) {
    return deliverOffered ? 48 : 230;
}

// The state of the customer picture: customers of an "ord2" place (8 to 14) use their own number's.
constexpr int customerPictureState(int currentCust) {
    return currentCust > 7 ? currentCust - 7 : currentCust;
}

// The Cities record whose letter J is the psst line: LA1 to LA7 records 1 to 7, PARIS1 to PARIS4
// records 8 to 11; nothing for every other customer (the line is empty).
std::optional<int> psstRecord(const std::string& custID);
// The psst line from its text: "(" + text + ")", empty for an empty text.
std::string psstLine(const std::string& text);

// The event and tip lines' y within the panel, by the event text's height.
struct EventTipPlacement {
    double eventY;
    double tipY;
};
constexpr EventTipPlacement eventTipPlacement(double eventHeight) {
    return eventHeight <= 60 ? EventTipPlacement{30.75, 91.55} : EventTipPlacement{3.75, 118.55};
}

// The letter of otherData record 40 that captions option state 1 to 9 (B to J); states above 9 keep
// the caption placed in the asset.
std::optional<char> optionCaptionLetter(int optionState);

}  // namespace career
