#pragma once

#include <string>
#include <string_view>

#include "state/text_id.h"

/// The rich-text tags of item descriptions.
namespace vorthane::markup {

inline constexpr std::string_view lineBreak = "<N>";
inline constexpr std::string_view gap = "<B15>";

inline constexpr std::string_view active = "<CF3F300FF>";
inline constexpr std::string_view inactive = "<C5B5B5BFF>";
inline constexpr std::string_view lacking = "<C808080FF>";
inline constexpr std::string_view common = "<CBFBFBFFF>";
inline constexpr std::string_view rare = "<C0B3DFFFF>";
inline constexpr std::string_view epic = "<C6732FFFF>";
inline constexpr std::string_view legendary = "<CFF841AFF>";

/// `text` in a colour, and white again after it.
std::string colored(std::string_view color, std::string_view text);
std::string colored(std::string_view color, TextId text);

/// Adds `text` to `list`, after `separator` unless it is the first entry.
void appendEntry(std::string& list, std::string_view separator, std::string_view text);

}  // namespace vorthane::markup
