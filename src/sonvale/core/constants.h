#pragma once

namespace sonvale {

/// Frames in every rendered block: 69.66 ms.
constexpr int blockSize = 3072;

constexpr double samplingRate = 44100;

}  // namespace sonvale
