#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "state/text_id.h"

namespace vorthane {

/// One argument of `SPRINTF2`. A `TextId` stands for its wording. There are no floating-point conversions.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int32_t>(number)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "<NULL>")) {}
    FormatArgument(TextId text) : value(text) {}
    FormatArgument(std::span<const std::uint8_t> address) : value(address) {}
    FormatArgument(int* count) : value(count) {}
    FormatArgument(const void* pointer) : value(pointer) {}

    std::variant<std::int32_t, std::string_view, TextId, std::span<const std::uint8_t>, int*, const void*> value;
};

/// Formats like printf. A conversion whose argument is missing or of the wrong kind is reported and prints nothing;
/// arguments left over are ignored.
std::string vSPRINTF2(std::string_view format, std::initializer_list<FormatArgument> arguments);
std::string vSPRINTF2(TextId format, std::initializer_list<FormatArgument> arguments);

std::string SPRINTF2(const auto& format, const auto&... arguments) {
    return vSPRINTF2(format, {FormatArgument(arguments)...});
}

}  // namespace vorthane
