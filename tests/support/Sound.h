#pragma once

// Listening to what was played, by measures that share nothing with the code under test.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <vector>

#include "support/FakeDevices.h"

namespace support {

constexpr int BLOCK = 3072;
constexpr double RATE = 44100;
constexpr double TURN = 2 * std::numbers::pi;

using Samples = std::vector<double>;

struct Sound {
    Samples left, right;

    void append(std::span<const std::uint8_t> frames) {
        for (std::size_t offset = 0; offset < frames.size(); offset += 2 * sizeof(float)) {
            std::array<float, 2> frame{};
            std::memcpy(frame.data(), &frames[offset], sizeof frame);
            left.push_back(frame[0]);
            right.push_back(frame[1]);
        }
    }
};

inline double peak(std::span<const double> samples) {
    double peak = 0;
    for (const double sample : samples) peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : INFINITY;
    return peak;
}

inline double peak(const Sound& sound) { return std::max(peak(sound.left), peak(sound.right)); }

/// Infinite when the lengths differ.
inline double largestDifference(const Samples& first, const Samples& second) {
    if (first.size() != second.size()) return INFINITY;
    Samples difference(first.size());
    std::ranges::transform(first, second, difference.begin(), std::minus());
    return peak(difference);
}

/// From the first to the last upward zero crossing.
inline double pitch(std::span<const double> samples) {
    std::vector<double> crossings;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0)
            crossings.push_back(static_cast<double>(i) - samples[i] / (samples[i] - samples[i - 1]));
    }
    if (crossings.size() < 2) return 0;
    return static_cast<double>(crossings.size() - 1) * RATE / (crossings.back() - crossings.front());
}

/// The amplitude of the sine of that frequency within the samples.
inline double levelAt(std::span<const double> samples, double hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i)
        sum += samples[i] * std::polar(1.0, TURN * hertz * static_cast<double>(i) / RATE);
    return 2 * std::abs(sum) / static_cast<double>(samples.size());
}

}  // namespace support
