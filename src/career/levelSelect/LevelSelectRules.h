#pragma once
// LevelSelectRules: what the city map shows and where a tap or a swipe leads, as plain functions
// over the game state, without the view. LevelSelect draws each city with markersOf() and heartsLabel() at
// every setMapColor (mapView() is the whole map at once), pages with pageOfCity() and pageAfterSwipe(), and
// asks rateOfferApplies() and rewardVisibility() on entry and on handleRewardVisibility. The hearts bar's
// frame is the payout module's progressFrame (one rule for the map and the reward screens).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state/Int32.h"

namespace career {

constexpr int kMapCities = 12;
constexpr int kMarkersPerCity = 7;
constexpr int kMapPages = 7;

// The vertical position of the scrolled map for page 1 to 7 (clamped into that range).
double mapPosition(int page);
// The page the map opens at for the last played city: 1 and 2 page 1 ... 11 and 12 page 6;
// nothing for a city outside 1 to 12 (the map stays where it is).
std::optional<int> pageOfCity(int lastLevelPlayed);
// An upward swipe (offsetY -1) goes one page on, up to 7; any other one page back, down to 1.
int pageAfterSwipe(int page, int offsetY);

// The four looks of a customer marker, which are also its frame numbers.
enum class MarkerState { served = 1, next = 2, locked = 3, current = 4 };
// A locked marker opens the lock message; every other look opens its city.
constexpr bool markerOpensCity(MarkerState s) {
    return s != MarkerState::locked;
}

struct CityView {
    bool open = false;
    std::array<MarkerState, kMarkersPerCity> markers{};
    std::string heartsLabel;
};
struct MapView {
    std::array<CityView, kMapCities> cities;  // city n at index n - 1
    // The current marker (city, customer number), drawn over the city's own markers.
    std::optional<std::pair<int, int>> current;
    std::optional<int> page;
};

// Markers of one city with `served` customers served: mode 2 for an open city, 3 for a closed one.
std::array<MarkerState, kMarkersPerCity> cityMarkers(int served, bool open);
// The current marker for the last played city: its seventh marker when all seven are served, else
// the next customer's; nothing when the city is outside 1 to 12.
std::optional<std::pair<int, int>> currentMarker(int lastLevelPlayed, const std::vector<Int32>& served);
// The markers city n draws: its own looks, with the current marker over them when the city is
// the last played one (open or not).
std::array<MarkerState, kMarkersPerCity> markersOf(int city, bool open, int lastLevelPlayed,
                                                   const std::vector<Int32>& served);
// The hearts label of city n: "01" for LA, else the hearts at which the city's first level is
// reached (levelHeartArr at 4, 9, 14 ... 61); empty when the ladder is shorter than that.
std::string heartsLabel(int city, const std::vector<Int32>& ladder);
// Everything the map draws, from the open flags, the served counts, the last played city and the
// heart ladder (GameObj's fields). A served count outside 0 to 7 is taken into that range.
MapView mapView(const std::vector<bool>& levelCompleted, const std::vector<Int32>& served,
                int lastLevelPlayed, const std::vector<Int32>& ladder);

// The bar's state for a frame number: values below 1 show state 1, above 100 state 100.
constexpr int barState(int frameNum) {
    return frameNum < 1 ? 1 : frameNum > 100 ? 100 : frameNum;
}

// The rate-to-unlock offer shows only on Android, while the remote configuration switches it on
// and the player has not rated.
constexpr bool rateOfferApplies(bool rateUsClick, bool android, int incentivizedRating) {
    return !rateUsClick && android && incentivizedRating == 1;
}

// handleRewardVisibility's decision: the Collect Reward button shows while the collect panel
// found orders; the panel opens by itself only on the first call of a run.
struct RewardVisibility {
    bool showButton = false;
    bool openPanelNow = false;
};
constexpr RewardVisibility rewardVisibility(bool showRewardButton, int noOfCust, bool showReward) {
    const bool show = showRewardButton && noOfCust > 0;
    return {show, show && !showReward};
}

}  // namespace career
