#pragma once
// The mixers behind Sound::play (internal to the sound layer): the shared channel bookkeeping in
// Mixer, and two backends, the silent mixer (timed by the loop) and SDL2_mixer (a real device).
#include <memory>
#include <vector>

#include "platform/media/Sound.h"

namespace platform {

class Mixer {
  public:
    virtual ~Mixer();
    virtual const char* name() const = 0;
    virtual bool silent() const = 0;
    // Readies a sound's samples ahead of its first play; the silent mixer needs none.
    virtual Status prepare(const Sound&) { return Status::success(); }

    std::shared_ptr<SoundChannel> play(const Sound& sound, int64_t startMs, double volume, int repeats);
    int activeCount() const { return int(active_.size()); }

    // Called by SoundChannel.
    void stopChannel(SoundChannel& ch);
    void channelVolumeChanged(SoundChannel& ch) { setVoiceVolume(ch); }

  protected:
    // Starts the backend's voice for a channel whose timing fields are set. False: no voice free.
    virtual bool startVoice(SoundChannel& ch, const Sound& sound) = 0;
    virtual void stopVoice(SoundChannel& ch) = 0;
    virtual void setVoiceVolume(SoundChannel& ch) = 0;
    // Total play time of a channel from its start to its completion.
    static int64_t playTimeMs(const SoundChannel& ch);
    // Reports the natural end of a channel: takes it off the active list and calls its callback.
    void complete(SoundChannel& ch);
    // Schedules complete() on the channel's loop after delayMs.
    void completeAfter(SoundChannel& ch, int64_t delayMs);
    // Stops every channel without completion; backends call it first in their destructor.
    void stopAll();

    std::vector<std::shared_ptr<SoundChannel>> active_;
};

std::unique_ptr<Mixer> makeSilentMixer();
// Null when no audio device can be opened.
std::unique_ptr<Mixer> openSdlMixer();

}  // namespace platform
