#pragma once

#include "platform/Int32.h"
#include "sonvale/core/TimeConversion.h"
#include "sonvale/core/TimeEventNote.h"
#include "sonvale/core/noteToFrequency.h"

namespace sonvale {

/// Where a voice stands in its note: the oscillator's phase, and an envelope that has no attack and falls as
/// 1 - (k / duration)^2, to exactly 0 at the last frame.
class DecayingNote final {
public:
    DecayingNote() = default;

    /// At a tempo of 0 the note has no frames.
    DecayingNote(const TimeEventNote& event, double bpm)
        : _phaseIncr(noteToFrequency(platform::toInt32(event.note)) / samplingRate),
          _remaining(platform::toInt32(TimeConversion::barsToNumSamples(event.barDuration, bpm))),
          _sharePerFrame(_remaining > 0 ? 1.0 / _remaining : 0) {}

    double phase() const { return _phase; }
    double phaseIncr() const { return _phaseIncr; }
    int remaining() const { return platform::toInt32(_remaining); }

    /// The level of the frame at `phase()`, while frames remain.
    double envelope() const {
        const double shareLeft = (_remaining - 1) * _sharePerFrame;
        return shareLeft * (2 - shareLeft);
    }

    void advance() {
        --_remaining;
        _phase += _phaseIncr;
        if (_phase >= 1) _phase -= 1;
    }

private:
    double _phase = 0, _phaseIncr = 0;
    /// A whole number, held as a real so that the envelope need not convert it at every frame.
    double _remaining = 0;
    double _sharePerFrame = 0;
};

}  // namespace sonvale
