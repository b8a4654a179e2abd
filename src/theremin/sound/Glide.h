#pragma once

namespace vorla {

/// A value that moves to its target in equal steps, one a frame, and lands on it exactly.
class Glide {
public:
    static constexpr int INTERPOLATION_DURATION = 4410;

    double current() const { return _current; }
    double target() const { return _target; }

    /// Starts afresh from wherever the value stands.
    void moveTo(double target) {
        _target = target;
        _velocity = (target - _current) / INTERPOLATION_DURATION;
        _remaining = INTERPOLATION_DURATION;
    }

    /// Unless `smooth`, the value jumps to its target.
    void advance(bool smooth = true) {
        if (_remaining == 0) return;
        _current = --_remaining == 0 || !smooth ? _target : _current + _velocity;
    }

private:
    double _current = 0, _target = 0, _velocity = 0;
    int _remaining = 0;
};

}  // namespace vorla
