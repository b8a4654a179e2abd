/*
 * Slides incoming stereo frames through a window of fixed length and measures that window when
 * asked. The feeding side keeps the newest frame at the end, and the waveform relies on this
 * order. Until enough has been fed, the older part is silence.
 */
#include "platform/SoundMeter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace platform {

void SoundMeter::feed(std::span<const std::uint8_t> frames) {
    // A block longer than the window is cut to its newest part, so `count` cannot exceed FRAMES.
    const auto fresh = frames.last(std::min(frames.size(), sizeof _recent));
    const std::size_t count = fresh.size() / sizeof _recent[0];
    if (count == 0) return;
    // With 100 fresh frames, frame 100 moves to index 0 and the fresh ones fill 924 to 1023.
    std::shift_left(_recent.begin(), _recent.end(), static_cast<std::ptrdiff_t>(count));
    std::memcpy(&_recent[FRAMES - count], fresh.data(), fresh.size());
}

double SoundMeter::peak(std::size_t channel) const {
    float peak = 0;
    for (const auto& frame : _recent) peak = std::max(peak, std::abs(frame[channel]));
    return std::min(peak, 1.0F);
}

void SoundMeter::waveform(Snapshot& target) const {
    for (std::size_t i = 0; i < POINTS; ++i) {
        target[i] = std::clamp(_recent[FRAMES - POINTS + i][0], -1.0F, 1.0F);
        target[POINTS + i] = std::clamp(_recent[FRAMES - POINTS + i][1], -1.0F, 1.0F);
    }
}

void SoundMeter::spectrum(Snapshot& target) const {
    // One Goertzel resonator per band, over the means of neighbouring frames.
    for (std::size_t i = 0; i < target.size(); ++i) {
        const std::size_t channel = i / POINTS;
        // Over the 512 averaged samples, band 3 turns by 512 * 3 * pi / 256, which is 3 whole
        // cycles.
        const double omega = std::numbers::pi * static_cast<double>(i % POINTS) / POINTS;
        const double cosine = std::cos(omega);
        double last = 0, beforeLast = 0;
        for (std::size_t frame = 0; frame < FRAMES; frame += 2) {
            const double next =
                (_recent[frame][channel] + _recent[frame + 1][channel]) / 2 + 2 * cosine * last - beforeLast;
            beforeLast = last;
            last = next;
        }
        // Above band 0, a sine of amplitude 1 in the averaged samples sums to 512 / 2 = 256, hence
        // the division by POINTS.
        target[i] = static_cast<float>(std::hypot(last - beforeLast * cosine, beforeLast * std::sin(omega)) / POINTS);
    }
}

}  // namespace platform
