// The home screen in a headless run of the game: music, sound toggle, badge, the contest
// requests, Continue, more games, the contest unlock and what removeListeners leaves behind.
#include <gtest/gtest.h>

#include "fakes/TestFiles.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "platform/media/Sound.h"
#include "shell/home/IntroScreen.h"
#include "shell/sound/SoundManager.h"
#include "support/TestGame.h"

namespace {

using platform::MovieClip;
using platform::requireChild;
using testgame::TestGame;

// Looks the screen up anew on each call, so after a return to home it finds the new screen's child
// and not one of the old screen. Without a live introScreen it hands back a blank clip, so callers
// can dereference the result and fail on a wrong value instead of a null pointer.
std::shared_ptr<MovieClip> child(TestGame& run, const std::string& path) {
    auto screen = run.game().findLive("introScreen");
    if (!screen) return std::make_shared<MovieClip>();
    return requireChild<MovieClip>(*std::static_pointer_cast<MovieClip>(screen), path);
}

// Keeps the log entries that start with the prefix, in their order. rfind with position 0 can
// match only at the beginning, so a prefix found further inside an entry does not count.
std::vector<std::string> calls(const platform::CallLog& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& c : log.calls())
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

// Both constants stop at an empty user_id, to which the tests add the optional lang and then the
// mode. The vote address differs by the slash before the question mark.
const std::string kList = "/contest_schedules?game_id=mdv_portrait_android&user_id=";
const std::string kVote = "/contest_schedules/?game_id=mdv_portrait_android&user_id=";

TEST(IntroScreen, ArrivalStartsTheMenuMusicShowsTheControlsAndAsksForContests) {
    // Turkish is chosen over the default language, so the lang part of the requests shows that the
    // run's own setting reached them.
    TestGame run(testgame::Options{.lang = "tr", .device = platform::DeviceKind::Tablet, .dataDir = ""});
    ASSERT_EQ(run.run("wait 700\nexpect screen introScreen"), "");
    const auto& sounds = SoundManager::callBack().inGameSound();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]->linkName(), "Intro");
    EXPECT_TRUE(sounds[0]->loop());
    EXPECT_EQ(DocumentClass::currentScreenforSoundBtn, "Home Screen");
    EXPECT_EQ(child(run, "btnContinue")->currentFrame(), 2);
    // Frame 1 is the toggle with sound on; it goes to frame 2 once muted.
    EXPECT_EQ(child(run, "SoundBtn/volumeControl")->currentFrame(), 1);
    EXPECT_EQ(child(run, "btnMoreGames/pushNotificationUI")->currentFrameLabel(), "hide");
    // On the tablet the visible top is the stage's top, so the button sits 20 below 0. The phone
    // test checks the same distance from a negative top.
    EXPECT_EQ(child(run, "btnMoreGames")->y(), 20);
    // The arrival requests carry the language; the player id is empty before a sign-in.
    EXPECT_EQ(calls(run.home.log, "getChallengeStuff"),
              std::vector<std::string>{"getChallengeStuff " + kList + "&lang=tr&mode=create"});
    EXPECT_EQ(calls(run.home.log, "checkVotingImages"),
              std::vector<std::string>{"checkVotingImages " + kVote + "&lang=tr&mode=vote"});
}

TEST(IntroScreen, ContinueLeadsThroughTheGameIntroOnceWithoutLang) {
    TestGame run;
    ASSERT_EQ(run.run("wait 700"), "");
    // Drops the arrival's two requests, which carry a lang, so that the comparison below sees only
    // those made by Continue.
    run.home.log.clear();
    ASSERT_EQ(run.run("tap introScreen/btnContinue\nexpect screen gamePlayIntroScreen"), "");
    EXPECT_EQ(DocumentClass::PreviousScreen, "introScreen");
    EXPECT_TRUE(run.services.log.contains("triggerEvent Start Game|Tap||1"));
    // Compares the whole log, which fixes the order of the two requests and rules out any further
    // call.
    EXPECT_EQ(run.home.log.calls(), (std::vector<std::string>{"getChallengeStuff " + kList + "&mode=create",
                                                              "checkVotingImages " + kVote + "&mode=vote"}));
    // The home screen was taken off and its music goes on under the game intro.
    EXPECT_EQ(run.game().findLive("introScreen"), nullptr);
    // Still exactly one sound: the move neither stopped the menu music nor started a second copy.
    ASSERT_EQ(SoundManager::callBack().inGameSound().size(), 1u);

    // The way back to home matters here: the second Continue must go straight to the hub, because
    // the game intro has been seen by then.
    ASSERT_EQ(
        run.run("tap gamePlayIntroScreen/btnNext\nexpect screen challengeScreen\n"
                // A new player's hub opens the tutorial first; the first back closes it.
                "expect popup addTutorialScreen\nback\nback\n"
                "expect screen introScreen\ntap introScreen/btnContinue\nexpect screen challengeScreen"),
        "");
}

