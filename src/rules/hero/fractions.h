#pragma once

namespace vorthane {

// Rules work out their factors in single precision and return to integers by dropping the fraction.

constexpr float percent(auto hundredths) {
    return static_cast<float>(hundredths) * 0.01F;
}

constexpr int scaled(int value, float factor) {
    return static_cast<int>(static_cast<float>(value) * factor);
}

/// `value` and a further `share` of it.
constexpr int raised(int value, float share) {
    return static_cast<int>(static_cast<float>(value) + static_cast<float>(value) * share);
}

}  // namespace vorthane
