#pragma once
// Named sounds and their playback channels. The game's sound manager looks sounds up by name
// ("Intro", "CameraSound" ...), plays them from a position with a volume and a repeat count, and
// follows each playback through its SoundChannel: position, live volume, stop, completion.
//
// A sound named N is the file <sound folder>/N.wav; the folder is <application folder>/sounds
// unless the host sets another. Its length comes from the WAV header, so it is known whichever
// mixer plays it.
//
// One mixer serves the whole process, chosen by initAudio(): SDL2_mixer when an audio device can
// be opened, else a silent mixer that plays nothing but times every channel by the loop's clock
// (Loop::current().now()), so headless runs and tests see the same positions and completions on
// every run. Until initAudio() is called the silent mixer is in use. Everything here runs on the
// loop's thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/loop/Loop.h"
#include "platform/media/WavInfo.h"

namespace platform {

class Mixer;
class Sound;

// One playback. The mixer keeps a playing channel alive, so a playback that nobody holds still
// plays to its end and reports its completion.
class SoundChannel : public std::enable_shared_from_this<SoundChannel> {
  public:
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    // Milliseconds into the sound. While playing it runs from the start position to the end of
    // the sound and, at each repeat, again from the start position. stop() freezes it; after the
    // last repeat it is the sound's length.
    int64_t position() const;
    bool playing() const { return state_ == State::Playing; }
    double volume() const { return volume_; }
    // 0 (silent) to 1 (full); applies at once to a playing channel.
    void setVolume(double volume);
    // Ends playback where it is; no completion follows. Stopping twice does nothing.
    void stop();
    // Called once, on the loop, after the last repeat has played to its end; never after stop().
    // Completion is never reported from inside play(), so there is time to set this.
    void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

    const std::string& soundName() const { return soundName_; }

  private:
    friend class Mixer;
    friend class SilentMixer;
    friend class SdlMixer;
    enum class State { Playing, Stopped, Completed };
    SoundChannel() = default;
    bool loopAlive() const;
    int64_t livePosition() const;

    std::string soundName_;
    Mixer* mixer_ = nullptr;  // null once stopped, completed, or the mixer is gone
    Loop* loop_ = nullptr;
    State state_ = State::Playing;
    int64_t startMs_ = 0;
    int64_t lengthMs_ = 0;
    int repeats_ = 0;
    int64_t startedAt_ = 0;  // loop time when playback began
    int64_t frozenAt_ = 0;   // position after stop()
    double volume_ = 1;
    std::function<void()> onComplete_;
    // Backend bookkeeping.
    int voice_ = -1;
    Loop::TaskId task_ = 0;
};

// A sound file by name: what it is and how long it lasts. Immutable and cheap to share.
class Sound {
  public:
    Sound(std::string name, std::string path, WavInfo info)
        : name_(std::move(name)), path_(std::move(path)), info_(info) {}

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int64_t lengthMs() const { return info_.lengthMs; }
    const WavInfo& info() const { return info_; }

    // Plays from startMs (clamped to 0 .. length) at a volume of 0 to 1, 1 + repeatCount times,
    // each repeat again from startMs. A start at or past the end completes at once (on the loop).
    // Gives nullptr, with a log line, when the mixer has no channel to give or no loop runs.
    std::shared_ptr<SoundChannel> play(int64_t startMs = 0, double volume = 1, int repeatCount = 0) const;

  private:
    std::string name_;
    std::string path_;
    WavInfo info_;
};

// The sound of that name, loaded once and shared after. A missing or unreadable file gives an
// error result and a log line (once per name), never a crash. Names are letters, digits, '_'
// and '-'.
Result<std::shared_ptr<const Sound>> loadSound(std::string_view name);
// Where named sounds are found. Changing it forgets sounds loaded so far.
void setSoundFolder(std::string folder);
const std::string& soundFolder();

enum class AudioOutput {
    Auto,    // an audio device through SDL2_mixer if one opens (and the loop runs in real time)
    Silent,  // no device: positions and completions from the loop's clock
};
// Chooses the process's mixer, replacing the one before: its channels stop without completion.
void initAudio(AudioOutput output);
// Stops every channel and closes the audio device; the silent mixer serves from then on.
void shutdownAudio();
bool audioIsSilent();
const char* audioMixerName();
// Channels playing now, in all; for diagnostics and tests.
int activeChannelCount();

}  // namespace platform
