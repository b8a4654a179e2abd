#pragma once

#include <cmath>
#include <numbers>

namespace sonvale {

/// Successive values of sin(2 pi phase) for one multiplication each: a sine's slope changes in proportion to its
/// value. Kept as value and slope, the recurrence loses only about 1e-16 a frame even at the lowest pitches;
/// make a new one from the true phase for every block.
class SineRecurrence final {
public:
    SineRecurrence(double phase, double phaseIncr) : _value(std::sin(2 * std::numbers::pi * phase)) {
        const double chord = 2 * std::sin(std::numbers::pi * phaseIncr);
        _slope = chord * std::cos(std::numbers::pi * (2 * phase + phaseIncr));
        _pull = chord * chord;
    }

    double next() {
        const double value = _value;
        _value += _slope;
        _slope -= _pull * _value;
        return value;
    }

private:
    double _value, _slope, _pull;
};

}  // namespace sonvale
