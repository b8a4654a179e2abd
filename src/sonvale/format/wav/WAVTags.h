#pragma once

#include <cstdint>

namespace sonvale {

/// Chunk ids, as read least significant byte first.
struct WAVTags final {
    static constexpr std::uint32_t RIFF = 0x46464952;
    static constexpr std::uint32_t WAVE = 0x45564157;
    static constexpr std::uint32_t FMT = 0x20746D66;
    static constexpr std::uint32_t DATA = 0x61746164;
};

}  // namespace sonvale
