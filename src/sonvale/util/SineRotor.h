#pragma once

#include <cmath>
#include <numbers>

namespace sonvale {

/// Successive values of sin(2 pi phase), by turning a point on the unit circle: four multiplications a frame in
/// place of a sine. The error grows by about 1e-16 a frame, so make a new rotor from the true phase for every block.
class SineRotor final {
public:
    SineRotor(double phase, double phaseIncr)
        : _sin(std::sin(TURN * phase)),
          _cos(std::cos(TURN * phase)),
          _stepSin(std::sin(TURN * phaseIncr)),
          _stepCos(std::cos(TURN * phaseIncr)) {}

    double next() {
        const double value = _sin;
        _sin = value * _stepCos + _cos * _stepSin;
        _cos = _cos * _stepCos - value * _stepSin;
        return value;
    }

private:
    static constexpr double TURN = 2 * std::numbers::pi;

    double _sin, _cos, _stepSin, _stepCos;
};

}  // namespace sonvale
