// The waves that the instruments play are held to the plain formulas in their own tests; these are the rest.

#include "sonvale/core/noteToFrequency.h"
#include "sonvale/util/StereoMatrix.h"
#include "sonvale/util/WaveFunction.h"
#include "sonvale/util/WaveFunctionKel.h"
#include "support/Checks.h"
#include "support/EngineRig.h"

namespace sonvale {
using namespace support;

TEST(WaveFunctions, HitTheirLandmarks) {
    EXPECT_EQ(WaveFunction::normTriangle(0.75), 0.5);
    EXPECT_EQ(WaveFunction::normSinus(0.25), 1);
    // The second half begins at 0.5 itself; below, a width of 0.6 keeps that point in the first
    // part.
    EXPECT_EQ(WaveFunction::normSquare(0.5), 0);
    EXPECT_EQ(WaveFunction::biSquare(0.5, 0.6), 1);
    EXPECT_EQ(noteToFrequency(81), 880);
    EXPECT_NEAR(noteToFrequency(), 261.62557, 1e-5);

    EngineRig rig;
    // The noise calls draw on this script in order, so they must not be rearranged. The first
    // number, 0, gives the lowest value, -1.
    rig.fakes.random.script = {0, 0.75, 0.5};
    EXPECT_EQ(WaveFunctionKel::whiteNoise(0.3), -1);
    EXPECT_NEAR(WaveFunctionKel::pinkNoise(0), 1.6330537 / 2, 1e-7);
    EXPECT_NEAR(WaveFunctionKel::pinkNoise(22050), 3.49365, 1e-7);
}

TEST(StereoMatrix, MovesChannelsAcrossInPlace) {
    const auto through = [](const std::function<void(StereoMatrix&)>& setUp) {
        StereoMatrix matrix;
        setUp(matrix);
        Signal frame{0.25, 0.5};
        // Source and target are one frame, so both inputs must be read before either is
        // overwritten.
        matrix.transform(frame, frame);
        return Samples{frame.l, frame.r};
    };
    EXPECT_THAT(through([](auto& matrix) { matrix.mono(); }), ElementsAre(0.75, 0.75));
    // The gain of 2 is held to 1, and half of the left channel moves over: 0.5 + 0.125 = 0.625.
    EXPECT_THAT(through([](auto& matrix) { matrix.linear(2, 0.5); }), ElementsAre(0.125, 0.625));
    // The pan of -3 is held to -1, so everything lands on the left at half gain: 0.5 * (0.25 +
    // 0.5).
    EXPECT_THAT(through([](auto& matrix) { matrix.linear(0.5, -3); }), ElementsAre(0.375, 0));
}

}  // namespace sonvale
