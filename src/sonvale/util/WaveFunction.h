#pragma once

#include <cmath>
#include <numbers>

namespace sonvale {

/// Wave shapes of a phase in [0, 1), not band-limited. "bi" swings from -1 to 1, "norm" from 0 to 1.
struct WaveFunction final {
    static double biTriangle(double phase) { return phase < 0.5 ? phase * 4 - 1 : 3 - phase * 4; }
    static double biSinus(double phase) { return std::sin(2 * std::numbers::pi * phase); }
    static double biSawtooth(double phase) { return phase * 2 - 1; }
    static double biSquare(double phase, double width = 0.5) { return phase < width ? 1 : -1; }

    static double normTriangle(double phase) { return phase < 0.5 ? phase * 2 : 2 - phase * 2; }
    static double normSinus(double phase) { return biSinus(phase) * 0.5 + 0.5; }
    static double normSawtooth(double phase) { return phase; }
    static double normSquare(double phase, double width = 0.5) { return phase < width ? 1 : 0; }
};

}  // namespace sonvale
