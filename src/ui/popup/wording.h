#pragma once

#include <string>
#include <string_view>

#include "state/text_data_manager.h"

namespace vorthane {

/// A parameter that takes either a text id or finished words.
struct Wording {
    Wording() = default;
    Wording(TextId id) : text(getText(id)) {}
    Wording(std::string words) : text(std::move(words)) {}
    Wording(std::string_view words) : text(words) {}
    Wording(const char* words) : text(words) {}

    std::string text;
};

}  // namespace vorthane
