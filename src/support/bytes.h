#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vorthane {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

ByteSpan asBytes(std::string_view text);
std::string_view asText(ByteSpan bytes);

/// Save files are little-endian, packets big-endian.
enum class ByteOrder { Little, Big };

/// Anything that is stored as an integer: a number, a flag or an id.
template <typename T>
concept Storable = std::is_integral_v<T> || std::is_enum_v<T>;

/// Builds a record or a packet, field by field. Each value is cut to the width of its field.
class ByteWriter {
public:
    explicit ByteWriter(ByteOrder order = ByteOrder::Little) : order_(order) {}

    void u8(Storable auto value) { integer(static_cast<std::uint32_t>(value), 1); }
    void i8(Storable auto value) { u8(value); }
    void u16(Storable auto value) { integer(static_cast<std::uint32_t>(value), 2); }
    void i16(Storable auto value) { u16(value); }
    void u32(Storable auto value) { integer(static_cast<std::uint32_t>(value), 4); }
    void i32(Storable auto value) { u32(value); }
    void f32(float value);

    void i8s(const auto& values) {
        for (const auto value : values) i8(value);
    }
    void i32s(const auto& values) {
        for (const auto value : values) i32(value);
    }

    void bytes(ByteSpan bytes);
    void fill(std::size_t count, std::uint8_t value = 0);

    /// A text cut or padded with NUL bytes to exactly `width` bytes.
    void text(std::string_view text, std::size_t width);

    std::size_t size() const { return bytes_.size(); }
    const Bytes& data() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }

private:
    void integer(std::uint32_t value, std::size_t width);

    Bytes bytes_;
    ByteOrder order_;
};

/// Reads a record or a packet, field by field. A read past the end yields zero and clears `ok()` for good, so a
/// parser reads all its fields and asks once.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes, ByteOrder order = ByteOrder::Little) : rest_(bytes), order_(order) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(integer(1)); }
    std::int8_t i8() { return static_cast<std::int8_t>(integer(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(integer(2)); }
    std::int16_t i16() { return static_cast<std::int16_t>(integer(2)); }
    std::uint32_t u32() { return integer(4); }
    std::int32_t i32() { return static_cast<std::int32_t>(integer(4)); }
    float f32();
    bool flag() { return u8() != 0; }

    /// Fills every element of a range of numbers or ids.
    void i8s(auto&& values) {
        for (auto& value : values) value = static_cast<std::remove_reference_t<decltype(value)>>(i8());
    }
    void i32s(auto&& values) {
        for (auto& value : values) value = static_cast<std::remove_reference_t<decltype(value)>>(i32());
    }

    /// The next `count` bytes, or none when fewer are left.
    ByteSpan bytes(std::size_t count);
    void skip(std::size_t count) { bytes(count); }

    /// A field of `width` bytes, up to its first NUL.
    std::string text(std::size_t width);

    std::size_t remaining() const { return rest_.size(); }
    bool ok() const { return ok_; }

private:
    std::uint32_t integer(std::size_t width);

    ByteSpan rest_;
    ByteOrder order_;
    bool ok_ = true;
};

}  // namespace vorthane
