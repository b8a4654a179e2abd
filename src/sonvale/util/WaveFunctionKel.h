#pragma once

#include <cmath>
#include <numbers>

#include "platform/Run.h"
#include "sonvale/core/constants.h"

namespace sonvale {

struct WaveFunctionKel final {
    /// Uniform in [-1, 1). It takes a phase only to stand in for a wave function.
    static double whiteNoise(double /*phase*/) { return platform::devices().random.next() * 2 - 1; }

    /// Not pink: the three poles start afresh at every call, which leaves white noise with an offset that grows with
    /// `fc`.
    static double pinkNoise(double fc, double /*resonance*/ = 2, double fs = samplingRate, double /*bandwidth*/ = 1) {
        const double c = std::cos(2 * std::numbers::pi * fc / fs);
        const double white = whiteNoise(0);
        const double t0 = 0.99765 * ((1 - c) / 2) + 0.099046 * white;
        const double t1 = 0.963 * (1 - c) + 0.2965164 * white;
        const double t2 = 0.57 * ((1 - c) / 2) + 1.0526913 * white;
        return t0 + t1 + t2 + 0.1848 * white;
    }
};

}  // namespace sonvale
