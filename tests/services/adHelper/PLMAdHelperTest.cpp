// PLMAdHelper against a loopback content server: the one instance, the init request and what its
// reply sets (the interval, the two promotion lists with their pictures, the remote configuration),
// and what it leaves alone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fakes/FakeHttpServer.h"
#include "fakes/LoopRunner.h"
#include "fakes/TestPictures.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "services/OutsideFixture.h"
#include "services/adHelper/PLMAdHelper.h"
#include "state/GameObj.h"

using namespace platform;
using fakes::FakeReply;
using nlohmann::json;

namespace {

// Runs PLMAdHelper against a local HTTP server that serves the init reply and small PNG pictures.
// A test takes the one instance, starts it with initAdHelper() and then reports the network
// through onConnectionChange(), which is what sends the init request. Replies arrive through the
// loop, so each check waits first: settle() for a condition such as repliesApplied(),
// settlePictures() for the downloads that follow. The instance outlives a single test, so the
// fixture's destructor puts its defaults back.
std::vector<std::string> gErrors;
// A plain function, as its address is given to setLogSink; it cannot capture anything, so the
// lines go into a global vector.
void captureErrors(LogLevel level, std::string_view line) {
    if (level >= LogLevel::Error) gErrors.emplace_back(line);
}

class AdHelperTest : public outsidetest::OutsideFixture {
  protected:
    // All seven names serve the same 40 x 30 picture. They differ only in path, so that the
    // requests for each can be counted separately.
    AdHelperTest() {
        EXPECT_TRUE(server.ok());
        picture = fakes::pngBytes(40, 30, 0xff3366aa);
        for (const char* name : {"s1", "s2", "s3", "s1b", "s2b", "m1", "m2"})
            server.on("GET", std::string("/pictures/") + name + ".png",
                      FakeReply::bytes(picture, "image/png"));
        GameObj::isTutorialShown = true;
    }
    // Without this the lists, the sticker counter and the number of applied replies would carry
    // over into the next test.
    ~AdHelperTest() override { PLMAdHelper::restoreDefaults(); }

