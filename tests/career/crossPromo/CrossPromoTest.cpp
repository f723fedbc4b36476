/*
 * Checks what a tap on a cross-promotion slot does, first as a plain rule and then on the live
 * customer list. The outcome depends on whether the slot was built online, whether the network is
 * there at the tap, and whether the slot has an address. The two game tests therefore set the
 * network flag before openCity builds the slots, then flip it and tap again. Results are read from
 * counters, recorded services, analytics events and the log of opened addresses.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "career/crossPromo/CrossPromo.h"
#include "support/TestGame.h"

using career::PromoTap;
using testgame::TestGame;

TEST(CrossPromo, TapRule) {
    struct Case {
        bool builtOnline, onlineNow, hasUrl;
        PromoTap expected;
    };
    // Read a row as built online, online now, has address. For example {false, true, true} gives
    // nothing: a slot built offline stays inert after the network returns, even with an address.
    const Case cases[] = {
        {true, true, true, PromoTap::openUrl},          {true, true, false, PromoTap::nothing},
        {true, false, true, PromoTap::noInternetAlert}, {true, false, false, PromoTap::noInternetAlert},
        {false, false, true, PromoTap::countAndAlert},  {false, true, true, PromoTap::nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(career::promoTap(c.builtOnline, c.onlineNow, c.hasUrl), c.expected)
            << c.builtOnline << c.onlineNow << c.hasUrl;
}

namespace {

// Only index 0 has an entry, so one band shows both a filled slot and one that falls back.
class OneEntrySource : public career::CrossPromoSource {
  public:
    std::optional<career::AlsoPlayEntry> getAlsoPlay(int index) override {
        if (index != 0) return std::nullopt;
        career::AlsoPlayEntry e;
        e.clickUrl = "https://example.org/game";
        return e;
    }
};

// Returns the whole log as one string. If no log exists the result is empty, so a search in it
// simply fails.
std::string openedUrls(TestGame& run) {
    std::ifstream in(run.dataDir() + "/opened-urls.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Built offline: a tap while still offline counts the miss, saves and shows the alert.
TEST(CrossPromo, OfflineSlotsCountTheMissAndAlert) {
    TestGame run({.home = true});
    DocumentClass::netConnectionAvailable = false;
    run.openCity(1);
    const int misses = GameObj::noInternetCount;
    auto slot = run.game().findLive("customerScreen")->getDescendant("holder/list/alsoPlay/promo1");
    ASSERT_NE(slot, nullptr);
    platform::MouseEvent click(platform::MouseEvent::CLICK, 0, 0);
    slot->dispatchEvent(click);
    EXPECT_EQ(GameObj::noInternetCount, misses + 1);
    EXPECT_EQ(run.services.log.count("showNetConnectionAlert"), 1u);
    // The slot still counts as built offline, so this tap neither adds to the misses nor shows a
    // second alert.
    DocumentClass::netConnectionAvailable = true;
    slot->dispatchEvent(click);
    EXPECT_EQ(GameObj::noInternetCount, misses + 1);
    EXPECT_EQ(run.services.log.count("showNetConnectionAlert"), 1u);
}

// Built online: entry 0 opens its address and is reported; slot 1 without an entry shows the built-in
// thumbnail and has nowhere to go; once the network is gone a tap shows the alert.
TEST(CrossPromo, OnlineSlotsOpenTheirEntry) {
    TestGame run({.home = true});
    OneEntrySource source;
    // Installed before openCity, because the slots take their entries when the list is built.
    career::CrossPromoSource::Scope install(source);
    DocumentClass::netConnectionAvailable = true;
    GameObj::isNormTutShown = true;
    run.openCity(1);
    auto band = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        run.game().findLive("customerScreen")->getDescendant("holder/list/alsoPlay"));
    ASSERT_NE(band, nullptr);
    auto first = band->getDescendant("promo1/name_0");
    auto second = band->getDescendant("promo2/name_1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(band->getDescendant("promo1/mc1")->visible());
    platform::MouseEvent click(platform::MouseEvent::CLICK, 0, 0);
    first->dispatchEvent(click);
    EXPECT_NE(openedUrls(run).find("https://example.org/game"), std::string::npos);
    EXPECT_EQ(run.events("CrossPromotion - 0|Source|Boutique Screen"), 1u);
    second->dispatchEvent(click);
    EXPECT_EQ(run.events("CrossPromotion - 1"), 0u);
    DocumentClass::netConnectionAvailable = false;
    // The same slot now falls under {true, false, true}: the alert shows, and the event count
    // stays at 1 because this tap is not reported.
    first->dispatchEvent(click);
    EXPECT_EQ(run.services.log.count("showNetConnectionAlert"), 1u);
    EXPECT_EQ(run.events("CrossPromotion - 0"), 1u);
}
