#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorthane::assets {

/// A positive value that glides through its points, evenly spread over a layer's length. Empty when not set.
struct Glide {
    std::vector<double> points;

    explicit operator bool() const { return !points.empty(); }
    double at(double progress) const;
};

struct Wobble {
    double depth = 0;
    double rate = 0;
};

/// One overtone of a struck thing: its frequency and length relative to the lowest, and its strength.
struct Partial {
    double ratio;
    double gain;
    double length;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise, Ring, Pluck };

/// One voice sounding once. Every sound and every piece of music comes down to a list of these.
struct Layer {
    Wave wave = Wave::Sine;
    double start = 0;
    /// Empty in an instrument, whose layers last as long as the note.
    std::optional<double> length;
    double gain = 1;
    Glide pitch;

    double attack = 0.003;
    /// With a release the layer holds and then fades over that time; without, it dies away from the start.
    std::optional<double> release;

    Glide low;
    Glide high;
    Glide band;
    double resonance = 0.7;
    /// The two lowest resonances of a throat.
    Glide formant1;
    Glide formant2;

    std::vector<Partial> partials;
    /// Adds two more voices, this fraction of the pitch above and below.
    double chorus = 0;
    Wobble vibrato;
    Wobble tremolo;
    double drive = 0;
};

struct Recipe {
    std::string name;
    bool isMusic = false;
    /// The loudness of its loudest moment, in decibels below full scale.
    double level = -17;
    /// How much reverberation is mixed in.
    double room = 0.08;
    /// With a length it repeats without a seam: what rings on past the end is heard at the start.
    std::optional<double> loopLength;
    std::vector<Layer> layers;
    /// All the source text that it was made from.
    std::string source;
};

}  // namespace vorthane::assets
