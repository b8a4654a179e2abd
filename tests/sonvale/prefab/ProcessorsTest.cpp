/*
 * Compares the output of whole processors with formulas worked out in the tests. Each test wires
 * its processors to their inputs, lists them in the engine with sources ahead of the processors
 * that read them, and taps the last signal for some blocks. Since the sources are known functions
 * of the frame number, the expected samples can be computed for each frame.
 */
#include "sonvale/effects/Delay.h"
#include "sonvale/format/pcm/PCMDecoder.h"
#include "sonvale/format/pcm/PCMStrategies.h"
#include "sonvale/poly/SimplePolySynthVoiceFactory.h"
#include "sonvale/prefab/audio/ContinuousSyncedLoop.h"
#include "sonvale/prefab/poly/PolySynth.h"
#include "sonvale/prefab/routing/MixingUnit.h"
#include "support/Allocations.h"
#include "support/Checks.h"
#include "support/EngineRig.h"

namespace sonvale {
using namespace support;

struct Processors : testing::Test, EngineRig {
    /// A sample whose frames hold their own numbers.
    std::unique_ptr<PCMDecoder> countingSample(int frames) {
        auto bytes = std::make_shared<platform::ByteBuffer>();
        for (int i = 0; i < frames; ++i) bytes->write<float>(static_cast<float>(i));
        return std::make_unique<PCMDecoder>(bytes, &monoFloats);
    }

