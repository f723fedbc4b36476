// The reward screen in a headless run of the game: the delivery settled once on arrival, the result
// frame with its coin animation, the move to the final state by display frames, the buttons, the back
// key, a screen removed during its animation that changes nothing afterwards, and the Deliver action
// that settles before the screen opens.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "career/reward/RewardRules.h"
#include "career/reward/RewardScreen.h"
#include "fakes/TestFiles.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "support/TestGame.h"

namespace {

using G = GameObj;
using platform::MovieClip;
using platform::TextField;
using testgame::TestGame;

std::shared_ptr<RewardScreen> screen(TestGame& r) {
    return std::dynamic_pointer_cast<RewardScreen>(r.game().findLive("rewardScreen"));
}
std::string text(TestGame& r, const std::string& path) {
    return platform::requireChild<TextField>(*screen(r), path)->text();
}
int frameOf(TestGame& r, const std::string& path) {
    return platform::requireChild<MovieClip>(*screen(r), path)->currentFrame();
}

TEST(RewardRules, FinalStateAfterThirtyStillFramesOrSixtyAfterTheAnimationsTwentieth) {
    reward::FinalCountdown none(0);
    for (int i = 1; i < 30; ++i) EXPECT_FALSE(none.frame(1)) << i;
    EXPECT_TRUE(none.frame(1));
    EXPECT_FALSE(none.frame(1));  // once

    reward::FinalCountdown paid(499);
    for (int f = 2; f < 20; ++f) EXPECT_FALSE(paid.frame(f));
    for (int i = 1; i < 60; ++i) EXPECT_FALSE(paid.frame(20 + i)) << i;
    EXPECT_TRUE(paid.frame(80));
}

TEST(RewardRules, ButtonAnswers) {
    EXPECT_EQ(reward::homeTap(false, 3), reward::Tap::noInternet);
    EXPECT_EQ(reward::homeTap(true, 0), reward::Tap::noContest);
    EXPECT_EQ(reward::homeTap(true, 2), reward::Tap::open);
    EXPECT_EQ(reward::fashionTap(false, true), reward::Tap::noInternet);
    EXPECT_EQ(reward::fashionTap(true, false), reward::Tap::noContest);
    EXPECT_EQ(reward::fashionTap(true, true), reward::Tap::open);
    EXPECT_EQ(reward::feedbackTap(false), reward::Tap::noInternet);
    EXPECT_FALSE(reward::homeShown(true, false));
    EXPECT_TRUE(reward::homeShown(true, true));
}

TEST(RewardScreen, PaysOnceShowsTheResultThenTheFinalState) {
    TestGame r({.home = true});
    G::totalCoins = 1000;
    G::totalGems = 50;
    r.readyOrder("LA1", "ord1", 333, 2);
    r.deliver("LA", "LA1");
    ASSERT_EQ(r.run("expect screen rewardScreen"), "");
    auto s = screen(r);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->payout(), 499);
    EXPECT_EQ(G::totalCoins, 1499);
    EXPECT_EQ(G::storedHeart, 2);
    // The result frame: the old balance, the coins earned, two full hearts with their texts.
    EXPECT_EQ(s->currentFrame(), 1);
    EXPECT_EQ(text(r, "gemCountMc/coins"), "1000");
    EXPECT_EQ(text(r, "coinAnim/coinMc/txtCoin"), "499");
    EXPECT_EQ(text(r, "coinMc/txtCoin"), "+499");
    EXPECT_EQ(text(r, "txtHeart"), DocumentClass::TipText.other(26, "B"));
    EXPECT_EQ(text(r, "txtTagLine"), DocumentClass::TipText.other(26, "C"));
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(frameOf(r, "heart" + std::to_string(i)), i <= 2 ? 2 : 1) << i;
    EXPECT_GE(frameOf(r, "coinAnim"), 2);  // playing

    // The rows were reset with the payout.
    EXPECT_EQ(r.column("status", "LA1", 1, "ord1"), "start");
    EXPECT_EQ(r.column("score", "LA1", 1, "ord1"), "0");
    // The back key does nothing during the animation.
    ASSERT_EQ(r.run("back\nexpect screen rewardScreen"), "");

    // The animation to its frame 20, then 60 frames: the final state with the new balance.
    r.frames(70);
    EXPECT_EQ(s->currentFrame(), 1);
    r.frames(15);
    EXPECT_EQ(s->currentFrame(), 3);
    EXPECT_EQ(text(r, "gemCountMc/coins"), "1499");
    EXPECT_EQ(DocumentClass::PreviousScreen, "customerScreen");
    EXPECT_FALSE(s->getDescendant("txtTagLine")->visible());
    EXPECT_EQ(text(r, "progressBar/progressText"), "2");
    // Contests not open: Home hidden, Feedback in its place.
    EXPECT_FALSE(s->getDescendant("btnHome")->visible());
    EXPECT_EQ(s->getDescendant("btnFeedback")->y(), s->getDescendant("btnHome")->y() + 15);
    EXPECT_EQ(text(r, "btnBack/txt"), DocumentClass::TipText.other(37, "C"));

