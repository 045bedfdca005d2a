/*
 * Turns each recipe into a build job that yields a 16-bit wave file. A job mixes the layers into
 * one dry signal, from which each channel gets its own reverberation and is cleared of slow drift.
 * A loop then has its tail folded back onto its start. Only after that is the level set, with one
 * gain for all channels, and the result encoded.
 */
#include "assets/sound/sound_compiler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/sound/recipe_reader.h"
#include "assets/sound/voice.h"
#include "support/bytes.h"

namespace vorthane::assets {
namespace {

struct Format {
    int sampleRate;
    int channels;
    /// How long the room takes to fall silent.
    double reverbSeconds;
};

constexpr Format soundFormat{.sampleRate = 44100, .channels = 1, .reverbSeconds = 1.1};
constexpr Format musicFormat{.sampleRate = 22050, .channels = 2, .reverbSeconds = 3.6};

constexpr float loudestSample = 0.8F;
// About 64 decibels below full scale; what stays beneath it at the end of a sound is cut off.
constexpr float silence = 0.0006F;

std::size_t samplesIn(double seconds, const Format& format) {
    return static_cast<std::size_t>(seconds * format.sampleRate);
}

/// Echoes that repeat and grow duller, as between two walls.
void addEchoes(Samples& wet, const Samples& dry, double delaySeconds, const Format& format) {
    constexpr float brightness = 0.55F;
    // Chosen so that the echoes fall to a thousandth after reverbSeconds, whatever the delay:
    // 0.0297 of 1.1 seconds gives about 0.83 per pass.
    const auto feedback = static_cast<float>(std::pow(0.001, delaySeconds / format.reverbSeconds));
    // Shorter delays repeat more strongly; this evens out the energy of the different lines.
    const float evenLoudness = std::sqrt(1 - feedback * feedback);
    Samples line(samplesIn(delaySeconds, format));
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // The line is a ring: the slot holds what was stored one delay ago and must be read before
        // it is overwritten.
        float& slot = line[i % line.size()];
        wet[i] += slot * evenLoudness;
        dulled += (slot - dulled) * brightness;
        slot = dry[i] + dulled * feedback;
    }
}

/// Smears each echo into many, without colouring it.
void diffuse(Samples& wet, double delaySeconds, const Format& format) {
    constexpr float spread = 0.6F;
    Samples line(samplesIn(delaySeconds, format));
    for (std::size_t i = 0; i < wet.size(); ++i) {
        float& slot = line[i % line.size()];
        // An all-pass filter. It leaves all frequencies equally strong only while both steps use
        // the same `spread`.
        const float fed = wet[i] + spread * slot;
        wet[i] = slot - spread * fed;
        slot = fed;
    }
}

/// Each channel hears a slightly different room, which is what gives music its width.
Samples inRoom(Samples dry, double amount, int channel, const Format& format) {
    // Adds silence at the end for the reverberation to ring out in.
    dry.resize(dry.size() + samplesIn(format.reverbSeconds, format));
    // The second channel's delays are 4.3% longer than the first's.
    const double size = 1 + 0.043 * channel;
    Samples wet(dry.size());
    // These echoes run side by side on the dry signal, whereas the diffusers below work one after
    // another on their sum.
    for (const double delay : {.0297, .0331, .0371, .0411, .0437, .0493, .0539, .0613}) {
        addEchoes(wet, dry, delay * size, format);
    }
    for (const double delay : {.0126, .0101, .0077, .0051}) diffuse(wet, delay * size, format);
    for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += static_cast<float>(amount / 2) * wet[i];
    return dry;
}

/// Takes out what is too low to hear but would still use up headroom.
void removeRumble(Samples& samples, const Format& format) {
    // Dividing by the sample rate keeps the cutoff at about 25 hertz in both formats.
    const float follow = 160.0F / static_cast<float>(format.sampleRate);
    float drift = 0;
    for (float& sample : samples) {
        drift += (sample - drift) * follow;
        sample -= drift;
    }
}

void wrapAround(Samples& samples, std::size_t length) {
    // A tail longer than the loop folds several times: with a length of 100, sample 250 is added
    // to sample 50. The length must not be 0.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

/// The mean amplitude of the loudest fifth of a second, which is about what the ear takes for a sound's loudness.
double loudnessOf(const Samples& samples, const Format& format) {
    const std::size_t window = samplesIn(0.2, format);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Keeps a running sum over the window. A signal shorter than the window is measured as if
        // silence filled the rest.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void setLevel(std::vector<Samples>& channels, double decibels, const Format& format) {
    // Measured on the first channel only; sharing the gain keeps the balance between channels.
    double gain = std::pow(10, decibels / 20) / loudnessOf(channels.front(), format);
    for (const Samples& channel : channels) {
        for (const float sample : channel) {
            // Peaks win over the level. At -17 decibels and a loudness of 0.05 the gain is 2.83,
            // but a peak of 0.5 lowers it to 1.6.
            if (gain * std::abs(sample) > loudestSample) gain = loudestSample / std::abs(sample);
        }
    }
    for (Samples& channel : channels) {
        for (float& sample : channel) sample *= static_cast<float>(gain);
    }
}

// One past the last sample above the threshold, or 0 if there is none. It expects samples whose
// level is already set.
std::size_t audibleLength(const Samples& samples) {
    return samples.rend() -
           std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > silence; });
}

