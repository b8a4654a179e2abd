#pragma once

#include <limits>
#include <string>

#include "sonvale/core/Signal.h"
#include "sonvale/core/constants.h"

namespace sonvale {

/// A stereo second-order filter in direct form I, with the designs of the Audio EQ Cookbook.
/// It must be designed before it filters. A design sets the weights and keeps the states, so a running filter
/// can be swept. Nothing is validated: keep 0 < fc < fs / 2, and shelves within 32 dB.
class BiQuadFilter final {
public:
    static constexpr double DEFAULT_SHELF_RATE = 1.414213562373095;

    // The cookbook's Q is resonance * bandwidth / 2.
    void lowPass(double fc, double resonance = 2, double fs = samplingRate, double bandwidth = 1);
    void highPass(double fc, double resonance = 2, double fs = samplingRate, double bandwidth = 1);
    void notch(double fc, double resonance = 2, double fs = samplingRate, double bandwidth = 1);

    /// `bandwidth` is in octaves.
    void peakBand(double dbGain, double fc, double fs = samplingRate, double bandwidth = 1);

    // `shelfRate` is the cookbook's slope S.
    void lowShelf(double dbGain, double fc, double fs = samplingRate, double shelfRate = DEFAULT_SHELF_RATE);
    void highShelf(double dbGain, double fc, double fs = samplingRate, double shelfRate = DEFAULT_SHELF_RATE);

    // In place. A render loop that filters as it goes uses a `BiQuadRun`.
    void processSignal(Signal& signal) { processSignals(&signal, 1); }
    void processSignals(Signal* signal, int numSignals);

    static std::string toString() { return "[Filter]"; }

    /// The cookbook's b0, b1, b2, a1 and a2, each divided by its a0.
    double a0 = UNSET, a1 = UNSET, a2 = UNSET, a3 = UNSET, a4 = UNSET;
    /// The last two inputs and outputs of each channel.
    double x1l = 0, x1r = 0, x2l = 0, x2r = 0, y1l = 0, y1r = 0, y2l = 0, y2r = 0;

private:
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    struct Polynomial {
        double z0, z1, z2;
    };

    void setWeights(const Polynomial& numerator, const Polynomial& denominator);
    void shelf(double side, double dbGain, double fc, double fs, double shelfRate);
};

}  // namespace sonvale
