// The sound manager on the virtual clock with the silent mixer and the build's generated sounds:
// one track per kind, mute that keeps every sound running at volume 0, effects over the music.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/BuildInfo.h"
#include "platform/loop/Loop.h"
#include "platform/media/Sound.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/SoundToggle.h"

namespace {

using platform::Loop;

// Sounds run on a virtual clock and a silent mixer, so positions can be compared exactly after
// runFor() and no test waits in real time. Tests start sounds through the shared manager, look
// them up by name in its list and inspect their channels for position, volume and whether they
// still play. Since the manager outlives a single test, it is reset both before and after each
// one.
struct SoundManagerTest : ::testing::Test {
    Loop loop{std::make_unique<platform::VirtualClock>(1'700'000'000'000)};

    void SetUp() override {
        // The loop has to be current before any sound starts, because without one the platform
        // gives no channel.
        Loop::setCurrent(&loop);
        platform::setSoundFolder(std::string(platform::build::kAppDir) + "/sounds");
        platform::initAudio(platform::AudioOutput::Silent);
        SoundManager::restoreDefaults();
    }
    void TearDown() override {
        SoundManager::restoreDefaults();
        platform::shutdownAudio();
        // The loop is a member of the fixture and ends with it, so the global pointer must be
        // cleared first.
        Loop::setCurrent(nullptr);
    }
    SoundManager& sm() { return SoundManager::callBack(); }
    // Returns the first sound in the list with this name, or null. Being in the list does not mean
    // being heard: a sound may be muted or have no channel.
    std::shared_ptr<CustomSound> playing(const std::string& name) {
        for (auto& s : sm().inGameSound())
            if (s->linkName() == name) return s;
        return nullptr;
    }
    // The length is read from the sound itself, so the tests hold if the generated files change.
    // The name must exist, as the result is dereferenced unchecked.
    int64_t lengthOf(const char* name) { return (*platform::loadSound(name))->lengthMs(); }
};

TEST_F(SoundManagerTest, MuteKeepsEverySoundRunningAndUnmuteContinuesIt) {
    sm().playSound("Intro");
    auto intro = playing("Intro");
    ASSERT_TRUE(intro && intro->soundChannel());
    loop.runFor(1500);
    EXPECT_EQ(intro->soundChannel()->position(), 1500);
    EXPECT_EQ(intro->soundChannel()->volume(), 1);

    sm().muteAllMusic();
    EXPECT_TRUE(SoundManager::muteStatus);
    // It must be the same object, with its channel still playing; a stop and restart could not
    // keep the position running on.
    ASSERT_EQ(playing("Intro"), intro);
    ASSERT_TRUE(intro->soundChannel()->playing());
    EXPECT_EQ(intro->soundChannel()->volume(), 0);
    EXPECT_EQ(intro->soundChannel()->position(), 1500);
    loop.runFor(700);
    // Time goes on while muted: 1500 before plus 700 after the mute gives 2200.
    EXPECT_EQ(intro->soundChannel()->position(), 2200);

    sm().unMuteAllMusic();
    EXPECT_FALSE(SoundManager::muteStatus);
    EXPECT_EQ(intro->soundChannel()->volume(), 1);
    EXPECT_EQ(intro->soundChannel()->position(), 2200);
    // A second channel here would mean that unmuting started the track anew over the old one.
    EXPECT_EQ(platform::activeChannelCount(), 1);
}

TEST_F(SoundManagerTest, TrackStartedWhileMutedRunsSilentFromItsStart) {
    sm().muteAllMusic();
    // Emptying the list does not lift the mute, so the next track must still start at volume 0.
    sm().removeAllSounds();
    sm().playSound("OddLevel");
    auto odd = playing("OddLevel");
    ASSERT_TRUE(odd && odd->soundChannel());
    EXPECT_EQ(odd->soundChannel()->position(), 0);
    EXPECT_EQ(odd->soundChannel()->volume(), 0);
    loop.runFor(1000);
    sm().unMuteAllMusic();
    EXPECT_EQ(odd->soundChannel()->volume(), 1);
    EXPECT_EQ(odd->soundChannel()->position(), 1000);
}

TEST_F(SoundManagerTest, SameKindAlreadyPlayingGoesOnUnchanged) {
    sm().playSound("Intro", true);
    auto intro = playing("Intro");
    loop.runFor(500);
    // The second call asks for no loop, yet the running sound keeps its loop setting, its object
    // and its position.
    sm().playSound("Intro", false);
    ASSERT_EQ(sm().inGameSound().size(), 1u);
    EXPECT_EQ(playing("Intro"), intro);
    EXPECT_TRUE(intro->loop());
    EXPECT_EQ(intro->soundChannel()->position(), 500);

    // A screen with its own track empties the list first, so the track starts again from 0.
    sm().removeAllSounds();
    sm().playSound("Intro");
    // intro still holds the old object, so its address cannot be reused and the comparison is
    // reliable.
    EXPECT_NE(playing("Intro"), intro);
    EXPECT_EQ(playing("Intro")->soundChannel()->position(), 0);
}

TEST_F(SoundManagerTest, OneShotEffectPlaysOverTheMusicAndLeavesWhenDone) {
    sm().playSound("Intro");
    sm().playSound("CameraSound", false);
    ASSERT_EQ(sm().inGameSound().size(), 2u);
    EXPECT_EQ(platform::activeChannelCount(), 2);
    // The extra 50 ms go past the end of the effect, so its completion can take it out of the
    // list.
    loop.runFor(lengthOf("CameraSound") + 50);
    ASSERT_EQ(sm().inGameSound().size(), 1u);
    EXPECT_EQ(sm().inGameSound()[0]->linkName(), "Intro");
    EXPECT_EQ(platform::activeChannelCount(), 1);
}

TEST_F(SoundManagerTest, LoopingSoundStartsAgainFromZero) {
    sm().playSound("CameraSound", true);
    auto cam = playing("CameraSound");
    loop.runFor(lengthOf("CameraSound") + 120);
    ASSERT_EQ(playing("CameraSound"), cam);
    ASSERT_TRUE(cam->soundChannel()->playing());
    // Running 120 ms beyond the length must leave the sound near 120 in its second round; the
    // tolerance accepts 80 to 160.
    EXPECT_NEAR(static_cast<double>(cam->soundChannel()->position()), 120, 40);  // within a frame
}

TEST_F(SoundManagerTest, RemoveAllStopsEverySoundAndNothingComesBack) {
    sm().playSound("Intro");
    sm().playSound("CameraSound", false);
    // Keeping the pointer allows the channel to be checked after the list has dropped the sound.
    auto cam = playing("CameraSound");
    sm().removeAllSounds();
    EXPECT_TRUE(sm().inGameSound().empty());
    EXPECT_EQ(platform::activeChannelCount(), 0);
    EXPECT_FALSE(cam->soundChannel()->playing());
    // The effect's completion would have come now; it was stopped, so nothing reaches the list.
    sm().playSound("EvenLevel");
    // The loop runs past the effect's natural end, when a late completion could have removed the
    // new track or started another.
    loop.runFor(lengthOf("CameraSound") + 100);
    ASSERT_EQ(sm().inGameSound().size(), 1u);
    EXPECT_EQ(sm().inGameSound()[0]->linkName(), "EvenLevel");
}

TEST_F(SoundManagerTest, StopKeepsThePositionForTheNextStart) {
    sm().playSound("Intro");
    auto intro = playing("Intro");
    loop.runFor(800);
    intro->stopSound();
    loop.runFor(500);
    // The 500 ms after the stop are not counted: the position is taken when the sound stops, and
    // the next start resumes from it.
    EXPECT_EQ(intro->lastPos(), 800);
    intro->playSound();
    EXPECT_EQ(intro->soundChannel()->position(), 800);
}

TEST_F(SoundManagerTest, SoundWithoutAChannelStaysSilentInTheList) {
    // No loop to time it: the platform gives no channel.
    Loop::setCurrent(nullptr);
    sm().playSound("Intro");
    Loop::setCurrent(&loop);
    ASSERT_EQ(sm().inGameSound().size(), 1u);
    auto intro = playing("Intro");
    EXPECT_EQ(intro->soundChannel(), nullptr);
    sm().muteAllMusic();
    // Both calls have to step over a sound with a null channel, and unmuting must not create one.
    sm().unMuteAllMusic();
    EXPECT_EQ(intro->soundChannel(), nullptr);
    // The same kind is not started again while it sits in the list.
    sm().playSound("Intro");
    // The loop is current again by now, so the zero shows that the list entry alone prevents a new
    // start.
    EXPECT_EQ(platform::activeChannelCount(), 0);
    sm().removeAllSounds();
    EXPECT_TRUE(sm().inGameSound().empty());
}

TEST_F(SoundManagerTest, UnknownSoundPlaysNothing) {
    sm().playSound("NoSuchSound");
    // A name that cannot be loaded leaves no entry, so it does not block a later start as a sound
    // without a channel does.
    EXPECT_TRUE(sm().inGameSound().empty());
    sm().muteAllMusic();
    sm().unMuteAllMusic();
    EXPECT_EQ(platform::activeChannelCount(), 0);
}

TEST_F(SoundManagerTest, ToggleTappedTwiceComesBackOnWithTwoEvents) {
    std::vector<std::string> events;
    auto track = [&](const std::string& c, const std::string& a, const std::string& l) {
        events.push_back(c + "|" + a + "|" + l);
    };
    bool soundState = true;
    sm().playSound("Intro");
    auto intro = playing("Intro");
    loop.runFor(300);

    // onTap() takes the state shown, returns the new one and updates soundState through its
    // reference. The returned value is passed to the next tap.
    int shown = soundtoggle::onTap(soundtoggle::stateFor(soundState), soundState, "Home Screen", track);
    EXPECT_EQ(shown, soundtoggle::kOff);
    EXPECT_FALSE(soundState);
    EXPECT_TRUE(SoundManager::muteStatus);
    EXPECT_EQ(intro->soundChannel()->volume(), 0);

    loop.runFor(300);
    shown = soundtoggle::onTap(shown, soundState, "Home Screen", track);
    EXPECT_EQ(shown, soundtoggle::kOn);
    EXPECT_TRUE(soundState);
    EXPECT_FALSE(SoundManager::muteStatus);
    EXPECT_EQ(intro->soundChannel()->volume(), 1);
    // 300 ms before the first tap and 300 ms while muted add up to 600, so the track never
    // stopped.
    EXPECT_EQ(intro->soundChannel()->position(), 600);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Sound OFF|Source|Home Screen", "Sound ON|Source|Home Screen"}));
}

TEST_F(SoundManagerTest, ToggleDecidesByTheStateItShows) {
    // The toggle shows "off" while soundState still says on: the tap turns sound on.
    bool soundState = true;
    SoundManager::muteStatus = true;
    // With no tracker given, the tap still switches the sound and reports no event.
    EXPECT_EQ(soundtoggle::onTap(soundtoggle::kOff, soundState, "Option Screen", nullptr), soundtoggle::kOn);
    EXPECT_TRUE(soundState);
    EXPECT_FALSE(SoundManager::muteStatus);
    // The plain numbers are compared here instead of the named constants, so renumbering the
    // states would be noticed.
    EXPECT_EQ(soundtoggle::stateFor(true), 1);
    EXPECT_EQ(soundtoggle::stateFor(false), 2);
}

}  // namespace
