#include "assets/text/text_catalogue.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vorthane::assets {
namespace {

constexpr int highestId = 99'999;

/// Takes the text up to the next separator off the front of `rest`.
std::string_view takeUntil(std::string_view& rest, char separator) {
    const auto end = rest.find(separator);
    const auto taken = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return taken;
}

int parseId(std::string_view field) {
    int id = -1;
    const auto [end, error] = std::from_chars(field.begin(), field.end(), id);
    if (error != std::errc{} || end != field.end() || id < 0 || id > highestId) {
        throw TextError("'" + std::string(field) + "' is not a text id");
    }
    return id;
}

std::string parseName(std::string_view field) {
    const auto isLetterOrDigit = [](unsigned char c) { return std::isalnum(c) != 0; };
    if (field.empty() || field[0] < 'A' || field[0] > 'Z' || !std::ranges::all_of(field, isLetterOrDigit)) {
        throw TextError("'" + std::string(field) + "' is not an UpperCamelCase name");
    }
    return std::string(field);
}

std::string parseWording(std::string_view field) {
    if (field.empty()) throw TextError("the wording is missing");
    if (field.find('\t') != std::string_view::npos) throw TextError("more than three fields");

    std::string wording;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            wording += field[i];
            continue;
        }
        switch (++i < field.size() ? field[i] : '\0') {
            case 'n': wording += '\n'; break;
            case 's': wording += ' '; break;
            case '\\': wording += '\\'; break;
            default: throw TextError(R"(unknown escape; the known ones are \n, \s and \\)");
        }
    }
    return wording;
}

}  // namespace

void TextCatalogue::add(const std::string& topic, std::string_view source) {
    for (int number = 1; !source.empty(); ++number) {
        const auto line = takeUntil(source, '\n');
        if (line.empty() || line.starts_with('#')) continue;
        try {
            addLine(topic, line);
        } catch (const TextError& error) {
            throw TextError(topic + ".tsv:" + std::to_string(number) + ": " + error.what());
        }
    }
}

void TextCatalogue::addLine(const std::string& topic, std::string_view line) {
    const int id = parseId(takeUntil(line, '\t'));
    Entry entry{.topic = topic, .name = parseName(takeUntil(line, '\t')), .wording = parseWording(line)};

    if (const auto taken = entries_.find(id); taken != entries_.end()) {
        throw TextError("id " + std::to_string(id) + " is already " + taken->second.name + " in " +
                        taken->second.topic + ".tsv");
    }
    if (const Entry* namesake = find(entry.name)) {
        throw TextError(entry.name + " is already a name in " + namesake->topic + ".tsv");
    }
    idsByName_.emplace(entry.name, id);
    entries_.emplace(id, std::move(entry));
}

const TextCatalogue::Entry* TextCatalogue::find(const std::string& name) const {
    const auto found = idsByName_.find(name);
    return found == idsByName_.end() ? nullptr : &entries_.at(found->second);
}

Bytes TextCatalogue::table() const {
    std::vector<std::int32_t> offsets(entries_.empty() ? 0 : entries_.rbegin()->first + 1);
    std::string pool(1, '\0');
    for (const auto& [id, entry] : entries_) {
        offsets[id] = static_cast<std::int32_t>(pool.size());
        pool += entry.wording;
        pool += '\0';
    }

    ByteWriter out;
    out.i32(offsets.size() * sizeof(std::int32_t));
    out.i32s(offsets);
    out.i32(pool.size());
    out.bytes(asBytes(pool));
    return out.take();
}

std::string TextCatalogue::header(const std::string& topic) const {
    std::string code = "// Made from content/text/" + topic + ".tsv. Do not edit.\n";
    code += "#pragma once\n\n#include \"state/text_id.h\"\n\nnamespace vorthane::Text {\n";
    for (const auto& [id, entry] : entries_) {
        if (entry.topic == topic) code += "inline constexpr TextId " + entry.name + "{" + std::to_string(id) + "};\n";
    }
    return code + "}  // namespace vorthane::Text\n";
}

}  // namespace vorthane::assets
