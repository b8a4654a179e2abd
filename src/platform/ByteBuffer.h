#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class EndOfFileError : public std::runtime_error {
public:
    EndOfFileError() : std::runtime_error("End of file was encountered.") {}
};

/// Bytes with a position and a byte order, most significant byte first unless set otherwise.
/// A read past the end throws `EndOfFileError` before it moves or allocates anything; a write grows the buffer.
class ByteBuffer {
public:
    explicit ByteBuffer(std::size_t length = 0, std::endian endian = std::endian::big)
        : _bytes(length), _endian(endian) {}
    explicit ByteBuffer(std::span<const std::uint8_t> bytes) : _bytes(bytes.begin(), bytes.end()) {}

    std::span<const std::uint8_t> bytes() const { return _bytes; }
    std::size_t length() const { return _bytes.size(); }
    std::size_t bytesAvailable() const { return _position < length() ? length() - _position : 0; }

    std::size_t position() const { return _position; }
    void setPosition(std::size_t position) { _position = position; }
    std::endian endian() const { return _endian; }
    void setEndian(std::endian endian) { _endian = endian; }

    /// Makes room, so that growing up to `length` copies nothing.
    void reserve(std::size_t length) { _bytes.reserve(length); }

    /// Empties the buffer but keeps its memory.
    void clear() {
        _bytes.clear();
        _position = 0;
    }

    /// An integer of 8, 16 or 32 bits, or a float.
    template <class Number>
    Number read() {
        Raw<Number> raw;
        std::memcpy(raw.data(), readBytes(raw.size()).data(), raw.size());
        return std::bit_cast<Number>(ordered(raw));
    }

    template <class Number>
    void write(std::type_identity_t<Number> value) {
        const auto raw = ordered(std::bit_cast<Raw<Number>>(value));
        std::memcpy(claim(raw.size()).data(), raw.data(), raw.size());
    }

    /// The view lasts until the next write.
    std::span<const std::uint8_t> readBytes(std::size_t count) {
        if (count > bytesAvailable()) throw EndOfFileError();
        if (count == 0) return {};
        _position += count;
        return bytes().subspan(_position - count, count);
    }

    void writeBytes(std::span<const std::uint8_t> source) {
        if (!source.empty()) std::memcpy(claim(source.size()).data(), source.data(), source.size());
    }

    std::string readUtf8(std::size_t count) {
        const auto text = readBytes(count);
        return {text.begin(), text.end()};
    }

    void writeUtf8(std::string_view text) { std::ranges::copy(text, claim(text.size()).begin()); }

private:
    template <class Number>
    using Raw = std::array<std::uint8_t, sizeof(Number)>;

    template <class Bytes>
    Bytes ordered(Bytes raw) const {
        if (_endian != std::endian::native) std::ranges::reverse(raw);
        return raw;
    }

    std::span<std::uint8_t> claim(std::size_t count) {
        const std::size_t start = _position;
        _position += count;
        if (_position > length()) [[unlikely]]
            _bytes.resize(_position);
        return {_bytes.data() + start, count};
    }

    std::vector<std::uint8_t> _bytes;
    std::size_t _position = 0;
    std::endian _endian = std::endian::big;
};

}  // namespace platform
