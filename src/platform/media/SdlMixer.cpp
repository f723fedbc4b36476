// The SDL2_mixer backend: real playback on an audio device.
//
// Each channel is one SDL mixer channel playing the sound's samples from the start position (a
// view into the loaded samples, not a copy) with SDL's own loop count for the repeats. Positions
// come from the loop's clock like in the silent mixer; the end of playback is what SDL reports,
// polled by a loop pump, so completions always arrive on the loop's thread.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

#include "platform/core/LifeToken.h"
#include "platform/core/Log.h"
#include "platform/media/Mixer.h"
#include "platform/storage/FileIo.h"

namespace platform {

class SdlMixer final : public Mixer {
  public:
    SdlMixer(int freq, Uint16 format, int channels) : freq_(freq), format_(format), outChannels_(channels) {
        allocated_ = Mix_AllocateChannels(kInitialChannels);
        // A voice that ends wakes a host asleep in its event wait, so its completion is reported
        // now rather than at the next input (the pump polls on the next turn). Called on the audio
        // thread, where only a thread-safe call belongs.
        Mix_ChannelFinished([](int) {
            SDL_Event e{};
            e.type = SDL_USEREVENT;
            SDL_PushEvent(&e);
        });
    }
    ~SdlMixer() override {
        Mix_ChannelFinished(nullptr);
        stopAll();
        alive_.renew();
        if (pumpLoop_ && Loop::currentOrNull() == pumpLoop_) pumpLoop_->removePump(pumpId_);
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const char* name() const override { return "SDL2_mixer"; }
    bool silent() const override { return false; }

    Status prepare(const Sound& sound) override {
        if (chunkFor(sound)) return Status::success();
        return Error{std::string("cannot load samples: ") + Mix_GetError()};
    }

  protected:
    bool startVoice(SoundChannel& ch, const Sound& sound) override {
        Mix_Chunk* chunk = chunkFor(sound);
        if (!chunk) {
            logError("sound ", sound.name(), ": ", Mix_GetError());
            return false;
        }
        uint64_t frameBytes = uint64_t(outChannels_) * (SDL_AUDIO_BITSIZE(format_) / 8);
        uint64_t offset = uint64_t(ch.startMs_) * uint64_t(freq_) / 1000 * frameBytes;
        if (offset >= chunk->alen) {
            // The device's copy can be a few frames shorter than the header says.
            completeAfter(ch, 0);
            return true;
        }
        Mix_Chunk* played = chunk;
        if (offset > 0) {
            played = Mix_QuickLoad_RAW(chunk->abuf + offset, Uint32(chunk->alen - offset));
            if (!played) return false;
        }
        int channel = freeChannel();
        if (channel < 0) {
            if (played != chunk) Mix_FreeChunk(played);
            return false;
        }
        Mix_Volume(channel, sdlVolume(ch.volume_));
        if (Mix_PlayChannel(channel, played, ch.repeats_) < 0) {
            if (played != chunk) Mix_FreeChunk(played);
            return false;
        }
        voices_[channel] = Voice{ch.shared_from_this(), played != chunk ? played : nullptr};
        ch.voice_ = channel;
        ensurePump(ch.loop_);
        return true;
    }

    void stopVoice(SoundChannel& ch) override {
        if (ch.voice_ < 0) return;
        Mix_HaltChannel(ch.voice_);
        release(ch.voice_);
        ch.voice_ = -1;
    }

    void setVoiceVolume(SoundChannel& ch) override {
        if (ch.voice_ >= 0) Mix_Volume(ch.voice_, sdlVolume(ch.volume_));
    }

  private:
    static constexpr int kInitialChannels = 16;
    static constexpr int kMaxChannels = 256;
    struct Voice {
        std::weak_ptr<SoundChannel> channel;
        Mix_Chunk* view;  // the start-position view to free, or null
    };

    static int sdlVolume(double v) { return int(std::lround(v * MIX_MAX_VOLUME)); }

    Mix_Chunk* chunkFor(const Sound& sound) {
        if (auto it = chunks_.find(sound.path()); it != chunks_.end()) return it->second;
        // Read here, bounded, rather than by the mixer's own loader, which would wait on a FIFO or
        // read a device without end.
        auto read = fileio::readRegular(sound.path(), FileKind::Sound);
        if (read.problem != fileio::ReadProblem::none) {
            Mix_SetError("%s", (sound.path() + ": " + read.why).c_str());
            return nullptr;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(read.bytes.data(), int(read.bytes.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (chunk) chunks_[sound.path()] = chunk;
        return chunk;
    }

    // A mixer channel with no voice of ours. A voice whose sound ended but was not polled yet still
    // holds its channel, so a new voice never takes over the channel of an unreported one.
    int freeChannel() {
        for (int i = 0; i < allocated_; ++i) {
            if (!voices_.count(i) && !Mix_Playing(i)) return i;
        }
        if (allocated_ >= kMaxChannels) return -1;
        int first = allocated_;
        allocated_ = Mix_AllocateChannels(std::min(kMaxChannels, allocated_ * 2));
        return allocated_ > first ? first : -1;
    }

    void release(int channel) {
        auto it = voices_.find(channel);
        if (it == voices_.end()) return;
        if (it->second.view) Mix_FreeChunk(it->second.view);
        voices_.erase(it);
    }

    void ensurePump(Loop* loop) {
        if (pumpLoop_ == loop) return;
        if (pumpLoop_ && Loop::currentOrNull() == pumpLoop_) pumpLoop_->removePump(pumpId_);
        LifeToken::Watch alive = alive_.watch();
        pumpLoop_ = loop;
        pumpId_ = loop->addPump([this, alive](int) {
            if (!alive.expired()) poll();
            return false;  // nothing for the loop to wait for: playback runs on its own
        });
    }

    void poll() {
        std::vector<std::shared_ptr<SoundChannel>> done;
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (Mix_Playing(it->first)) {
                ++it;
                continue;
            }
            if (auto ch = it->second.channel.lock()) {
                ch->voice_ = -1;
                done.push_back(ch);
            }
            if (it->second.view) Mix_FreeChunk(it->second.view);
            it = voices_.erase(it);
        }
        // A completion handler may stop or start other channels; complete() skips stopped ones.
        for (auto& ch : done) complete(*ch);
    }

    int freq_;
    Uint16 format_;
    int outChannels_;
    int allocated_ = 0;
    std::map<int, Voice> voices_;               // mixer channel -> our voice
    std::map<std::string, Mix_Chunk*> chunks_;  // file -> samples in the device's format
    LifeToken alive_;
    Loop* pumpLoop_ = nullptr;
    Loop::TaskId pumpId_ = 0;
};

std::unique_ptr<Mixer> openSdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo("audio: no audio system (", SDL_GetError(), "), sounds are silent");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logInfo("audio: no audio device (", Mix_GetError(), "), sounds are silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    logInfo("audio: SDL2_mixer at ", freq, " Hz, ", channels, " channels");
    return std::make_unique<SdlMixer>(freq, format, channels);
}

}  // namespace platform
