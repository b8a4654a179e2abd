#pragma once

namespace sonvale {

/// One stereo frame of a ring. Samples are nominally within -1..1; nothing clips them here.
struct Signal final {
    double l = 0, r = 0;
    Signal* next = nullptr;
};

}  // namespace sonvale
