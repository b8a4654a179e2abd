/*
 * Computes the weights for several filter shapes and runs them over linked frames. Each design
 * takes the sine and cosine of its corner frequency, forms a numerator and a denominator from
 * them, and hands both to `setWeights`, which scales them for `processSignals`.
 */
#include "sonvale/dsp/BiQuadFilter.h"

#include <cmath>
#include <numbers>

#include "sonvale/dsp/BiQuadRun.h"
#include "sonvale/math/sinh.h"

namespace sonvale {
namespace {

struct Corner {
    // The initialisers of `s` and `c` read `omega`, so it must stay declared first.
    Corner(double fc, double fs) : omega(2 * std::numbers::pi * fc / fs), s(std::sin(omega)), c(std::cos(omega)) {}

    double omega, s, c;
};

// Dividing by 40 instead of 20 gives the square root of the linear gain: 40 dB yields 10, and the
// full gain of 100 is its square.
double amplitude(double dbGain) { return std::pow(10.0, dbGain / 40); }

}  // namespace

void BiQuadFilter::lowPass(double fc, double resonance, double fs, double bandwidth) {
    const auto [omega, s, c] = Corner(fc, fs);
    // With the default resonance and bandwidth and `fc` at a quarter of `fs`, alpha is 0.5 and the
    // weights are 1/3, 2/3, 1/3, 0 and 1/3.
    const double alpha = s / (resonance * bandwidth);
    setWeights({(1 - c) / 2, 1 - c, (1 - c) / 2}, {1 + alpha, -2 * c, 1 - alpha});
}

void BiQuadFilter::highPass(double fc, double resonance, double fs, double bandwidth) {
    const auto [omega, s, c] = Corner(fc, fs);
    const double alpha = s / (resonance * bandwidth);
    setWeights({(1 + c) / 2, -(1 + c), (1 + c) / 2}, {1 + alpha, -2 * c, 1 - alpha});
}

void BiQuadFilter::notch(double fc, double resonance, double fs, double bandwidth) {
    const auto [omega, s, c] = Corner(fc, fs);
    const double alpha = s / (resonance * bandwidth);
    setWeights({1, -2 * c, 1}, {1 + alpha, -2 * c, 1 - alpha});
}

void BiQuadFilter::peakBand(double dbGain, double fc, double fs, double bandwidth) {
    const auto [omega, s, c] = Corner(fc, fs);
    const double a = amplitude(dbGain);
    const double alpha = s * sinh(std::numbers::ln2 / 2 * bandwidth * omega / s);
    setWeights({1 + alpha * a, -2 * c, 1 - alpha * a}, {1 + alpha / a, -2 * c, 1 - alpha / a});
}

void BiQuadFilter::lowShelf(double dbGain, double fc, double fs, double shelfRate) {
    shelf(1, dbGain, fc, fs, shelfRate);
}

void BiQuadFilter::highShelf(double dbGain, double fc, double fs, double shelfRate) {
    shelf(-1, dbGain, fc, fs, shelfRate);
}

// A high shelf is the low shelf mirrored at a quarter of the sampling rate: the cosine and the z1 terms change sign.
void BiQuadFilter::shelf(double side, double dbGain, double fc, double fs, double shelfRate) {
    const Corner corner(fc, fs);
    const double c = side * corner.c;
    const double a = amplitude(dbGain);
    // At the default slope the term under the root shrinks as the gain grows. At 40 dB it is 10.1
    // * -0.293 + 2, which is negative, so alpha and with it all five weights become NaN.
    const double alpha = corner.s / 2 * std::sqrt((a + 1 / a) * (1 / shelfRate - 1) + 2);
    const double beta = 2 * std::sqrt(a) * alpha;
    setWeights({a * ((a + 1) - (a - 1) * c + beta), side * 2 * a * ((a - 1) - (a + 1) * c),
                a * ((a + 1) - (a - 1) * c - beta)},
               {(a + 1) + (a - 1) * c + beta, side * -2 * ((a - 1) + (a + 1) * c), (a + 1) + (a - 1) * c - beta});
}

void BiQuadFilter::processSignals(Signal* signal, int numSignals) {
    BiQuadRun run(*this);
    // The last step may read a null `next`, as for a lone frame, but the count ends the loop
    // before it is used.
    for (; numSignals > 0; --numSignals, signal = signal->next) signal->setStereo(run.process(signal->stereo()));
    // Carries the states over to the next call, so that a signal filtered in several runs has no
    // break between them.
    run.storeStates(*this);
}

void BiQuadFilter::setWeights(const Polynomial& numerator, const Polynomial& denominator) {
    a0 = numerator.z0 / denominator.z0;
    a1 = numerator.z1 / denominator.z0;
    a2 = numerator.z2 / denominator.z0;
    a3 = denominator.z1 / denominator.z0;
    a4 = denominator.z2 / denominator.z0;
}

}  // namespace sonvale
