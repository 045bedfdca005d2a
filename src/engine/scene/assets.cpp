/*
 * Looks files up by name, first among those supplied from memory and then in the folder. Both
 * `exists` and `read` go through `peek`, which stays silent, so of these only `read` reports a
 * file that is not there. The two report functions word the messages and pass them to
 * `reportProblem`.
 */
#include "engine/scene/assets.h"

#include <filesystem>
#include <fstream>

#include "support/log.h"

namespace vorthane::engine {

void Assets::addFile(std::string name, std::string bytes) {
    memoryFiles_.insert_or_assign(std::move(name), std::move(bytes));
}

std::string Assets::pathOf(std::string_view name) const {
    return (std::filesystem::path(folder_) / name).string();
}

bool Assets::exists(std::string_view name) const {
    // Zero bytes still require a file in the folder to be opened, so one that cannot be is
    // answered as absent.
    return peek(name, 0).has_value();
}

std::optional<std::string> Assets::read(std::string_view name) const {
    std::optional<std::string> bytes = peek(name, std::string::npos);
    if (!bytes) reportMissing("file", name);
    return bytes;
}

std::optional<std::string> Assets::peek(std::string_view name, std::size_t count) const {
    if (const auto file = memoryFiles_.find(name); file != memoryFiles_.end()) return file->second.substr(0, count);

    const std::string path = pathOf(name);
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(std::min(size, count), '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since it was measured fails here, rather than coming back padded with
    // zeros.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

void reportMissing(std::string_view kind, std::string_view name) {
    reportProblem("missing " + std::string(kind) + " \"" + std::string(name) + '"');
}

void reportMalformed(std::string_view file, std::string_view reason) {
    reportProblem("malformed asset \"" + std::string(file) + "\": " + std::string(reason));
}

}  // namespace vorthane::engine
