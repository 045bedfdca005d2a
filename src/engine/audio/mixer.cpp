#include "engine/audio/mixer.h"

#include <algorithm>

#include <SDL.h>

#include "engine/scene/assets.h"

namespace vorthane::engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int anyChannel = -1;
constexpr int allChannels = -1;
constexpr int forever = -1;
constexpr int musicFadeInMilliseconds = 400;

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, bufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<Mixer>(Opened{});
}

void Mixer::prepareToOpenElsewhere() {
    // SDL starts its clock and its event queue, which turns a signal into a quit event, on the first initialisation of
    // a part that needs them, and counts their users, all unguarded: let them start here and stay, so that the window's
    // opening on this thread cannot race the sound's for them, nor a sound device that fails to open stop them.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
}

std::unique_ptr<Mixer> Mixer::openElsewhere() {
    std::unique_ptr<Mixer> mixer = open();
    // SDL keeps per-thread state (its last error, for one) that it frees only for threads it started itself.
    SDL_TLSCleanup();
    return mixer;
}

Mixer::Mixer(Opened) {
    Mix_AllocateChannels(channelCount);
}

Mixer::~Mixer() {
    stopMusic();
    effects_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::loadEffect(const std::string& path) {
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second) reportMalformed(path, Mix_GetError());
    }
    return entry->second.get();
}

void Mixer::playEffect(const std::string& path, int id, bool loop) {
    Mix_Chunk* chunk = loadEffect(path);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(anyChannel, chunk, loop ? forever : 0);
    if (channel >= 0) idOnChannel_[channel] = id;
}

void Mixer::stopEffect(int id) {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (idOnChannel_[channel] == id) Mix_HaltChannel(channel);
    }
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(allChannels);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(allChannels, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void Mixer::playMusic(const std::string& path, bool loop) {
    music_.reset(Mix_LoadMUS(path.c_str()));
    if (!music_ || Mix_FadeInMusic(music_.get(), loop ? forever : 1, musicFadeInMilliseconds) != 0) {
        reportMalformed(path, Mix_GetError());
    }
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
    music_.reset();
}

bool Mixer::isMusicPlaying() const {
    return Mix_PlayingMusic() != 0;
}

void Mixer::setPaused(bool paused) {
    paused ? Mix_Pause(allChannels) : Mix_Resume(allChannels);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace vorthane::engine
