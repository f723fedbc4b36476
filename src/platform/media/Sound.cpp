/*
 * Runs the life of each playback and holds the process-wide audio state: the current mixer, the
 * sound folder and the sounds loaded by name. A play request goes to the current mixer, which
 * creates a channel, puts it on its active list and asks the backend for a voice. A channel leaves
 * the Playing state once, by completing, being stopped or failing to start, and then lets go of
 * its mixer and callback. Positions are worked out from the loop's clock, not asked of the
 * backend. There is no locking, so calls belong on the loop's thread.
 */
#include "platform/media/Sound.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "platform/core/BuildInfo.h"
#include "platform/core/Log.h"
#include "platform/media/Mixer.h"

namespace platform {
namespace {

// A play time this long never ends in practice; keeps repeat counts near INT_MAX from overflowing.
constexpr int64_t kForeverMs = int64_t(1) << 50;

// The mixer is null until first needed. The transparent std::less<> lets the map be searched with
// a string_view without building a string.
struct AudioState {
    std::unique_ptr<Mixer> mixer;
    std::string folder = std::string(build::kAppDir) + "/sounds";
    std::map<std::string, std::shared_ptr<const Sound>, std::less<>> sounds;
    std::set<std::string, std::less<>> reported;  // names whose failure was logged
};

AudioState& audio() {
    static AudioState state;
    return state;
}

Mixer& mixer() {
    AudioState& a = audio();
    if (!a.mixer) a.mixer = makeSilentMixer();
    return *a.mixer;
}

// The name becomes part of a file path, so refusing '/' and '.' keeps it inside the sound folder:
// "../x" is rejected. The cast is needed because isalnum is undefined for negative char values.
bool validSoundName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// NaN is handled apart because std::clamp would pass it through.
double clampVolume(double v) {
    return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
}

}  // namespace

// ---- SoundChannel

SoundChannel::~SoundChannel() = default;

// Compares loop_ without following it, as a channel may outlive its loop. Check this before using
// loop_ outside play().
bool SoundChannel::loopAlive() const {
    return loop_ && Loop::currentOrNull() == loop_;
}

// With start 200, length 1000 and one repeat, a pass is 800 ms. At 900 ms elapsed, 900 / 800 = 1
// is within the repeats and the position is 200 + 100 = 300; at 1600 ms the quotient 2 exceeds 1,
// so the length is given. Without its loop the channel reports its start position.
int64_t SoundChannel::livePosition() const {
    if (!loopAlive()) return startMs_;
    int64_t pass = lengthMs_ - startMs_;
    if (pass <= 0) return lengthMs_;
    int64_t elapsed = std::max<int64_t>(0, loop_->now() - startedAt_);
    if (elapsed / pass > repeats_) return lengthMs_;
    return startMs_ + elapsed % pass;
}

int64_t SoundChannel::position() const {
    switch (state_) {
        case State::Playing:
            return livePosition();
        case State::Stopped:
            return frozenAt_;
        case State::Completed:
            break;
    }
    return lengthMs_;
}

void SoundChannel::setVolume(double volume) {
    volume_ = clampVolume(volume);
    if (state_ == State::Playing && mixer_) mixer_->channelVolumeChanged(*this);
}

void SoundChannel::stop() {
    if (state_ != State::Playing) return;
    frozenAt_ = livePosition();
    state_ = State::Stopped;
    // Comes last: the active list may hold the last reference, so the channel may be gone when
    // this returns.
    if (mixer_) mixer_->stopChannel(*this);
}

// ---- Mixer

Mixer::~Mixer() {
    // Backends stop their channels first; anything left is only detached.
    for (auto& ch : active_) ch->mixer_ = nullptr;
}

std::shared_ptr<SoundChannel> Mixer::play(const Sound& sound, int64_t startMs, double volume, int repeats) {
    Loop* loop = Loop::currentOrNull();
    if (!loop) {
        logError("sound ", sound.name(), ": no loop to play on");
        return nullptr;
    }
    // The constructor is private and open to friends, which make_shared is not, hence the plain
    // new.
    std::shared_ptr<SoundChannel> ch(new SoundChannel());
    ch->soundName_ = sound.name();
    ch->mixer_ = this;
    ch->loop_ = loop;
    ch->lengthMs_ = std::max<int64_t>(0, sound.lengthMs());
    ch->startMs_ = std::clamp<int64_t>(startMs, 0, ch->lengthMs_);
    // A negative count plays the sound once.
    ch->repeats_ = std::max(0, repeats);
    ch->volume_ = clampVolume(volume);
    ch->startedAt_ = loop->now();
    active_.push_back(ch);
    if (ch->startMs_ >= ch->lengthMs_) {
        // Nothing left to play: complete on the loop, after the caller had a chance to listen.
        completeAfter(*ch, 0);
        return ch;
    }
    if (!startVoice(*ch, sound)) {
        // Takes off this very channel, which holds as long as startVoice() leaves active_ alone.
        active_.pop_back();
        ch->mixer_ = nullptr;
        ch->state_ = SoundChannel::State::Stopped;
        logWarn("sound ", sound.name(), ": no free channel");
        return nullptr;
    }
    return ch;
}

// An 800 ms pass with two repeats lasts 2400 ms. The limit is tested by division, before the
// product could overflow: at INT_MAX repeats, any pass above 2^50 / 2^31 = 524288 ms gives
// kForeverMs.
int64_t Mixer::playTimeMs(const SoundChannel& ch) {
    int64_t pass = ch.lengthMs_ - ch.startMs_;
    if (pass <= 0) return 0;
    if (pass > kForeverMs / (int64_t(ch.repeats_) + 1)) return kForeverMs;
    return pass * (int64_t(ch.repeats_) + 1);
}

// The task holds only a weak pointer, so it does not prolong the channel's life. Its id is stored
// so that a stop can cancel it.
void Mixer::completeAfter(SoundChannel& ch, int64_t delayMs) {
    std::weak_ptr<SoundChannel> weak = ch.weak_from_this();
    // The channel's mixer pointer is cleared when that mixer goes, so it is safe to follow here.
    ch.task_ = ch.loop_->schedule(delayMs, [weak] {
        auto c = weak.lock();
        if (c && c->state_ == SoundChannel::State::Playing && c->mixer_) {
            // Cleared first, so complete() does not cancel the task that is now running.
            c->task_ = 0;
            c->mixer_->complete(*c);
        }
    });
}

// The state check makes a second report harmless, as when an earlier handler has stopped this
// channel. The extra reference keeps ch valid once the active list drops its own.
void Mixer::complete(SoundChannel& ch) {
    if (ch.state_ != SoundChannel::State::Playing) return;
    auto keep = ch.shared_from_this();
    std::erase(active_, keep);
    ch.state_ = SoundChannel::State::Completed;
    ch.mixer_ = nullptr;
    if (ch.task_ && ch.loopAlive()) ch.loop_->cancel(ch.task_);
    ch.task_ = 0;
    // The callback is moved out and called last, when the channel is already completed and off the
    // list, so the handler can start new sounds or release the channel. Moving it out also breaks
    // a cycle if it captured its own channel.
    auto fn = std::move(ch.onComplete_);
    ch.onComplete_ = nullptr;
    if (fn) fn();
}

// Expects the state to be set to Stopped already, as SoundChannel::stop() does. Dropping the
// callback here means no completion can follow.
void Mixer::stopChannel(SoundChannel& ch) {
    auto keep = ch.shared_from_this();
    stopVoice(ch);
    if (ch.task_ && ch.loopAlive()) ch.loop_->cancel(ch.task_);
    ch.task_ = 0;
    ch.mixer_ = nullptr;
    ch.onComplete_ = nullptr;
    std::erase(active_, keep);
}

// Must run while the backend object still exists, because stopVoice() is virtual and pure in
// Mixer. The list is moved to a local, which keeps the channels alive through the loop.
void Mixer::stopAll() {
    auto channels = std::move(active_);
    active_.clear();
    for (auto& ch : channels) {
        if (ch->state_ == SoundChannel::State::Playing) {
            ch->frozenAt_ = ch->livePosition();
            ch->state_ = SoundChannel::State::Stopped;
        }
        stopVoice(*ch);
        if (ch->task_ && ch->loopAlive()) ch->loop_->cancel(ch->task_);
        ch->task_ = 0;
        ch->mixer_ = nullptr;
        ch->onComplete_ = nullptr;
    }
}

// ---- The silent mixer: nothing is heard; the loop's clock times every channel.

class SilentMixer final : public Mixer {
  public:
    ~SilentMixer() override { stopAll(); }
    const char* name() const override { return "silent"; }
    bool silent() const override { return true; }

