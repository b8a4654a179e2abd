/*
 * Renders the drone's sound chain without any screen and compares it with a straightforward
 * calculation of the same sound. Settings go to a channel in one call, the rig then runs the chain
 * block by block, and the samples are tapped at the mixer or at the oscillator itself. Where an
 * exact comparison is impossible or says too little, peak and pitch are measured instead.
 */
#include "drone/sound/DroneChain.h"
#include "support/Checks.h"
#include "support/EngineRig.h"
#include "support/PlainSound.h"

namespace vorla {
using namespace support;

TEST(DroneSound, IsThePlainFormulaForEveryWaveformFilterAndLfo) {
    const std::map<std::string, LfoType> lfoTypes{
        {"", LfoType::Off}, {"vol", LfoType::Volume}, {"freq", LfoType::Pitch}, {"filter", LfoType::Filter}};
    struct Case {
        // The chain gets note and detune, the reference a frequency worked out by hand: note 96
        // with detune 10 is 4185.6 + 4185.6 * 10 / 200 = 4394.88.
        int note, detune;
        PlainDrone plain;
    };
    for (const Case& test : std::vector<Case>{
             {24, 0, {65.4, 2, {"", 250, 2, 10}, "", 500, 0.5}},
             {43, 0, {196, 1, {"lowpass", 800, 2, 10}, "filter", 2000, 0.5}},
             {96, 10, {4185.6 + 4185.6 * 10 / 200, 3, {"highpass", 3000, 7, 10}, "vol", 1500.9, 1, "0110100111010001"}},
             {24, -10, {65.4 + 65.4 * -10 / 200, 1, {"peakband", 300, 2, 20}, "freq", 700, 0.5, "1011111101111110"}},
             {57, 0, {440, 0, {"lowshelf", 9800, 2, 15}, "filter", 5, 1}},
             {0, 0, {16.35, 4, {"highshelf", 500, 2, 6}, "vol", 99.99999999999999, 0.5, "0000000000000000"}},
             {33, 0, {110, 2, {"", 250, 2, 10}, "freq", 1999, 0.01}},
         }) {
        const PlainDrone& plain = test.plain;
        // The position in the table serves as the enum value, so both must keep the same order.
        const auto filterType = static_cast<FilterType>(std::ranges::find(FILTER_TYPE_TEXTS, plain.filter.type) -
                                                        FILTER_TYPE_TEXTS.begin());
        // Length and mix of the delay are left at their defaults, which the reference below
        // therefore has to match with 0.4 and 0.5.
        OscillatorSettings settings{
            .note = test.note,
            .detune = test.detune,
            .waveform = static_cast<Waveform>(plain.waveform),
            .volume = 0.1,
            .filter = {filterType, plain.filter.frequency, plain.filter.resonance, plain.filter.gain},
            .lfoType = lfoTypes.at(plain.lfo),
            .lfoSpeed = plain.speed,
            .lfoDepth = plain.depth,
            .delayOn = true,
        };
        for (int step = 0; step < 16; ++step) settings.lfoPattern[step] = plain.gate[step] == '1';

        EngineRig rig;
        DroneChain chain;
        // The other channels stay as constructed and must add nothing to the mix.
        chain.channels[2].apply(settings);

        const Samples expected = plainMix(plainDelay(plain.render(39), 33075, 0.4, 0.5), 0.1);
        const Sound sound = rig.tap(chain.mixer.signalOutput, 40);
        EXPECT_LT(largestDifference(sound.left, expected), 1e-9) << "note " << test.note << ", LFO " << plain.lfo;
        EXPECT_LT(largestDifference(sound.right, expected), 1e-9);
    }
}

TEST(DroneSound, ASweptResonantFilterCannotRunAway) {
    EngineRig rig;
    DroneChain chain;
    chain.channels[0].apply({.volume = 0.1,
                             .filter = {FilterType::LowPass, 10, 10, 10},
                             .lfoType = LfoType::Filter,
                             .lfoSpeed = 2000,
                             .lfoDepth = 0.033});
    // Shows first that these settings do run away in the unlimited formula. Without that, the
    // limit checked next would prove nothing.
    ASSERT_GT(peak(PlainDrone{65.4, 2, {"lowpass", 10, 10, 10}, "filter", 2000, 0.033}.render(90)), 1e6);

    // The peak stops at 8 before the volume of 0.1 and the factor of 0.707, which makes about
    // 0.566.
    EXPECT_NEAR(peak(rig.play(150)), 8 * 0.1 * std::sqrt(0.5), 1e-6);
    chain.channels[0].oscillator.setLfoType(LfoType::Off);
    // Time for the resonance to die down once the sweep has ended; only the block after it is
    // measured.
    rig.play(60);
    EXPECT_LT(peak(rig.play(1)), 0.01);
}

TEST(DroneSound, LeavingATargetPutsBackWhatTheLfoHadMoved) {
    for (const LfoType type : {LfoType::Volume, LfoType::Pitch, LfoType::Filter}) {
        EngineRig rig;
        DroneChain chain;
        Drone& oscillator = chain.channels[0].oscillator;
        // The sine sits exactly at the filter's cutoff of 440, where the resonance doubles its
        // level from 0.2 to 0.4. One pair of measurements thus covers all three targets: a shifted
        // pitch shows in the first, a changed volume or cutoff in the second.
        chain.channels[0].apply(
            {.note = 57, .waveform = Waveform::Sine, .filter = {FilterType::LowPass, 440, 4, 0}, .lfoType = type});
        // Gives the LFO a block in which to move its target; otherwise there would be nothing to
        // put back.
        rig.play(1);
        oscillator.setLfoType(LfoType::Off);
        rig.play(1);
        const Sound sound = rig.tap(oscillator.output, 2);
        EXPECT_NEAR(pitch(sound.left), 440, 0.01);
        EXPECT_NEAR(peak(sound), 0.2 * 2, 1e-3);
    }
}

}  // namespace vorla