    std::string initUrl() const { return server.url("/games/init?game_id=mdv_portrait_android"); }
    // Here picture is the file's name without its extension and hides the member that holds the
    // bytes. An empty click stands for a valid address made from the campaign; a test passes its
    // own to try another one.
    json entry(const std::string& campaign, const std::string& picture, const std::string& click = "") {
        return {{"campaign", campaign},
                {"image_url", server.url("/pictures/" + picture + ".png")},
                {"click_url", click.empty() ? "https://maker.example/" + campaign : click}};
    }
    // May be called again during a test; requests made after that get the new body.
    void answer(const json& body) { server.on("GET", "/games/init", FakeReply::json(body)); }
    // Compares the path alone, so the init request counts whatever its query is.
    size_t requestsTo(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    // A start with the network already up, as a later network report makes it.
    PLMAdHelper& start() {
        PLMAdHelper& ads = PLMAdHelper::getInstance();
        // The start has to come before the network report, because an instance that is not started
        // ignores what it is told.
        ads.initAdHelper(false, initUrl(), 1536, 2048, false);
        ads.onConnectionChange(true);
        return ads;
    }
    bool settle(const std::function<bool()>& done) { return fakes::runUntil(loop, done); }
    // The picture requests may not have begun yet, and the pending count would then be zero too
    // early, so the loop first runs for 200 ms.
    void settlePictures() {
        loop.runFor(200);
        fakes::runUntil(loop, [&] { return http.pendingCount() == 0; });
    }

    fakes::FakeHttpServer server;
    HttpClient http{loop};
    // Refers to http and so is declared after it; members are destroyed in reverse order, which
    // ends the scope while the client still exists.
    HttpClient::Scope httpScope{http};
    std::string picture;
};

}  // namespace

TEST_F(AdHelperTest, ASecondConstructionFails) {
    // The one instance must exist before the direct construction below, since it is the second
    // object that is refused.
    PLMAdHelper& one = PLMAdHelper::getInstance();
    EXPECT_FALSE(one.refused());
    gErrors.clear();
    // The sink is in place only around the construction, so the vector holds that one message and
    // no other lines.
    setLogSink(&captureErrors);
    PLMAdHelper other;
    setLogSink(nullptr);
    EXPECT_TRUE(other.refused());
    EXPECT_EQ(
        gErrors,
        (std::vector<std::string>{"We cannot create a new instance. Please use PLMAdHelper.getInstance()"}));
    // The refused one does nothing; the one instance stays the one.
    other.initAdHelper(true, initUrl(), 1536, 2048, false);
    EXPECT_FALSE(other.initialised());
    EXPECT_EQ(&PLMAdHelper::getInstance(), &one);
}

TEST_F(AdHelperTest, BeforeTheFirstNetworkReportNothingIsFetchedOrShown) {
    useSettings([] {
        json s = outsidetest::fullSettings();
        // The log at the end shows these ids in use, so a start at 1536 x 2048 takes the tablet
        // group. They have to be in the settings before initAdHelper() creates the adverts.
        s["adverts"]["tablet"] = {{"banner", "b"}, {"interstitial", "i"}, {"exit", "e"}};
        return s;
    }());
    PLMAdHelper& ads = PLMAdHelper::getInstance();
    // Not started: every call does nothing.
    ads.showBanner();
    ads.updateAdFrequency();
    EXPECT_EQ(ads.getNextYoyo(), nullptr);
    EXPECT_TRUE(extensions.adverts.created.empty());

    ads.initAdHelper(false, initUrl(), 1536, 2048, false);
    ads.updateAdFrequency();
    ads.showInterStitial();
    // Gives a delayed request or load time to appear before the checks that there was none.
    loop.runFor(2'000);
    EXPECT_EQ(requestsTo("/games/init"), 0u);
    EXPECT_FALSE(extensions.adverts.log.contains("banner.load"));
    EXPECT_FALSE(extensions.adverts.log.contains("interstitial.show"));
    EXPECT_EQ(ads.getNextYoyo(), nullptr);
    EXPECT_EQ(ads.getAlsoPlay(0), nullptr);
    // The tablet's unit ids, created once.
    EXPECT_EQ(extensions.adverts.log.calls(),
              (std::vector<std::string>{"start", "create banner b", "banner.setAutoRefresh on",
                                        "create interstitial i", "create mediumRectangle e",
                                        "mediumRectangle.setAutoRefresh off"}));
}

TEST_F(AdHelperTest, TheInitReplySetsTheIntervalTheListsAndTheRemoteConfigurationOncePerStart) {
    answer({{"result",
             {{"interstitial_timer", "30"},
              {"ingame_multi_promo", {{"1", entry("st-1", "s1")}, {"2", entry("st-2", "s2")}}},
              {"more_games",
               {{"one", entry("mg-1", "m1")}, {"two", entry("mg-2", "m2", "javascript:alert(1)")}}},
              {"extras", {{"levelup_gems", 7}}}}}});
    PLMAdHelper& ads = start();
    ASSERT_TRUE(settle([&] { return ads.repliesApplied() == 1; }));
    // The probe reports the network again (as after an activation): the belief is already up.
    ads.onConnectionChange(true);
    // Also gives a second init request time to reach the server, so the count of one below means
    // something.
    settlePictures();
    EXPECT_EQ(requestsTo("/games/init"), 1u);
    EXPECT_EQ(ads.repliesApplied(), 1);
    EXPECT_EQ(server.requests().front().target, "/games/init?game_id=mdv_portrait_android");

    // The reply carries the interval as the text "30"; it is applied as a number.
    EXPECT_EQ(ads.interstitialFrequency(), 30);
    EXPECT_EQ(GameObj::levelUpGems, 7);
    EXPECT_EQ(ads.countYoyo(), 2);
    EXPECT_EQ(ads.countAlsoPlay(), 2);
    const PromoEntry* slot = ads.getAlsoPlay(0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->campaign, "mg-1");
    EXPECT_EQ(slot->click_url, "https://maker.example/mg-1");
    ASSERT_TRUE(slot->loader->pixels());
    EXPECT_EQ(slot->loader->pixels()->width, 40);
    EXPECT_EQ(ads.getAlsoPlay(1)->click_url, "");  // only web addresses are opened
    EXPECT_EQ(ads.getAlsoPlay(2), nullptr);

    // Asked again (a reward screen), the reply applies again; a reply that cannot be read changes nothing.
    server.on("GET", "/games/init", FakeReply::malformedJson());
    // A marker that differs from the 7 in the first reply: it would change if any part of the old
    // or the new reply were applied.
    GameObj::levelUpGems = 3;
    ads.updateAdFrequency();
    // Both halves are needed. The server counts the request before its reply is back, and nothing
    // is pending before the request has gone out.
    ASSERT_TRUE(settle([&] { return requestsTo("/games/init") == 2 && http.pendingCount() == 0; }));
    loop.runFor(100);
    EXPECT_EQ(ads.repliesApplied(), 1);
    EXPECT_EQ(ads.interstitialFrequency(), 30);
    EXPECT_EQ(ads.countYoyo(), 2);
    EXPECT_EQ(GameObj::levelUpGems, 3);
    // All three are valid JSON of the wrong shape: an array, a result that is text, and a timer
    // outside the result object. Each must leave the interval and the reply count as they were.
    for (const json& body : {json::array({1}), json{{"result", "x"}}, json{{"interstitial_timer", 5}}}) {
        answer(body);
        ads.updateAdFrequency();
        ASSERT_TRUE(settle([&] { return http.pendingCount() == 0; }));
        loop.runFor(100);
    }
    EXPECT_EQ(ads.repliesApplied(), 1);
    EXPECT_EQ(ads.interstitialFrequency(), 30);
}

TEST_F(AdHelperTest, PromotionListsMergeByCampaignAndStickersCycle) {
    answer({{"result",
             {{"ingame_multi_promo",
               {{"1", entry("st-1", "s1")}, {"2", entry("st-2", "s2")}, {"3", entry("st-3", "s3")}}}}}});
    PLMAdHelper& ads = start();
    ASSERT_TRUE(settle([&] { return ads.repliesApplied() == 1; }));
    settlePictures();
    const PromoEntry* second = ads.getYoyo(1);
    ASSERT_NE(second, nullptr);
    // Keeps the pixels of position 1 and the node of position 0, to tell after the second reply
    // whether each was kept or replaced.
    const auto secondPicture = second->loader->pixels();
    const PromoPicture* firstNode = ads.getYoyo(0)->loader.get();
    // Two turns move the counter on to position 2, which is where the cycle below takes up again.
    EXPECT_EQ(ads.getNextYoyo()->campaign, "st-1");
    EXPECT_EQ(ads.getNextYoyo()->campaign, "st-2");

    // A shorter reply: position 0 has a new campaign, position 1 the same one with a new picture.
    answer({{"result",
             {{"ingame_multi_promo",
               {{"1", entry("st-1b", "s1b", "https://maker.example/new")}, {"2", entry("st-2", "s2b")}}}}}});
    ads.updateAdFrequency();
    ASSERT_TRUE(settle([&] { return ads.repliesApplied() == 2; }));
    settlePictures();
    // The count follows the latest reply and is 2, although three entries are still held; it is
    // not the length of the list.
    EXPECT_EQ(ads.countYoyo(), 2);
    EXPECT_EQ(requestsTo("/pictures/s1b.png"), 1u);
    EXPECT_EQ(requestsTo("/pictures/s2b.png"), 0u);  // same campaign: no new picture
    const PromoEntry* first = ads.getYoyo(0);
    EXPECT_EQ(first->campaign, "st-1b");
    EXPECT_EQ(first->click_url, "https://maker.example/new");
    EXPECT_EQ(first->loader.get(), firstNode);  // the picture replaced in place
    EXPECT_TRUE(first->loader->pixels());
    // The campaign decides whether an entry is new. Under the same campaign the old picture
    // address stays, even though this reply named another one.
    EXPECT_EQ(ads.getYoyo(1)->image_url, server.url("/pictures/s2.png"));
    EXPECT_EQ(ads.getYoyo(1)->loader->pixels(), secondPicture);
    EXPECT_EQ(ads.getYoyo(2)->campaign, "st-3");  // a shorter reply never shortens the list
    // The counter goes on through all three.
    std::vector<std::string> turns;
    // Goes on from position 2 and wraps after the third entry: 2, 0, 1, 2. Cycling by countYoyo()
    // would leave st-3 out.
    for (int i = 0; i < 4; ++i) turns.push_back(ads.getNextYoyo()->campaign);
    EXPECT_EQ(turns, (std::vector<std::string>{"st-3", "st-1b", "st-2", "st-3"}));
}

TEST_F(AdHelperTest, APictureIsFetchedOnlyFromAWebAddressWithinTheReplyLimit) {
    // The settings' reply limit holds for promotion pictures as for every reply.
    json settings = outsidetest::fullSettings();
    const std::string big = fakes::pngBytes(2000, 2000, 0xff3366aa);
    ASSERT_GT(big.size(), 8000u) << "the picture must not fit the limit below";
    settings["network"] = {{"maxReplyBytes", 8000}};
    useSettings(settings);
    // At 4096 bytes this fits the limit of 8000, so it can fail only because it does not decode as
    // a picture.
    server.on("GET", "/pictures/garbage.png", FakeReply::bytes(std::string(4096, 'x'), "image/png"));
    server.on("GET", "/pictures/huge.png", FakeReply::bytes(big, "image/png"));
    json slots = {{"one", entry("a", "s1")},
                  {"two", entry("b", "s1")},
                  {"three", entry("c", "garbage")},
                  {"four", entry("d", "huge")}};
    slots["two"]["image_url"] = "../Patterns/Pattern1.png";
    answer({{"result", {{"more_games", slots}}}});
    PLMAdHelper& ads = start();
    ASSERT_TRUE(settle([&] { return ads.repliesApplied() == 1; }));
    settlePictures();
    EXPECT_TRUE(ads.getAlsoPlay(0)->loader->pixels());
    EXPECT_FALSE(ads.getAlsoPlay(1)->loader->pixels());  // a path, never read
    EXPECT_FALSE(ads.getAlsoPlay(2)->loader->pixels());  // not a picture
    EXPECT_FALSE(ads.getAlsoPlay(3)->loader->pixels());  // a picture, but beyond the limit
    // The request does go out; it is the size of the reply that rules the picture out.
    EXPECT_EQ(requestsTo("/pictures/huge.png"), 1u);
    EXPECT_EQ(ads.getAlsoPlay(2)->campaign, "c");  // their texts stay valid
    EXPECT_EQ(ads.getAlsoPlay(3)->click_url, "https://maker.example/d");
}

TEST_F(AdHelperTest, WithoutAContentServerOrUnitIdsNothingGoesOut) {
    PLMAdHelper& ads = PLMAdHelper::getInstance();
    // An empty init address means there is nowhere to ask, so even the network report below sends
    // no request.
    ads.initAdHelper(false, "", 1536, 2048, false);
    ads.onConnectionChange(true);
    ads.showBanner();
    ads.showInterStitial();
    // A full default interval, after which a delayed request or advert call would have shown
    // itself.
    loop.runFor(60'000);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(extensions.adverts.log.calls(), (std::vector<std::string>{"start"}));
}