  protected:
    // One timer covers the start pass and all repeats, so this backend never runs out of voices.
    bool startVoice(SoundChannel& ch, const Sound&) override {
        completeAfter(ch, playTimeMs(ch));
        return true;
    }
    void stopVoice(SoundChannel&) override {}
    void setVoiceVolume(SoundChannel&) override {}
};

std::unique_ptr<Mixer> makeSilentMixer() {
    return std::make_unique<SilentMixer>();
}

// ---- Sounds by name

std::shared_ptr<SoundChannel> Sound::play(int64_t startMs, double volume, int repeatCount) const {
    return mixer().play(*this, startMs, volume, repeatCount);
}

Result<std::shared_ptr<const Sound>> loadSound(std::string_view name) {
    AudioState& a = audio();
    if (auto it = a.sounds.find(name); it != a.sounds.end()) return it->second;
    auto fail = [&](const std::string& why) -> Result<std::shared_ptr<const Sound>> {
        // insert() reports true only for a name not seen before, which limits the log to one line.
        // The failure itself is not cached, so the next call tries the file again.
        if (a.reported.insert(std::string(name)).second) logError("sound ", name, ": ", why);
        return Error{why};
    };
    if (!validSoundName(name)) return fail("not a valid sound name");
    std::string path = a.folder + "/" + std::string(name) + ".wav";
    auto info = readWavInfo(path);
    if (!info) return fail(info.error());
    auto sound = std::make_shared<const Sound>(std::string(name), path, *info);
    // Prepared before it is stored, so a sound the mixer cannot load stays out of the cache.
    if (Status s = mixer().prepare(*sound); !s) return fail(s.error());
    a.sounds.emplace(std::string(name), sound);
    return std::shared_ptr<const Sound>(sound);
}

// Clearing the reported names lets a failure in the new folder be logged again. Channels already
// playing carry on, as they hold no reference to their Sound.
void setSoundFolder(std::string folder) {
    AudioState& a = audio();
    a.folder = std::move(folder);
    a.sounds.clear();
    a.reported.clear();
}

const std::string& soundFolder() {
    return audio().folder;
}

void initAudio(AudioOutput output) {
    AudioState& a = audio();
    a.mixer.reset();  // closes a device before it is opened again
    if (output == AudioOutput::Auto) {
        Loop* loop = Loop::currentOrNull();
        if (loop && loop->isVirtual()) {
            logInfo("audio: virtual clock, sounds are silent");
        } else {
            a.mixer = openSdlMixer();
        }
    }
    if (!a.mixer) a.mixer = makeSilentMixer();
    // loadSound() prepares a sound only when it first loads it, so cached ones must be readied for
    // the new mixer here. One that fails is logged and stays cached.
    for (auto& [name, sound] : a.sounds) {
        if (Status s = a.mixer->prepare(*sound); !s) logError("sound ", name, ": ", s.error());
    }
}

// The loaded sounds stay cached, so later plays still work, timed but unheard.
void shutdownAudio() {
    AudioState& a = audio();
    a.mixer.reset();
    a.mixer = makeSilentMixer();
}

bool audioIsSilent() {
    return mixer().silent();
}
const char* audioMixerName() {
    return mixer().name();
}
// Includes channels that started at their end and still wait for their completion on the loop.
int activeChannelCount() {
    return mixer().activeCount();
}

}  // namespace platform