    // The same order again (a second Deliver) pays nothing.
    r.deliver("LA", "LA1");
    EXPECT_EQ(G::totalCoins, 1499);
    EXPECT_EQ(screen(r)->payout(), 0);
}

TEST(RewardScreen, NoCoinsKeepsTheCoinStillAndChangesAfterThirtyFrames) {
    TestGame r({.home = true});
    r.readyOrder("LA2", "ord1", 100, 0);
    r.deliver("LA", "LA2");
    auto s = screen(r);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->payout(), 0);
    r.frames(28);
    EXPECT_EQ(frameOf(r, "coinAnim"), 1);
    EXPECT_EQ(s->currentFrame(), 1);
    r.frames(3);
    EXPECT_EQ(s->currentFrame(), 3);
}

TEST(RewardScreen, BackAndTheBackKeyLeadToTheCustomerList) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "Back");
        TestGame r({.home = true});
        // A level gained on this delivery (LA level 1 is passed at 1 heart).
        r.readyOrder("LA1", "ord1", 100, 3);
        r.deliver("LA", "LA1");
        EXPECT_TRUE(RewardScreen::levelCountIncreased);
        EXPECT_EQ(G::currentLevel, 2);
        r.frames(100);
        ASSERT_EQ(r.run(key ? "back" : "tap rewardScreen/btnBack"), "");
        ASSERT_EQ(r.run("expect screen customerScreen"), "");
        EXPECT_EQ(DocumentClass::PreviousScreen, "levelSelect");
        EXPECT_FALSE(r.game().findLive("rewardScreen"));
        // Back resets the level bar; the key does not.
        EXPECT_EQ(RewardScreen::levelCountIncreased, key);
        if (!key) {
            EXPECT_EQ(G::progressBarFrameNum, 1);
        }
    }
}

TEST(RewardScreen, ButtonsWithoutNetworkCountAndAlert) {
    TestGame r({.home = true});
    // A promotion sticker with its picture loaded.
    career::RecordingRewardServices rs;
    career::RewardServices::Scope scope(rs);
    rs.sticker = career::PromoEntry{"spring", "https://example.org/spring",
                                    std::make_shared<const platform::PixelBuffer>(100, 60, 0xff3366ffu)};
    r.readyOrder("LA1", "ord1", 100, 2);
    r.deliver("LA", "LA1");
    EXPECT_EQ(rs.calls, std::vector<std::string>{"getNextYoyo"});  // no init request without network
    auto sticker = screen(r)->getDescendant("StickerLoader");
    ASSERT_EQ(sticker->asContainer()->numChildren(), 1);
    EXPECT_DOUBLE_EQ(sticker->width(), 80);
    // Home shows once the contests are open and announced.
    G::isChallengeUnlocked = G::isChallengeUnlockedPopShown = true;
    r.frames(100);
    EXPECT_TRUE(screen(r)->getDescendant("btnHome")->visible());
    const int before = G::noInternetCount;
    ASSERT_EQ(r.run("tap rewardScreen/btnHome\ntap rewardScreen/btnFashion\ntap rewardScreen/btnFeedback"),
              "");
    EXPECT_EQ(G::noInternetCount, before + 3);
    EXPECT_EQ(r.services.log.count("showNetConnectionAlert"), 3u);
    EXPECT_TRUE(r.services.log.contains("triggerEvent Multi Player Cross Link|Tap||1"));
    EXPECT_TRUE(r.services.log.contains("triggerEvent FW - Enter Challenge|Source|Single Player|1"));
    // The sticker: its campaign reported, then counted without network.
    ASSERT_EQ(r.run("tap rewardScreen/StickerLoader"), "");
    EXPECT_TRUE(r.services.log.contains("triggerEvent Promo Clicked|Campaign|spring|1"));
    EXPECT_EQ(G::noInternetCount, before + 4);
    // The cross-promotion slots filled offline count a tap while still offline.
    ASSERT_EQ(r.run("tap rewardScreen/crossPromotion/promo1"), "");
    EXPECT_EQ(G::noInternetCount, before + 5);

    // With the network: no contests gives the no-contest alert; a running one opens its list.
    rs.calls.clear();
    DocumentClass::netConnectionAvailable = true;
    G::totalNoTheme = 0;
    ASSERT_EQ(r.run("tap rewardScreen/btnHome\nexpect screen rewardScreen"), "");
    EXPECT_EQ(rs.calls, std::vector<std::string>{"noContestPopUp"});
    ASSERT_EQ(r.run("tap rewardScreen/btnFeedback\nexpect popup addPopUp"), "");
    EXPECT_EQ(Game::currenPopUpLabel, "feedback");
    ASSERT_EQ(r.run("back"), "");
    G::SpclRunningContestIDs = {"c9"};
    ASSERT_EQ(r.run("tap rewardScreen/btnFashion"), "");
    EXPECT_TRUE(G::spclThemeTapped);
    EXPECT_EQ(DocumentClass::CurrentScreen, "fashionThemeScreen");
}