std::string waveFile(const std::vector<Samples>& channels, std::size_t length, const Format& format) {
    // The bytes between the size field and the samples: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header.
    constexpr int headerAfterSize = 36;
    constexpr int formatChunkSize = 16;
    constexpr int linearPcm = 1;
    constexpr int bitsPerSample = 16;
    const int frameSize = format.channels * bitsPerSample / 8;

    ByteWriter out;
    out.bytes(asBytes("RIFF"));
    out.u32(headerAfterSize + length * frameSize);
    out.bytes(asBytes("WAVEfmt "));
    out.u32(formatChunkSize);
    out.u16(linearPcm);
    out.u16(format.channels);
    out.u32(format.sampleRate);
    out.u32(format.sampleRate * frameSize);
    out.u16(frameSize);
    out.u16(bitsPerSample);
    out.bytes(asBytes("data"));
    out.u32(length * frameSize);
    for (std::size_t i = 0; i < length; ++i) {
        // Channels alternate within a frame. setLevel has limited the samples to 0.8, so they fit
        // into 16 bits.
        for (const Samples& channel : channels) out.i16(std::lround(channel[i] * INT16_MAX));
    }
    return std::string(asText(out.data()));
}

std::string synthesise(const Recipe& recipe) {
    const Format& format = recipe.isMusic ? musicFormat : soundFormat;
    RandomSource random(Key(recipe.name).value());
    Samples dry;
    for (const Layer& layer : recipe.layers) addLayer(dry, layer, format.sampleRate, random);

    std::vector<Samples> channels;
    for (int channel = 0; channel < format.channels; ++channel) {
        Samples& samples = channels.emplace_back(inRoom(dry, recipe.room, channel, format));
        removeRumble(samples, format);
        // Comes after the room, so that the reverberation too carries over into the loop's start.
        if (recipe.loopLength) wrapAround(samples, samplesIn(*recipe.loopLength, format));
    }
    setLevel(channels, recipe.level, format);
    // A loop keeps its full length even if it ends in silence, or it would repeat too early.
    return waveFile(channels, recipe.loopLength ? channels[0].size() : audibleLength(channels[0]), format);
}

}  // namespace

void compileSounds(Build& build) {
    for (const Recipe& recipe : readRecipes(build.folders().content)) {
        // The key covers the source text but not this code, so after a change to the synthesis it
        // differs only if the fixed text is changed too.
        build.addJob((recipe.isMusic ? "music/" : "sound/") + recipe.name + ".wav", Key("sound 1").add(recipe.source),
                     [recipe] { return synthesise(recipe); });
    }
}

}  // namespace vorthane::assets
