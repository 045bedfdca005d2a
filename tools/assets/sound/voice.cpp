/*
 * Renders one layer of a sound and mixes it into a track. addLayer drives it all: source makes the
 * raw wave, formants, drive and three filters shape it in turn, and envelope sets the level of
 * each sample as it is added. One Timing per layer ties sample indexes to seconds and progress.
 * Noise, plucks and chorus draw from the caller's random source, so the order of layers affects
 * the result.
 */
#include "assets/sound/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorthane::assets {
namespace {

using std::numbers::pi;

/// Glides are followed in steps of this many samples, which is far finer than the ear.
constexpr std::size_t glideStep = 16;
/// A sound that dies away falls by this many powers of e over its length.
constexpr double decayDepth = 5;
/// Nothing may come closer to half the sample rate than this, or it folds back as a whistle.
constexpr double highestFrequency = 0.45;

/// A layer laid out in samples.
struct Timing {
    std::size_t count;
    double rate;

    double seconds(std::size_t i) const { return static_cast<double>(i) / rate; }
    double progress(std::size_t i) const { return static_cast<double>(i) / static_cast<double>(count); }
};

double wobble(const Wobble& wobble, double seconds) {
    return wobble.depth * std::sin(2 * pi * wobble.rate * seconds);
}

/// Rounds off the jump of a saw or a square, which would otherwise alias.
double edgeCorrection(double phase, double step) {
    // Step is the phase gained per sample, so only samples within one step of the jump are bent.
    // At phase 0 the correction of -1 lifts the saw from -1 to 0; just below phase 1 it nears 1
    // and pulls the saw down to 0.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

double saw(double phase, double step) {
    return 2 * phase - 1 - edgeCorrection(phase, step);
}

double waveAt(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        case Wave::Saw: return saw(phase, step);
        // Two saws half a cycle apart cancel each other's slope: phase 0.25 gives -0.5 - 0.5 = -1,
        // and phase 0.75 gives 0.5 + 0.5 = 1.
        case Wave::Square: return saw(phase, step) - saw(phase < 0.5 ? phase + 0.5 : phase - 0.5, step);
        default: return std::sin(2 * pi * phase);
    }
}

void addOscillator(Samples& out, const Layer& layer, const Timing& timing, const Partial& partial, double phase) {
    // The envelope supplies the decay of the lowest partial; the others die sooner.
    const double decay = std::exp(-decayDepth * (1 / partial.length - 1) / static_cast<double>(timing.count));
    // A length of 1 makes the decay 1, so nothing is lost here; a length of 0.5 adds a fall of
    // e^-5 over the layer to the envelope's own.
    double gain = partial.gain;
    double step = 0;
    for (std::size_t i = 0; i < timing.count && gain > 1e-4; ++i) {
        if (i % glideStep == 0) {
            const double pitch = layer.pitch.at(timing.progress(i)) * (1 + wobble(layer.vibrato, timing.seconds(i)));
            step = pitch * partial.ratio / timing.rate;
        }
        // A partial that glides too high is muted, yet its phase runs on for when it returns.
        if (step < highestFrequency) out[i] += static_cast<float>(gain * waveAt(layer.wave, phase, step));
        phase += step;
        phase -= std::floor(phase);
        gain *= decay;
    }
}

/// A string: a burst of soft noise that runs round a loop one period long, losing its highs on every lap.
void addPluck(Samples& out, const Layer& layer, const Timing& timing, RandomSource& random) {
    // Averaging neighbours in the last loop delays each lap by half a sample, which is taken off
    // here: 441 Hz at 44100 samples a second gives 99.5, split into 99 and 0.5. Only the start of
    // the pitch glide counts.
    const double period = std::max(timing.rate / layer.pitch.at(0) - 0.5, 2.0);
    const auto whole = static_cast<std::size_t>(period);
    const auto fraction = static_cast<float>(period - static_cast<double>(whole));
    const auto earlier = [&](std::size_t i) { return std::lerp(out[i - whole], out[i - whole - 1], fraction); };

    // earlier(i - 1) reaches back whole + 2 samples, so that many must exist before the loop feeds
    // on itself.
    const std::size_t burst = std::min(whole + 2, timing.count);
    float soft = 0;
    for (std::size_t i = 0; i < burst; ++i) {
        soft = std::lerp(soft, 2 * random.uniform() - 1, 0.4F);
        out[i] = soft + static_cast<float>(0.6 * std::sin(2 * pi * static_cast<double>(i) / period));
    }
    for (std::size_t i = burst; i < timing.count; ++i) out[i] = (earlier(i) + earlier(i - 1)) / 2;
}

Samples source(const Layer& layer, const Timing& timing, RandomSource& random) {
    Samples out(timing.count);
    if (layer.wave == Wave::Noise) {
        std::ranges::generate(out, [&] { return 2 * random.uniform() - 1; });
    } else if (layer.wave == Wave::Pluck) {
        addPluck(out, layer, timing, random);
    } else if (layer.wave == Wave::Ring) {
        for (const Partial& partial : layer.partials) addOscillator(out, layer, timing, partial, 0);
    } else if (layer.chorus > 0) {
        // A chorus of 0.01 gives the ratios 0.99, 1 and 1.008; the uneven spacing makes the outer
        // voices beat against the middle one at different rates.
        for (const double detune : {-layer.chorus, 0.0, 0.8 * layer.chorus}) {
            addOscillator(out, layer, timing, {.ratio = 1 + detune, .gain = 0.55, .length = 1}, random.uniform());
        }
    } else {
        addOscillator(out, layer, timing, {.ratio = 1, .gain = 1, .length = 1}, 0);
    }
    return out;
}

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable however fast its frequency glides.
Samples filtered(Samples samples, Pass pass, const Glide& frequency, double resonance, const Timing& timing) {
    if (!frequency) return samples;
    const double damping = 1 / resonance;
    double slope = 0;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % glideStep == 0) {
            // The tangent grows without bound towards half the sample rate, so the cap keeps the
            // slope finite.
            slope = std::tan(pi * std::min(frequency.at(timing.progress(i)) / timing.rate, highestFrequency));
        }
        const double band = (bandState + slope * (samples[i] - lowState)) / (1 + slope * (slope + damping));
        const double low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        const double high = samples[i] - damping * band - low;
        // Scaling by the damping holds the peak of the band at 1 whatever the resonance.
        samples[i] = static_cast<float>(pass == Pass::Low ? low : pass == Pass::Band ? damping * band : high);
    }
    return samples;
}

