#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sonvale {

/// A file's number for its sample encoding; none for raw samples.
using FormatTag = std::optional<int>;

/// The description of a stored sound.
struct FormatInfo final {
    FormatTag compressionType;
    double samplingRate = 0;
    std::uint32_t numChannels = 0;
    std::uint32_t bits = 0;
    /// Frames.
    double numSamples = 0;
    /// Bytes before the first frame.
    double dataOffset = 0;

    /// Bytes per frame.
    std::uint32_t blockAlign() const { return (bits * numChannels) >> 3; }
    double dataLength() const { return numSamples * blockAlign(); }

    std::string toString() const;
};

}  // namespace sonvale
