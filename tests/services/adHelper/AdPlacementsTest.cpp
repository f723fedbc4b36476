// The advert module's rules and its state machine over the recording mediation fake: reading the
// interval, placing an advert, the banner's conditions, the interstitial's interval on virtual
// time and its retries, the exit advert, and the background marks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/OutsideFixture.h"
#include "services/adHelper/AdPlacements.h"
#include "services/adHelper/AdRules.h"
#include "state/DocumentGlobals.h"

using namespace platform;
using nlohmann::json;

// Tests two layers: the adrules functions, called directly with tables of inputs, and
// AdPlacements, driven through an advert fake that records its calls as strings. A placement test
// builds its object with make(), which empties the log, then raises advert events with fire() and
// compares what was recorded. Intervals and retries are measured by running the fixture's loop for
// a given number of milliseconds. The tutorial flag and the current screen are globals that
// AdPlacements reads, so PlacementsTest sets both before each test.
TEST(AdRules, TheInterstitialTimer) {
    struct Row {
        json result;
        int seconds;
    };
    // Numbers and all-digit strings are accepted, and a fraction is cut off, so 12.9 gives 12. The
    // rest must give 0 rather than throw: a missing key, a word, an inner space, a negative, a
    // value too large for an int, a boolean, and a result that is an array instead of an object.
    const Row rows[] = {
        {{{"interstitial_timer", 45}}, 45},
        {{{"interstitial_timer", "30"}}, 30},
        {{{"interstitial_timer", 12.9}}, 12},
        {{{"interstitial_timer", 0}}, 0},
        {json::object(), 0},
        {{{"interstitial_timer", "soon"}}, 0},
        {{{"interstitial_timer", "3 0"}}, 0},
        {{{"interstitial_timer", "-30"}}, 0},
        {{{"interstitial_timer", -30}}, 0},
        {{{"interstitial_timer", 1e12}}, 0},
        {{{"interstitial_timer", true}}, 0},
        {json::array({45}), 0},
    };
    for (const Row& r : rows) EXPECT_EQ(adrules::interstitialTimer(r.result), r.seconds) << r.result.dump();
}

// The delay is 1000 ms doubled for each failure after the first. The ninth failure gives 1000 *
// 256 = 256000; the tenth would give 512000 and is held at 300000.
TEST(AdRules, RetriesWaitLongerEachTimeUpToFiveMinutes) {
    std::vector<int64_t> delays;
    for (int f = 1; f <= 11; ++f) delays.push_back(adrules::retryDelayMs(f));
    EXPECT_EQ(delays, (std::vector<int64_t>{1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000,
                                            300000, 300000}));
    // Doubling 999 times would overflow 64 bits, so the limit has to hold for any large count and
    // not just for the first few past it.
    EXPECT_EQ(adrules::retryDelayMs(1000), 300000);
}

TEST(AdRules, AlignmentOnTheScreen) {
    using adrules::Point;
    struct Row {
        const char* v;
        const char* h;
        // The expected top left corner of the creative in screen pixels.
        Point want;
    };
    // A 320 x 50 creative on a 1080 x 1920 screen, placed at (7, 9) before.
    const Row rows[] = {
        {"ALIGN_TOP", "ALIGN_CENTER", {380, 0}},  {"ALIGN_BOTTOM", "ALIGN_LEFT", {0, 1870}},
        {"ALIGN_TOP", "ALIGN_RIGHT", {760, 0}},   {"middle", "ALIGN_CENTER", {380, 9}},
        {"ALIGN_BOTTOM", "ALIGN_TOP", {7, 1870}},  // vertical values do not move it sideways
    };
    // Centre is (1080 - 320) / 2 = 380, right is 1080 - 320 = 760 and bottom is 1920 - 50 = 1870.
    // A word that is unknown for its axis keeps the earlier coordinate, which is why 9 and 7 from
    // the old place (7, 9) turn up in the results.
    for (const Row& r : rows)
        EXPECT_EQ(adrules::alignedPosition(r.v, r.h, 1080, 1920, 320, 50, {7, 9}), r.want)
            << r.v << " " << r.h;
}

