/*
 * Tests the sequencer and its sound chain without the screen. The first part checks which note
 * each row plays as scale, mode, root and octave change. The second sets up the chain and a plain
 * model with the same pattern and settings, renders both and compares them sample by sample. The
 * last covers the lifetime of voices made by the shared factory.
 */
#include "sequencer/sound/KelvarosynthFactory.h"
#include "sequencer/sound/SequencerChain.h"
#include "support/Checks.h"
#include "support/EngineRig.h"
#include "support/PlainSound.h"

namespace vorla {
using namespace support;

TEST(SequencerRows, FollowRootModeScaleAndOctave) {
    const EngineRig rig;
    ZeduvezuduSequencer sequencer(16);
    EXPECT_THAT(sequencer.ZeduVezuduNotes, ElementsAre(84, 81, 79, 76, 74, 72, 69, 67, 64, 62, 60, 57, 55, 52, 50, 48));

    struct Case {
        Scale scale;
        // The notes of one octave from the top row downward.
        std::string major, minor;
    };
    for (const Case& test : std::vector<Case>{
             {Scale::Three, "c g e ", "c g d# "},
             {Scale::Four, "c a g e ", "c a# g d# "},
             {Scale::Five, "c a g e d ", "c a# g f d# "},
             {Scale::FiveB, "c a g f d ", "c a g f d# "},
             {Scale::Six, "c a g f e d ", "c a# g f d# d "},
             {Scale::Seven, "c b a g f e d ", "c a# a g f d# d "},
         }) {
        for (const Mode mode : {Mode::Major, Mode::Minor}) {
            sequencer.updateNumberNotes(test.scale);
            sequencer.updateKey(mode);
            std::string rows, octaves;
            for (const std::string_view name : sequencer.getNotes()) rows += std::string(name) + " ";
            // Six octaves give at least 18 names, enough for the 16 rows even with three notes to
            // an octave.
            for (int octave = 0; octave < 6; ++octave) octaves += mode == Mode::Major ? test.major : test.minor;
            EXPECT_THAT(octaves, testing::StartsWith(rows));
        }
    }

    sequencer.updateNumberNotes(Scale::Three);
    for (int press = 0; press < 4; ++press) sequencer.updateOctave(-1);
    // The fourth press has no effect, as the octave stops at -3. The bottom row is five octaves
    // below 84, so 84 - 60 - 36 = -12.
    EXPECT_EQ(sequencer.ZeduVezuduNotes[15], -12);
    EXPECT_EQ(sequencer.getNotes()[14], "d#");
    sequencer.updateNotes(1);
    sequencer.setOctave(3);
    // Root 1 is B, 11 semitones above C, so the top row is 84 + 11 + 3 * 12 = 131.
    EXPECT_EQ(sequencer.ZeduVezuduNotes[0], 131);
}

TEST(SequencerSound, IsThePlainFormulaForEveryWaveformAndFilter) {
    struct Case {
        int waveform;
        PlainFilter filter;
        double bpm, noteLength;
        int beats;
        /// One cell in so many is lit.
        int sparseness;
    };
    for (const Case& test : std::vector<Case>{
             {1, {"lowpass", 1000, 2, 0}, 200, 3, 4, 1},  // the heaviest pattern there is
             {3, {"", 250, 2, 0}, 120, 1, 16, 1},         // reaches the clamp
             {2, {"highpass", 400, 10, 0}, 133.3, 2, 8, 7},
             {0, {"peakband", 900, 1, 10}, 77, 3, 5, 11},
             {2, {"lowshelf", 2000, 1, 6}, 190, 0.2, 32, 5},
             {1, {"highshelf", 300, 1, 6}, 150, 2.5, 16, 3},
             {4, {"lowpass", 5000, 3, 0}, 10, 3, 4, 1000},  // one long note, so the order of the draws is plain
         }) {
        EngineRig rig;
        SequencerChain chain;
        // Comes before the tempo is set. The expected delay time is therefore the same for every
        // case, whatever its tempo.
        chain.initAudio();
        rig.engine.setBpm(test.bpm);
        chain.sequencer.updateBeats(test.beats);
        chain.sequencer.updateNoteLength(test.noteLength);
        chain.generator.setVoice(static_cast<Waveform>(test.waveform));
        // The position of the text in the list is also the number of the filter type.
        chain.generator.setFilter(static_cast<FilterType>(std::ranges::find(FILTER_TYPE_TEXTS, test.filter.type) -
                                                          FILTER_TYPE_TEXTS.begin()));
        chain.generator.setFilterFreq(test.filter.frequency);
        chain.generator.setFilterRes(test.filter.resonance);
        chain.generator.setFilterGain(test.filter.gain);

        PlainSequencer plain{
            std::vector<std::vector<int>>(test.beats), test.bpm, test.noteLength, test.waveform, test.filter, 0.05};
        // Cells are counted column by column, and both sides get the same ones. With a sparseness
        // of 7 they are 0, 7, 14 and 21, the last being column 1, row 5. With 1000 only the first
        // cell is lit.
        for (int cell = 0; cell < test.beats * ROWS; cell += test.sparseness) {
            chain.sequencer.pattern[cell / ROWS][cell % ROWS] = true;
            plain.columns[cell / ROWS].push_back(chain.sequencer.ZeduVezuduNotes[cell % ROWS]);
        }

        const Samples expected = plainDelay(plain.render(30), 16537, 0.4, 0.5);
        const Sound sound = rig.tap(chain.delay.signalOutput, 30);
        // Without this, two silent results would pass the comparison.
        EXPECT_GT(peak(expected), 0.005);
        EXPECT_LT(largestDifference(sound.left, expected), 1e-9)
            << test.filter.type << " on waveform " << test.waveform;
        EXPECT_EQ(sound.left, sound.right);
    }
}

TEST(SequencerSound, TheFactoryDoesNotHoldOnToAVoiceThatIsGone) {
    const EngineRig rig;
    auto& factory = KelvarosynthFactory::INSTANCE();
    // The returned voice has no other owner, so it ends with this statement unless the factory
    // keeps a share in it.
    const std::weak_ptr<sonvale::IPolySynthVoice> voice = factory.create(sonvale::TimeEventNote());
    EXPECT_TRUE(voice.expired());
    // Must also work when the voice it once made no longer exists.
    factory.dispose();
}

}  // namespace vorla
