/*
 * Formats text in the manner of printf, but with typed arguments that are checked while
 * formatting. A formatter walks the format once from left to right: plain characters are copied to
 * the output, and a "%" has its flags, width, precision and length read into a field before the
 * conversion letter picks a method. The arguments are a span that shrinks from the front as
 * conversions and "*" take from it, so the order in which things are read is the order in which
 * arguments are matched. Numbers, texts and addresses end in one padding routine.
 */
#include "state/text_format.h"

#include <algorithm>
#include <optional>

#include "state/text_data_manager.h"
#include "support/bytes.h"
#include "support/log.h"

namespace vorthane {
namespace {

/// A format comes from a file, so it may not ask for more padding than any screen could show.
constexpr int widestField = 1024;
// Negative on purpose: a width of -1 yields no padding and a precision of -1 loses to any other
// minimum of digits, so number conversions need no special case for it.
constexpr int unset = -1;

constexpr std::size_t ipAddressSize = 4;
constexpr std::size_t hardwareAddressSize = 6;
constexpr int pointerWidth = 8;

/// Everything between a "%" and its conversion letter.
struct Field {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    bool zeroPad = false;
    int width = unset;
    int precision = unset;
    char length = 0;
};

// Builds the digits from the last to the first. The loop runs at least once, so zero gives "0"
// even when `least` is 0 or negative, and it goes on with zeros until `least` is met: 10 in base
// 16 with `least` 2 gives "0a".
std::string digitsOf(std::uint64_t value, unsigned base, bool upperCase, int least = 1) {
    const std::string_view alphabet = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    do {
        digits.insert(digits.begin(), alphabet[value % base]);
        value /= base;
    } while (value != 0 || std::ssize(digits) < least);
    return digits;
}

class Formatter {
public:
    Formatter(std::string_view format, std::span<const FormatArgument> arguments)
        : format_(format), rest_(format), arguments_(arguments) {}

    // Callable on a temporary only, because it uses up the format and the arguments and moves the
    // output away.
    std::string run() && {
        while (!rest_.empty()) {
            const char next = takeCharacter();
            if (next == '%') {
                convert(readField());
            } else {
                out_ += next;
            }
        }
        return std::move(out_);
    }

private:
    char takeCharacter() {
        const char next = rest_.front();
        rest_.remove_prefix(1);
        return next;
    }

    /// Takes the next character of the format if it is one of these; 0 if not.
    char accept(std::string_view characters) {
        // The front may only be read when something is left, so a format that breaks off in the
        // middle of a field ends up here with 0, which also ends the loops that call this.
        return !rest_.empty() && characters.find(rest_.front()) != std::string_view::npos ? takeCharacter() : '\0';
    }

    template <typename T>
    bool nextArgumentIs() const {
        return !arguments_.empty() && std::holds_alternative<T>(arguments_.front().value);
    }

    template <typename T>
    std::optional<T> takeArgument() {
        // The argument is dropped even when its kind is wrong, so one mismatch does not shift the
        // arguments of the conversions after it.
        std::optional<T> argument;
        if (nextArgumentIs<T>()) {
            argument = std::get<T>(arguments_.front().value);
        } else {
            reportMismatch();
        }
        if (!arguments_.empty()) arguments_ = arguments_.subspan(1);
        return argument;
    }

    void reportMismatch() const { reportProblem("the arguments do not fit the text \"" + std::string(format_) + "\""); }

    std::optional<int> readNumber() {
        // A "*" takes its number from the arguments, ahead of the value that is to be converted.
        // It may be negative, which for a width means left alignment.
        if (accept("*")) return std::clamp(takeArgument<std::int32_t>().value_or(0), -widestField, widestField);
        std::optional<int> number;
        while (const char digit = accept("0123456789")) {
            // Capping after each digit keeps the sum from overflowing, however long the run of
            // digits: the largest value before the cap is 1024 * 10 + 9.
            number = std::min(number.value_or(0) * 10 + (digit - '0'), widestField);
        }
        return number;
    }

    Field readField() {
        Field field;
        // Flags may come in any order and may repeat. The loop takes "0" as a flag, so "%08x" has
        // the zero flag and width 8, while the 0 of "%10d" follows a 1 and is part of the width.
        while (const char flag = accept("-+ #0")) {
            field.left |= flag == '-';
            field.plus |= flag == '+';
            field.space |= flag == ' ';
            field.alternate |= flag == '#';
            field.zeroPad |= flag == '0';
        }
        if (const auto width = readNumber()) {
            field.left |= *width < 0;
            field.width = std::abs(*width);
        }
        // A point without a number means precision 0, so "%.s" prints no characters.
        if (accept(".")) field.precision = std::max(readNumber().value_or(0), 0);
        field.length = accept("hlL");
        return field;
    }

