// The achievement table's rules, and the manager over the recording game-services fake: unlocks
// gated by the sign-in, kept in the store across restarts, sent again after each sign-in in table
// order and once each; the sign-in's effects on the player fields, and the sign-out's.
#include <gtest/gtest.h>

#include "platform/extensions/GameServices.h"
#include "services/OutsideFixture.h"
#include "services/achievement/AchievementRules.h"

using namespace platform;
using achievement::Unlock;

namespace {

std::string idOf(const std::string& name) {
    return "svc-" + name;
}

}  // namespace

TEST(AchievementRules, TheTableInItsFixedOrder) {
    const achievement::Table t = achievement::buildTable(idOf);
    ASSERT_EQ(t.size(), 19u);
    // Index 0 and number 5 carry no achievement.
    EXPECT_TRUE(t[0].isNull());
    EXPECT_TRUE(t[5].isNull());
    EXPECT_EQ(t[1],
              StoreValue(StoreValue::List{"MDV_COMPLETE_FIRST_CUST", false, "svc-MDV_COMPLETE_FIRST_CUST"}));
    EXPECT_EQ(t[6], StoreValue(StoreValue::List{"MDV_GET_0HEART", false, "svc-MDV_GET_0HEART"}));
    EXPECT_EQ(achievement::serviceId(t, 9), "svc-MDV_GIVE_FEEDBACK");
    EXPECT_EQ(achievement::serviceId(t, 18), "svc-MDV_5STAR_ALL");
}

TEST(AchievementRules, WhatAnUnlockDoes) {
    achievement::Table t = achievement::buildTable(idOf);
    (*t[4].getIf<StoreValue::List>())[1] = StoreValue(true);
    struct Row {
        int n;
        bool signedIn;
        const char* platform;
        Unlock outcome;
    };
    const Row rows[] = {
        {1, true, "android", Unlock::Earned},
        {1, false, "android", Unlock::SignedOut},
        {1, true, "dummyPlatform", Unlock::NoPlatform},
        {4, true, "android", Unlock::AlreadyEarned},
        {5, true, "android", Unlock::NoSuchAchievement},
        {0, true, "android", Unlock::NoSuchAchievement},
        {19, true, "android", Unlock::NoSuchAchievement},
        {-1, true, "android", Unlock::NoSuchAchievement},
        // Signed out wins over everything: the trigger can earn it again later.
        {4, false, "android", Unlock::SignedOut},
    };
    for (const Row& r : rows)
        EXPECT_EQ(achievement::unlockOutcome(t, r.n, r.signedIn, r.platform), r.outcome)
            << r.n << " " << r.platform;
}

TEST(AchievementRules, EarnedIdsInTableOrderAndTheStoredTableTakenBack) {
    achievement::Table t = achievement::buildTable(idOf);
    for (int n : {17, 2, 9}) (*t[std::size_t(n)].getIf<StoreValue::List>())[1] = StoreValue(true);
    (*t[9].getIf<StoreValue::List>())[2] = StoreValue("");  // no service id: kept, never sent
    EXPECT_EQ(achievement::earnedIds(t),
              (std::vector<std::string>{"svc-MDV_GET_5HEART_FIRST_TIME", "svc-MDV_4STAR_NEWYORK"}));

    // A stored table keeps its flags; an id the settings give now replaces the stored one, an
    // empty setting keeps it.
    achievement::Table current = achievement::buildTable(
        [](const std::string& name) { return name == "MDV_HINT_USED" ? std::string() : "new-" + name; });
    (*t[8].getIf<StoreValue::List>())[2] = StoreValue("old-hint");
    const achievement::Table back = achievement::fromStore(t, current);
    EXPECT_TRUE(achievement::isUnlocked(back, 17));
    EXPECT_FALSE(achievement::isUnlocked(back, 1));
    EXPECT_EQ(achievement::serviceId(back, 17), "new-MDV_4STAR_NEWYORK");
    EXPECT_EQ(achievement::serviceId(back, 8), "old-hint");
}

class AchievementManagerTest : public outsidetest::OutsideFixture {
  protected:
    AchievementManager& manager = AchievementManager::getInstance();
    FakeGameServices& service = extensions.gameServices;

