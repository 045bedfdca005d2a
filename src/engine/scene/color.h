/*
 * Does colour arithmetic on 8-bit channels, where 255 stands for one. Tinting and premultiplying
 * round to the nearest value, while `mix` interpolates and truncates.
 */
#pragma once

#include <cstdint>

namespace vorthane::engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    static constexpr Color grey(std::uint8_t level) { return {level, level, level}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr std::uint8_t opaque = 255;

/// A colour with its opacity, not premultiplied.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Rgba of(Color color, std::uint8_t opacity = opaque) {
        return {color.r, color.g, color.b, opacity};
    }
    constexpr bool operator==(const Rgba&) const = default;
    constexpr Color rgb() const { return {r, g, b}; }
    /// Tints channel by channel; opaque white changes nothing.
    constexpr Rgba operator*(Rgba tint) const {
        return {scaled(r, tint.r), scaled(g, tint.g), scaled(b, tint.b), scaled(a, tint.a)};
    }
    // Opacity itself stays as it is: {200, 100, 0, 128} becomes {100, 50, 0, 128}.
    constexpr Rgba premultiplied() const { return {scaled(r, a), scaled(g, a), scaled(b, a), a}; }

private:
    // The product can reach 65025, so it is taken in `unsigned`. Adding 127 rounds to the nearest:
    // 128 * 128 + 127 is 16511, which divided by 255 gives 64.
    static constexpr std::uint8_t scaled(unsigned value, unsigned factor) {
        return static_cast<std::uint8_t>((value * factor + 127) / 255);
    }
};

// `to - from` is an `int` and may be negative: from 200 to 100 at 0.25 gives 175. The fraction has
// to lie in 0 to 1, because converting a float beyond the range of a byte is undefined.
constexpr std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float fraction) {
    return static_cast<std::uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * fraction);
}

constexpr Color mix(Color from, Color to, float fraction) {
    return {mixChannel(from.r, to.r, fraction), mixChannel(from.g, to.g, fraction), mixChannel(from.b, to.b, fraction)};
}

constexpr Rgba mix(Rgba from, Rgba to, float fraction) {
    return Rgba::of(mix(from.rgb(), to.rgb(), fraction), mixChannel(from.a, to.a, fraction));
}

/// How a picture combines with what is already drawn.
enum class BlendMode : std::uint8_t { Normal, Additive, Multiply };

}  // namespace vorthane::engine