TEST(RewardScreen, PopupsOfTheSettlementOpenAboveItAndARemovedScreenChangesNothing) {
    TestGame r({.home = true});
    // The seventh LA customer with PARIS already open: the city-done message; the experience reaches
    // the hearts that open the contests: their announcement above it.
    G::levelCompletedArr[2] = true;
    G::switchCityArr[1] = true;
    G::CityCustAttended[1] = 6;
    G::storedHeart = 7;
    G::currentLevel = 5;
    r.readyOrder("LA7", "ord1", 100, 3);
    r.deliver("LA", "LA7");
    ASSERT_TRUE(screen(r));
    ASSERT_TRUE(screen(r)->result());
    EXPECT_EQ(screen(r)->result()->designerPopupLabel, "LA2");
    ASSERT_EQ(r.run("expect popup addVotePopup"), "");
    EXPECT_EQ(Game::currenPopUpLabel, "challengeUnlocked");
    auto designer = r.game().designerScreen;
    auto vote = r.game().votePopUp;
    ASSERT_TRUE(designer && vote);
    EXPECT_GT(r.game().getChildIndex(vote.get()), r.game().getChildIndex(designer.get()));
    EXPECT_GT(r.game().getChildIndex(designer.get()), r.game().getChildIndex(screen(r).get()));

    // The back key does nothing during the animation, even with popups over the screen.
    ASSERT_EQ(r.run("back\nexpect popup addVotePopup"), "");
    // The city-done message's Cool opens the next city's list during the animation.
    std::weak_ptr<RewardScreen> gone = screen(r);
    auto keep = gone.lock();  // held, as a dispatch under way would hold it
    r.send(NavigationEvent::screen("customerScreen", "levelSelect"));
    EXPECT_FALSE(keep->stage());
    r.frames(200);
    EXPECT_EQ(keep->currentFrame(), 1);
    EXPECT_EQ(DocumentClass::PreviousScreen, "levelSelect");
}

}  // namespace

namespace {

// The Deliver action settles the order before the reward screen opens, which shows the wallet as it
// was and then the new one. A Deliver that cannot be saved changes nothing: the list stays, the
// message popup says so, and the order is still there to deliver.
TEST(RewardScreen, TheDeliverActionSettlesFirstAndARefusedOneChangesNothing) {
    TestGame r({.home = true});
    G::cityName = "LA";
    G::custName = "Ann";
    G::profession = "Singer";
    G::totalCoins = 1000;
    r.readyOrder("LA1", "ord1", 200, 3);  // pays 400
    career::OrderItems items(r.sql(), career::loopWallClock());

    sqlite3_commit_hook(
        r.sql().nativeHandle(), [](void*) { return 1; }, nullptr);
    EXPECT_FALSE(items.deliver({"LA1", "ord1"}));
    sqlite3_commit_hook(r.sql().nativeHandle(), nullptr, nullptr);
    ASSERT_EQ(r.run("expect popup addPopUp"), "");
    auto popup = r.game().findLive("addPopUp");
    ASSERT_TRUE(popup);
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(popup)->currentFrameLabel(), "saveFailed");
    ASSERT_EQ(r.run("tap addPopUp/btnCool"), "");
    EXPECT_EQ(G::totalCoins, 1000);
    EXPECT_EQ(G::storedHeart, 0);
    EXPECT_EQ(r.column("status", "LA1", 1, "ord1"), "ready");
    EXPECT_EQ(r.column("isDelivered", "LA1", 1, "ord1"), "false");

    ASSERT_TRUE(items.deliver({"LA1", "ord1"}));
    EXPECT_EQ(G::totalCoins, 1400);
    EXPECT_EQ(r.column("status", "LA1", 1, "ord1"), "start");
    r.send(NavigationEvent::screen("rewardScreen", ""));
    auto s = screen(r);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->payout(), 400);
    EXPECT_EQ(text(r, "gemCountMc/coins"), "1000");
    EXPECT_EQ(text(r, "progressBar/progressText"), "0");
    r.frames(85);
    EXPECT_EQ(s->currentFrame(), 3);
    EXPECT_EQ(text(r, "gemCountMc/coins"), "1400");
    EXPECT_EQ(text(r, "progressBar/progressText"), "3");
}

}  // namespace
