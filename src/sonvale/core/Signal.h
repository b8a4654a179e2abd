#pragma once

#include "sonvale/math/Stereo.h"

namespace sonvale {

/// One stereo frame of a ring. Samples are nominally within -1..1; nothing clips them here.
struct Signal final {
    double l = 0, r = 0;
    Signal* next = nullptr;

    Stereo stereo() const { return Stereo{l, r}; }
    void setStereo(Stereo value) {
        l = value[0];
        r = value[1];
    }
};

}  // namespace sonvale
