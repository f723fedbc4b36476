/*
 * Plays library sounds through a list of shared CustomSound objects, at most one per sound name,
 * and mutes or unmutes them by restarting each at volume 0 or 1. An entry opens a platform channel
 * and hears when it ends; it then starts again from 0 if it loops, or has the manager drop it.
 * Both classes share the static muteStatus and soundVolume, so a new channel takes the volume of
 * that moment.
 */
#include "shell/sound/SoundManager.h"

#include <algorithm>

#include "platform/media/Sound.h"

bool SoundManager::muteStatus = false;
double SoundManager::soundVolume = 1;

namespace {
std::unique_ptr<SoundManager>& managerSlot() {
    // Holding a pointer lets restoreDefaults destroy the manager and the next callBack make a new
    // one.
    static std::unique_ptr<SoundManager> sm;
    return sm;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// CustomSound

CustomSound::CustomSound(std::shared_ptr<const platform::Sound> sound) : soundObj_(std::move(sound)) {}

CustomSound::~CustomSound() {
    if (soundChannel_) soundChannel_->setOnComplete(nullptr);
}

const std::string& CustomSound::linkName() const {
    return soundObj_->name();
}

int64_t CustomSound::channelPosition() const {
    return soundChannel_ ? soundChannel_->position() : lastPos_;
}

void CustomSound::startChannel(int64_t fromMs) {
    soundChannel_ = soundObj_->play(fromMs, SoundManager::soundVolume, 0);
    if (!soundChannel_) return;  // stays silent, and stays in the playing list
    // A strong reference here would close a cycle: the sound owns its channel, the channel its
    // handler, and the handler the sound.
    std::weak_ptr<CustomSound> self = weak_from_this();
    soundChannel_->setOnComplete([self] {
        if (auto s = self.lock()) s->onCompleteSound();
    });
}

void CustomSound::playSound() {
    // muteStatus decides the volume here, whatever soundVolume held before, so it has to be set
    // before the entries are restarted.
    SoundManager::soundVolume = SoundManager::muteStatus ? 0 : 1;
    stopSound();
    lastPos_ = channelPosition();
    startChannel(lastPos_);
}

void CustomSound::stopSound() {
    if (!soundChannel_) return;
    lastPos_ = soundChannel_->position();
    // Detached before the stop, so that stopping cannot be taken for a natural end, which would
    // restart a looping sound or remove a one-shot.
    soundChannel_->setOnComplete(nullptr);
    soundChannel_->stop();
}

void CustomSound::onCompleteSound() {
    if (soundChannel_) {
        soundChannel_->setOnComplete(nullptr);
        soundChannel_->stop();
    }
    if (loop_) {
        // Looping opens a new channel at the current soundVolume, so a muted track goes round in
        // silence.
        startChannel(0);
    } else {
        // The manager may drop this object; keep it alive until the call returns.
        auto keep = shared_from_this();
        SoundManager::callBack().removeFromArray(*this);
    }
}

void CustomSound::muteMusic() {
    // An entry that got no channel is not tried again on mute or unmute.
    if (!soundChannel_) return;
    SoundManager::soundVolume = 0;
    playSound();
}

void CustomSound::unMuteMusic() {
    if (!soundChannel_) return;
    SoundManager::soundVolume = 1;
    playSound();
}

// ---------------------------------------------------------------------------------------------
// SoundManager

SoundManager::SoundManager(Token) {
    // The platform has no audio-session modes; its mixer already mixes with other programs,
    // which is what the ambient mode asks for.
}

SoundManager& SoundManager::callBack() {
    auto& sm = managerSlot();
    // make_unique needs a public constructor; the private Token keeps other code from calling it.
    if (!sm) sm = std::make_unique<SoundManager>(Token{});
    return *sm;
}

void SoundManager::restoreDefaults() {
    if (auto& sm = managerSlot()) sm->removeAllSounds();
    managerSlot().reset();
    muteStatus = false;
    soundVolume = 1;
}

void SoundManager::playSound(std::string_view linkName, bool loop) {
    auto sound = platform::loadSound(linkName);
    if (!sound) return;
    auto cs = std::make_shared<CustomSound>(*sound);
    for (auto it = inGameSound_.rbegin(); it != inGameSound_.rend(); ++it)
        if ((*it)->linkName() == cs->linkName()) return;
    cs->loopStatus(loop);
    // Listed before it starts, so a completion that arrives during the start finds an entry to
    // remove.
    inGameSound_.push_back(cs);
    cs->playSound();
}

void SoundManager::removeAllSounds() {
    // Taken out first, so a completion reached from a stop cannot change the list under the loop.
    auto sounds = std::move(inGameSound_);
    inGameSound_.clear();
    for (auto& s : sounds) s->stopSound();
}

void SoundManager::removeFromArray(const CustomSound& cs) {
    // Copied, because cs may itself be one of the entries erased below.
    const std::string name = cs.linkName();
    // Runs from the back so that an erase does not shift entries still to be visited: with three
    // entries, i takes 2, 1, 0.
    for (size_t i = inGameSound_.size(); i-- > 0;) {
        if (inGameSound_[i]->linkName() != name) continue;
        auto s = inGameSound_[i];
        inGameSound_.erase(inGameSound_.begin() + static_cast<std::ptrdiff_t>(i));
        s->stopSound();
    }
}

void SoundManager::muteAllMusic() {
    muteStatus = true;
    // Loops over a copy of the list, since a completion during a restart may erase from the
    // original and invalidate its iterators.
    for (auto s : std::vector(inGameSound_)) s->muteMusic();
}

void SoundManager::unMuteAllMusic() {
    muteStatus = false;
    for (auto s : std::vector(inGameSound_)) s->unMuteMusic();
}
