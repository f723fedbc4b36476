/*
 * Builds WAV files in memory and checks the header reader on them, then plays such files from a
 * temporary folder. Most playback tests use the silent mixer with a test clock that moves only
 * when the loop is run forward, so positions and completions can be checked to the millisecond
 * without waiting. The last test plays through SDL's dummy driver in real time and allows for some
 * slack. The current loop, sound folder, mixer and log sink are process-wide, so each test sets up
 * what it needs and undoes it afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "fakes/TestClock.h"
#include "fakes/TestFiles.h"
#include "platform/core/Log.h"
#include "platform/media/Sound.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// WAV numbers are little-endian, low byte first: 0x1234 is stored as 0x34, 0x12.
void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xffff);
    put16(v, x >> 16);
}
// Copies exactly four characters, without a terminator, so the tag must have at least four.
void putTag(std::vector<uint8_t>& v, const char* tag) {
    v.insert(v.end(), tag, tag + 4);
}

// The defaults describe one second of 16-bit mono PCM, so a test names only what differs. A frame
// is one sample for each channel.
struct WavLayout {
    int formatTag = 1;
    int channels = 1;
    int rate = 8000;
    int bits = 16;
    int64_t frames = 8000;
    bool extensible = false;
    const char* extraChunk = nullptr;  // an odd-sized chunk before the data
    // A negative value means the real size. The field is 64 bits wide so that 0xffffffff can be
    // given without turning into -1.
    int64_t declaredDataBytes = -1;    // a data size other than the real one
};

std::vector<uint8_t> makeWav(const WavLayout& s) {
    std::vector<uint8_t> v;
    // Bytes in one frame: 16-bit stereo gives 2 * 16 / 8 = 4.
    int blockAlign = s.channels * s.bits / 8;
    uint32_t dataBytes = uint32_t(s.frames * blockAlign);
    putTag(v, "RIFF");
    put32(v, 0);  // filled below
    putTag(v, "WAVE");
    putTag(v, "fmt ");
    put32(v, s.extensible ? 40 : 16);
    put16(v, s.extensible ? 0xfffe : uint32_t(s.formatTag));
    put16(v, uint32_t(s.channels));
    put32(v, uint32_t(s.rate));
    put32(v, uint32_t(s.rate * blockAlign));
    put16(v, uint32_t(blockAlign));
    put16(v, uint32_t(s.bits));
    // The 40 bytes announced above are the 16 basic ones, this 2-byte size and the 22 bytes it
    // counts: valid bits (2), channel mask (4) and a 16-byte format id. The real format tag is the
    // first two bytes of that id, since the usual place holds 0xfffe.
    if (s.extensible) {
        put16(v, 22);
        put16(v, uint32_t(s.bits));
        put32(v, 0);
        put16(v, uint32_t(s.formatTag));
        v.insert(v.end(), 14, 0);
    }
    // The length says 3 although 4 bytes follow. A reader that doesn't skip the pad byte looks for
    // the data chunk one byte too early.
    if (s.extraChunk) {
        putTag(v, "LIST");
        put32(v, 3);
        v.insert(v.end(), {'a', 'b', 'c', 0});  // padded to even
    }
    putTag(v, "data");
    put32(v, s.declaredDataBytes >= 0 ? uint32_t(s.declaredDataBytes) : dataBytes);
    for (uint32_t i = 0; i < dataBytes; ++i) v.push_back(uint8_t((i * 37) & 0xff));
    // The RIFF size counts everything after the tag and the size field itself, so it can only be
    // filled in once the file is complete.
    uint32_t riff = uint32_t(v.size() - 8);
    for (int k = 0; k < 4; ++k) v[4 + k] = uint8_t(riff >> (8 * k));
    return v;
}

using fakes::writeFile;

// Global because the log sink is a plain function with nowhere else to keep its lines; it outlives
// each test and must be cleared for the next.
std::vector<std::string> gLogLines;
void captureLog(LogLevel, std::string_view line) {
    gLogLines.emplace_back(line);
}

// A virtual-clock loop, a folder of sounds and the silent mixer.
struct SoundFixture : ::testing::Test {
    Loop loop{fakes::testClock()};
    fakes::TempDir temp{"sound"};
    fs::path dir = temp.path();

    void SetUp() override {
        Loop::setCurrent(&loop);
        addSound("Second", 1000);
        addSound("Short", 400);
        setSoundFolder(dir.string());
        initAudio(AudioOutput::Silent);
        // Cleared before the sink is installed, so a test counts only the lines logged after its
        // setup.
        gLogLines.clear();
        setLogSink(captureLog);
    }
    void TearDown() override {
        // The sink goes first, so nothing logged during shutdown is collected. The loop stays
        // current until the mixer is down, and must be unset before the fixture destroys it.
        setLogSink(nullptr);
        shutdownAudio();
        setSoundFolder(dir.string() + "/gone");
        Loop::setCurrent(nullptr);
    }
    void addSound(const std::string& name, int ms) {
        // At 8000 Hz a millisecond is 8 frames, so a 400 ms sound has 3200.
        writeFile(dir / (name + ".wav"), makeWav({.rate = 8000, .frames = ms * 8}));
    }
    // A failed load is recorded as a test failure and gives null.
    std::shared_ptr<const Sound> sound(const char* name) {
        auto r = loadSound(name);
        EXPECT_TRUE(r.ok()) << r.error();
        return r.ok() ? *r : nullptr;
    }
};

}  // namespace

TEST(WavInfo, ReadsFormatsAndLengths) {
    // Lengths are frames * 1000 / rate, rounded down: 8007 frames at 8000 Hz last 1000.875 ms and
    // count as 1000. Where the declared size exceeds the file, the bytes present decide: 800
    // frames still give 100 ms.
    struct Case {
        const char* what;
        WavLayout layout;
        int64_t lengthMs;
    } cases[] = {
        {"16-bit mono", {.rate = 44100, .frames = 44100}, 1000},
        {"8-bit stereo", {.channels = 2, .rate = 22050, .bits = 8, .frames = 11025}, 500},
        {"float", {.formatTag = 3, .channels = 2, .rate = 48000, .bits = 32, .frames = 12000}, 250},
        {"extensible PCM", {.channels = 2, .rate = 44100, .frames = 4410, .extensible = true}, 100},
        {"fractions cut", {.rate = 8000, .frames = 8007}, 1000},
        {"odd chunk before data", {.rate = 8000, .frames = 800, .extraChunk = "LIST"}, 100},
        {"declared data past the end", {.rate = 8000, .frames = 800, .declaredDataBytes = 0x7ffffff0}, 100},
        {"streaming writer's size", {.rate = 8000, .frames = 1600, .declaredDataBytes = 0xffffffff}, 200},
    };
    for (const Case& c : cases) {
        auto info = parseWavInfo(makeWav(c.layout));
        ASSERT_TRUE(info.ok()) << c.what << ": " << info.error();
        EXPECT_EQ(info->lengthMs, c.lengthMs) << c.what;
        EXPECT_EQ(info->sampleRate, c.layout.rate) << c.what;
        EXPECT_EQ(info->channels, c.layout.channels) << c.what;
        // For the extensible file this is the tag from inside the extension, 1, not 0xfffe.
        EXPECT_EQ(info->formatTag, c.layout.formatTag) << c.what;
    }
}

TEST(WavInfo, RejectsWhatIsNoWav) {
    std::vector<uint8_t> good = makeWav({});
    // 12 bytes of RIFF header plus 24 of format chunk end just before the data chunk.
    std::vector<uint8_t> noData(good.begin(), good.begin() + 36);  // RIFF + fmt only
    std::vector<uint8_t> zeroChannels = good;
    // Offset 22 is the low byte of the channel count; the high byte is already 0.
    zeroChannels[22] = 0;
    std::vector<uint8_t> notWave = good;
    notWave[8] = 'X';
    // A data chunk with no format chunk before it. The size 12 is the WAVE tag plus the 8-byte
    // chunk header.
    std::vector<uint8_t> dataFirst;
    putTag(dataFirst, "RIFF");
    put32(dataFirst, 12);
    putTag(dataFirst, "WAVE");
    putTag(dataFirst, "data");
    put32(dataFirst, 0);
    for (const auto& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>(good.begin(), good.begin() + 10),
                              noData, zeroChannels, notWave, dataFirst}) {
        EXPECT_FALSE(parseWavInfo(bytes).ok());
    }
    EXPECT_FALSE(readWavInfo("/nonexistent/x.wav").ok());
}

TEST_F(SoundFixture, LoadsByNameOnceAndReportsMissingSounds) {
    auto a = sound("Second");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->lengthMs(), 1000);
    EXPECT_EQ(a->name(), "Second");
    // Compares pointers: the second load returns the same object, not an equal copy.
    EXPECT_EQ(*loadSound("Second"), a);

    for (const char* bad : {"Missing", "../Second", "", "a/b"}) {
        auto r = loadSound(bad);
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_FALSE(r.error().empty());
    }
    writeFile(dir / "Broken.wav", {'R', 'I', 'F', 'F', 1, 2});
    EXPECT_FALSE(loadSound("Broken").ok());
    // One line per failing name, not one per attempt.
    EXPECT_FALSE(loadSound("Missing").ok());
    // Four bad names and the broken file make five lines; the second attempt at Missing adds none.
    EXPECT_EQ(gLogLines.size(), 5u);
    EXPECT_NE(gLogLines[0].find("Missing"), std::string::npos);
}

TEST_F(SoundFixture, PositionFollowsTheClockAndCompletionComesOnce) {
    auto ch = sound("Second")->play(300, 1, 0);
    ASSERT_TRUE(ch);
    int completions = 0;
    ch->setOnComplete([&] { ++completions; });
    EXPECT_EQ(ch->position(), 300);
    EXPECT_TRUE(ch->playing());
    loop.runFor(250);
    EXPECT_EQ(ch->position(), 550);
    loop.runFor(449);
    EXPECT_EQ(ch->position(), 999);
    EXPECT_EQ(completions, 0);
    // 300 + 250 + 449 is 999, one short of the end, so completion falls exactly on this
    // millisecond.
    loop.runFor(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(ch->position(), 1000);
    loop.runFor(5000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(activeChannelCount(), 0);
}

TEST_F(SoundFixture, RepeatsStartAgainFromTheStartPosition) {
    // 400 ms sound from 100: three passes of 300 ms.
    auto ch = sound("Short")->play(100, 1, 2);
    int completions = 0;
    ch->setOnComplete([&] { ++completions; });
    // The third argument of play counts extra passes. After 299 ms the position is 399; one more
    // wraps to 100, not to 0. The 300 ms step is one whole pass and so lands on 150 again. The
    // steps add up to 899, and the next millisecond ends the third pass at 900.
    struct Step {
        int64_t advance, position;
    } steps[] = {{299, 399}, {1, 100}, {50, 150}, {300, 150}, {249, 399}};
    for (const Step& s : steps) {
        loop.runFor(s.advance);
        EXPECT_EQ(ch->position(), s.position) << "at " << loop.now();
    }
    EXPECT_EQ(completions, 0);
    loop.runFor(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ch->position(), 400);
}

TEST_F(SoundFixture, StopFreezesPositionWithoutCompletionAndPlayResumes) {
    auto s = sound("Second");
    auto ch = s->play(0, 1, 5);
    bool completed = false;
    ch->setOnComplete([&] { completed = true; });
    // 1150 ms is one full pass of 1000 and 150 of the next; the position counts within the pass.
    loop.runFor(1150);  // second pass
    ch->stop();
    EXPECT_EQ(ch->position(), 150);
    // A second stop must change nothing.
    ch->stop();
    loop.runFor(10'000);
    EXPECT_EQ(ch->position(), 150);
    EXPECT_FALSE(completed);
    EXPECT_EQ(activeChannelCount(), 0);

    // The sound manager's restart: a new playback from where the old one stopped.
    auto again = s->play(ch->position(), 0, 0);
    loop.runFor(100);
    EXPECT_EQ(again->position(), 250);
}

TEST_F(SoundFixture, StartAtOrPastTheEndCompletesOnTheLoop) {
    for (int64_t start : {1000, 5000}) {
        auto ch = sound("Second")->play(start);
        ASSERT_TRUE(ch);
        bool completed = false;
        ch->setOnComplete([&] { completed = true; });  // after play(): still in time
        EXPECT_FALSE(completed);
        // Completion is delivered by the loop, not from inside play, which leaves the caller time
        // to set its handler. Draining here also runs the handler while the flag it refers to
        // still exists.
        loop.drain();
        EXPECT_TRUE(completed) << start;
        EXPECT_EQ(ch->position(), 1000);
    }
    auto negative = sound("Second")->play(-50);
    EXPECT_EQ(negative->position(), 0);
}

TEST_F(SoundFixture, VolumeChangesOnALiveChannelAndIsClamped) {
    auto ch = sound("Second")->play(0, 0.0, 0);
    EXPECT_EQ(ch->volume(), 0.0);
    loop.runFor(100);
    ch->setVolume(1.0);
    EXPECT_EQ(ch->volume(), 1.0);
    EXPECT_EQ(ch->position(), 100);  // a volume change does not restart
    ch->setVolume(7);
    EXPECT_EQ(ch->volume(), 1.0);
    ch->setVolume(-1);
    EXPECT_EQ(ch->volume(), 0.0);
    EXPECT_EQ(sound("Second")->play(0, 2.5)->volume(), 1.0);
}

TEST_F(SoundFixture, UnheldChannelStillCompletesAndHandlerMayPlayAgain) {
    auto s = sound("Short");
    int plays = 0;
    // The handler refers to itself, so it has to outlive the channels that call it. No channel is
    // kept here: the count of 1 below shows that playback goes on without a holder.
    std::function<void()> replay = [&] {
        ++plays;
        if (plays < 3) s->play(0)->setOnComplete(replay);  // a looping sound, restarted from 0
    };
    s->play(0)->setOnComplete(replay);
    EXPECT_EQ(activeChannelCount(), 1);
    loop.runFor(400);
    EXPECT_EQ(plays, 1);
    // The restarted passes end at 800 and 1200 ms, well within the 1400 reached here; the third
    // call starts nothing new.
    loop.runFor(1000);
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(activeChannelCount(), 0);
}

TEST_F(SoundFixture, ReplacingTheMixerStopsChannelsWithoutCompletion) {
    auto ch = sound("Second")->play();
    bool completed = false;
    ch->setOnComplete([&] { completed = true; });
    loop.runFor(200);
    // Setting up the mixer anew ends the running channel where it stands, at 200 ms, and its
    // handler isn't called even after the sound's full length has gone by.
    initAudio(AudioOutput::Auto);  // virtual clock: stays silent
    EXPECT_TRUE(audioIsSilent());
    EXPECT_STREQ(audioMixerName(), "silent");
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(ch->position(), 200);
    loop.runFor(2000);
    EXPECT_FALSE(completed);
    // Sounds loaded before still play on the new mixer.
    EXPECT_TRUE(sound("Second")->play());
}

TEST_F(SoundFixture, NoLoopGivesNoChannel) {
    auto s = sound("Second");
    Loop::setCurrent(nullptr);
    EXPECT_EQ(s->play(), nullptr);
    // Put back so that the teardown shuts the audio down with a current loop, as in the other
    // tests.
    Loop::setCurrent(&loop);
}

// The device path, on SDL's dummy audio driver (real time, nothing audible).
TEST(SdlSound, PlaysOnAnAudioDeviceAndReportsCompletion) {
    fakes::TempDir temp{"sdlsound"};
    const fs::path& dir = temp.path();
    writeFile(dir / "Blip.wav", makeWav({.rate = 22050, .frames = 22050 / 10}));  // 100 ms
    Loop loop(std::make_unique<RealClock>());
    Loop::setCurrent(&loop);
    setSoundFolder(dir.string());
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    initAudio(AudioOutput::Auto);
    if (audioIsSilent()) {
        Loop::setCurrent(nullptr);
        GTEST_SKIP() << "no SDL audio driver could be opened";
    }
    EXPECT_STREQ(audioMixerName(), "SDL2_mixer");
    auto s = loadSound("Blip");
    ASSERT_TRUE(s.ok()) << s.error();

    // With 100 repeats this would run for about ten seconds, longer than the wait below. The final
    // count of 0 therefore depends on the stop.
    auto stopped = (*s)->play(0, 1, 100);
    bool completed = false;
    auto ch = (*s)->play(50, 0.5, 1);  // two passes of 50 ms
    ASSERT_TRUE(ch && stopped);
    ch->setOnComplete([&] { completed = true; });
    ch->setVolume(1);
    stopped->stop();
    auto start = std::chrono::steady_clock::now();
    // The limit turns a completion that never comes into a failed check instead of a hang.
    while (!completed && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        // An idle loop would sleep until its next task; the desktop host is woken from that by the
        // SDL event the mixer pushes when a voice ends. A short sleep stands for that wait here.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(loop.runOnce(), 5)));
    }
    EXPECT_TRUE(completed);
    // Two passes of 50 ms should take 100; the bound of 90 leaves room for timing on a real clock,
    // yet still fails if the repeat is skipped.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
    EXPECT_EQ(ch->position(), 100);
    EXPECT_EQ(activeChannelCount(), 0);

    // The mixer goes down before the loop is unset, since the loop is local and ends with this
    // test.
    shutdownAudio();
    ::unsetenv("SDL_AUDIODRIVER");
    setSoundFolder(dir.string() + "/gone");
    Loop::setCurrent(nullptr);
}
