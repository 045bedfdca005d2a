/*
 * Reads and writes files, and takes text apart into pieces, words and numbers. The functions stand
 * alone, except that parseNumbers runs splitWords and passes each word to parseNumber. Unreadable
 * files and malformed numbers end in a SourceError that names the place.
 */
#include "assets/source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace vorthane::assets {

namespace fs = std::filesystem;

SourceError::SourceError(const Location& where, const std::string& reason)
    : std::runtime_error(where.file + (where.line > 0 ? ":" + std::to_string(where.line) : "") + ": " + reason) {}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError({file.string()}, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ostringstream draft;
    // Process and thread in the name keep concurrent writers off each other's draft, which lies
    // beside the target so that the rename stays within one folder.
    draft << file.string() << '.' << getpid() << '.' << std::this_thread::get_id();

    std::ofstream out(draft.str(), std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so the check after it also catches a late write error.
    out.close();
    if (!out) throw SourceError({file.string()}, "cannot be written");
    fs::rename(draft.str(), file);
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // The <= also yields the piece after a closing separator: "a,b," split at commas gives a, b
    // and an empty piece, and an empty text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(space); start != std::string_view::npos;) {
        const bool quoted = text[start] == '\'';
        if (quoted) ++start;
        // A quote counts only at the start of a word, and one left open runs to the end of the
        // text.
        const std::size_t end = std::min(text.find_first_of(quoted ? "'" : space, start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(space, end + 1);
    }
    return words;
}

double parseNumber(std::string_view word, const Location& where) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that does not fit, so 12px fails the end check; it
    // accepts inf and nan, which isfinite rejects.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw SourceError(where, "'" + std::string(word) + "' is not a number");
    }
    return value;
}

std::vector<double> parseNumbers(std::string_view words, const Location& where) {
    std::vector<double> numbers;
    for (const std::string& word : splitWords(words)) numbers.push_back(parseNumber(word, where));
    return numbers;
}

std::string formatNumber(double value) {
    // Adding 0.0 turns -0 into 0, so -0.0004 comes out as 0.
    std::string text = std::to_string(std::round(value * 1000) / 1000 + 0.0);
    // The decimal point stops the trimming, so 100.000000 becomes 100 and not 1.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace vorthane::assets
