/*
 * Holds one text table at a time, a pool of zero-terminated strings and an offset into it for each
 * text id. `readTable` checks a file completely before `loadTextData` swaps it in, so lookups need
 * to check just the id. The selected language is merely stored here; the caller names the table to
 * load.
 */
#include "state/text_data_manager.h"

#include <algorithm>
#include <optional>

#include "support/enums.h"
#include "support/log.h"
#include "support/settings.h"

namespace vorthane {
namespace {

constexpr std::size_t longestLanguageCode = 3;

struct TextTable {
    std::string fileName;
    std::vector<std::uint32_t> offsets;
    std::string pool;
};

TextTable loaded;
std::string selectedLanguage = "en";

/// Empty unless every offset names a whole string of the pool.
std::optional<TextTable> readTable(std::string_view name) {
    const auto file = readFile(settings().assetPath(name));
    if (!file) return std::nullopt;

    ByteReader in(*file);
    const ByteSpan offsets = in.bytes(in.u32());
    const std::string_view pool = asText(in.bytes(in.u32()));
    // The closing zero ensures that a string starting anywhere in the pool also ends in it.
    if (!in.ok() || offsets.size() % sizeof(std::uint32_t) != 0 || !pool.ends_with('\0')) return std::nullopt;

    TextTable table{.fileName = std::string(name), .pool = std::string(pool)};
    table.offsets.resize(offsets.size() / sizeof(std::uint32_t));
    ByteReader(offsets).i32s(table.offsets);
    if (std::ranges::any_of(table.offsets, [&](std::uint32_t offset) { return offset >= pool.size(); })) {
        return std::nullopt;
    }
    return table;
}

}  // namespace

bool TextDataManager::loadTextData(std::string_view name, std::string_view fallbackName) {
    // An empty name is excluded because it would match the empty table that stands for nothing
    // loaded.
    if (!name.empty() && name == loaded.fileName) return true;

    auto table = readTable(name);
    if (!table) table = readTable(fallbackName);
    const bool found = table.has_value();
    // Replaces the old table even when both reads failed, after which every lookup gives null.
    loaded = std::move(table).value_or(TextTable());
    return found;
}

void TextDataManager::unloadTextData() {
    loaded = {};
}

const char* TextDataManager::getText(TextId id) {
    return toIndex(id) < loaded.offsets.size() ? &loaded.pool[loaded.offsets[toIndex(id)]] : nullptr;
}

void TextDataManager::setSelectedLanguage(std::string_view code) {
    selectedLanguage = code.substr(0, longestLanguageCode);
}

const std::string& TextDataManager::getSelectedLanguage() {
    return selectedLanguage;
}

std::string getText(TextId id) {
    if (id == TextId::None) return {};
    const char* text = TextDataManager::getText(id);
    // An empty string in the table counts as missing too, and is reported.
    if (text && *text) return text;
    reportProblem("missing text " + std::to_string(toInt(id)));
    return {};
}

}  // namespace vorthane
