#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "state/bit_set31.h"
#include "support/bytes.h"

// A message lists its fields once, in `fields(io)`, and is written or read by handing it one of the two classes here.
// Numbers, ids and flags are big-endian int32; arrays and nested messages are their fields in order.

namespace vorthane {

template <typename Derived>
class PacketIo {
public:
    void operator()(auto&... values) { (field(values), ...); }

private:
    void field(Storable auto& value) { static_cast<Derived*>(this)->number(value); }

    template <typename T, std::size_t Size>
    void field(std::array<T, Size>& values) {
        for (T& value : values) field(value);
    }

    template <std::size_t WordCount>
    void field(BitSet31<WordCount>& bits) {
        field(bits.words);
    }

    template <typename Message>
    requires requires(Message message, Derived io) { message.fields(io); }
    void field(Message& message) { message.fields(*static_cast<Derived*>(this)); }
};

class PacketWriter : public PacketIo<PacketWriter> {
public:
    void number(Storable auto value) { out_.i32(value); }
    void byte(Storable auto value) { out_.u8(value); }

    /// A text padded with NUL bytes to a fixed width.
    void text(const std::string& value, std::size_t width) { out_.text(value, width); }

    /// The length of a text whose bytes follow later.
    void lengthOf(const std::string& value) { out_.i32(value.size()); }
    void bytesOf(const std::string& value) { out_.bytes(asBytes(value)); }

    /// A count and then that many entries.
    void list(auto& entries) {
        out_.i32(entries.size());
        for (auto& entry : entries) (*this)(entry);
    }

    Bytes take() { return out_.take(); }

private:
    ByteWriter out_{ByteOrder::Big};
};

/// Never reads or allocates beyond its packet, whatever the counts and lengths in it say.
class PacketReader : public PacketIo<PacketReader> {
public:
    explicit PacketReader(ByteSpan bytes) : in_(bytes, ByteOrder::Big) {}

    template <Storable T>
    void number(T& value) {
        value = static_cast<T>(in_.i32());
    }

    template <Storable T>
    void byte(T& value) {
        value = static_cast<T>(in_.i8());
    }

    void text(std::string& value, std::size_t width) { value = in_.text(width); }

    /// A length that cannot fit is kept one byte too long, so that reading the text fails.
    void lengthOf(std::string& value) {
        const std::size_t length = in_.u32();
        value.resize(std::min(length, in_.remaining() + 1));
    }
    void bytesOf(std::string& value) { value = asText(in_.bytes(value.size())); }

    /// A negative count is an empty list.
    void list(auto& entries) {
        for (int left = in_.i32(); left > 0 && ok(); --left) (*this)(entries.emplace_back());
    }

    bool ok() const { return in_.ok(); }
    bool atEnd() const { return in_.remaining() == 0; }

private:
    ByteReader in_;
};

}  // namespace vorthane