    // Start step 16: the manager started on Android and the service ready, which asks for a sign-in.
    void start() {
        manager.init("android");
        service.send(GameServiceEvent::Ready);
        loop.drain();
    }
    void serviceSignsIn() {
        service.signedIn = true;
        service.send(GameServiceEvent::SignInSucceeded);
        loop.drain();
    }
    void serviceSignsOut() {
        service.signedIn = false;
        service.send(GameServiceEvent::SignedOut);
        loop.drain();
    }
    std::vector<std::string> sent() const { return callsStartingWith(service.log, "unlock "); }
    // The flag of achievement n in the store's table, as flushed to its file.
    bool storedFlag(int n) {
        Stores reread(temp.str());
        const StoreValue* v = reread.open("achievements").get("_achievementArr");
        const auto* list = v ? v->getIf<StoreValue::List>() : nullptr;
        return list && achievement::isUnlocked(*list, n);
    }
};

TEST_F(AchievementManagerTest, StartsTheServiceWithItsKeysAndSignsInOnceItIsReady) {
    manager.init("android");
    EXPECT_EQ(service.log.calls(), (std::vector<std::string>{"init KEY CLIENT"}));
    service.send(GameServiceEvent::Ready);
    service.send(GameServiceEvent::Ready);  // a second report changes nothing
    loop.drain();
    EXPECT_EQ(service.log.calls(), (std::vector<std::string>{"init KEY CLIENT", "signIn"}));
    EXPECT_FALSE(AchievementManager::_achInitSuccess);
    // The first run stores the table as it stands.
    Stores reread(temp.str());
    EXPECT_TRUE(reread.open("achievements").has("_achievementArr"));
}

TEST_F(AchievementManagerTest, UnlocksWaitForTheSignInAndCountOnce) {
    start();
    // Before the first sign-in success: neither flagged nor stored, nothing sent.
    manager.unlock("MDV_COMPLETE_FIRST_CUST", 1);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(achievement::isUnlocked(AchievementManager::achievementArr(), 1));
    serviceSignsIn();
    // The same trigger after it earns it; only the number decides which.
    manager.unlock("whatever the caller says", 1);
    EXPECT_EQ(sent(), (std::vector<std::string>{"unlock id-1"}));
    EXPECT_TRUE(storedFlag(1));
    manager.unlock("MDV_COMPLETE_FIRST_CUST", 1);
    manager.unlock("none", 5);
    EXPECT_EQ(sent().size(), 1u);
    // The service already signed out by itself: flagged and kept for the next re-send.
    service.signedIn = false;
    manager.unlock("MDV_HINT_USED", 8);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_TRUE(storedFlag(8));
}

TEST_F(AchievementManagerTest, ASignInFillsThePlayerRegistersAndSendsEveryEarnedOneAgainInOrder) {
    Store& main = stores.open("Modivane");
    main.set("previouslyViewed", StoreValue(true));
    DocumentClass::sharedObjectData = &main;
    DocumentClass::sharedObjectDataStartUp = &stores.open("MDV_coin");
    EventTracker::init();
    service.signedInPlayer = {"g-42", "Zoe", "https://pictures.example/zoe.png"};
    start();
    serviceSignsIn();
    EXPECT_EQ(DocumentClass::googlePlayerId, "g-42");
    EXPECT_EQ(DocumentClass::PlayerName, "Zoe");
    EXPECT_EQ(DocumentClass::PlayerImage, "https://pictures.example/zoe.png");
    EXPECT_TRUE(DocumentClass::GLoggedIn);
    EXPECT_EQ(main.get("GLoggedIn")->flagOr(false), true);
    EXPECT_TRUE(extensions.webAnalytics.log.contains("event Google Sign In|Tap|-|1"));
    for (int n : {12, 3, 7}) manager.unlock("", n);
    service.log.clear();
    // Signed out and in again: each earned achievement once, in table order.
    manager.signOut();
    serviceSignsOut();
    EXPECT_FALSE(DocumentClass::GLoggedIn);
    EXPECT_EQ(main.get("GLoggedIn")->flagOr(true), false);
    // The player fields stay as the last sign-in left them.
    EXPECT_EQ(DocumentClass::googlePlayerId, "g-42");
    manager.unlock("", 9);  // dropped while signed out
    manager.signIn();
    serviceSignsIn();
    EXPECT_EQ(sent(), (std::vector<std::string>{"unlock id-3", "unlock id-7", "unlock id-12"}));
    EXPECT_EQ(callsStartingWith(extensions.webAnalytics.log, "event Google Sign In").size(), 2u);
}

