#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorthane::assets {

/// A place in a hand-written source file.
struct Location {
    std::string file;
    int line = 0;
};

/// A fault in the content. Its message begins with the file and line, as a compiler's does.
class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, const std::string& reason);
};

/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that a concurrent reader never sees half of it.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file under `folder` with that extension (any, when empty), sorted. A missing folder has none.
std::vector<std::filesystem::path> findFiles(const std::filesystem::path& folder, std::string_view extension = {});

/// The pieces between any of the separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// The words between white space. 'Single quotes' keep spaces inside a word.
std::vector<std::string> splitWords(std::string_view text);

double parseNumber(std::string_view word, const Location& where);
std::vector<double> parseNumbers(std::string_view words, const Location& where);

/// At most three decimals, without trailing zeros.
std::string formatNumber(double value);

}  // namespace vorthane::assets
