#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "assets/source.h"

namespace vorthane::assets {

/// Red, green, blue and opacity, each 0 to 255.
using Rgba = std::array<int, 4>;

std::string toHex(const Rgba& colour);

/// The named materials, each a lit and a shaded colour.
class Palette {
public:
    /// Reads lines of "name light dark". A material with one colour is flat; "#" at the start of a line is a comment.
    void addLines(std::string_view lines, Location where);

    /// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", or a material: "steel" or "steel.mid", "steel.light", "steel.dark",
    /// "steel:30" (that many hundredths of the way from light to dark). Any of them may end in "/40", an opacity.
    Rgba colour(const std::string& name, const Location& where) const;

    bool hasMaterial(const std::string& name) const { return materials_.contains(name); }

private:
    struct Material {
        Rgba light;
        Rgba dark;
    };

    Rgba shade(const std::string& name, const Location& where) const;

    std::map<std::string, Material> materials_;
};

}  // namespace vorthane::assets
