/*
 * Converts between UTF-8 bytes and code points. Decoding takes one character at a time off the
 * front of the text, and each call removes at least one byte, so the loop ends on malformed input
 * too.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace vorthane::engine {
namespace {

constexpr int bitsPerTrailByte = 6;
constexpr char32_t trailMask = 0x3F;

int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    // No leading ones mean ASCII, one a trail byte, two to four the length of the sequence. For C3
    // A9, the length is 2, and 3 << 6 | 0x29 gives U+00E9.
    const int length = leadingOnes(text.front());
    char32_t character = static_cast<unsigned char>(text.front()) & (0x7Fu >> length);
    text.remove_prefix(1);
    if (length == 1 || length > 4) return U'?';
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text and is read as the start of the next
        // character.
        if (text.empty() || leadingOnes(text.front()) != 1) return U'?';
        character = character << bitsPerTrailByte | (static_cast<unsigned char>(text.front()) & trailMask);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr char32_t leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // U+20AC passes two of the tests, so it gets two trail bytes: E2 82 AC.
        const int trailBytes = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(leadMarks[trailBytes] | character >> trailBytes * bitsPerTrailByte);
        for (int i = trailBytes - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (character >> i * bitsPerTrailByte & trailMask));
        }
    }
    return text;
}

}  // namespace vorthane::engine
