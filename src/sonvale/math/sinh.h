/*
 * Computes half the difference of e^x and e^-x; 0 gives 0.
 */
#pragma once

#include <cmath>

namespace sonvale {

inline double sinh(double x) { return (std::exp(x) - std::exp(-x)) * 0.5; }

}  // namespace sonvale
