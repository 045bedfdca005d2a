#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assets/art/xml.h"

namespace vorthane::assets {

/// The icons of the glyph package. The file is read when the first icon is asked for.
class GlyphSet {
public:
    explicit GlyphSet(std::filesystem::path file) : file_(std::move(file)) {}

    /// The icon's shapes in a box of 512 x 512, with no fill of their own.
    std::vector<Element> shapes(const std::string& name, const Location& where);

private:
    std::filesystem::path file_;
    std::map<std::string, std::string> bodies_;
};

}  // namespace vorthane::assets
