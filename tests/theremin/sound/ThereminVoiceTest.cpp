/*
 * Checks the voice alone, sample by sample, for how its gain and frequency move to a new value.
 */
#include "support/Checks.h"
#include "support/EngineRig.h"
#include "theremin/sound/ThereminProcessor.h"

namespace vorla {
using namespace support;

struct ThereminVoice : testing::Test, EngineRig {
    ThereminVoice() { engine.processors() = {&voice}; }

    ThereminProcessor voice;
};

TEST_F(ThereminVoice, TheGainGlidesInAStraightLineFromWhereItStands) {
    voice.setWaveform(Waveform::Square);  // at 0 Hz it holds half the gain
    voice.setGain(0.8);
    const Samples rising = tap(voice.output, 1).left;
    EXPECT_EQ(rising[0], 0);
    EXPECT_NEAR(rising[2205], 0.125, 1e-12);

    voice.setGain(0.8);
    const Samples afresh = tap(voice.output, 2).left;
    // After one block of 3072 frames the output stands at about 0.174. A new glide takes a full
    // 4410 frames from there, so frame 2205 is midway to 0.25, about 0.212.
    EXPECT_NEAR(afresh[2205], (0.25 * 3072 / 4410 + 0.25) / 2, 1e-12);
    EXPECT_LT(afresh[4409], 0.25);
    EXPECT_EQ(afresh[4410], 0.25);
}

TEST_F(ThereminVoice, ThePitchGlidesInEqualHertzOrJumps) {
    voice.setGain(0.5);
    // Lets the gain settle, so that only the pitch moves below.
    play(2);
    voice.setFrequency(1000);
    const Samples glide = tap(voice.output, 1).left;
    for (const int frame : {100, 3000}) {
        // The frequency grows by 1000 / 4410 Hz a frame, and the phase is the sum of the earlier
        // steps, hence frame * (frame - 1) / 2.
        EXPECT_NEAR(glide[frame], 0.5 * std::sin(TURN * 1000 / RATE / 4410 * frame * (frame - 1) / 2), 1e-9);
    }

    voice.setInterpolation(false);
    voice.setFrequency(300);
    EXPECT_NEAR(pitch(std::span<const double>(tap(voice.output, 1).left).subspan(2)), 300, 0.001);
}

}  // namespace vorla