TEST(AdRules, PromotionListsAndAddresses) {
    // Positions count from 0 while the reply's keys count from 1: numerals for stickers, English
    // words for slots. Slot position 10 has no key because the words end at "ten".
    EXPECT_EQ(adrules::promoKey(adrules::PromoList::stickers, 0), "1");
    EXPECT_EQ(adrules::promoKey(adrules::PromoList::stickers, 11), "12");
    EXPECT_EQ(adrules::promoKey(adrules::PromoList::slots, 2), "three");
    EXPECT_EQ(adrules::promoKey(adrules::PromoList::slots, 10), std::nullopt);

    // The scheme is matched without regard to case, and plain http, a bare host and a port are all
    // accepted.
    for (const char* ok :
         {"https://maker.example/app?id=1", "HTTP://maker.example", "http://127.0.0.1:8080/x"})
        EXPECT_TRUE(adrules::webAddress(ok)) << ok;
    // Refused are other schemes, an address without a host, a relative path, and a space or line
    // break anywhere in the text.
    for (const char* bad :
         {"", "javascript:alert(1)", "file:///etc/passwd", "mailto:a@b.c", "https://", "https:///path",
          "../Patterns/Pattern1.png", "https://a.example/x y", "https://a.example/\n"})
        EXPECT_FALSE(adrules::webAddress(bad)) << bad;

    // Eleven slot keys give ten slots; a position whose key is missing is skipped; a click address
    // that is not a web address is left out.
    json slots = json::object();
    const char* words[] = {"one",   "two",   "three", "four", "five",  "six",
                           "seven", "eight", "nine",  "ten",  "eleven"};
    for (const char* w : words)
        slots[w] = {{"campaign", w},
                    {"image_url", "https://p.example/" + std::string(w)},
                    {"click_url", "https://c.example/" + std::string(w)}};
    // Leaves a gap at position 3, so that reading on past a missing key can be told from stopping
    // there.
    slots.erase("four");
    slots["zzz"] = json::object();
    slots["two"]["click_url"] = "javascript:alert(1)";
    const adrules::PromoReply r = adrules::readPromoList(adrules::PromoList::slots, &slots);
    // The count is the number of keys in the object, known or not: eleven words, less "four", plus
    // "zzz". The items are only the positions that could be read: ten slots less the missing one
    // make nine.
    EXPECT_EQ(r.count, 11);
    ASSERT_EQ(r.items.size(), 9u);
    // An item keeps its position from the reply. After 0, 1 and 2 comes 4, so an item's place in
    // the vector must not be taken for its slot.
    EXPECT_EQ(r.items[2].index, 2);
    EXPECT_EQ(r.items[3].index, 4);
    EXPECT_EQ(r.items.back().campaign, "ten");
    // Only the click address is dropped; the entry itself stays in the list with its campaign and
    // picture.
    EXPECT_EQ(r.items[1].click_url, "");
    EXPECT_EQ(adrules::readPromoList(adrules::PromoList::stickers, nullptr).count, 0);
}

namespace {

// In the order banner, interstitial, exit. The exit advert is the one the fake knows as
// AdKind::MediumRectangle.
const AdPlacements::UnitIds kIds{"banner-unit", "interstitial-unit", "exit-unit"};

class PlacementsTest : public outsidetest::OutsideFixture {
  protected:
    PlacementsTest() {
        GameObj::isTutorialShown = true;
        DocumentGlobals::CurrentScreen = "levelSelect";
    }
    // Builds the object for a 1080 x 1920 screen; net says whether the network is believed up from
    // the start. The log is cleared afterwards, so a test sees only the calls it causes itself and
    // not the loads made during construction.
    std::unique_ptr<AdPlacements> make(bool net, AdPlacements::UnitIds ids = kIds) {
        auto p = std::make_unique<AdPlacements>(&extensions.adverts, ids, 1080, 1920, net);
        extensions.adverts.log.clear();
        return p;
    }
    // The pointer is dereferenced unchecked, so call this only for a kind whose unit id was not
    // empty; without an id the advert is never created.
    FakeAdvert& advert(AdKind kind) { return *extensions.adverts.advert(kind); }
    // Draining the loop lets work that the event put on it finish before the caller looks at the
    // log.
    void fire(AdKind kind, AdEvent e) {
        advert(kind).fire(e);
        loop.drain();
    }
    const CallLog& log() const { return extensions.adverts.log; }
};

}  // namespace

