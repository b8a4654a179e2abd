#pragma once

#include <cmath>

#include "sonvale/dsp/BiQuadFilter.h"

namespace sonvale {

/// A filter at work on a run of frames. As a local variable it stays in registers, whereas the filter's own
/// fields would be read again after every write to a frame. Store the states back at the end.
class BiQuadRun final {
public:
    explicit BiQuadRun(const BiQuadFilter& filter)
        : _a0(both(filter.a0)),
          _a1(both(filter.a1)),
          _a2(both(filter.a2)),
          _a3(both(filter.a3)),
          _a4(both(filter.a4)),
          _x1{filter.x1l, filter.x1r},
          _x2{filter.x2l, filter.x2r},
          _y1{filter.y1l, filter.y1r},
          _y2{filter.y2l, filter.y2r} {}

    void storeStates(BiQuadFilter& filter) const {
        filter.x1l = _x1[0], filter.x2l = _x2[0], filter.y1l = _y1[0], filter.y2l = _y2[0];
        filter.x1r = _x1[1], filter.x2r = _x2[1], filter.y1r = _y1[1], filter.y2r = _y2[1];
    }

    Stereo process(Stereo x) {
        const Stereo y = _a0 * x + _a1 * _x1 + _a2 * _x2 - _a3 * _y1 - _a4 * _y2;
        _x2 = _x1, _x1 = x;
        _y2 = _y1, _y1 = y;
        return y;
    }

    /// As `process`, but holds the output, and so what is fed back, within -limit and limit.
    Stereo processWithin(Stereo x, double limit) {
        const Stereo y = process(x);
        // Tested first, which keeps the clamp out of the feedback path.
        if (std::abs(y[0]) > limit || std::abs(y[1]) > limit) [[unlikely]]
            _y1 = limited(y, limit);
        return _y1;
    }

private:
    Stereo _a0, _a1, _a2, _a3, _a4;
    Stereo _x1, _x2, _y1, _y2;
};

}  // namespace sonvale