TEST(IntroScreen, SoundToggleMutesAndANewHomeScreenShowsItOff) {
    TestGame run;
    // The extra second lets the music play on before it is muted, so that a position of 0 later
    // can only belong to a new start.
    ASSERT_EQ(run.run("wait 700\nwait 1000\ntap introScreen/SoundBtn/volumeControl"), "");
    EXPECT_FALSE(DocumentClass::soundState);
    EXPECT_TRUE(SoundManager::muteStatus);
    EXPECT_EQ(child(run, "SoundBtn/volumeControl")->currentFrame(), 2);
    EXPECT_TRUE(run.services.log.contains("triggerEvent Sound OFF|Source|Home Screen|1"));
    // Holding the pointer keeps the old sound alive, so its address cannot be reused and the
    // comparison with the later sound stays meaningful.
    auto intro = SoundManager::callBack().inGameSound().at(0);
    // Muting sets the volume to 0 but leaves the channel playing.
    EXPECT_EQ(intro->soundChannel()->volume(), 0);
    EXPECT_TRUE(intro->soundChannel()->playing());

    // Back at home after the hub: the toggle shows off and the menu music starts again, silent.
    ASSERT_EQ(run.run("tap introScreen/btnContinue\ntap gamePlayIntroScreen/btnNext\nback\nback\nexpect "
                      "screen introScreen"),
              "");
    EXPECT_EQ(child(run, "SoundBtn/volumeControl")->currentFrame(), 2);
    auto again = SoundManager::callBack().inGameSound().at(0);
    EXPECT_NE(again, intro);
    EXPECT_EQ(again->soundChannel()->position(), 0);
    EXPECT_EQ(again->soundChannel()->volume(), 0);

    ASSERT_EQ(run.run("wait 500\ntap introScreen/SoundBtn/volumeControl"), "");
    EXPECT_TRUE(DocumentClass::soundState);
    EXPECT_EQ(again->soundChannel()->volume(), 1);
    // The silent music kept moving: the 500 waited before the tap are in its position, so
    // switching the sound on resumes nothing and only raises the volume.
    EXPECT_EQ(again->soundChannel()->position(), 500);
    EXPECT_TRUE(run.services.log.contains("triggerEvent Sound ON|Source|Home Screen|1"));
}

TEST(IntroScreen, BadgeFollowsTheStoredCount) {
    struct Case {
        std::optional<std::string> stored;
        const char* label;
    };
    for (const Case& c :
         {Case{std::nullopt, "hide"}, Case{"", "hide"}, Case{"3", "show"}, Case{"12", "show"}}) {
        SCOPED_TRACE(c.stored.value_or("<none>"));
        TestGame run;
        // Must be set before the wait brings up the home screen, which reads the stored count when
        // it arrives.
        run.home.badge = c.stored;
        ASSERT_EQ(run.run("wait 700"), "");
        auto badge = child(run, "btnMoreGames/pushNotificationUI");
        EXPECT_EQ(badge->currentFrameLabel(), c.label);
        // A missing count and an empty one end up alike, as an empty text.
        EXPECT_EQ(DocumentClass::pushNotificationNum, c.stored.value_or(""));
        if (std::string(c.label) == "show") {
            EXPECT_EQ(requireChild<platform::TextField>(*badge, "badgeId")->text(), *c.stored);
        }
    }
}

TEST(IntroScreen, MoreGamesClearsTheBadgeOnlyWithANetwork) {
    for (bool net : {false, true}) {
        SCOPED_TRACE(net);
        TestGame run;
        run.home.badge = "2";
        ASSERT_EQ(run.run("wait 700"), "");
        // Changed only after the arrival, so the badge is already showing 2 and the network
        // decides nothing but the outcome of the tap.
        DocumentClass::netConnectionAvailable = net;
        run.home.log.clear();
        ASSERT_EQ(run.run("tap introScreen/btnMoreGames"), "");
        auto badge = child(run, "btnMoreGames/pushNotificationUI");
        if (net) {
            // The badge is reset before more games opens. Without a network more games is still
            // called, but the count is kept, so the badge stays for a later try.
            EXPECT_EQ(run.home.log.calls(), (std::vector<std::string>{"resetBadge", "onMoreGamesClick"}));
            EXPECT_EQ(badge->currentFrameLabel(), "hide");
            EXPECT_EQ(DocumentClass::pushNotificationNum, "");
        } else {
            EXPECT_EQ(run.home.log.calls(), (std::vector<std::string>{"onMoreGamesClick"}));
            EXPECT_EQ(badge->currentFrameLabel(), "show");
            EXPECT_EQ(DocumentClass::pushNotificationNum, "2");
        }
    }
}

