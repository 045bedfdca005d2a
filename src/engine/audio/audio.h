#pragma once

#include <functional>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace vorthane::engine {

class Mixer;

/// Sound effects and one piece of music, from asset files. It is silent until `openDevice` succeeds, but behaves the
/// same in every other way: it reports missing files and knows whether music is on.
class Audio {
public:
    static constexpr int noSound = -1;

    static Audio& getInstance();
    static void destroyInstance();

    Audio();
    ~Audio();

    /// False when there is no sound device.
    bool openDevice();
    /// Starts opening the sound device on a thread of its own, which can take a while on a machine without one. The
    /// next call that touches the sound waits for it, so whatever is played is heard as if `openDevice` had been
    /// called.
    void openDeviceInBackground();

    void preloadEffect(std::string_view file);
    /// Answers an id that is never used again, or `noSound` when the file is missing.
    int playEffect(std::string_view file, bool loop = false);
    /// Nothing happens when that sound is over already.
    void stopEffect(int id);
    void stopAllEffects();
    /// From 0 to 1.
    void setEffectsVolume(float volume);

    /// Plays in place of the present music.
    void playMusic(std::string_view file, bool loop = true);
    void stopMusic();
    bool isMusicPlaying() const;

    /// Holds all sound, also what is started meanwhile, until `resume`.
    void pause();
    void resume();

    /// Hears the name of each file that is played.
    std::function<void(std::string_view file)> onPlay;

private:
    bool isAvailable(std::string_view file);
    /// Takes over the device that `openDeviceInBackground` opened, once it has.
    void finishOpening();

    std::future<std::unique_ptr<Mixer>> opening_;
    std::unique_ptr<Mixer> mixer_;
    std::set<std::string, std::less<>> knownFiles_;
    bool musicStarted_ = false;
    float effectsVolume_ = 1;
    bool paused_ = false;
    int nextId_ = 1;
};

inline Audio& audio() {
    return Audio::getInstance();
}

}  // namespace vorthane::engine
