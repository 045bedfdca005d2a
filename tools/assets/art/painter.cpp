/*
 * Turns a drawing's element tree into SVG text. resolve() walks the tree, rewriting shorthands and
 * colours in place, and notes the ids that it meets and the ids that are referred to. paint() then
 * works through those references until none is left. An included definition goes through the same
 * walk, so it may bring in further references. Gradients made on the way join the included
 * definitions in one text, which is put ahead of the drawing.
 */
#include "assets/art/painter.h"

#include <algorithm>
#include <set>

namespace vorthane::assets {
namespace {

/// There is no <text>: it would be set in whatever fonts the building machine has.
constexpr std::string_view svgTags[] = {
    "g",   "path",     "rect", "circle",  "ellipse", "line", "polyline",       "polygon",        "defs",
    "use", "clipPath", "mask", "pattern", "filter",  "stop", "linearGradient", "radialGradient", "svg"};

// One way to shade: the ending by which a paint asks for it, and the element and attributes that
// draw it.
struct GradientStyle {
    std::string_view suffix;
    std::string_view tag;
    std::string_view geometry;
    bool fadesOut = false;
};

/// The first is the house style: lit from the upper left.
constexpr GradientStyle gradientStyles[] = {
    {.suffix = "", .tag = "linearGradient", .geometry = R"(x2=".6" y2="1")"},
    {.suffix = ".down", .tag = "linearGradient", .geometry = R"(x2="0" y2="1")"},
    {.suffix = ".up", .tag = "linearGradient", .geometry = R"(y1="1" x2="0" y2="0")"},
    {.suffix = ".across", .tag = "linearGradient", .geometry = ""},
    {.suffix = ".round", .tag = "radialGradient", .geometry = R"(cx=".36" cy=".3" r=".75")"},
    {.suffix = ".radial", .tag = "radialGradient", .geometry = ""},
    {.suffix = ".glow", .tag = "radialGradient", .geometry = "", .fadesOut = true},
};

// Every text ends with the empty suffix, so the loop passes over the first style, which is the
// answer when no other fits: "steel.glow" gets the glow, "steel.dark" the first.
const GradientStyle& styleOf(const std::string& paint) {
    for (const GradientStyle& style : gradientStyles) {
        if (!style.suffix.empty() && paint.ends_with(style.suffix)) return style;
    }
    return gradientStyles[0];
}

using Recolouring = std::map<std::string, std::string>;

/// Adds the pairs of "old=new old=new". What an inner pair yields is still subject to the outer ones.
Recolouring addRecolouring(const Recolouring& outer, const std::string& pairs, const Location& where) {
    Recolouring result = outer;
    for (const std::string& pair : splitWords(pairs)) {
        const std::vector<std::string> names = split(pair, "=");
        if (names.size() != 2) throw SourceError(where, "expected old=new, not '" + pair + "'");
        // The new name is looked up in the outer pairs, not in the result, so pairs of one list do
        // not chain. With b=c outside, an inner a=b becomes a=c.
        result[names[0]] = outer.contains(names[1]) ? outer.at(names[1]) : names[1];
    }
    return result;
}

// Exchanges the name before the first mark and keeps the rest: with steel=gold, "steel:30/40"
// becomes "gold:30/40".
std::string recoloured(const std::string& colour, const Recolouring& recolouring) {
    // Without a mark the search gives npos, which is cut to the length so that substr(end) stays
    // in range.
    const std::size_t end = std::min(colour.find_first_of(".:/"), colour.size());
    const auto found = recolouring.find(colour.substr(0, end));
    return found == recolouring.end() ? colour : found->second + colour.substr(end);
}

/// "x y [degrees [scale [vertical scale]]]" as an SVG transform.
std::string placement(const std::string& at, const Location& where) {
    const std::vector<double> n = parseNumbers(at, where);
    if (n.size() < 2 || n.size() > 5) throw SourceError(where, "expected at=\"x y [degrees [scale [scaleY]]]\"");
    std::string transform = "translate(" + formatNumber(n[0]) + " " + formatNumber(n[1]) + ")";
    if (n.size() > 2) transform += " rotate(" + formatNumber(n[2]) + ")";
    // With four numbers back() is the fourth, so one scale serves both directions: "10 20 0 2"
    // ends in scale(2 2).
    if (n.size() > 3) transform += " scale(" + formatNumber(n[3]) + " " + formatNumber(n.back()) + ")";
    return transform;
}

// Has to run before resolve() reads the attributes, since a filter, clip path or mask is noted as
// a reference only in its url form.
void spellOutShorthands(Element& element) {
    if (const auto width = element.take("w")) element.attributes["stroke-width"] = *width;
    if (const auto at = element.take("at")) {
        // SVG applies the rightmost transform first, so the element's own one acts before it is
        // scaled, turned and moved into place.
        element.attributes["transform"] = placement(*at, element.where) + " " + element.get("transform");
    }
    for (const char* reference : {"filter", "clip-path", "mask"}) {
        const std::string id = element.get(reference, "none");
        if (id != "none" && !id.starts_with("url(")) element.attributes[reference] = "url(#" + id + ")";
    }
}

// The supplies and glyphs are held by reference and must outlive the painter. Nothing empties ids_
// or definitions_, so each drawing needs a painter of its own.
class Painter {
public:
    Painter(const Supplies& supplies, GlyphSet& glyphs) : supplies_(supplies), glyphs_(glyphs) {}