TEST_F(PlacementsTest, TheBannerShowsOnlyWhereItsConditionsHold) {
    struct Row {
        bool tutorialShown;
        const char* screen;
        bool shown;
    };
    const Row rows[] = {{true, "levelSelect", true},
                        {true, "challengeScreen", true},
                        {false, "levelSelect", false},
                        {true, "introScreen", false},
                        {false, "introScreen", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.screen +
                     std::string(r.tutorialShown ? " after the tutorial" : " before the tutorial"));
        auto ads = make(true);
        // Set after make(), since the conditions are tested when showBanner() is called and not at
        // construction.
        GameObj::isTutorialShown = r.tutorialShown;
        DocumentGlobals::CurrentScreen = r.screen;
        ads->showBanner();
        // bannerHidden() reports the wish and not what is on the screen, so it is false even in
        // the rows where the conditions keep the banner away.
        EXPECT_FALSE(ads->bannerHidden());  // wanted either way
        EXPECT_EQ(log().contains("banner.show"), r.shown);
        EXPECT_EQ(log().contains("banner.setPosition 380 0"), r.shown);
        // A banner that loads while it is wanted stays; after hideBanner it goes at once.
        fire(AdKind::Banner, AdEvent::Loaded);
        EXPECT_FALSE(log().contains("banner.remove"));
        ads->hideBanner();
        // Drops the calls made by hideBanner() itself; the removal expected below must come from
        // the late load.
        extensions.adverts.log.clear();
        fire(AdKind::Banner, AdEvent::Loaded);
        EXPECT_EQ(log().calls(), (std::vector<std::string>{"banner.remove"}));
    }
    // Without a banner unit id there is no banner to show, but the wanted mark still follows.
    auto none = make(true, {"", "interstitial-unit", "exit-unit"});
    none->showBanner();
    EXPECT_FALSE(none->bannerHidden());
    EXPECT_EQ(none->banner(), nullptr);
}

TEST_F(PlacementsTest, ACreativeThatArrivesAfterThePlacingIsPlacedAgain) {
    auto ads = make(true);
    // With no width yet the centre is 1080 / 2 = 540. Once the 320 wide creative arrives the place
    // has to be worked out again, (1080 - 320) / 2 = 380, or the banner would start at the middle
    // of the screen.
    advert(AdKind::Banner).size = {0, 0};
    ads->showBanner();
    EXPECT_TRUE(log().contains("banner.setPosition 540 0"));
    advert(AdKind::Banner).size = {320, 50};
    fire(AdKind::Banner, AdEvent::Loaded);
    EXPECT_EQ(log().calls().back(), "banner.setPosition 380 0");
}

TEST_F(PlacementsTest, NothingLoadsBeforeTheNetworkIsUpThenEverythingDoes) {
    auto ads = make(false);
    EXPECT_TRUE(log().calls().empty());
    // Asking while the network is down neither shows an interstitial nor starts a load.
    ads->showInterStitial();
    EXPECT_TRUE(log().calls().empty());
    ads->networkUp();
    EXPECT_EQ(log().calls(),
              (std::vector<std::string>{"banner.load", "mediumRectangle.load", "interstitial.load"}));
    EXPECT_TRUE(ads->interstitialLoading());
    // Believed up for the rest of the run: a second report loads nothing.
    extensions.adverts.log.clear();
    ads->networkUp();
    EXPECT_TRUE(log().calls().empty());
}

