#pragma once

#include "sonvale/core/constants.h"

namespace sonvale {

/// A bar has four beats. Nothing is rounded, and the order of operations decides on which frame a note falls.
/// At a tempo of 0 the conversions from bars are not finite.
struct TimeConversion final {
    static double barsToMillis(double bars, double bpm) { return bars * 240 / bpm * 1000; }
    static double barsToNumSamples(double bars, double bpm) { return bars * 240 / bpm * samplingRate; }
    static double millisToBars(double millis, double bpm) { return millis * bpm / 240 / 1000; }
    static double numSamplesToBars(double numSignals, double bpm) { return numSignals * bpm / 240 / samplingRate; }
};

}  // namespace sonvale
