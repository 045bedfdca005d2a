#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorthane {

/// A catalog is a text file of lines "what: what it came to", the first part naming a game (a seed, a mode and a
/// floor, or a class and a seed) and never repeated. Lines that begin with '#' are comments.

/// The part of a line before the first ": ", or the whole line.
std::string_view catalogKey(std::string_view line);

/// The lines that are not comments. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> readCatalog(const std::string& path);
/// Writes the header as a comment, then the lines. Answers false when the file cannot be written.
bool writeCatalog(const std::string& path, std::string_view header, const std::vector<std::string>& lines);

/// One paragraph for each game whose line differs, is missing from the catalog, or is in the catalog but no longer
/// made: the key, then the catalog's line and the current one. Empty when they agree line for line.
std::vector<std::string> compareCatalog(const std::vector<std::string>& pinned, const std::vector<std::string>& now);

}  // namespace vorthane