    void convert(const Field& field) {
        // A format that ends before its conversion letter prints a plain "%".
        const char conversion = rest_.empty() ? '%' : takeCharacter();
        switch (conversion) {
            case 'c': return putCharacter(field);
            case 's': return putString(field);
            case 'd':
            case 'i': return putSigned(field);
            case 'u': return putUnsigned(field, 10, false, "");
            case 'o': return putUnsigned(field, 8, false, "0");
            case 'x':
            case 'X': return putUnsigned(field, 16, conversion == 'X', "0x");
            case 'p': return putPointer(field);
            case 'n': return storeCount();
            case 'a':
            case 'A': return putAddress(field, conversion == 'A');
            case '%': out_ += '%'; return;
            // An unknown letter is printed after its "%" and takes no argument; flags and width
            // are lost, so "%5q" comes out as "%q".
            default: out_ += {'%', conversion};
        }
    }

    void putPadded(const Field& field, std::string_view text) {
        // The subtraction is done in int so that a text wider than the field gives a negative
        // number, which becomes 0, rather than a huge unsigned one. A text is never cut here.
        const std::size_t padding = std::max(field.width - static_cast<int>(text.size()), 0);
        if (!field.left) out_.append(padding, ' ');
        out_ += text;
        if (field.left) out_.append(padding, ' ');
    }

    void putNumber(const Field& field, std::string_view lead, std::uint64_t value, unsigned base, bool upperCase) {
        // Zeros go between the sign or prefix and the digits, so the lead's length comes off the
        // width: "%05d" of -42 asks for 5 - 1 = 4 digits and gives "-0042". With left alignment
        // the zero flag has no effect.
        const int zeroPadded = field.zeroPad && !field.left ? field.width - static_cast<int>(lead.size()) : 0;
        putPadded(field, std::string(lead) + digitsOf(value, base, upperCase, std::max(field.precision, zeroPadded)));
    }

    void putCharacter(const Field& field) {
        if (const auto code = takeArgument<std::int32_t>()) putPadded(field, std::string(1, static_cast<char>(*code)));
    }

    void putString(const Field& field) {
        std::string text;
        // The kind is looked at before anything is taken, since taking the wrong kind would report
        // a mismatch and lose the argument. What is not a text id must be a string.
        if (!nextArgumentIs<TextId>()) {
            text = takeArgument<std::string_view>().value_or("");
        } else if (const auto id = takeArgument<TextId>()) {
            text = getText(*id);
        }
        putPadded(field, field.precision == unset ? text : text.substr(0, field.precision));
    }

    void putSigned(const Field& field) {
        const auto argument = takeArgument<std::int32_t>();
        if (!argument) return;
        // With "h" only the low 16 bits count: 70000 prints as 4464. The value is held in 64 bits
        // because the magnitude of the smallest int32 does not fit in 32.
        const std::int64_t value = field.length == 'h' ? static_cast<std::int16_t>(*argument) : *argument;
        const char* sign = value < 0 ? "-" : field.plus ? "+" : field.space ? " " : "";
        putNumber(field, sign, std::abs(value), 10, false);
    }

    void putUnsigned(const Field& field, unsigned base, bool upperCase, std::string_view prefix) {
        const auto argument = takeArgument<std::int32_t>();
        if (!argument) return;
        // Arguments are carried as int32, so the cast gives back the unsigned reading: -1 prints
        // as 4294967295, or as 65535 with "h".
        const std::uint32_t value = field.length == 'h' ? static_cast<std::uint16_t>(*argument) : *argument;
        putNumber(field, field.alternate ? prefix : "", value, base, upperCase);
    }

    void putPointer(Field field) {
        const auto pointer = takeArgument<const void*>();
        if (!pointer) return;
        // The field is taken by value so that these defaults can be filled in. A longer address is
        // still printed whole, as the width is a minimum.
        if (field.width == unset) {
            field.width = pointerWidth;
            field.zeroPad = true;
        }
        putNumber(field, field.alternate ? "0x" : "", reinterpret_cast<std::uintptr_t>(*pointer), 16, false);
    }

    void storeCount() {
        // Stores the number of bytes put out so far; a null pointer is skipped.
        if (int* count = takeArgument<int*>().value_or(nullptr)) *count = static_cast<int>(out_.size());
    }

    void putAddress(const Field& field, bool upperCase) {
        const auto bytes = takeArgument<ByteSpan>();
        if (!bytes) return;
        const bool hardware = field.length == 'l';
        const std::size_t size = hardware ? hardwareAddressSize : ipAddressSize;
        // Checked before `first(size)`, which requires that many bytes. Extra bytes are ignored.
        if (bytes->size() < size) return reportMismatch();

        std::string address;
        for (const std::uint8_t byte : bytes->first(size)) {
            if (!address.empty()) address += hardware ? ':' : '.';
            address += hardware ? digitsOf(byte, 16, upperCase, 2) : std::to_string(byte);
        }
        putPadded(field, address);
    }

    std::string_view format_;
    std::string_view rest_;
    std::span<const FormatArgument> arguments_;
    std::string out_;
};

}  // namespace

std::string vSPRINTF2(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return Formatter(format, arguments).run();
}

std::string vSPRINTF2(TextId format, std::initializer_list<FormatArgument> arguments) {
    return vSPRINTF2(getText(format), arguments);
}

}  // namespace vorthane
