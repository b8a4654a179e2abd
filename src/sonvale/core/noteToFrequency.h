#pragma once

#include <cmath>

namespace sonvale {

/// Equal temperament, with note 69 at 440 Hz.
inline double noteToFrequency(int note = 60) { return 440 * std::pow(2.0, (note + 3) / 12.0 - 6); }

}  // namespace sonvale
