#pragma once

#include <array>
#include <cstddef>

/// Simplex noise in two to four dimensions: smooth, within about [-1, 1], and always the same at the same point.
namespace vorthane::noise {

template <std::size_t Dimensions>
using Point = std::array<float, Dimensions>;

template <std::size_t Dimensions>
float raw(const Point<Dimensions>& point);

/// The weighted mean of several layers of noise, each twice as fine as the last and `persistence` times as strong.
template <std::size_t Dimensions>
float octaves(int count, float persistence, float scale, const Point<Dimensions>& point) {
    float total = 0;
    float weights = 0;
    float amplitude = 1;
    for (int octave = 0; octave < count; ++octave) {
        Point<Dimensions> scaled = point;
        for (float& coordinate : scaled) coordinate *= scale;
        total += raw(scaled) * amplitude;
        weights += amplitude;
        amplitude *= persistence;
        scale *= 2;
    }
    return weights > 0 ? total / weights : 0;
}

/// Maps a value of either kind of noise from [-1, 1] to [low, high].
constexpr float scaledTo(float low, float high, float value) {
    return value * (high - low) / 2 + (high + low) / 2;
}

}  // namespace vorthane::noise
