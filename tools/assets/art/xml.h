#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/source.h"

namespace vorthane::assets {

using Attributes = std::map<std::string, std::string>;

/// An XML element. Entities stay as written, since the text goes on to the SVG renderer.
struct Element {
    std::string tag;
    Attributes attributes;
    /// All character data directly inside the element, joined.
    std::string text;
    std::vector<Element> children;
    Location where;

    bool has(const std::string& name) const { return attributes.contains(name); }
    std::string get(const std::string& name, const std::string& fallback = {}) const;
    /// Throws when the attribute is missing.
    const std::string& require(const std::string& name) const;
    double number(const std::string& name, double fallback) const;
    /// Removes the attribute and hands over its value.
    std::optional<std::string> take(const std::string& name);
};

/// The root element of a document. Throws `SourceError` when it is not well formed.
Element parseXml(std::string_view document, const std::string& file);

std::string toXml(const Element& element);

}  // namespace vorthane::assets
