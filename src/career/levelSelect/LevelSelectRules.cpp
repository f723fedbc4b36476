/*
 * Works out the map's pages, marker looks and heart labels from plain values, without touching
 * GameObj or the view. markersOf builds a city's looks from its served count and then lays the
 * current marker over them; mapView runs the same functions for all the cities at once. Counts and
 * page numbers are brought into range before they are used as indexes.
 */
#include "career/levelSelect/LevelSelectRules.h"

#include <algorithm>

namespace career {

namespace {

// Page n is at index n - 1, so page 3 stands at -950; one entry is needed for each page.
constexpr std::array<double, kMapPages> kMapPos = {250, -430, -950, -1550, -2200, -2900, -3300};
// Index into levelHeartArr of the first level of cities 2 to 12.
constexpr std::array<int, kMapCities - 1> kFirstLevelIndex = {4, 9, 14, 19, 25, 31, 37, 43, 49, 55, 61};

// A city without an entry counts as 0 served; a stored 9 becomes 7 and -1 becomes 0, which keeps
// marker indexes inside the array.
int servedIn(const std::vector<Int32>& served, int city) {
    if (city < 0 || std::size_t(city) >= served.size()) return 0;
    return std::clamp(int(served[std::size_t(city)]), 0, kMarkersPerCity);
}

}  // namespace

double mapPosition(int page) {
    return kMapPos[std::size_t(std::clamp(page, 1, kMapPages) - 1)];
}

std::optional<int> pageOfCity(int lastLevelPlayed) {
    if (lastLevelPlayed < 1 || lastLevelPlayed > kMapCities) return std::nullopt;
    // Integer division pairs the cities: 5 and 6 both give page 3. City 12 gives 6, so page 7 is
    // reached only by swiping.
    return (lastLevelPlayed + 1) / 2;
}

int pageAfterSwipe(int page, int offsetY) {
    return offsetY == -1 ? std::min(page + 1, kMapPages) : std::max(page - 1, 1);
}

std::array<MarkerState, kMarkersPerCity> cityMarkers(int served, bool open) {
    std::array<MarkerState, kMarkersPerCity> m{};
    // With 3 served in an open city, markers 1 to 3 are served, 4 is next and 5 to 7 are locked;
    // in a closed city 4 is locked too.
    for (int j = 1; j <= kMarkersPerCity; ++j) {
        MarkerState s = MarkerState::locked;
        if (j <= served)
            s = MarkerState::served;
        else if (j == served + 1 && open)
            s = MarkerState::next;
        m[std::size_t(j - 1)] = s;
    }
    return m;
}

std::optional<std::pair<int, int>> currentMarker(int lastLevelPlayed, const std::vector<Int32>& served) {
    if (lastLevelPlayed < 1 || lastLevelPlayed > kMapCities) return std::nullopt;
    const int a = servedIn(served, lastLevelPlayed);
    // After 3 served the current marker is 4; after 7 it stays on 7, as there is no eighth.
    return std::pair{lastLevelPlayed, a >= kMarkersPerCity ? kMarkersPerCity : a + 1};
}

std::array<MarkerState, kMarkersPerCity> markersOf(int city, bool open, int lastLevelPlayed,
                                                   const std::vector<Int32>& served) {
    auto m = cityMarkers(servedIn(served, city), open);
    // Laid on last so that it replaces the city's own look; in a closed city it can turn a locked
    // marker into one that opens the city.
    if (auto cur = currentMarker(lastLevelPlayed, served); cur && cur->first == city)
        m[std::size_t(cur->second - 1)] = MarkerState::current;
    return m;
}

std::string heartsLabel(int city, const std::vector<Int32>& ladder) {
    if (city == 1) return "01";
    if (city < 2 || city > kMapCities) return {};
    // City 2 reads index 4 and city 12 index 61, so the ladder needs 62 entries for every label to
    // appear.
    const std::size_t index = std::size_t(kFirstLevelIndex[std::size_t(city - 2)]);
    if (index >= ladder.size()) return {};
    return std::to_string(int32_t(ladder[index]));
}

MapView mapView(const std::vector<bool>& levelCompleted, const std::vector<Int32>& served,
                int lastLevelPlayed, const std::vector<Int32>& ladder) {
    MapView view;
    for (int n = 1; n <= kMapCities; ++n) {
        CityView& c = view.cities[std::size_t(n - 1)];
        // Same test as in LevelSelect::setMapColor; the two must stay alike for this view to match
        // the drawn map.
        c.open = std::size_t(n) < levelCompleted.size() && levelCompleted[std::size_t(n)];
        c.markers = markersOf(n, c.open, lastLevelPlayed, served);
        c.heartsLabel = heartsLabel(n, ladder);
    }
    view.current = currentMarker(lastLevelPlayed, served);
    view.page = pageOfCity(lastLevelPlayed);
    return view;
}

}  // namespace career
