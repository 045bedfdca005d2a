// vorthane-texts TABLE HEADER_FOLDER TOPIC.tsv...

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <span>

#include "assets/text/text_catalogue.h"
#include "support/files.h"

namespace {

using namespace vorthane;
using assets::TextError;
using std::filesystem::path;

/// Leaves an unchanged file alone, so that rewording a text recompiles no code.
void writeIfChanged(const path& file, ByteSpan content) {
    // With no old content to compare, the file is written.
    if (const auto old = readFile(file); old && std::ranges::equal(*old, content)) return;
    std::filesystem::create_directories(file.parent_path());
    if (!replaceFile(file, content, Durability::Cached)) throw TextError("cannot write " + file.string());
}

// Gathers all topics before writing anything, so an id or name that clashes between two of them
// ends the run with every output untouched.
void compile(const path& table, const path& headerFolder, std::span<char*> sources) {
    assets::TextCatalogue catalogue;
    for (const path source : sources) {
        const auto content = readFile(source);
        if (!content) throw TextError("cannot read " + source.string());
        catalogue.add(source.stem(), asText(*content));
    }
    for (const path source : sources) {
        // The stem links the two passes: items.tsv is added as the topic items, and its header
        // becomes items.h.
        writeIfChanged(headerFolder / source.filename().replace_extension(".h"),
                       asBytes(catalogue.header(source.stem())));
    }
    writeIfChanged(table, catalogue.table());
}

}  // namespace

int main(int argc, char** argv) {
    const std::span arguments(argv, argc);
    // The program's own name counts as an argument, so four means at least one topic.
    if (arguments.size() < 4) {
        std::fputs("usage: vorthane-texts TABLE HEADER_FOLDER TOPIC.tsv...\n", stderr);
        return 2;
    }
    try {
        compile(arguments[1], arguments[2], arguments.subspan(3));
    } catch (const std::exception& error) {
        // Text faults and file system exceptions both end here with status 1, which keeps them
        // apart from the 2 for wrong usage.
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