TEST_F(AchievementManagerTest, RepeatedSignInsLeaveOneSetOfListeners) {
    start();
    serviceSignsIn();
    manager.unlock("", 2);
    service.log.clear();
    // The player taps sign-in three times while the service reports twice: one re-send.
    for (int i = 0; i < 3; ++i) manager.signIn();
    service.send(GameServiceEvent::SignInSucceeded);
    service.send(GameServiceEvent::SignInSucceeded);
    loop.drain();
    EXPECT_EQ(sent(), (std::vector<std::string>{"unlock id-2"}));
    // Two sign-outs asked for, one report handled.
    manager.signOut();
    manager.signOut();
    serviceSignsOut();
    EXPECT_FALSE(AchievementManager::_achInitSuccess);
}

TEST_F(AchievementManagerTest, EarnedFlagsSurviveARestartAndGoOutOnlyWithTheReSend) {
    start();
    serviceSignsIn();
    manager.unlock("", 10);
    manager.unlock("", 16);
    // A new process on the same stores.
    AchievementManager::restoreDefaults();
    Stores restarted(temp.str());
    Stores::Scope restartedScope(restarted);
    FakeExtensions next;
    next.install();
    AchievementManager::getInstance().init("android");
    next.gameServices.send(GameServiceEvent::Ready);
    loop.drain();
    EXPECT_TRUE(achievement::isUnlocked(AchievementManager::achievementArr(), 10));
    next.gameServices.signedIn = true;
    next.gameServices.send(GameServiceEvent::SignInSucceeded);
    loop.drain();
    EXPECT_EQ(callsStartingWith(next.gameServices.log, "unlock "),
              (std::vector<std::string>{"unlock id-10", "unlock id-16"}));
    AchievementManager::getInstance().unlock("", 10);
    EXPECT_EQ(callsStartingWith(next.gameServices.log, "unlock ").size(), 2u);
    AchievementManager::restoreDefaults();
}

TEST_F(AchievementManagerTest, AFailedSignInOnlyClearsTheSignedInState) {
    start();
    serviceSignsIn();
    manager.signOut();
    serviceSignsOut();
    manager.signIn();
    service.send(GameServiceEvent::SignInFailed);
    loop.drain();
    EXPECT_FALSE(AchievementManager::_achInitSuccess);
    EXPECT_FALSE(DocumentClass::GLoggedIn);
    manager.unlock("", 1);
    EXPECT_TRUE(sent().empty());
}

TEST_F(AchievementManagerTest, IsSignInIsTheServicesOwnState) {
    start();
    service.signedIn = true;  // signed in at the service, no success report yet
    EXPECT_TRUE(manager.isSignIn());
    EXPECT_FALSE(AchievementManager::_achInitSuccess);
    service.send(GameServiceEvent::SignInSucceeded);
    loop.drain();
    service.signedIn = false;
    EXPECT_FALSE(manager.isSignIn());
    EXPECT_TRUE(AchievementManager::_achInitSuccess);
    // The view opens only while the service has a player.
    manager.showAchievement();
    service.signedIn = true;
    manager.showAchievement();
    EXPECT_EQ(service.log.count("showAchievements"), 1u);
}

TEST_F(AchievementManagerTest, WithoutItsSettingsOrOffAndroidTheServiceStaysOff) {
    for (const char* missing : {"clientId", "developerKey"}) {
        nlohmann::json s = outsidetest::fullSettings();
        if (std::string(missing) == "clientId")
            s["gameServices"].erase("clientId");
        else
            s.erase("extensions");
        useSettings(s);
        AchievementManager::restoreDefaults();
        manager.init("android");
        EXPECT_EQ(manager.handler(), nullptr) << missing;
    }
    AchievementManager::restoreDefaults();
    useSettings(outsidetest::fullSettings());
    manager.init("ios");
    manager.signIn();
    manager.unlock("", 1);
    EXPECT_FALSE(manager.isSignIn());
    EXPECT_EQ(manager.playerID(), "");
    EXPECT_TRUE(service.log.calls().empty());
}
