/*
 * Converts between values and bytes in either byte order. Writer and reader share one shift rule,
 * so what one puts out the other reads back when both use the same order and widths. The views
 * returned here and by the reader own nothing and last only as long as the bytes beneath them.
 */
#include "support/bytes.h"

#include <bit>

namespace vorthane {
namespace {

/// How far the byte at `position` of a field is shifted within its value.
std::size_t shiftOf(std::size_t position, std::size_t width, ByteOrder order) {
    // For the 16-bit value 0x1234, position 0 is shifted by 0 in little-endian order and holds
    // 0x34; in big-endian order it is shifted by 8 and holds 0x12.
    return 8 * (order == ByteOrder::Little ? position : width - 1 - position);
}

}  // namespace

ByteSpan asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view asText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void ByteWriter::integer(std::uint32_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        bytes_.push_back(static_cast<std::uint8_t>(value >> shiftOf(i, width, order_)));
    }
}

void ByteWriter::f32(float value) {
    u32(std::bit_cast<std::uint32_t>(value));
}

void ByteWriter::bytes(ByteSpan bytes) {
    // The source must not be a view of this writer's own buffer, which may move as it grows.
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::fill(std::size_t count, std::uint8_t value) {
    bytes_.resize(bytes_.size() + count, value);
}

void ByteWriter::text(std::string_view text, std::size_t width) {
    text = text.substr(0, width);
    bytes(asBytes(text));
    // The cut above guarantees that this difference is not negative. A text that fills the field
    // has no NUL after it.
    fill(width - text.size());
}

std::uint32_t ByteReader::integer(std::size_t width) {
    const ByteSpan field = bytes(width);
    std::uint32_t value = 0;
    // After a failed read the field is empty, so the loop does not run and the value stays 0.
    for (std::size_t i = 0; i < field.size(); ++i) value |= std::uint32_t{field[i]} << shiftOf(i, width, order_);
    return value;
}

float ByteReader::f32() {
    return std::bit_cast<float>(u32());
}

ByteSpan ByteReader::bytes(std::size_t count) {
    if (count > rest_.size()) {
        ok_ = false;
        // Dropping the rest makes later, shorter reads fail as well, instead of picking up bytes
        // from the wrong place.
        rest_ = {};
        return {};
    }
    const ByteSpan taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

std::string ByteReader::text(std::size_t width) {
    const std::string_view field = asText(bytes(width));
    return std::string(field.substr(0, field.find('\0')));
}

}  // namespace vorthane