TEST(IntroScreen, ArrivalRecordsTheContestUnlockAndSavesIt) {
    // Declared outside both blocks so that the folder outlives the first run; the blocks make sure
    // that run has ended before the second one starts on the same data.
    fakes::TempDir dir{"unlock"};
    {
        TestGame run(
            testgame::Options{.lang = "en", .device = platform::DeviceKind::Tablet, .dataDir = dir.str()});
        // During the teaser the player reaches the hearts the contests need.
        ASSERT_EQ(run.run("wait 100"), "");
        // Reaching the need exactly is enough. It has to happen before the home screen arrives,
        // since the arrival is what compares the hearts.
        GameObj::storedHeart = GameObj::challengeHeartNeed;
        ASSERT_EQ(run.run("wait 600\nexpect screen introScreen"), "");
        EXPECT_TRUE(GameObj::isChallengeUnlocked);
        EXPECT_TRUE(GameObj::isChallengeUnlockedPopShown);
    }
    {
        TestGame run(
            testgame::Options{.lang = "en", .device = platform::DeviceKind::Tablet, .dataDir = dir.str()});
        // Read with no wait in between, so the flags come from the saved data at launch and not
        // from another arrival at home.
        EXPECT_TRUE(GameObj::isChallengeUnlocked);
        EXPECT_TRUE(GameObj::isChallengeUnlockedPopShown);
    }
}

TEST(IntroScreen, HeartsShortOfTheNeedUnlockNothing) {
    TestGame run;
    ASSERT_EQ(run.run("wait 100"), "");
    // One heart below the need, the nearest value that must not unlock.
    GameObj::storedHeart = GameObj::challengeHeartNeed - 1;
    ASSERT_EQ(run.run("wait 600\nexpect screen introScreen"), "");
    EXPECT_FALSE(GameObj::isChallengeUnlocked);
    EXPECT_FALSE(GameObj::isChallengeUnlockedPopShown);
}

TEST(IntroScreen, RemovedHomeScreenAnswersNoTaps) {
    TestGame run;
    ASSERT_EQ(run.run("wait 700"), "");
    // These pointers keep the old screen and its buttons alive after it is taken off. A driver tap
    // needs the screen to be live, so the clicks are sent to the buttons directly.
    auto old = std::static_pointer_cast<MovieClip>(run.game().findLive("introScreen"));
    auto toggle = requireChild<MovieClip>(*old, "SoundBtn/volumeControl");
    auto cont = requireChild<MovieClip>(*old, "btnContinue");
    ASSERT_EQ(run.run("tap introScreen/btnContinue\nexpect screen gamePlayIntroScreen"), "");
    // Cleared after Continue has done its work, so anything logged from here on would come from
    // the removed buttons.
    run.services.log.clear();
    run.home.log.clear();
    platform::MouseEvent click(platform::MouseEvent::CLICK, 0, 0);
    toggle->dispatchEvent(click);
    // A second event object, so that nothing the first dispatch left on the event can affect this
    // one.
    platform::MouseEvent click2(platform::MouseEvent::CLICK, 0, 0);
    cont->dispatchEvent(click2);
    EXPECT_TRUE(DocumentClass::soundState);
    EXPECT_FALSE(SoundManager::muteStatus);
    EXPECT_TRUE(run.services.log.calls().empty());
    EXPECT_TRUE(run.home.log.calls().empty());
    EXPECT_EQ(DocumentClass::CurrentScreen, "gamePlayIntroScreen");
}

TEST(IntroScreen, PhoneProfilePutsTheTopButtonsInTheBandAboveTheStage) {
    TestGame run(testgame::Options{.lang = "en", .device = platform::DeviceKind::Phone, .dataDir = ""});
    ASSERT_EQ(run.run("wait 700"), "");
    EXPECT_LT(DocumentClass::topY, 0);
    EXPECT_DOUBLE_EQ(child(run, "btnMoreGames")->y(), DocumentClass::topY + 20);
    // The shell keeps the first run's screen density for the process, so in this program the
    // phone test may see a tablet's: the toggle sits at -50 (phone) or 28 (its place in the art).
    const double sound = child(run, "SoundBtn")->y();
    EXPECT_TRUE(sound == -50 || sound == 28) << sound;
    // Both buttons may lie above the stage's top edge, so this also checks that taps in that band
    // reach them.
    EXPECT_EQ(run.run("tap introScreen/btnMoreGames\ntap introScreen/SoundBtn/volumeControl"), "");
    EXPECT_FALSE(DocumentClass::soundState);
}

}  // namespace
