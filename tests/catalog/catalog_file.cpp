/*
 * Keeps a list of result lines in a text file and tells how a later list differs from it. What
 * writeCatalog puts down, readCatalog gives back without the header, and compareCatalog pairs old
 * and new lines by the key that catalogKey cuts off the front, so a mere change of order is no
 * difference.
 */
#include "catalog/catalog_file.h"

#include <fstream>
#include <map>

namespace vorthane {
namespace {

constexpr std::string_view separator = ": ";

std::string describe(std::string_view key, std::string_view pinned, std::string_view now) {
    std::string text(key);
    text += "\n  catalog: ";
    text += pinned.empty() ? "(no line)" : pinned;
    text += "\n  now:     ";
    text += now.empty() ? "(no line)" : now;
    return text;
}

}  // namespace

std::string_view catalogKey(std::string_view line) {
    return line.substr(0, line.find(separator));
}

std::optional<std::vector<std::string>> readCatalog(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
    }
    // The loop ends at the end of the file as well as on a read error, and only bad() tells the
    // second from the first.
    if (file.bad()) return std::nullopt;
    return lines;
}

bool writeCatalog(const std::string& path, std::string_view header, const std::vector<std::string>& lines) {
    std::ofstream file(path, std::ios::trunc);
    file << "# " << header << '\n';
    for (const std::string& line : lines) file << line << '\n';
    // Closing flushes what is still buffered, so a write that fails this late is seen by fail()
    // too.
    file.close();
    return !file.fail();
}

std::vector<std::string> compareCatalog(const std::vector<std::string>& pinned, const std::vector<std::string>& now) {
    std::map<std::string_view, std::string_view> pinnedByKey;
    std::vector<std::string> differences;
    for (const std::string& line : pinned) {
        // The first line of a repeated key stays in the map and is still compared below; each
        // repeat becomes a difference of its own.
        if (!pinnedByKey.emplace(catalogKey(line), line).second) {
            differences.push_back(describe(catalogKey(line), line, "(repeated in the catalog)"));
        }
    }

    // In the order of the games now made, so that the first difference shown is the first that arose.
    for (const std::string& line : now) {
        const auto found = pinnedByKey.find(catalogKey(line));
        if (found == pinnedByKey.end()) {
            differences.push_back(describe(catalogKey(line), "", line));
            continue;
        }
        if (found->second != line) differences.push_back(describe(found->first, found->second, line));
        // What is left in the map after this loop is the games no longer made.
        pinnedByKey.erase(found);
    }
    for (const std::string& line : pinned) {
        if (pinnedByKey.erase(catalogKey(line)) > 0) differences.push_back(describe(catalogKey(line), line, ""));
    }
    return differences;
}

}  // namespace vorthane
