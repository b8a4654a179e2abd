/*
 * Converts one sample between a double, nominally from -1 to 1, and its stored bytes at the
 * buffer's position. The codecs share one shape, a width with a read and a write, so a template
 * can take any of them. Integer writes are limited to the range of their code, so a peak cannot
 * wrap round, while the float codec keeps values beyond 1.
 */
#pragma once

// How one sample is stored, for each width.

#include <algorithm>

#include "platform/ByteBuffer.h"
#include "platform/Int32.h"

namespace sonvale {

/// Symmetric around 0, so the most negative code is never written.
inline std::int32_t quantise(double sample, double fullScale) {
    // Clamped before scaling: at a full scale of 32767, 1.5 gives 32767 and -1 gives -32767.
    return platform::toInt32(std::clamp(sample, -1.0, 1.0) * fullScale);
}

struct Int8Codec {
    static constexpr std::uint32_t BITS = 8;
    bool isSigned;

    // Unsigned samples centre on 127, not 128.
    double read(platform::ByteBuffer& bytes) const {
        // Unsigned, 0 reads as -1 and 254 as 1, while 255 comes out slightly above 1.
        return (isSigned ? bytes.read<std::int8_t>() : bytes.read<std::uint8_t>() - 127) / 127.0;
    }
    void write(platform::ByteBuffer& bytes, double sample) const {
        // Unsigned, 0 gives 127 and 1 gives 254; 255 is written only for samples above 1.
        const int code = isSigned      ? quantise(sample, 127)
                         : sample > 1  ? 255
                         : sample < -1 ? 0
                                       : platform::toInt32(sample * 127 + 127);
        bytes.write<std::uint8_t>(static_cast<std::uint8_t>(code));
    }
};

struct Int16Codec {
    static constexpr std::uint32_t BITS = 16;

    // The factor is 1 / 32767, so -32768 reads as slightly below -1.
    static double read(platform::ByteBuffer& bytes) { return bytes.read<std::int16_t>() * 0.000030518509476; }
    static void write(platform::ByteBuffer& bytes, double sample) {
        bytes.write<std::int16_t>(static_cast<std::int16_t>(quantise(sample, 32767)));
    }
};

/// The upper three bytes of a 32-bit sample, least significant first whatever the buffer's order.
struct Int24Codec {
    static constexpr std::uint32_t BITS = 24;

    static double read(platform::ByteBuffer& bytes) {
        std::uint32_t code = 0;
        // The lowest byte stays 0, and the top one brings the sign: 00 00 40 makes 0x40000000,
        // about 0.5.
        for (const int shift : {8, 16, 24}) code |= std::uint32_t{bytes.read<std::uint8_t>()} << shift;
        return static_cast<std::int32_t>(code) * 4.65661e-10;
    }
    static void write(platform::ByteBuffer& bytes, double sample) {
        const std::int32_t code = quantise(sample, 2147483647);
        for (const int shift : {8, 16, 24}) bytes.write<std::uint8_t>(static_cast<std::uint8_t>(code >> shift));
    }
};

struct Float32Codec {
    static constexpr std::uint32_t BITS = 32;

    static double read(platform::ByteBuffer& bytes) { return bytes.read<float>(); }
    static void write(platform::ByteBuffer& bytes, double sample) { bytes.write<float>(static_cast<float>(sample)); }
};

}  // namespace sonvale
