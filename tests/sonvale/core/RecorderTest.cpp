/*
 * Records what the engine plays and follows each take through the save dialog into the fake file
 * system. Switching recording off ends a take and offers it under a proposed name; the answer
 * writes it, drops it or, when the path is refused, brings the same take back under a new title.
 * Takes wait in a queue, so a later one can be made while an earlier one is still on offer.
 */
#include "support/Allocations.h"
#include "support/Checks.h"
#include "support/EngineRig.h"
#include "support/Workshop.h"

namespace sonvale {
using namespace support;

struct Recording : testing::Test, EngineRig {
    Recording() {
        engine.processors() = {&source};
        engine.setInput(&source.output);
    }

    // Returns just the blocks played while recording was on, for comparison with the file.
    Sound record(int blocks) {
        engine.setRecording(true);
        Sound played = play(blocks);
        engine.setRecording(false);
        return played;
    }

    void choose(const std::string& path) {
        fakes.saveDialog.answer(path);
        fakes.time.advance(milliseconds(1));
    }

    // The left channel peaks at 1.2, beyond full scale, so the takes also exercise clipping.
    FormulaSource source{[](int frame) { return 1.2 * std::sin(frame * 0.01); }};
};

TEST_F(Recording, HoldsWhatWasPlayedAsSoxReadsIt) {
    play(1);
    const Sound played = record(2);
    play(1);
    EXPECT_EQ(fakes.saveDialog.showing.front()->title, "Save As");
    EXPECT_EQ(fakes.saveDialog.showing.front()->proposedPath, "/home/player/vorla_240305_090703.wav");
    choose("take.wav");

    const platform::ByteBuffer& take = fakes.files.written.at("take.wav");
    // A header of 44 bytes and two blocks of 3072 frames at 4 bytes each; the blocks played before
    // and after the recording must not be in it.
    EXPECT_EQ(take.length(), 24620);
    EXPECT_THAT(hexOf(take),
                testing::StartsWith("52 49 46 46 24 60 00 00 57 41 56 45 66 6d 74 20 10 00 00 00 01 00 02 00 "
                                    "44 ac 00 00 10 b1 02 00 04 00 10 00 64 61 74 61 00 60 00 00"));
    const Workshop folder;
    folder.write("take.wav", take.bytes());
    Sound read;
    read.append(bufferOf(folder.run("sox take.wav -t f32 -")).bytes());
    const auto stored = [](Samples samples) {
        // Samples are clipped, scaled by 32767 and cut toward zero, and sox divides by 32768 on
        // reading. Thus 0.5 is stored as 16383 and 1.2 as 32767.
        for (double& sample : samples) sample = std::trunc(std::clamp(sample, -1.0, 1.0) * 32767) / 32768;
        return samples;
    };
    EXPECT_EQ(largestDifference(read.left, stored(played.left)), 0);
    EXPECT_EQ(largestDifference(read.right, stored(played.right)), 0);
}

TEST_F(Recording, GrowsWithoutBeingCopied) {
    play(1);
    engine.setRecording(true);
    // Switching on lies outside the count, so it may allocate; the 200 blocks that follow may not.
    EXPECT_EQ(allocationsOf([&] {
                  for (int block = 0; block < 200; ++block) fakes.soundOutput.request();
              }),
              0);
}

TEST_F(Recording, IsOfferedAgainIntactUntilItIsWritten) {
    fakes.files.written["old.wav"] = hex("01");
    fakes.files.unwritable = {"/mnt/locked.WAV"};
    record(1);
    engine.setRecording(true);
    // The first take is still on offer while this recording runs, and its length must stay at one
    // block, 44 + 12288 = 12332 bytes.
    play(3);

    EXPECT_THAT(reportsOf([&] {
                    choose("old");
                    EXPECT_EQ(fakes.saveDialog.showing.front()->title, "Save As (old.wav exists already)");
                    choose("/mnt/locked.WAV");
                    EXPECT_EQ(fakes.saveDialog.showing.front()->title, "Save As (cannot write locked.WAV)");
                    // The ending .5 is not taken for a file type, so .wav is added, whereas .WAV
                    // above was kept as it was.
                    choose("new 1.5");
                }),
                SizeIs(2));
    EXPECT_EQ(hexOf(fakes.files.written.at("old.wav")), "01");
    EXPECT_EQ(fakes.files.written.at("new 1.5.wav").length(), 12332);
    EXPECT_THAT(fakes.saveDialog.showing, IsEmpty());
}

TEST_F(Recording, OnlyACancelDropsATakeAndSwitchingOffTwiceOffersNothing) {
    record(1);
    record(0);
    engine.setRecording(false);
    // Cancelling drops the one-block take and brings up the empty one, which is written as a bare
    // header.
    fakes.saveDialog.answer(std::nullopt);
    choose("empty.wav");
    EXPECT_THAT(fakes.saveDialog.showing, IsEmpty());
    ASSERT_THAT(fakes.files.written, SizeIs(1));
    EXPECT_EQ(fakes.files.written.at("empty.wav").length(), 44);
}

}  // namespace sonvale
