#pragma once
// SoundManager and CustomSound: the game's music and sound effects. Screens with a track of their
// own call removeAllSounds() and then playSound(name) on arrival, so their track starts from the
// beginning; the snapshot screen adds a one-shot effect over the music. The sound toggles and
// the lifecycle mute and unmute everything. Muting never stops a sound: it keeps running at
// volume 0, so unmuting continues it where it has got to.
//
// A library sound is a named sound of the platform ("Intro", "OddLevel", "EvenLevel",
// "CameraSound"); two CustomSound objects are "of the same kind" when they play the same
// library sound. Everything runs on the loop's thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Sound;
class SoundChannel;
}  // namespace platform

class SoundManager;

// One playing library sound: where it last stopped, whether it loops, its current channel.
// Created and held by SoundManager (its playing list); the channel's completion reaches it
// through a weak reference, so a sound dropped from the list is never called back.
class CustomSound : public std::enable_shared_from_this<CustomSound> {
  public:
    explicit CustomSound(std::shared_ptr<const platform::Sound> sound);
    ~CustomSound();
    CustomSound(const CustomSound&) = delete;
    CustomSound& operator=(const CustomSound&) = delete;

    // Starts (or restarts) playback from lastPos with the volume the mute state gives.
    void playSound();
    void loopStatus(bool loop) { loop_ = loop; }
    // Stops playback, keeping the position in lastPos.
    void stopSound();
    void muteMusic();
    void unMuteMusic();

    // The library sound's name: what "the same kind of sound" compares.
    const std::string& linkName() const;
    bool loop() const { return loop_; }
    int64_t lastPos() const { return lastPos_; }
    // The current playback; null when the platform had no channel to give.
    const std::shared_ptr<platform::SoundChannel>& soundChannel() const { return soundChannel_; }
    const std::shared_ptr<const platform::Sound>& soundObj() const { return soundObj_; }

  private:
    void onCompleteSound();
    void startChannel(int64_t fromMs);
    // The position of the current channel; lastPos while there is none.
    int64_t channelPosition() const;

    std::shared_ptr<const platform::Sound> soundObj_;
    int64_t lastPos_ = 0;
    bool loop_ = false;
    std::shared_ptr<platform::SoundChannel> soundChannel_;
};

class SoundManager {
    struct Token {
        explicit Token() = default;
    };

  public:
    explicit SoundManager(Token);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The one manager of the run, made on first use.
    static SoundManager& callBack();
    // Stops every sound and brings the statics back to their start values (tests start here).
    static void restoreDefaults();

    // Starts the library sound linkName unless one of its kind is already playing (then that one
    // goes on unchanged, its loop flag too). An unknown name plays nothing (the platform logs it).
    void playSound(std::string_view linkName, bool loop = true);
    // Stops every sound in the playing list and empties it.
    void removeAllSounds();
    // Stops and removes every entry of the same library sound as cs.
    void removeFromArray(const CustomSound& cs);
    void muteAllMusic();
    void unMuteAllMusic();

    // The playing list, in the order started.
    const std::vector<std::shared_ptr<CustomSound>>& inGameSound() const { return inGameSound_; }

    static bool muteStatus;
    // The one volume (0 or 1) that every start takes at the moment it starts.
    static double soundVolume;

  private:
    std::vector<std::shared_ptr<CustomSound>> inGameSound_;
};
