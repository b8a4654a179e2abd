#pragma once

namespace sonvale {

/// Left and right as one value, [0] and [1], with the usual operators. The arithmetic is that of two doubles, but
/// takes one instruction on every processor we run on, which optimisers find by themselves only now and then.
using Stereo = double __attribute__((vector_size(2 * sizeof(double))));

inline Stereo both(double value) { return Stereo{value, value}; }

/// Holds each side within -limit and limit. In a hot loop pass a variable: against a compile-time constant, GCC
/// takes eight instructions for this instead of two.
inline Stereo limited(Stereo value, double limit) {
    const Stereo ceiling = both(limit), floor = both(-limit);
    value = value < ceiling ? value : ceiling;
    return value > floor ? value : floor;
}

}  // namespace sonvale
