#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

/// Remembers the last 23 ms of a stereo stream and measures them on demand.
class SoundMeter {
public:
    static constexpr std::size_t POINTS = 256;

    /// The left channel's points, then the right one's.
    using Snapshot = std::array<float, 2 * POINTS>;

    /// Takes whole frames: float pairs in the processor's own byte order.
    void feed(std::span<const std::uint8_t> frames);

    double leftPeak() const { return peak(0); }
    double rightPeak() const { return peak(1); }

    /// The most recent samples, oldest first.
    void waveform(Snapshot& target) const;

    /// Band magnitudes of the sound taken at half the sampling rate: 43 Hz a band, 1 for a full-scale sine.
    void spectrum(Snapshot& target) const;

private:
    static constexpr std::size_t FRAMES = 4 * POINTS;

    double peak(std::size_t channel) const;

    std::array<std::array<float, 2>, FRAMES> _recent{};
};

}  // namespace platform
