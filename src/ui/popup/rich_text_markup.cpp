/*
 * Splits text with tags in angle brackets into runs. The style is carried along: colour and size
 * tags change it for the words that follow, while the gap tags add a run of their own.
 */
#include "ui/popup/rich_text_markup.h"

#include <charconv>

namespace vorthane {
namespace {

using engine::TextRun;

constexpr float lineBreakGap = 1;

int hexDigit(std::string_view text, std::size_t position) {
    int value = 0;
    // A position past the end or a character that is no hex digit leaves 0.
    if (position < text.size()) std::from_chars(&text[position], &text[position] + 1, value, 16);
    return value;
}

float decimal(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return static_cast<float>(value);
}

// "FF8000FF" gives 255, 128, 0, 255; with only six digits the fourth channel is 0.
engine::Rgba color(std::string_view digits) {
    const auto channel = [digits](std::size_t index) {
        return static_cast<std::uint8_t>(get2DigitHex(digits, 2 * index));
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void applyTag(std::string_view tag, TextRun& style, std::vector<TextRun>& runs) {
    if (tag.empty()) return;
    const std::string_view argument = tag.substr(1);
    switch (tag.front()) {
        case 'C': style.color = color(argument); break;
        case 'S': style.fontSize = decimal(argument); break;
        case 'N': runs.push_back(TextRun::gap(lineBreakGap)); break;
        case 'B': runs.push_back(TextRun::gap(2 * decimal(argument))); break;
        default: break;
    }
}

}  // namespace

int get2DigitHex(std::string_view text, std::size_t position) {
    // "7F" gives 16 * 7 + 15 = 127.
    return 16 * hexDigit(text, position) + hexDigit(text, position + 1);
}

std::vector<TextRun> parseRichText(std::string_view text, TextRun style) {
    std::vector<TextRun> runs;
    const auto addWords = [&](std::string_view words) {
        if (!words.empty()) runs.emplace_back(style).text = words;
    };
    for (;;) {
        const std::size_t open = text.find('<');
        const std::size_t close = text.find('>', open);
        // Also ends the loop when there is no "<", since a search from `npos` finds nothing. An
        // unclosed tag thus stays in the text as words.
        if (close == std::string_view::npos) break;
        // The words before a tag are added first, in the old style: "a<S30>b" keeps the size for
        // "a" and sets 30 for "b".
        addWords(text.substr(0, open));
        applyTag(text.substr(open + 1, close - open - 1), style, runs);
        text.remove_prefix(close + 1);
    }
    addWords(text);
    return runs;
}

}  // namespace vorthane
