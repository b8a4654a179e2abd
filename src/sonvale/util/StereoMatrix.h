#pragma once

#include <string>

#include "sonvale/core/Signal.h"

namespace sonvale {

/// Four gains between the channels of a frame; `lr` is left into right.
class StereoMatrix final {
public:
    explicit StereoMatrix(double gain = 1) : ll(gain), rr(gain) {}

    void identity(double gain = 1) { *this = StereoMatrix(gain); }
    void mono(double gain = 1) { lr = rl = ll = rr = gain; }
    /// Moves the far channel over to the near one. `gain` is held within 0..1 and `pan` within -1..1.
    void linear(double gain, double pan);

    /// `source` and `target` may be the same frame.
    void transform(const Signal& source, Signal& target) const { target.setStereo(transform(source.stereo())); }
    Stereo transform(Stereo source) const { return source[0] * Stereo{ll, lr} + source[1] * Stereo{rl, rr}; }

    std::string toString() const;

    double lr = 0, rl = 0, ll, rr;
};

}  // namespace sonvale
