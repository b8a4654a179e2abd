/*
 * Starts the app with its menu switched off, plays it through the engine and holds the result
 * against the asset files, decoded separately. The reference mix is plain arithmetic on those
 * samples, so a difference points at the playback. The other two tests look at the assets
 * themselves and at a start where one of them cannot be read.
 */
#include "app/SamplerAssets.h"
#include "sonvale/core/Engine.h"
#include "support/Checks.h"
#include "support/TestApp.h"
#include "support/Workshop.h"

namespace vorla {
using namespace support;

struct SampleLoopScreen : testing::Test {
    void start() {
        app.settings.showMenu = false;
        app.start();
        app.finishLoading();
    }

    // Extracts all frames from position 0 and keeps the left channel only, so the right one is not
    // compared.
    static Samples samplesOf(sonvale::WAVDecoder& file) {
        platform::ByteBuffer frames(0, std::endian::native);
        file.extract(frames, file.numSamples(), 0);
        Sound sound;
        sound.append(frames.bytes());
        return sound.left;
    }

    static std::array<Samples, 3> strings() {
        Sounds& sounds = Sounds::instance();
        return {samplesOf(sounds.STRINGS_G_3), samplesOf(sounds.STRINGS_G_6), samplesOf(sounds.STRINGS_G_9)};
    }

    /// Plays from bar 0 and compares with the three files, read `speed` frames at a time.
    void expectMix(int blocks, std::size_t speed, std::array<double, 3> gains) {
        const auto files = strings();
        Samples expected(static_cast<std::size_t>(blocks) * BLOCK);
        // A file starts again after 352800 frames: at speed 5, output frame 70560 asks for 5 *
        // 70560 = 352800 and so reads frame 0. The factor sqrt(0.5), about 0.707, applies to each
        // file on top of its gain.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            for (int input = 0; input < 3; ++input)
                expected[i] += files[input][i * speed % 352800] * gains[input] * std::sqrt(0.5);
        }
        // The reference begins at frame 0, while an earlier call leaves the engine further on.
        sonvale::Engine::getInstance().setBarPosition(0);
        EXPECT_LT(largestDifference(app.playBlocks(blocks).left, expected), 1e-6);
    }

    TestApp app;
};

TEST_F(SampleLoopScreen, LoopsThreeFilesEveryEightSecondsUntilItsSlidersMove) {
    start();
    EXPECT_THAT(app.texts(), ElementsAre("Tempo 50%", "", "", ""));
    // Losing the focus does not quit the app in this mode, and the mix below must still play after
    // it.
    app.loseFocus();
    EXPECT_FALSE(app.fakes.lifeCycle.exitStatus);
    expectMix(130, 1, {0.7, 0.7, 0.7});

    app.slide("Tempo", 1);
    app.slide("volumeSlider1", 1);
    app.slide("volumeSlider2", 0);
    app.slide("volumeSlider3", 0.25);
    EXPECT_THAT(app.texts(), ElementsAre("Tempo 100%", "1.00 VOL", "0.00 VOL", "0.25 VOL"));
    expectMix(30, 5, {1, 0, 0.25});
}

TEST_F(SampleLoopScreen, ItsStringsJoinWithoutAClickAndSumWithoutClipping) {
    double peaks = 0;
    for (const Samples& loop : strings()) {
        ASSERT_THAT(loop, SizeIs(352800));
        // The second difference measures how sharply the wave bends at i. Only i and i + 1 wrap
        // round, so i must be at least 1.
        const auto bendAt = [&](std::size_t i) {
            return std::abs(loop[(i + 1) % loop.size()] - 2 * loop[i % loop.size()] + loop[i - 1]);
        };
        double nearby = 0;
        for (std::size_t i = 1; i < 1000; ++i) nearby = std::max(nearby, bendAt(i));
        // These two bends straddle the seam: the first takes in frames 352798, 352799 and 0, the
        // second 352799, 0 and 1. A silent file would pass this, hence the lower limit on the
        // peak.
        EXPECT_LE(std::max(bendAt(352799), bendAt(352800)), nearby);
        EXPECT_GT(peak(loop), 0.2);
        peaks += peak(loop);
    }
    // Even if all three peaks fell on the same frame at full gain, the sum would stay below 1.
    EXPECT_LT(peaks, 1);
    EXPECT_EQ(Midi::instance().MIDI_TUNE_2.toTimeEventContainer().length(), 12);
}

TEST_F(SampleLoopScreen, ABadFileEndsTheAppWithTheReadersMessage) {
    struct Case {
        const char *file, *bytes, *message;
    };
    for (const Case& test : std::vector<Case>{
             {"strings-g-6.wav", "00000000", "Wrong tag"},
             {"one-bar-loop-2.wav",
              "52494646 00000000 57415645 666d7420 10000000 0100 0100 80bb0000 00000000 0200 1000",
              "SamplingRate not supported"},
             {"strings-g-9.wav",
              "52494646 00000000 57415645 666d7420 10000000 0100 0100 44ac0000 00000000 0200 1000 64617461 00100000",
              "End of file"},
             {"tune-1.mid", "00000000", "Header corrupt"},
         }) {
        // Assigning the whole map also puts back the file that the previous case replaced.
        app.fakes.host.replacedAssets = {{std::string("sounds/") + test.file, hex(test.bytes)}};
        EXPECT_THAT(reportsOf([&] { start(); }), ElementsAre(HasSubstr(test.message)));
        EXPECT_EQ(app.fakes.lifeCycle.exitStatus, 1);
    }
}

}  // namespace vorla