Samples throughThroat(const Samples& samples, const Layer& layer, const Timing& timing) {
    constexpr double formantResonance = 5;
    Samples first = filtered(samples, Pass::Band, layer.formant1, formantResonance, timing);
    const Samples second = filtered(samples, Pass::Band, layer.formant2, formantResonance, timing);
    for (std::size_t i = 0; i < first.size(); ++i) first[i] = 2 * first[i] + 1.4F * second[i];
    return first;
}

/// Filtering takes most of the energy out of noise. Giving it back makes a gain mean the same for every layer.
void restoreLoudness(Samples& noise) {
    // The tiny start avoids a division by zero on silence. The gain brings the root mean square to
    // 0.5, so a level of 0.1 is multiplied by 5.
    double energy = 1e-12;
    for (const float sample : noise) energy += sample * sample;
    const auto gain = static_cast<float>(0.5 / std::sqrt(energy / static_cast<double>(noise.size())));
    for (float& sample : noise) sample *= gain;
}

double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// Always starts and ends at zero, so that no layer clicks.
double envelope(const Layer& layer, double seconds, double total) {
    const double rise = smoothStep(seconds / layer.attack);
    if (layer.release) return rise * smoothStep((total - seconds) / *layer.release);
    const double fallen = std::max(seconds - layer.attack, 0.0) / std::max(total - layer.attack, 1e-3);
    // e^-5 still leaves about 0.7% at the end, so the last tenth is faded out as well: from 1.8 s
    // on when the total is 2 s.
    return rise * std::exp(-decayDepth * fallen) * smoothStep(10 * (total - seconds) / total);
}

}  // namespace

// Moves between neighbouring points by equal ratios, so 200 and 800 give 400 halfway. The points
// share the progress evenly; there must be at least one, and none may be zero where another
// follows.
double Glide::at(double progress) const {
    const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const auto before = static_cast<std::size_t>(position);
    if (before + 1 == points.size()) return points.back();
    return points[before] * std::pow(points[before + 1] / points[before], position - static_cast<double>(before));
}

void addLayer(Samples& track, const Layer& layer, int sampleRate, RandomSource& random) {
    const double total = layer.length.value_or(0) + layer.release.value_or(0);
    const Timing timing{.count = static_cast<std::size_t>(total * sampleRate), .rate = static_cast<double>(sampleRate)};

    Samples samples = source(layer, timing, random);
    if (layer.formant1) samples = throughThroat(samples, layer, timing);
    if (layer.drive > 0) {
        for (float& sample : samples) sample = static_cast<float>(std::tanh(sample * layer.drive));
    }
    samples = filtered(std::move(samples), Pass::Band, layer.band, layer.resonance, timing);
    samples = filtered(std::move(samples), Pass::Low, layer.low, std::numbers::sqrt2 / 2, timing);
    samples = filtered(std::move(samples), Pass::High, layer.high, std::numbers::sqrt2 / 2, timing);
    // This must follow the filters, whose loss it makes up, and precede the envelope, whose fades
    // would otherwise count as lost energy.
    if (layer.wave == Wave::Noise) restoreLoudness(samples);

    const auto start = static_cast<std::size_t>(std::max(layer.start, 0.0) * sampleRate);
    // The track never shrinks and grows by zeros, so layers may overlap or leave gaps.
    track.resize(std::max(track.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double seconds = timing.seconds(i);
        const double level = layer.gain * envelope(layer, seconds, total) * (1 + wobble(layer.tremolo, seconds));
        track[start + i] += static_cast<float>(samples[i] * level);
    }
}

}  // namespace vorthane::assets
