#pragma once

#include <stdexcept>

namespace sonvale {

/// Why a sound or MIDI file was refused. Only the nine below exist.
class FormatError final : public std::runtime_error {
public:
    static const FormatError UNKNOWN, HEADER_CORRUPT, SIZE_MISMATCH, TAG_MISMATCH, TAG_UNKNOWN, COMPRESSION_TYPE,
        SAMPLING_RATE, NUM_CHANNELS, BIT;

private:
    explicit FormatError(const char* message) : std::runtime_error(message) {}
};

}  // namespace sonvale
