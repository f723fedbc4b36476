// The city map's rules as tables: pages and swipes, marker looks and the current marker, the
// hearts labels (a short ladder included), the whole map on a fresh install, the rate offer and
// the Collect Reward decision.
#include <gtest/gtest.h>

#include "career/levelSelect/LevelSelectRules.h"
#include "career/rules/DeliveryPayout.h"

using namespace career;
using M = MarkerState;

namespace {

std::vector<Int32> served(std::initializer_list<std::pair<int, int>> counts) {
    std::vector<Int32> v(13, Int32(0));
    for (auto [city, n] : counts) v[std::size_t(city)] = n;
    return v;
}

std::vector<bool> openCities(int count) {
    std::vector<bool> v(14, false);
    for (int n = 1; n <= count; ++n) v[std::size_t(n)] = true;
    return v;
}

}  // namespace

TEST(LevelSelectRules, PagesFollowTheLastPlayedCityAndSwipes) {
    const std::pair<int, std::optional<int>> pages[] = {{1, 1},  {2, 1},  {3, 2},   {4, 2},  {5, 3},
                                                        {6, 3},  {7, 4},  {8, 4},   {9, 5},  {10, 5},
                                                        {11, 6}, {12, 6}, {13, {}}, {0, {}}, {-1, {}}};
    for (auto [city, page] : pages) EXPECT_EQ(pageOfCity(city), page) << "city " << city;

    const double pos[] = {250, -430, -950, -1550, -2200, -2900, -3300};
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(mapPosition(p), pos[p - 1]);

    struct Swipe {
        int page, offsetY, after;
    };
    for (Swipe s : {Swipe{1, -1, 2}, Swipe{6, -1, 7}, Swipe{7, -1, 7}, Swipe{1, 1, 1}, Swipe{1, 0, 1},
                    Swipe{4, 1, 3}, Swipe{4, 0, 3}})
        EXPECT_EQ(pageAfterSwipe(s.page, s.offsetY), s.after) << s.page << " " << s.offsetY;
}

TEST(LevelSelectRules, MarkersShowServedNextAndLocked) {
    using A = std::array<M, 7>;
    EXPECT_EQ(cityMarkers(0, true),
              (A{M::next, M::locked, M::locked, M::locked, M::locked, M::locked, M::locked}));
    EXPECT_EQ(cityMarkers(3, true),
              (A{M::served, M::served, M::served, M::next, M::locked, M::locked, M::locked}));
    EXPECT_EQ(cityMarkers(7, true),
              (A{M::served, M::served, M::served, M::served, M::served, M::served, M::served}));
    // A closed city has no next customer.
    EXPECT_EQ(cityMarkers(0, false),
              (A{M::locked, M::locked, M::locked, M::locked, M::locked, M::locked, M::locked}));
    EXPECT_TRUE(markerOpensCity(M::served) && markerOpensCity(M::next) && markerOpensCity(M::current));
    EXPECT_FALSE(markerOpensCity(M::locked));
}

TEST(LevelSelectRules, CurrentMarkerIsTheNextCustomerOfTheLastPlayedCity) {
    EXPECT_EQ(currentMarker(1, served({})), (std::pair{1, 1}));
    EXPECT_EQ(currentMarker(3, served({{3, 4}})), (std::pair{3, 5}));
    // All seven served: the seventh marker, markers 1 to 6 stay served.
    EXPECT_EQ(currentMarker(2, served({{2, 7}})), (std::pair{2, 7}));
    auto m = markersOf(2, true, 2, served({{2, 7}}));
    EXPECT_EQ(m[5], M::served);
    EXPECT_EQ(m[6], M::current);
    // Also on a closed city, and never on another city.
    EXPECT_EQ(markersOf(5, false, 5, served({}))[0], M::current);
    EXPECT_EQ(markersOf(4, true, 5, served({{4, 2}}))[2], M::next);
    // Outside 1 to 12: no current marker.
    EXPECT_FALSE(currentMarker(13, served({})));
    EXPECT_FALSE(currentMarker(0, served({})));
}

TEST(LevelSelectRules, HeartsLabelsReadTheFirstLevelOfEachCity) {
    std::vector<Int32> ladder;
    for (int k = 0; k < 68; ++k) ladder.push_back(Int32(k * 10));
    const int index[] = {4, 9, 14, 19, 25, 31, 37, 43, 49, 55, 61};
    EXPECT_EQ(heartsLabel(1, ladder), "01");
    for (int n = 2; n <= 12; ++n) EXPECT_EQ(heartsLabel(n, ladder), std::to_string(index[n - 2] * 10)) << n;
    // A remote ladder shorter than the cities': no label rather than a read past its end.
    std::vector<Int32> shortLadder(10, Int32(3));
    EXPECT_EQ(heartsLabel(3, shortLadder), "3");
    EXPECT_EQ(heartsLabel(4, shortLadder), "");
    EXPECT_EQ(heartsLabel(12, {}), "");
}

TEST(LevelSelectRules, FreshInstallShowsLaOpenWithItsFirstMarkerCurrent) {
    std::vector<Int32> ladder(68, Int32(0));
    ladder[4] = 9;
    MapView v = mapView(openCities(1), served({}), 1, ladder);
    EXPECT_TRUE(v.cities[0].open);
    EXPECT_EQ(v.cities[0].markers[0], M::current);
    for (int j = 1; j < 7; ++j) EXPECT_EQ(v.cities[0].markers[std::size_t(j)], M::locked);
    EXPECT_EQ(v.cities[0].heartsLabel, "01");
    EXPECT_EQ(v.cities[1].heartsLabel, "9");
    for (int n = 2; n <= 12; ++n) {
        EXPECT_FALSE(v.cities[std::size_t(n - 1)].open);
        for (M m : v.cities[std::size_t(n - 1)].markers) EXPECT_EQ(m, M::locked);
    }
    EXPECT_EQ(v.page, 1);
}

TEST(LevelSelectRules, HeartsBarStateStaysInsideTheBar) {
    for (auto [frame, state] : {std::pair{-5, 1}, {0, 1}, {1, 1}, {57, 57}, {100, 100}, {140, 100}})
        EXPECT_EQ(barState(frame), state);
    // Exactly on a level threshold: frame 0, the bar's first state.
    std::vector<Int32> ladder = {0, 5, 12, 20};
    EXPECT_EQ(progressFrame(5, 2, ladder), 0);
    EXPECT_EQ(progressFrame(8, 2, ladder), 42);
    // Two equal entries and a level past the ladder give a full bar, never a division by zero.
    EXPECT_EQ(progressFrame(5, 2, {0, 5, 5}), 100);
    EXPECT_EQ(progressFrame(25, 4, ladder), 100);
}

TEST(LevelSelectRules, RateOfferAndCollectReward) {
    EXPECT_TRUE(rateOfferApplies(false, true, 1));
    EXPECT_FALSE(rateOfferApplies(true, true, 1));
    EXPECT_FALSE(rateOfferApplies(false, false, 1));
    EXPECT_FALSE(rateOfferApplies(false, true, 0));

    struct Case {
        bool flag;
        int noOfCust;
        bool shown;
        bool showButton, openNow;
    };
    for (Case c : {Case{true, 2, false, true, true}, Case{true, 2, true, true, false},
                   Case{true, 0, false, false, false}, Case{false, 3, false, false, false}}) {
        RewardVisibility v = rewardVisibility(c.flag, c.noOfCust, c.shown);
        EXPECT_EQ(v.showButton, c.showButton);
        EXPECT_EQ(v.openPanelNow, c.openNow);
    }
}
