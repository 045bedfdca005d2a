#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/bytes.h"

namespace vorthane::assets {

/// A text source that cannot be compiled; the message gives the file, the line and the reason.
struct TextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Every text of the game, gathered from the topic files: lines of `id <tab> Name <tab> wording`.
class TextCatalogue {
public:
    struct Entry {
        std::string topic;
        std::string name;
        std::string wording;
    };

    /// Adds one topic. Throws TextError on a malformed line, or an id or name that is already taken.
    void add(const std::string& topic, std::string_view source);

    /// The text of that name, or null.
    const Entry* find(const std::string& name) const;

    /// The table that the game loads. Ids without a text point at one shared empty string.
    Bytes table() const;

    /// The C++ header that names one topic's texts.
    std::string header(const std::string& topic) const;

private:
    void addLine(const std::string& topic, std::string_view line);

    std::map<int, Entry> entries_;
    std::map<std::string, int> idsByName_;
};

}  // namespace vorthane::assets
