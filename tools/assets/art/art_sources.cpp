/*
 * Turns the SVG files of the content into lists of drawings, and a picture drawing into a canvas
 * with painted markup. The library's parts, palette and definitions are read once; each art file
 * then starts from a copy of them, adds its imports and its own declarations, and has its
 * remaining elements expanded and sorted by tag. Settings flow inward from the root and from sets
 * to the elements inside. Pictures are only checked and painted later, in makePicture, with the
 * supplies that their drawing carries.
 */
#include "assets/art/art_sources.h"

#include <algorithm>
#include <cmath>

#include "assets/art/expander.h"

namespace vorthane::assets {
namespace {

namespace fs = std::filesystem;

/// A picture without a size is drawn about the origin, at most this far from it.
constexpr double fittedReach = 400;
// Counted in pixels, after scale and density are applied.
constexpr double largestCanvas = 4096;

// Settings inherited from a set or the root are checked against this list too, so a misspelt one
// there fails the pictures inside it.
constexpr std::string_view pictureSettings[] = {"name",  "sheet", "page",   "size", "origin", "scale",   "density",
                                                "edges", "trim",  "insets", "ink",  "loose",  "recolour"};

/// What a file declares for use by name.
struct Declarations {
    Parts parts;
    Supplies supplies;
};

bool isDeclaration(const Element& element) {
    return element.tag == "part" || element.tag == "palette" || element.tag == "defs";
}

// A later declaration replaces an earlier one of the same name. Parts and palettes are gathered in
// a first pass, because definitions are expanded on the spot and may call parts that stand below
// them.
void declare(const Element& root, Declarations& into) {
    for (const Element& child : root.children) {
        if (child.tag == "part") {
            Element part = child;
            // The attributes that remain are the part's parameters, so the id has to go or it
            // would become one of them.
            part.take("id");
            into.parts[child.require("id")] = std::move(part);
        } else if (child.tag == "palette") {
            into.supplies.palette.addLines(child.text, child.where);
        }
    }
    for (const Element& child : root.children) {
        if (child.tag != "defs") continue;
        for (const Element& definition : expandChildren(child, into.parts)) {
            into.supplies.definitions[definition.require("id")] = definition;
        }
    }
}

Element readDocument(const fs::path& file) {
    return parseXml(readFile(file), file.string());
}

Declarations readLibrary(const fs::path& content) {
    Declarations library;
    library.supplies.palette = readPalette(content);
    for (const fs::path& file : findFiles(content / "art/library", ".svg")) {
        const Element root = readDocument(file);
        // Checked before declare, which would silently replace the part that an earlier library
        // file has given. Art files get no such check and may override library parts.
        for (const Element& child : root.children) {
            if (child.tag == "part" && library.parts.contains(child.require("id"))) {
                throw SourceError(child.where, "the library has a part '" + child.get("id") + "' already");
            }
        }
        declare(root, library);
    }
    return library;
}

void collect(std::vector<Element> elements, const Attributes& settings, const std::shared_ptr<const Supplies>& supplies,
             ArtSources& into) {
    for (Element& element : elements) {
        // Insert leaves existing attributes alone, so the innermost setting wins: a picture with
        // sheet \"b\" in a set with sheet \"a\" stays on \"b\". A set passes on its own settings
        // merged with those from outside.
        element.attributes.insert(settings.begin(), settings.end());
        if (element.tag == "set") {
            collect(std::move(element.children), element.attributes, supplies, into);
            continue;
        }
        auto* list = element.tag == "picture"    ? &into.pictures
                     : element.tag == "skeleton" ? &into.skeletons
                     : element.tag == "skin"     ? &into.skins
                     : element.tag == "atlas"    ? &into.atlases
                                                 : nullptr;
        if (!list) {
            // The expander wraps a part's drawing in a group when the call has attributes that the
            // part doesn't declare, so a stray group here often comes from such a call.
            const std::string hint = element.tag == "g" ? " (or a part was given an attribute that it lacks)" : "";
            throw SourceError(element.where, "<" + element.tag + "> stands outside any picture or skeleton" + hint);
        }
        // The drawings of one file share one set of supplies, which lives as long as any of them.
        list->push_back({std::move(element), supplies});
    }
}

// Takes the declarations by value, so that what one file imports or declares does not reach the
// next.
void readArtFile(const fs::path& file, const fs::path& content, Declarations known, ArtSources& into) {
    Element root = readDocument(file);
    // Take removes the attribute, which would otherwise be handed down as a setting; the same goes
    // for xmlns below. Only the declarations of an import are used, not its pictures, and its own
    // imports are not followed.
    for (const std::string& name : splitWords(root.take("import").value_or(""))) {
        const fs::path imported = content / (name + ".svg");
        if (!fs::exists(imported)) throw SourceError(root.where, "there is no file '" + name + ".svg' to import");
        declare(readDocument(imported), known);
    }
    // Comes after the imports, so the file's own declarations win over imported ones.
    declare(root, known);
    // Declarations have done their work by now, and collect would reject them as elements outside
    // any picture.
    std::erase_if(root.children, isDeclaration);
    root.take("xmlns");
    collect(expandChildren(root, known.parts), root.attributes, std::make_shared<Supplies>(known.supplies), into);
}

/// One number stands for all `count` of them.
std::vector<double> numbersOf(const Element& element, const std::string& name, std::size_t count) {
    // With a count of 4, \"8\" becomes 8 8 8 8, while \"8 4\" is an error.
    std::vector<double> numbers = parseNumbers(element.get(name), element.where);
    if (numbers.size() == 1) numbers.resize(count, double{numbers[0]});
    if (numbers.size() != count)
        throw SourceError(element.where, name + " needs " + std::to_string(count) + " numbers");
    return numbers;
}

// Size and origin are in drawing units, and only width and height are in pixels. A size of 100 by
// 50 with scale 2 and density 2 gives 400 by 200 pixels; with the origin at the centre, left is
// -50 and top is -25.
void readCanvas(const Element& element, Picture& picture) {
    picture.density = element.number("density", 1);
    picture.scale = element.number("scale", 1) * picture.density;
    picture.fitted = element.get("size", "fit") == "fit";

    const auto size = picture.fitted ? std::vector(2, 2 * fittedReach) : numbersOf(element, "size", 2);
    const auto pixels = [&](double length) {
        // A fitted canvas is 800 units wide, so a scale of 5 gives 4000 pixels and passes, while 6
        // gives 4800 and throws.
        const double count = std::round(length * picture.scale);
        if (count < 1 || count > largestCanvas) throw SourceError(element.where, "the canvas is empty or too large");
        return static_cast<int>(count);
    };
    picture.width = pixels(size[0]);
    picture.height = pixels(size[1]);

    std::vector<double> origin{size[0] / 2, size[1] / 2};
    // A fitted canvas keeps the middle as its origin whatever the element says. One with a size
    // starts at its top left corner unless told otherwise.
    if (!picture.fitted && element.get("origin") != "centre") {
        origin = element.has("origin") ? numbersOf(element, "origin", 2) : std::vector{0.0, 0.0};
    }
    picture.left = -origin[0];
    picture.top = -origin[1];
}

}  // namespace

Palette readPalette(const fs::path& content) {
    const fs::path file = content / "art/palette.txt";
    Palette palette;
    palette.addLines(readFile(file), {file.string(), 1});
    return palette;
}

ArtSources readArtSources(const fs::path& content) {
    const Declarations library = readLibrary(content);
    ArtSources sources;
    for (const fs::path& file : findFiles(content, ".svg")) {
        if (file != content / iconSource) readArtFile(file, content, library, sources);
    }
    return sources;
}

Element inked(std::vector<Element> shapes, const std::string& width) {
    // Has to be read before the shapes are moved into the group.
    const Location where = shapes.empty() ? Location{} : shapes.front().where;
    const Attributes pen{
        {"fill", "none"}, {"stroke", "ink"}, {"w", width}, {"stroke-linejoin", "round"}, {"stroke-linecap", "round"}};
    return {"g", pen, {}, std::move(shapes), where};
}

Picture makePicture(const Drawing& drawing, GlyphSet& glyphs) {
    const Element& element = drawing.element;
    for (const auto& [name, value] : element.attributes) {
        if (std::ranges::count(pictureSettings, name) == 0 && name != "rig") {
            throw SourceError(element.where, "a picture has no setting '" + name + "'");
        }
    }

    Picture picture;
    picture.name = element.require("name") + ".png";
    picture.where = element.where;
    const bool loose = element.get("loose") == "true";
    if (!loose) picture.sheet = element.require("sheet");
    picture.page = element.get("page");
    readCanvas(element, picture);
    if (element.has("insets")) picture.insets = numbersOf(element, "insets", 4);
    picture.hardEdged = element.get("edges") == "hard";
    // Insets rule out trimming, as does being loose. A fitted canvas must be trimmed, since its
    // 800 units are only room to draw in and not the picture's real size.
    picture.trimmed = !loose && picture.insets.empty() && element.get("trim") != "false";
    if (picture.fitted && !picture.trimmed) throw SourceError(element.where, "an untrimmed picture needs a size");
    if (loose && picture.density != 1) throw SourceError(element.where, "a loose picture cannot have a density");

    Element shapes = inked(element.children, element.get("ink", "3"));
    shapes.attributes["recolour"] = element.get("recolour");
    picture.markup = paint(std::move(shapes), *drawing.supplies, glyphs);
    return picture;
}

}  // namespace vorthane::assets
