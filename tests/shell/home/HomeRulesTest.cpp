// The home screen's rules: where Continue leads, the badge, the contest requests' addresses and
// the contest unlock.
#include <gtest/gtest.h>

#include "shell/home/HomeRules.h"
#include "state/GameObj.h"

namespace {

TEST(HomeRules, ContinueLeadsThroughTheGameIntroOnce) {
    EXPECT_EQ(home::continueTarget(false), "gamePlayIntroScreen");
    EXPECT_EQ(home::continueTarget(true), "challengeScreen");
}

TEST(HomeRules, BadgeShowsForAnyStoredText) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "hide"}, {"", "hide"}, {"1", "show"}, {"12", "show"}, {"0", "show"}, {" ", "show"},
    };
    for (const auto& [count, label] : cases)
        EXPECT_EQ(home::badgeLabel(count), label) << count.value_or("<none>");
}

TEST(HomeRules, ContestRequestsListTheirKeysInOrder) {
    struct Case {
        home::ContestRequest request;
        const char* list;
        const char* vote;
    };
    const Case cases[] = {
        // Arrival: with lang.
        {{"https://contest.example", "mdv_portrait_android", "g123", "fr"},
         "https://contest.example/"
         "contest_schedules?game_id=mdv_portrait_android&user_id=g123&lang=fr&mode=create",
         "https://contest.example/contest_schedules/"
         "?game_id=mdv_portrait_android&user_id=g123&lang=fr&mode=vote"},
        // Continue: no lang. Before a sign-in the player id is empty.
        {{"https://contest.example", "mdv_portrait_android", "", ""},
         "https://contest.example/contest_schedules?game_id=mdv_portrait_android&user_id=&mode=create",
         "https://contest.example/contest_schedules/?game_id=mdv_portrait_android&user_id=&mode=vote"},
        // A player id from outside cannot add keys.
        {{"https://c.example", "g", "a&mode=x", "tr"},
         "https://c.example/contest_schedules?game_id=g&user_id=a%26mode%3Dx&lang=tr&mode=create",
         "https://c.example/contest_schedules/?game_id=g&user_id=a%26mode%3Dx&lang=tr&mode=vote"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(home::contestListUrl(c.request), c.list);
        EXPECT_EQ(home::voteListUrl(c.request), c.vote);
    }
}

TEST(HomeRules, ContestUnlockAtTheHeartsItNeeds) {
    struct Case {
        int stored;
        int need;
        bool unlocks;
    };
    const Case cases[] = {{7, 8, false}, {8, 8, true},  {9, 8, true},
                          {0, 0, true},  {3, 4, false}, {-1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " of " + std::to_string(c.need));
        GameObj::restoreDefaults();
        GameObj::storedHeart = c.stored;
        GameObj::challengeHeartNeed = c.need;
        EXPECT_EQ(home::recordContestUnlock(), c.unlocks);
        EXPECT_EQ(GameObj::isChallengeUnlocked, c.unlocks);
        // The announcement counts as done too, so the career does not announce it again.
        EXPECT_EQ(GameObj::isChallengeUnlockedPopShown, c.unlocks);
    }
    // Already unlocked, hearts now short (a remote change raised the need): nothing is undone.
    GameObj::storedHeart = 2;
    GameObj::challengeHeartNeed = 8;
    GameObj::isChallengeUnlocked = true;
    EXPECT_FALSE(home::recordContestUnlock());
    EXPECT_TRUE(GameObj::isChallengeUnlocked);
    GameObj::restoreDefaults();
}

TEST(HomeRules, PlacementFollowsTheVisibleTopEdge) {
    struct Case {
        double topY;
        bool phone;
        double moreGames;
        std::optional<double> sound;
    };
    const Case cases[] = {
        {0, false, 20, std::nullopt},       // tablet 1536 x 2048
        {-170.67, true, -150.67, -50},      // phone 1080 x 1920: both in the band above the stage
        {-30, true, -10, -50},              // any taller phone likewise
        {64, false, 84, std::nullopt},      // a wider screen: the visible top lies inside the stage
        {-200, false, -180, std::nullopt},  // a tall tablet keeps the toggle where the art puts it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topY);
        EXPECT_NEAR(home::moreGamesY(c.topY), c.moreGames, 1e-9);
        EXPECT_EQ(home::soundButtonY(c.phone), c.sound);
    }
}

}  // namespace
