/*
 * Measures the gain of each filter design by sending a sine through a fresh filter and comparing
 * its settled level with the expected one.
 */
#include "sonvale/core/SignalBuffer.h"
#include "sonvale/dsp/BiQuadFilter.h"
#include "support/Checks.h"
#include "support/Sound.h"

namespace sonvale {
using namespace support;

TEST(BiQuadFilter, HasTheCookbooksGainAtTellingFrequencies) {
    // Gains are plain factors, not decibels. At the corner the gain is half the Q given: 4 yields
    // 2, and 10 yields 5.
    struct Case {
        const char* what;
        std::function<void(BiQuadFilter&)> design;
        double hertz, gain, tolerance;
    };
    // About 3.98; its square root, about 1.995, is half as many decibels.
    const double plus12dB = std::pow(10, 12 / 20.0);
    const std::vector<Case> cases{
        {"low-pass, far below", [](auto& f) { f.lowPass(1000); }, 10, 1, 1e-3},
        {"low-pass, Q at the corner", [](auto& f) { f.lowPass(1000, 4); }, 1000, 2, 1e-6},
        {"low-pass, 12 dB an octave", [](auto& f) { f.lowPass(100); }, 1000, 0.01, 1e-4},
        {"high-pass, far above", [](auto& f) { f.highPass(100); }, 10000, 1, 1e-3},
        {"high-pass, Q at the corner", [](auto& f) { f.highPass(1000, 10); }, 1000, 5, 1e-6},
        {"notch, at its centre", [](auto& f) { f.notch(1000); }, 1000, 0, 1e-6},
        {"notch, far away", [](auto& f) { f.notch(1000); }, 10, 1, 1e-3},
        {"peak, at its centre", [](auto& f) { f.peakBand(12, 1000); }, 1000, plus12dB, 1e-6},
        {"peak, half the dB at half an octave", [](auto& f) { f.peakBand(12, 1000); }, 707, std::sqrt(plus12dB), 1e-2},
        {"low shelf, below", [](auto& f) { f.lowShelf(12, 2000); }, 10, plus12dB, 1e-3},
        {"low shelf, midpoint", [](auto& f) { f.lowShelf(12, 2000); }, 2000, std::sqrt(plus12dB), 1e-6},
        {"high shelf, below", [](auto& f) { f.highShelf(12, 2000); }, 10, 1, 1e-3},
        {"high shelf, above", [](auto& f) { f.highShelf(12, 200); }, 20000, plus12dB, 1e-3},
    };
    for (const Case& test : cases) {
        SignalBuffer sine(88200);
        // Only the right channel gets the sine, so that a leak into the left would show.
        for (int i = 0; i < sine.size(); ++i) sine.vector()[i].r = std::sin(TURN * test.hertz * i / RATE);
        BiQuadFilter filter;
        test.design(filter);
        filter.processSignals(sine.current(), sine.size());

        Sound settled;
        // The first second is left out because the filter is still settling in it. The last holds
        // whole cycles, as the frequencies are whole numbers of hertz.
        for (const Signal& frame : sine.vector().last(44100)) {
            settled.left.push_back(frame.l);
            settled.right.push_back(frame.r);
        }
        EXPECT_NEAR(levelAt(settled.right, test.hertz), test.gain, test.tolerance) << test.what;
        EXPECT_EQ(peak(settled.left), 0) << test.what;
    }
}

}  // namespace sonvale
