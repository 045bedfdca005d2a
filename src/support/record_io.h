#pragma once

#include <bitset>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <string>
#include <type_traits>

#include "support/bytes.h"

// A saved record lists its fields once, in a `fields(io)` of its own, and is written or read by handing that list one
// of the two classes here, so that no field can be written in one order and read in another. A plain call takes int32
// fields (numbers, ids, enums, flags) and 32-bit floats; the named calls take narrower fields. A range goes element by
// element, and a struct with a `fields(io)` by that list.

namespace vorthane {

template <typename Derived>
class RecordIo {
public:
    void operator()(auto&&... values) { (field(values), ...); }

    void i8(auto&&... values) { (integers<std::int8_t>(values), ...); }
    void u8(auto&&... values) { (integers<std::uint8_t>(values), ...); }
    void i16(auto&&... values) { (integers<std::int16_t>(values), ...); }
    void u32(auto&&... values) { (integers<std::uint32_t>(values), ...); }

    /// A set of bits as 32-bit words, lowest bits first.
    void words(auto& bits) { self().bitWords(bits); }

protected:
    static constexpr std::size_t wordBits = 32;

private:
    Derived& self() { return *static_cast<Derived*>(this); }

    template <typename Width>
    void integers(auto& value) {
        if constexpr (std::ranges::range<decltype(value)>) {
            for (auto& element : value) integers<Width>(element);
        } else {
            static_assert(Storable<std::remove_cvref_t<decltype(value)>>);
            self().template integer<Width>(value);
        }
    }

    void field(auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::same_as<T, float>) {
            self().real(value);
        } else if constexpr (Storable<T>) {
            self().template integer<std::int32_t>(value);
        } else if constexpr (requires { value.fields(self()); }) {
            value.fields(self());
        } else {
            static_assert(std::ranges::range<T>, "a field is a number, a float, a range or a struct with `fields`");
            for (auto& element : value) field(element);
        }
    }
};

/// Writes a record's fields in the order that its list names them. Each value is cut to the width of its field.
class RecordWriter : public RecordIo<RecordWriter> {
public:
    static constexpr bool isReading = false;

    explicit RecordWriter(ByteWriter& out) : out_(out) {}

    /// Bytes that no version reads: written as zeros.
    void pad(std::size_t count) { out_.fill(count); }
    /// A text cut or padded with NUL bytes to exactly `width` bytes.
    void text(const std::string& value, std::size_t width) { out_.text(value, width); }

    template <typename Width>
    void integer(const auto& value) {
        if constexpr (sizeof(Width) == 1) {
            out_.u8(value);
        } else if constexpr (sizeof(Width) == 2) {
            out_.u16(value);
        } else {
            out_.u32(value);
        }
    }
    void real(float value) { out_.f32(value); }

    template <std::size_t Bits>
    void bitWords(const std::bitset<Bits>& bits) {
        static_assert(Bits % wordBits == 0);
        const std::bitset<Bits> wordMask{UINT32_MAX};
        for (std::size_t bit = 0; bit < Bits; bit += wordBits) out_.u32(((bits >> bit) & wordMask).to_ulong());
    }

private:
    ByteWriter& out_;
};

/// Reads a record's fields in the order that its list names them. A narrow field is widened by its own sign, and a
/// flag is set by any byte but 0. A read past the end leaves zeros and clears the reader's `ok()`.
class RecordReader : public RecordIo<RecordReader> {
public:
    static constexpr bool isReading = true;

    explicit RecordReader(ByteReader& in) : in_(in) {}

    void pad(std::size_t count) { in_.skip(count); }
    /// A field of `width` bytes, up to its first NUL.
    void text(std::string& value, std::size_t width) { value = in_.text(width); }

    template <typename Width, typename T>
    void integer(T& value) {
        // NOLINTNEXTLINE(bugprone-signed-char-misuse): a signed field widens by its sign, as its writer cut it.
        value = static_cast<T>(read<Width>());
    }
    void real(float& value) { value = in_.f32(); }

    template <std::size_t Bits>
    void bitWords(std::bitset<Bits>& bits) {
        static_assert(Bits % wordBits == 0);
        bits.reset();
        for (std::size_t bit = 0; bit < Bits; bit += wordBits) bits |= std::bitset<Bits>{in_.u32()} << bit;
    }

private:
    template <typename Width>
    Width read() {
        if constexpr (std::same_as<Width, std::int8_t>) {
            return in_.i8();
        } else if constexpr (std::same_as<Width, std::uint8_t>) {
            return in_.u8();
        } else if constexpr (std::same_as<Width, std::int16_t>) {
            return in_.i16();
        } else if constexpr (std::same_as<Width, std::uint32_t>) {
            return in_.u32();
        } else {
            static_assert(std::same_as<Width, std::int32_t>);
            return in_.i32();
        }
    }

    ByteReader& in_;
};

}  // namespace vorthane
