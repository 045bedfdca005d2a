/*
 * Turns colour text into four channel values. Text that starts with "#" is read as hex digits, and
 * other text names a material, whose light and dark ends are mixed. addLines() reads its own
 * colours through colour(), so a material may be defined by one that was added before it.
 */
#include "assets/art/palette.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace vorthane::assets {
namespace {

Rgba parseHex(const std::string& text, const Location& where) {
    const std::size_t digits = text.size() - 1;
    // Up to four digits means one for each channel, and it is doubled: "#f80" gives 255, 136 and
    // 0. Five or seven digits fit neither width and throw.
    const std::size_t width = digits <= 4 ? 1 : 2;
    if ((digits != 3 * width && digits != 4 * width) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw SourceError(where, "'" + text + "' is not a colour");
    }
    Rgba colour{0, 0, 0, 255};
    for (std::size_t i = 0; i < digits / width; ++i) {
        colour[i] = std::stoi(text.substr(1 + i * width, width), nullptr, 16) * (width == 1 ? 0x11 : 1);
    }
    return colour;
}

int toChannel(double value) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

}  // namespace

std::string toHex(const Rgba& colour) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text = "#";
    for (const int channel : colour) text += {digits[channel / 16], digits[channel % 16]};
    return text;
}

void Palette::addLines(std::string_view lines, Location where) {
    std::set<std::string> added;
    for (const std::string& line : split(lines, "\n")) {
        const std::vector<std::string> words = splitWords(line);
        if (!words.empty() && !words[0].starts_with('#')) {
            if (words.size() < 2 || words.size() > 3) throw SourceError(where, "expected: name light dark");
            // The set lasts for one call, so a name may not recur within one text, but a later
            // call may replace a material.
            if (!added.insert(words[0]).second) throw SourceError(where, "'" + words[0] + "' is repeated");
            // With two words back() is the second again, which makes both ends equal.
            const Material material{colour(words[1], where), colour(words.back(), where)};
            materials_[words[0]] = material;
        }
        // Blank lines and comments count too, so that errors name the right line.
        ++where.line;
    }
}

Rgba Palette::colour(const std::string& name, const Location& where) const {
    const std::size_t slash = name.find('/');
    const std::string opaque = name.substr(0, slash);
    Rgba result = opaque.starts_with('#') ? parseHex(opaque, where) : shade(opaque, where);
    // The opacity scales the one already there: "#0008/50" takes 136 to 68.
    if (slash != std::string::npos) result[3] = toChannel(result[3] * parseNumber(name.substr(slash + 1), where) / 100);
    return result;
}

Rgba Palette::shade(const std::string& name, const Location& where) const {
    const std::size_t mark = std::min(name.find_first_of(".:"), name.size());
    const auto found = materials_.find(name.substr(0, mark));
    if (found == materials_.end()) throw SourceError(where, "there is no material '" + name.substr(0, mark) + "'");

    const std::string suffix = name.substr(mark);
    double darkness = 0.5;
    if (suffix == ".light") {
        darkness = 0;
    } else if (suffix == ".dark") {
        darkness = 1;
    } else if (suffix.starts_with(':')) {
        darkness = parseNumber(suffix.substr(1), where) / 100;
    } else if (!suffix.empty() && suffix != ".mid") {
        throw SourceError(where, "'" + name + "' is not a colour");
    }

    Rgba mixed{};
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        // With light 200 and dark 100, ":30" gives 170. A share below 0 or above 100 goes past the
        // ends, and toChannel() holds it within 0 to 255.
        mixed[i] = toChannel(std::lerp(found->second.light[i], found->second.dark[i], darkness));
    }
    return mixed;
}

}  // namespace vorthane::assets