TEST_F(PlacementsTest, TheInterstitialWaitsItsIntervalFromTheLastClose) {
    auto ads = make(true);
    fire(AdKind::Interstitial, AdEvent::Loaded);
    EXPECT_FALSE(ads->interstitialLoading());
    // The first one no earlier than one interval after the start.
    loop.runFor(59'000);
    // One second short of the 60 s default interval: the advert is loaded and ready, and is still
    // held back.
    ads->showInterStitial();
    EXPECT_FALSE(log().contains("interstitial.show"));
    loop.runFor(1'000);
    std::vector<std::string> events;
    // The listener writes into events by reference, so the vector is declared before it.
    auto listen = ads->events().connect([&](const std::string& e) { events.push_back(e); });
    ads->showInterStitial();
    EXPECT_TRUE(log().contains("interstitial.show"));
    EXPECT_EQ(events, (std::vector<std::string>{"interstitalStarted"}));

    // Shown for 30 s: the interval counts from the close, and the next one loads at once.
    loop.runFor(30'000);
    extensions.adverts.log.clear();
    // Shown at 60 s and closed at 90 s, so the next one is due at 150 s. Counting from the show
    // would make it due at 120 s already, and the refusal at 149 s below would fail.
    fire(AdKind::Interstitial, AdEvent::Closed);
    EXPECT_EQ(log().calls(), (std::vector<std::string>{"interstitial.load"}));
    EXPECT_EQ(events.back(), "interstitalStoped");
    fire(AdKind::Interstitial, AdEvent::Loaded);
    loop.runFor(59'000);
    ads->showInterStitial();
    EXPECT_FALSE(log().contains("interstitial.show"));
    loop.runFor(1'000);
    ads->showInterStitial();
    EXPECT_TRUE(log().contains("interstitial.show"));

    // A shorter interval from the init reply counts from the same close.
    ads->setInterstitialFrequency(45);
    fire(AdKind::Interstitial, AdEvent::Closed);
    fire(AdKind::Interstitial, AdEvent::Loaded);
    extensions.adverts.log.clear();
    // The close was at 150 s: the request at 194 s is refused and the one at 195 s is granted. The
    // single show in the log covers both.
    loop.runFor(44'000);
    ads->showInterStitial();
    loop.runFor(1'000);
    ads->showInterStitial();
    EXPECT_EQ(log().count("interstitial.show"), 1u);
}

TEST_F(PlacementsTest, AFailedInterstitialIsTriedAgainLaterEachTime) {
    auto ads = make(true);
    // Clears the log first, so the result counts only the loads that start inside this stretch of
    // time.
    auto loadsWithin = [&](int64_t ms) {
        extensions.adverts.log.clear();
        loop.runFor(ms);
        return log().count("interstitial.load");
    };
    fire(AdKind::Interstitial, AdEvent::Failed);
    EXPECT_FALSE(ads->interstitialLoading());
    // The two windows bracket the delay of 1000 ms: nothing by 990, one load by 1010. The later
    // pairs bracket 2000 and 4000 ms in the same way.
    EXPECT_EQ(loadsWithin(990), 0u);
    EXPECT_EQ(loadsWithin(20), 1u);
    fire(AdKind::Interstitial, AdEvent::Failed);
    EXPECT_EQ(loadsWithin(1990), 0u);
    EXPECT_EQ(loadsWithin(20), 1u);
    fire(AdKind::Interstitial, AdEvent::Failed);
    EXPECT_EQ(loadsWithin(3990), 0u);
    EXPECT_EQ(loadsWithin(20), 1u);
    // A success starts the count again.
    fire(AdKind::Interstitial, AdEvent::Loaded);
    // An advert that expires is replaced at once, without a retry delay, because expiry is not a
    // failure.
    fire(AdKind::Interstitial, AdEvent::Expired);
    EXPECT_EQ(log().calls().back(), "interstitial.load");
    // Three failures came before the success, so without the reset this one would wait 8000 ms
    // instead of 1000.
    fire(AdKind::Interstitial, AdEvent::Failed);
    EXPECT_EQ(loadsWithin(1010), 1u);
}

TEST_F(PlacementsTest, TheExitAdvert) {
    auto ads = make(true);
    ads->showBanner();
    advert(AdKind::MediumRectangle).size = {300, 250};
    extensions.adverts.log.clear();
    // The banner leaves before the exit advert appears, so the two are never up together. The
    // place is (1080 - 300) / 2 = 390, and auto refresh runs only while the exit advert is shown.
    ads->showExitBanner();
    EXPECT_EQ(log().calls(), (std::vector<std::string>{"banner.remove", "mediumRectangle.show",
                                                       "mediumRectangle.setPosition 390 0",
                                                       "mediumRectangle.setAutoRefresh on"}));
    EXPECT_TRUE(ads->bannerHidden());
    EXPECT_FALSE(ads->exitHidden());
    extensions.adverts.log.clear();
    ads->hideExitBanner();
    EXPECT_EQ(log().calls(),
              (std::vector<std::string>{"mediumRectangle.remove", "mediumRectangle.setAutoRefresh off",
                                        "mediumRectangle.load"}));
    // A fresh one loads even when none was shown and the network is not believed up.
    auto offline = make(false);
    offline->hideExitBanner();
    EXPECT_TRUE(log().contains("mediumRectangle.load"));
    extensions.adverts.log.clear();
    // It loaded while nobody wanted it, so it is removed at once, as a hidden banner is.
    fire(AdKind::MediumRectangle, AdEvent::Loaded);
    EXPECT_EQ(log().calls(), (std::vector<std::string>{"mediumRectangle.remove"}));
}

TEST_F(PlacementsTest, TheBackgroundTakesShownAdvertsAwayAndBringsThemBack) {
    auto ads = make(true);
    ads->showBanner();
    // Going to the background marks the banner hidden as well as removing it; activate() must
    // therefore remember separately that it was showing.
    ads->deactivate();
    EXPECT_TRUE(ads->bannerHidden());
    EXPECT_FALSE(advert(AdKind::Banner).shown);
    // Back in the foreground the conditions are tested again: the banner comes back unplaced.
    extensions.adverts.log.clear();
    ads->activate();
    EXPECT_EQ(log().calls(), (std::vector<std::string>{"banner.show"}));
    EXPECT_FALSE(ads->bannerHidden());
    // A second activation brings nothing more; a hidden banner stays hidden.
    ads->hideBanner();
    ads->deactivate();
    extensions.adverts.log.clear();
    ads->activate();
    EXPECT_TRUE(log().calls().empty());

    // The exit advert the same way, at its default place.
    ads->showExitBanner();
    ads->deactivate();
    EXPECT_TRUE(ads->exitHidden());
    extensions.adverts.log.clear();
    ads->activate();
    EXPECT_FALSE(ads->exitHidden());
    EXPECT_TRUE(log().contains("mediumRectangle.show"));
    EXPECT_FALSE(log().contains("banner.show"));
}

TEST_F(PlacementsTest, APlacementWithoutAUnitIdIsNeverMade) {
    // With empty ids no advert object exists, so every call below has to cope with its absence.
    auto ads = make(true, {"", "", ""});
    EXPECT_TRUE(extensions.adverts.created.empty());
    ads->showBanner();
    ads->showExitBanner();
    ads->showInterStitial();
    ads->deactivate();
    ads->activate();
    // Long enough for the first few retry delays to pass, so a load put off until later would show
    // up in the log.
    loop.runFor(10'000);
    EXPECT_EQ(log().calls(), (std::vector<std::string>{}));
}
