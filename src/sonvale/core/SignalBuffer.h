#pragma once

#include <span>
#include <vector>

#include "sonvale/core/Signal.h"

namespace sonvale {

/// A ring of frames with a current position. Only its owner moves that position; readers take a block from
/// `current` on. Counts and indexes may wrap once, no further.
class SignalBuffer final {
public:
    /// A size of 0 or less gives one block.
    explicit SignalBuffer(int size = 0);
    SignalBuffer(const SignalBuffer&) = delete;
    SignalBuffer& operator=(const SignalBuffer&) = delete;

    Signal* current() { return &_frames[_index]; }
    const Signal* current() const { return &_frames[_index]; }
    std::span<Signal> vector() { return _frames; }
    int size() const { return static_cast<int>(_frames.size()); }

    // These act on `num` frames from `current` on, and leave the position alone.
    void zero(int num);
    void multiply(int num, double gain);
    /// Also divides, when `divisor` is above 1.
    void multiplyB(int divisor, int num, double gain);

    void advancePointer(int count) { _index = wrapped(_index + count); }
    Signal* getSignalAt(int index) { return &_frames[wrapped(index)]; }
    Signal* deltaPointer(int delta) { return getSignalAt(_index + delta); }

private:
    int wrapped(int index) const;

    std::vector<Signal> _frames;
    int _index = 0;
};

}  // namespace sonvale
