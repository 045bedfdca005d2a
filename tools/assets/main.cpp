/*
 * Offers the content compiler on the command line, with one subcommand that builds assets and one
 * that draws a preview. The options write straight into request structs owned by `main()`, and the
 * chosen subcommand's callback then does the work during parsing. Faults end up as a message and
 * an exit code.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "assets/content_compiler.h"
#include "assets/preview/preview.h"
#include "assets/source.h"
#include "support/settings.h"

namespace {

using namespace vorthane::assets;

struct BuildRequest {
    BuildFolders folders;
    std::string bodyFont;
    std::string titleFont;
};

void build(BuildRequest request) {
    // With "out/assets" as output, the cache becomes "out/asset-cache", next to the assets. The
    // request is a copy, so the caller's stays as it was.
    if (request.folders.cache.empty()) request.folders.cache = request.folders.output.parent_path() / "asset-cache";
    Build build(request.folders);
    build.addFile("body.ttf", readFile(request.bodyFont));
    build.addFile("title.ttf", readFile(request.titleFont));
    compileContent(build);
    // Nothing is printed when no file had to be written.
    if (const std::size_t written = build.finish()) std::cout << "Wrote " << written << " asset files\n";
}

void addBuildCommand(CLI::App& app, BuildRequest& request) {
    CLI::App& command = *app.add_subcommand("build", "Compile the content folder");
    command.add_option("content", request.folders.content, "The sources")->required()->check(CLI::ExistingDirectory);
    command.add_option("output", request.folders.output, "Where the assets go")->required();
    // The command line goes before the environment variable, and `build()` fills in a folder when
    // both are missing.
    command.add_option("--cache", request.folders.cache, "Where results are kept")->envname("VORTHANE_ASSET_CACHE");
    command.add_option("--glyphs", request.folders.glyphs, "The glyph package's icons.json")->required();
    command.add_option("--body-font", request.bodyFont)->required();
    command.add_option("--title-font", request.titleFont)->required();
    // Runs once the options are filled in. It holds a reference, so the request has to outlive the
    // parsing.
    command.callback([&request] { build(request); });
}

void addPreviewCommand(CLI::App& app, PreviewRequest& request) {
    // Set before parsing, so it remains in force unless "--assets" replaces it.
    request.assetFolder = vorthane::settings().assetFolder;
    CLI::App& command = *app.add_subcommand("preview", "Draw compiled assets into a PNG file; see docs/content.md");
    command.add_option("name", request.subject, "FILE[,FILE...][:ANIMATION[,ANIMATION...]]")->required();
    command.add_option("output", request.output, "The PNG file to write")->required();
    command.add_option("--assets", request.assetFolder, "The compiled content");
    // The delimiter splits "a,b" into two words.
    command.add_option("--only", request.only, "Keep the names that contain one of these words")->delimiter(',');
    command.add_option("--zoom", request.zoom, "Enlarge what is shown")->check(CLI::Range(0.05, 8.0));
    command.add_option("--frames", request.frames, "The length of a strip")->check(CLI::Range(2, 64));
    command.add_option("--skin", request.skin, "The skin that a skeleton wears");
    command.add_option("--hold", request.held, "SLOT=PICTURE");
    command.add_flag("--bones", request.marksBones, "Mark a skeleton's bones");
    command.callback([&request] { writePreview(request); });
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Vorthane's content compiler");
        BuildRequest buildRequest;
        PreviewRequest previewRequest;
        addBuildCommand(app, buildRequest);
        addPreviewCommand(app, previewRequest);
        // Exactly one subcommand is accepted.
        app.require_subcommand(1);
        try {
            // The callbacks run in here, so faults of the work itself pass the inner handler and
            // reach the outer one.
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // A request for help arrives as a `ParseError` too, and `exit()` prints what belongs
            // to it and picks the code.
            return app.exit(error);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
