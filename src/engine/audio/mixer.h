#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

namespace vorthane::engine {

/// The open sound device. Files are given by path; one that cannot be decoded is reported.
class Mixer {
    struct Opened {};

public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();
    /// Called on the main thread before `openElsewhere`.
    static void prepareToOpenElsewhere();
    /// As `open`, on a thread of the caller's own that ends after it, while nothing else touches the sound.
    static std::unique_ptr<Mixer> openElsewhere();

    explicit Mixer(Opened);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    Mix_Chunk* loadEffect(const std::string& path);
    /// With every channel busy, the sound is dropped: it would not be heard among so many.
    void playEffect(const std::string& path, int id, bool loop);
    void stopEffect(int id);
    void stopAllEffects();
    void setEffectsVolume(float volume);

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    bool isMusicPlaying() const;

    void setPaused(bool paused);

private:
    static constexpr int channelCount = 32;

    struct Release {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    std::map<std::string, std::unique_ptr<Mix_Chunk, Release>> effects_;
    std::unique_ptr<Mix_Music, Release> music_;
    /// The id of the sound that each channel was last given.
    std::array<int, channelCount> idOnChannel_{};
};

}  // namespace vorthane::engine
