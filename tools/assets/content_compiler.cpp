/*
 * Runs the asset compilers in the order in which they need one another, all declaring their
 * outputs on one `Build`. The names of the pictures go to the particle compiler, and those of
 * pictures and effects together go to the layouts, so that a layout can be checked against what is
 * really made. The files themselves are written by `Build::finish`.
 */
#include "assets/content_compiler.h"

#include <set>

#include "assets/art/art_sources.h"
#include "assets/art/sheet_packer.h"
#include "assets/layout_compiler.h"
#include "assets/particle_compiler.h"
#include "assets/skeleton/skeleton_compiler.h"
#include "assets/sound/sound_compiler.h"
#include "assets/text/text_catalogue.h"

namespace vorthane::assets {
namespace {

/// Answers the names of the pictures.
std::set<std::string> compileArt(Build& build) {
    const ArtSources sources = readArtSources(build.folders().content);
    GlyphSet glyphs(build.folders().glyphs);

    std::vector<Picture> pictures;
    pictures.reserve(sources.pictures.size());
    for (const Drawing& drawing : sources.pictures) pictures.push_back(makePicture(drawing, glyphs));
    compileSkeletons(sources, glyphs, pictures, build);

    AtlasContents atlases;
    for (const Drawing& atlas : sources.atlases) {
        // Atlas elements that share a name add their sheets to the same list, in the order of the
        // sources.
        std::vector<std::string>& sheets = atlases[atlas.element.require("name")];
        for (const std::string& sheet : splitWords(atlas.element.require("sheets"))) sheets.push_back(sheet);
    }
    packPictures(pictures, std::move(atlases), build);

    std::set<std::string> names;
    // The names are read from the list as `compileSkeletons` leaves it, so this has to come after
    // that call.
    for (const Picture& picture : pictures) names.insert(picture.name);
    return names;
}

/// `made` are the pictures and effects that layouts may name.
void compileAllLayouts(Build& build, const std::set<std::string>& made) {
    // All texts are loaded before the first layout is compiled, because layouts look wordings up
    // as they go.
    TextCatalogue texts;
    for (const auto& file : findFiles(build.folders().content / "text", ".tsv")) texts.add(file.stem(), readFile(file));
    const auto wordingOf = [&](const std::string& name) {
        const TextCatalogue::Entry* entry = texts.find(name);
        // An unknown name gives nullopt rather than an empty wording, so the two can be told
        // apart.
        return entry ? std::optional(entry->wording) : std::nullopt;
    };
    const auto isMade = [&made](const std::string& file) { return made.contains(file); };
    for (auto& [name, bytes] : compileLayouts(build.folders().content / "layouts", wordingOf, isMade)) {
        build.addFile(name, std::move(bytes));
    }
}

/// The application's icon is plain SVG, so that the desktop can use the source as it is.
void compileWindowIcon(Build& build) {
    constexpr int side = 256;
    const std::filesystem::path source = build.folders().content / iconSource;
    // The icon is optional: without its source, no output is declared.
    if (!std::filesystem::exists(source)) return;
    const Picture icon{.name = "window_icon.png",
                       .where = {source.string(), 1},
                       .markup = readFile(source),
                       .width = side,
                       .height = side,
                       .trimmed = false};
    // The icon is rasterised now, not during `finish`, so its output is keyed by the finished PNG
    // bytes.
    build.addFile(icon.name, rasterise(icon, build).png);
}

void copyShaders(Build& build) {
    for (const auto& file : findFiles(build.folders().content / "shaders")) {
        // Only the file name is kept, without its folder. A name that another output already has
        // makes `declare` throw.
        build.addFile(file.filename(), readFile(file));
    }
}

}  // namespace

void compileContent(Build& build) {
    std::set<std::string> made = compileArt(build);
    // The particle compiler sees the pictures alone; its own names join the set only after it
    // returns.
    made.merge(compileParticles(made, build));
    compileAllLayouts(build, made);
    compileSounds(build);
    compileWindowIcon(build);
    copyShaders(build);
}

}  // namespace vorthane::assets
