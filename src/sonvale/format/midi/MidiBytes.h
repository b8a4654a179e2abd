#pragma once

#include "platform/ByteBuffer.h"

namespace sonvale {

/// Set in a status byte and in every byte of a variable-length quantity but the last.
constexpr int MIDI_TOP_BIT = 0x80;

/// A variable-length quantity of any number of bytes; bits beyond 32 are lost.
inline std::uint32_t readVarLen(platform::ByteBuffer& bytes) {
    for (std::uint32_t value = 0;;) {
        const auto byte = bytes.read<std::uint8_t>();
        value = (value << 7) + (byte & ~MIDI_TOP_BIT);
        if (byte < MIDI_TOP_BIT) return value;
    }
}

/// Moves on to the next status byte.
inline void skipMessage(platform::ByteBuffer& bytes) {
    while (bytes.read<std::uint8_t>() < MIDI_TOP_BIT) {
    }
    bytes.setPosition(bytes.position() - 1);
}

}  // namespace sonvale
