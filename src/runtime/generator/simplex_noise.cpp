/*
 * Computes simplex noise at a point by adding up what each corner of the simplex around it
 * contributes. `raw` skews the point onto a grid of whole-numbered cubes, finds its cube, and
 * walks from that cube's origin to its far corner in an order that `turnsOf` sets. At each corner
 * on the way, `influence` fades a gradient picked by `gradientAt`. The only state is constant
 * tables, so equal points give equal results.
 */
#include "runtime/generator/simplex_noise.h"

#include <cstdint>

namespace vorthane::noise {
namespace {

/// The permutation that Perlin published with the algorithm.
constexpr std::array<std::uint8_t, 256> permutation{
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

struct Lattice {
    /// Between ordinary space and the grid in which every cube is a set of simplices.
    float skew;
    // Undoes `skew`, so the two must change together: unskew = skew / (1 + dimensions * skew). In
    // three dimensions that is (1/3) / 2 = 1/6.
    float unskew;
    /// The squared distance at which a corner's influence ends.
    double reach;
    /// Brings the sum of the corners to about [-1, 1].
    float gain;
};

// Two dimensions read row 0 and four read row 2. Any other count indexes outside the table, which
// a constant expression turns into a compile error.
template <std::size_t Dimensions>
constexpr Lattice lattice = std::array<Lattice, 3>{{
    {.skew = 0.3660254F, .unskew = 0.21132487F, .reach = 0.5, .gain = 70},
    {.skew = 1.0F / 3, .unskew = 1.0F / 6, .reach = 0.6, .gain = 32},
    {.skew = 0.309017F, .unskew = 0.1381966F, .reach = 0.6, .gain = 27},
}}[Dimensions - 2];

template <std::size_t Dimensions>
using Corner = std::array<int, Dimensions>;

// Truncation alone would round -0.5 up to 0, hence the subtraction: 2.7 gives 2 and -0.5 gives -1.
// Zero and negative whole numbers also go one lower, 0 to -1; `raw` measures its offsets from
// whatever origin comes out.
int fastFloor(float value) {
    return value > 0 ? static_cast<int>(value) : static_cast<int>(value) - 1;
}

/// The gradients point at the middles of a cube's edges: nought along one axis, and plus or minus one along the others.
template <std::size_t Dimensions>
Corner<Dimensions> gradientAt(const Corner<Dimensions>& corner) {
    int hash = 0;
    // Chains the coordinates through the table, last axis first, so each one affects the hash. The
    // mask keeps negative coordinates inside the table and makes the gradients repeat every 256
    // grid cells.
    for (std::size_t axis = Dimensions; axis-- > 0;) hash = permutation[(corner[axis] + hash) & 255];

    constexpr bool hypercube = Dimensions == 4;
    const int index = hash % (hypercube ? 32 : 12);
    // With two dimensions, indices 0 to 3 give axis 2, which doesn't exist, so both axes get a
    // sign. In three, index 5 leaves axis 1 flat, and its low bits 1 and 0 give (-1, 0, 1).
    const std::size_t flatAxis = hypercube ? index / 8 : 2 - index / 4;
    Corner<Dimensions> gradient{};
    for (std::size_t axis = 0, used = 0; axis < Dimensions; ++axis) {
        if (axis == flatAxis) continue;
        const std::size_t signBit = hypercube ? 2 - used : used;
        gradient[axis] = (index >> signBit) & 1 ? -1 : 1;
        ++used;
    }
    return gradient;
}

template <std::size_t Dimensions>
float influence(const Corner<Dimensions>& corner, const Point<Dimensions>& offset) {
    double falloff = lattice<Dimensions>.reach;
    for (const float along : offset) falloff -= along * along;
    // The falloff reaches nought exactly at the edge of the reach, so this cut leaves no seam. In
    // two dimensions the offset (0.3, 0.4) leaves 0.5 - 0.25 = 0.25, while (0.5, 0.6) is already
    // out of reach.
    if (falloff < 0) return 0;

    const Corner<Dimensions> gradient = gradientAt(corner);
    float slope = 0;
    for (std::size_t axis = 0; axis < Dimensions; ++axis) slope += static_cast<float>(gradient[axis]) * offset[axis];
    return static_cast<float>(falloff * falloff * falloff * falloff * slope);
}

/// The way through a cube to its far corner takes the axes in order of falling offset. Answers each axis's turn.
template <std::size_t Dimensions>
std::array<std::size_t, Dimensions> turnsOf(const Point<Dimensions>& offset) {
    std::array<std::size_t, Dimensions> turns{};
    for (std::size_t first = 0; first < Dimensions; ++first) {
        for (std::size_t second = first + 1; second < Dimensions; ++second) {
            // Each pair delays the axis with the smaller offset, and on a tie the earlier axis, so
            // the turns are always distinct. Offsets (0.3, 0.5) give turns {1, 0}: axis 1 steps
            // first.
            ++turns[offset[first] > offset[second] ? second : first];
        }
    }
    return turns;
}

}  // namespace

template <std::size_t Dimensions>
float raw(const Point<Dimensions>& point) {
    constexpr Lattice grid = lattice<Dimensions>;
    float skew = 0;
    for (const float coordinate : point) skew += coordinate;

    Corner<Dimensions> origin;
    float unskew = 0;
    for (std::size_t axis = 0; axis < Dimensions; ++axis) {
        // In two dimensions (1.2, 0.5) has a skew of 1.7 * 0.366 = 0.62, which puts it in cube (1,
        // 1). Unskewed, that origin lies at 0.577 on both axes, leaving the offset (0.62, -0.08).
        origin[axis] = fastFloor(point[axis] + skew * grid.skew);
        unskew += static_cast<float>(origin[axis]);
    }
    Point<Dimensions> offset;
    for (std::size_t axis = 0; axis < Dimensions; ++axis) {
        offset[axis] = point[axis] - (static_cast<float>(origin[axis]) - unskew * grid.unskew);
    }

    const auto turns = turnsOf(offset);
    float sum = 0;
    for (std::size_t stepsTaken = 0; stepsTaken <= Dimensions; ++stepsTaken) {
        Corner<Dimensions> corner;
        Point<Dimensions> fromCorner;
        for (std::size_t axis = 0; axis < Dimensions; ++axis) {
            const int step = turns[axis] < stepsTaken ? 1 : 0;
            corner[axis] = origin[axis] + step;
            // After `stepsTaken` unit steps the corner's coordinates have grown by that much in
            // total, so unskewing moves it back by `unskew` per step on every axis.
            fromCorner[axis] = offset[axis] - static_cast<float>(step) + static_cast<float>(stepsTaken) * grid.unskew;
        }
        sum += influence(corner, fromCorner);
    }
    return grid.gain * sum;
}

// The body is in this source file, so `octaves` and other callers can link only against the sizes
// instantiated here.
template float raw(const Point<2>&);
template float raw(const Point<3>&);
template float raw(const Point<4>&);

}  // namespace vorthane::noise