    std::string paint(Element drawing) {
        resolve(drawing, {});
        while (!references_.empty()) {
            // The entry is taken out first, because include() may add to references_ while this
            // loop runs.
            const auto reference = references_.extract(references_.begin());
            // An id that is already present is not included again. This also ends circles: two
            // definitions that refer to each other come in once each, provided that each bears the
            // id it is filed under.
            if (!ids_.contains(reference.key())) include(reference.key(), reference.mapped());
        }
        return "<defs>" + definitions_ + "</defs>" + toXml(drawing);
    }

private:
    // The recolouring is passed by value, so a change made by one element reaches its descendants
    // but not its siblings.
    void resolve(Element& element, Recolouring recolouring) {
        if (element.tag == "icon") {
            // The icon becomes a group before the tag check, and its shapes then go through the
            // walk below like any other children.
            element.children = glyphs_.shapes(element.require("name"), element.where);
            element.tag = "g";
        }
        if (!element.tag.starts_with("fe") && std::ranges::count(svgTags, element.tag) == 0) {
            throw SourceError(element.where, "<" + element.tag + "> is neither a shape nor a part");
        }
        if (const auto pairs = element.take("recolour"))
            recolouring = addRecolouring(recolouring, *pairs, element.where);
        spellOutShorthands(element);

        for (auto& [name, value] : element.attributes) {
            if (name == "id") ids_.insert(value);
            if (name == "href" && value.starts_with('#')) references_.emplace(value.substr(1), element.where);
            if (value.starts_with("url(#")) {
                // "url(#" has five characters, so "url(#glow)" yields "glow". The paint itself
                // stays as it is.
                references_.emplace(value.substr(5, value.find(')') - 5), element.where);
            } else if (name == "fill" || name == "stroke" || name.ends_with("-color")) {
                // Attributes such as stop-color do not count as fills, so a bare material gives
                // them a single colour.
                value = resolvePaint(value, name == "fill", recolouring, element.where);
            }
        }
        for (Element& child : element.children) resolve(child, recolouring);
    }

    /// A bare material shades a fill but not a line, since a straight line has no box for a gradient to span.
    std::string resolvePaint(const std::string& paint, bool isFill, const Recolouring& recolouring,
                             const Location& where) {
        if (paint == "none" || paint == "-") return "none";
        const GradientStyle& style = styleOf(paint);
        std::vector<std::string> names = split(paint.substr(0, paint.size() - style.suffix.size()), ">");
        for (std::string& name : names) name = recoloured(name, recolouring);
        // This looks at the name after recolouring. "steel" as a fill, or "steel.down" even on a
        // line, becomes light to dark, while "steel:30" stays one colour.
        if (names.size() == 1 && supplies_.palette.hasMaterial(names[0]) && (isFill || !style.suffix.empty())) {
            names = {names[0] + ".light", names[0] + ".dark"};
        }

        std::vector<Rgba> stops;
        stops.reserve(names.size() + (style.fadesOut ? 1 : 0));
        for (const std::string& name : names) stops.push_back(supplies_.palette.colour(name, where));
        if (style.fadesOut) {
            // The last colour is repeated with opacity 0, so the glow fades out within its own
            // hue. One colour gives two stops. Two colours give three, and the middle one drops to
            // two fifths: 255 becomes 102.
            stops.push_back(stops.back());
            stops.back()[3] = 0;
            if (stops.size() == 3) stops[1][3] = stops[1][3] * 2 / 5;
        }
        return stops.size() == 1 ? toHex(stops[0]) : "url(#" + defineGradient(style, stops) + ")";
    }

    // The id is made of the style and every stop's colour, so equal gradients share one definition
    // and the id is the same on each run.
    std::string defineGradient(const GradientStyle& style, const std::vector<Rgba>& stops) {
        std::string id = "paint" + std::string(style.suffix);
        std::string markup;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            // Stops are spaced evenly: three lie at 0, 0.5 and 1. The caller writes a single stop
            // as a plain colour, which keeps the divisor from being 0.
            const double offset = static_cast<double>(i) / static_cast<double>(stops.size() - 1);
            id += toHex(stops[i]).substr(1);
            markup += "<stop offset=\"" + formatNumber(offset) + "\" stop-color=\"" + toHex(stops[i]) + "\"/>";
        }
        if (ids_.insert(id).second) {
            const std::string tag(style.tag);
            definitions_ += "<" + tag + " id=\"" + id + "\" " + std::string(style.geometry) + ">" + markup;
            definitions_ += "</" + tag + ">";
        }
        return id;
    }

    void include(const std::string& id, const Location& where) {
        const auto found = supplies_.definitions.find(id);
        if (found == supplies_.definitions.end()) throw SourceError(where, "nothing has the id '" + id + "'");
        // A copy, because resolve() rewrites its element and the supplies are const. No
        // recolouring is passed on, as one definition serves every part that refers to it.
        Element definition = found->second;
        resolve(definition, {});
        definitions_ += toXml(definition);
    }

    const Supplies& supplies_;
    GlyphSet& glyphs_;
    std::string definitions_;
    // Ids borne by the drawing, the included definitions and the gradients made so far.
    std::set<std::string> ids_;
    // Ids still to be looked up, each with the place that first asked for it, for the error
    // message.
    std::map<std::string, Location> references_;
};

}  // namespace

std::string paint(Element drawing, const Supplies& supplies, GlyphSet& glyphs) {
    return Painter(supplies, glyphs).paint(std::move(drawing));
}

}  // namespace vorthane::assets
