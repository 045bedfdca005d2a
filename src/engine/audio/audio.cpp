/*
 * Checks sound files against the director's assets, keeps the ids, the volume and the pause, and
 * hands the playing to a `Mixer`. Without a mixer the same bookkeeping goes on in silence. The
 * mixer may come from another thread through `opening_`, so methods that need it call
 * `finishOpening` first, which waits for it and brings it up to the volume and pause set so far.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/scene/director.h"

namespace vorthane::engine {
namespace {

std::unique_ptr<Audio> instance;

std::string pathOf(std::string_view file) {
    return director().assets().pathOf(file);
}

}  // namespace

Audio& Audio::getInstance() {
    if (!instance) instance = std::make_unique<Audio>();
    return *instance;
}

// Waits if the device is still being opened, as the future of `std::async` blocks when destroyed.
void Audio::destroyInstance() {
    instance.reset();
}

// Defined here because the header only declares `Mixer`, and destroying its `unique_ptr` needs the
// whole type.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    finishOpening();
    if (!mixer_) mixer_ = Mixer::open();
    setEffectsVolume(effectsVolume_);
    return mixer_ != nullptr;
}

void Audio::openDeviceInBackground() {
    if (mixer_ || opening_.valid()) return;
    Mixer::prepareToOpenElsewhere();
    opening_ = std::async(std::launch::async, &Mixer::openElsewhere);
}

void Audio::finishOpening() {
    if (!opening_.valid()) return;
    // `get` leaves the future invalid, so the calls below, which come back to this method, return
    // at once.
    mixer_ = opening_.get();
    setEffectsVolume(effectsVolume_);
    if (paused_) pause();
}

bool Audio::isAvailable(std::string_view file) {
    if (knownFiles_.contains(file)) return true;
    if (!director().assets().exists(file)) {
        reportMissing("sound", file);
        return false;
    }
    // Only files that were found are remembered; a missing one is looked up and reported at each
    // try.
    knownFiles_.emplace(file);
    return true;
}

void Audio::preloadEffect(std::string_view file) {
    finishOpening();
    if (isAvailable(file) && mixer_) mixer_->loadEffect(pathOf(file));
}

int Audio::playEffect(std::string_view file, bool loop) {
    finishOpening();
    if (!isAvailable(file)) return noSound;
    if (onPlay) onPlay(file);
    if (mixer_) mixer_->playEffect(pathOf(file), nextId_, loop);
    // SDL_mixer pauses only channels in use, so a sound started during a pause has to be held
    // again.
    if (paused_) pause();
    return nextId_++;
}

void Audio::stopEffect(int id) {
    finishOpening();
    if (mixer_) mixer_->stopEffect(id);
}

void Audio::stopAllEffects() {
    finishOpening();
    if (mixer_) mixer_->stopAllEffects();
}

void Audio::setEffectsVolume(float volume) {
    finishOpening();
    effectsVolume_ = volume;
    if (mixer_) mixer_->setEffectsVolume(volume);
}

void Audio::playMusic(std::string_view file, bool loop) {
    finishOpening();
    // Comes before the check, so a missing file leaves silence and not the former music.
    stopMusic();
    if (!isAvailable(file)) return;
    musicStarted_ = true;
    if (onPlay) onPlay(file);
    if (mixer_) mixer_->playMusic(pathOf(file), loop);
    if (paused_) pause();
}

void Audio::stopMusic() {
    finishOpening();
    musicStarted_ = false;
    if (mixer_) mixer_->stopMusic();
}

bool Audio::isMusicPlaying() const {
    // Starting music waits for the device, so none is playing while it opens.
    return mixer_ ? mixer_->isMusicPlaying() : musicStarted_;
}

void Audio::pause() {
    finishOpening();
    paused_ = true;
    if (mixer_) mixer_->setPaused(true);
}

void Audio::resume() {
    finishOpening();
    paused_ = false;
    if (mixer_) mixer_->setPaused(false);
}

}  // namespace vorthane::engine
