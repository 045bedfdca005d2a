/*
 * Looks up an icon's markup by name in a JSON package and returns its shapes stripped of fills, so
 * that they take the paint of whatever encloses them.
 */
#include "assets/art/glyph_set.h"

#include <nlohmann/json.hpp>

namespace vorthane::assets {
namespace {

void removeFills(Element& element) {
    element.take("fill");
    for (Element& child : element.children) removeFills(child);
}

}  // namespace

std::vector<Element> GlyphSet::shapes(const std::string& name, const Location& where) {
    if (bodies_.empty()) {
        const auto package = nlohmann::json::parse(readFile(file_));
        for (const auto& [icon, entry] : package.at("icons").items()) bodies_[icon] = entry.at("body");
    }
    const auto found = bodies_.find(name);
    if (found == bodies_.end()) throw SourceError(where, "there is no icon '" + name + "'");

    // An icon may have several top-level shapes, so a group is wrapped round them as the one root.
    Element icon = parseXml("<g>" + found->second + "</g>", file_.string());
    removeFills(icon);
    return std::move(icon.children);
}

}  // namespace vorthane::assets