    // Lives in the fixture because the decoders are given a pointer to it.
    PCM32BitFloatMono44Khz monoFloats;
};

TEST_F(Processors, ADelayEchoesAnImpulseAtItsLength) {
    // 375 ms are 16537.5 frames, cut to 16537. A length of 0 gives a whole block, while 10 ms
    // gives 441 frames, so echoes can also fall within the block that caused them.
    for (const auto& [millis, frames] : {std::pair{375, 16537}, {0, 3072}, {10, 441}}) {
        FormulaSource impulse([](int frame) { return frame == 0 ? 1 : 0; });
        Delay delay(millis);
        delay.setSignalInput(&impulse.output);
        engine.processors() = {&impulse, &delay};

        const Sound sound = tap(delay.signalOutput, 12);
        Samples expected(sound.left.size());
        expected[0] = 1.3;
        // Echo k has the level 0.5 * 0.4^k: 0.2, then 0.08. The twelve blocks are 36864 frames,
        // room for two echoes at the longest delay.
        for (int k = 1; k * frames < std::ssize(expected); ++k) expected[k * frames] = 0.5 * std::pow(0.4, k);
        EXPECT_LT(largestDifference(sound.left, expected), 1e-15) << millis;
        EXPECT_DOUBLE_EQ(sound.right[frames], -0.1) << millis;
    }
}

TEST_F(Processors, AMixerPansAtConstantPowerAndKeepsItsLastBlockWhenEmpty) {
    FormulaSource one([](int /*frame*/) { return 1; }), ten([](int /*frame*/) { return 10; });
    MixingUnit mixer(3);
    mixer.connectAt(one.output, 0);
    mixer.connectAt(ten.output, 2);
    mixer.setGainAt(0.5, 2);
    mixer.setPanAt(-1, 2);
    engine.processors() = {&one, &ten, &mixer};

    const Sound mixed = tap(mixer.signalOutput, 2);
    // The first input sits in the middle at a gain of 0.7, so each side gets the square root of a
    // half. The other, panned hard left, adds 10 * 0.5 here and nothing on the right.
    EXPECT_NEAR(mixed.left.back(), 0.7 * std::sqrt(0.5) + 5, 1e-12);
    EXPECT_NEAR(mixed.right.back(), -0.35 * std::sqrt(0.5), 1e-12);

    mixer.disconnectAt(0);
    mixer.disconnectAt(2);
    // With nothing connected the mixer leaves its output as it was and does not clear it.
    EXPECT_EQ(tap(mixer.signalOutput, 1).left.back(), mixed.left.back());
    EXPECT_THROW(mixer.getGainAt(3), std::out_of_range);
}

TEST_F(Processors, APolySynthSumsDecayingSinesFromTheirOwnFrames) {
    PolySynth synth(SimplePolySynthVoiceFactory::INSTANCE);
    engine.processors() = {&synth};
    Samples expected(std::size_t{3} * BLOCK);
    for (const auto& [start, note] : {std::pair{0, 69}, {1000, 81}}) {
        const auto event = std::make_shared<TimeEventNote>();
        event->barPosition = (start + 0.5) / 88200;
        // 1/16 bar is 5512.5 frames, of which 5512 sound; the envelope reaches 0 on the last.
        event->barDuration = 1.0 / 16;
        event->note = note;
        synth.addTimeEvent(event);
        for (int k = 1; k <= 5512; ++k) {
            // The notes overlap from frame 1000, so they are added up. The sine starts at phase 0
            // on the note's own first frame, hence k - 1.
            expected[start + k - 1] +=
                std::sin(TURN * (note == 69 ? 440 : 880) * (k - 1) / RATE) * (1 - std::pow(k / 5512.0, 2)) * 0.2 * 0.5;
        }
    }
    EXPECT_LT(largestDifference(tap(synth.signalOutput, 3).right, expected), 1e-12);
}

TEST_F(Processors, ALoopReadsWhereTheBarPositionSays) {
    struct Case {
        const char* what;
        int frames;
        double bars, bpm, barPosition;
    };
    // In the first case two bars at 60 beats last 8 seconds, or 352800 frames, so the sample runs
    // at its own speed. It starts at frame 349272 and meets the join 3528 frames later, in the
    // second block. In the third a pass takes about 529 frames, so a block holds more than five.
    for (const Case& test : std::vector<Case>{
             {"at its own rate, across the join", 352800, 2, 60, 1.98},
             {"stretched", 1000, 1, 97, 0.95},
             {"several passes in a block", 500, 0.01, 200, 0},
             {"standing on a frame", 1000, 1, 0, 0.5},
             {"standing between frames", 1001, 1, 0, 0.5},
         }) {
        const auto sample = countingSample(test.frames);
        ContinuousSyncedLoop loop(*sample, test.frames, test.bars);
        engine.processors() = {&loop};
        engine.setBpm(test.bpm);
        engine.setBarPosition(test.barPosition);

        Samples expected;
        for (int i = 0; i < 3 * BLOCK; ++i) {
            // A bar has 240 / bpm seconds: four beats of 60 / bpm each.
            const double position =
                std::fmod((test.barPosition + i * test.bpm / 240 / RATE) / test.bars, 1) * test.frames;
            // After the last frame the sample falls back to its first.
            expected.push_back(position <= test.frames - 1 ? position : (test.frames - position) * (test.frames - 1));
        }
        EXPECT_LT(largestDifference(tap(loop.signalOutput, 3).left, expected), 1e-3) << test.what;
    }
}

TEST_F(Processors, RenderWithoutAllocating) {
    const auto sample = countingSample(10000);
    ContinuousSyncedLoop loop(*sample, 10000);
    Delay delay(375);
    MixingUnit mixer(1);
    delay.setSignalInput(&loop.signalOutput);
    mixer.connectAt(delay.signalOutput, 0);
    engine.processors() = {&loop, &delay, &mixer};
    engine.setInput(&mixer.signalOutput);
    // Shows that the counter works, as play collects its samples in memory; without this a count
    // of 0 would prove nothing. It also lets the processors do any first-time setup.
    ASSERT_GT(allocationsOf([&] { play(2); }), 0);

    EXPECT_EQ(allocationsOf([&] {
                  // Asks the output for blocks directly, because play would add allocations of its
                  // own.
                  for (int block = 0; block < 100; ++block) fakes.soundOutput.request();
              }),
              0);
}

}  // namespace sonvale
