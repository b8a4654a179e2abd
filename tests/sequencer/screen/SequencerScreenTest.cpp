/*
 * Drives the sequencer screen through the whole app, by taps, slides and typing, and checks what
 * is saved, shown and heard. Saved slots are the main window into the state: a control is used,
 * the slot is read back, and a restart with a load must restore it. The sound is compared with a
 * plain second calculation of the same notes, filter and delay. Sound advances by whole blocks,
 * and the engine is a single shared instance, so the tests also cover the tempo that remains in it
 * when the screen is left.
 */
#include "sequencer/screen/PatternGrid.h"
#include "sonvale/core/Engine.h"
#include "support/Checks.h"
#include "support/Choices.h"
#include "support/PlainSound.h"
#include "support/TestApp.h"

namespace vorla {
using namespace support;

struct SequencerScreen : testing::Test {
    SequencerScreen() { app.startIn("fsqButton"); }

    static sonvale::Engine& engine() { return sonvale::Engine::getInstance(); }
    PatternGrid& grid() { return *app.shownOf<PatternGrid>().at(0); }
    // Columns and rows are 32 units apart, so cell(1, 2) is the local point (49, 81). The
    // conversion follows the grid's current scale and place, which change with the number of
    // beats, so a point must be computed after setBeats, not before.
    Point cell(int u, int v) { return grid().localToGlobal({32.0 * u + 17, 32.0 * v + 17}); }

    /// The lit cells as "column:row", after checking that a saved slot has the same.
    std::vector<std::string> lit() {
        const std::string saved = *app.saveAs("").at(16).as<std::string>();
        std::vector<std::string> cells;
        for (const Button* button : app.shownOf<Button>()) {
            // The pattern is stored column by column with 16 rows each: column 1, row 2 is
            // character 18.
            EXPECT_EQ(saved.at(button->u() * 16 + button->v()) == '1', button->selected());
            if (button->selected()) cells.push_back(std::to_string(button->u()) + ":" + std::to_string(button->v()));
        }
        return cells;
    }

    double playheadColumn() {
        for (const Light* light : app.shownOf<Light>()) {
            if (light->selected()) return light->x() / 32;
        }
        // No light is on. Column 0 is a real answer, so it cannot stand for this.
        return -1;
    }

    void setBeats(const std::string& typed) {
        // A refused number leaves the input open, and then it must not be opened again. The two
        // backspaces clear up to two old digits.
        if (!app.shows("beatsInput")) app.tap("beatsButton");
        app.type("\b\b" + typed);
        app.tap("beatsButton2");
    }

    /// Of the first step, once earlier notes have ended.
    double level() {
        app.playBlocks(3);
        // Rewinding after the wait makes the one measured block begin at the first column.
        app.tap("rewindButton");
        return peak(app.playBlocks(1));
    }

    void record(const std::string& modeButton) {
        // During a take this button stops it instead of opening the choice, so no take may be
        // running here.
        app.tap("recordingButtonPopup");
        app.tap(modeButton);
    }

    Sound playUntilTheDialog() {
        Sound played;
        // The limit ends the loop if no dialog ever comes. The block that brings up the dialog is
        // still included, and only the left channel is collected.
        for (int block = 0; block < 5000 && app.fakes.saveDialog.showing.empty(); ++block) {
            const Sound next = app.playBlocks(1);
            played.left.insert(played.left.end(), next.left.begin(), next.left.end());
        }
        return played;
    }

    /// The left channel, in 16-bit steps.
    Samples saveTake() {
        app.fakes.saveDialog.answer("take.wav");
        // Taking the file out of the fake keeps a later take of the same name from being confused
        // with this one.
        platform::ByteBuffer file = app.fakes.files.written.extract("take.wav").mapped();
        Samples take;
        // The samples start after 44 bytes of header. Left and right alternate, and the loop step
        // skips the right one.
        for (file.setPosition(44); file.bytesAvailable() > 0; file.readBytes(2))
            take.push_back(file.read<std::int16_t>());
        return take;
    }

    // The slot of an untouched screen. Most sliders are stored as a position from 0 to 1, not as
    // the value they show: tempo 110 / 190 is 10 + 110 = 120, release 2 / 7 is 0.2 + 2.8 * 2 / 7 =
    // 1, and filter frequency 240 / 9990 is 10 + 240 = 250. Volume is stored from 0 to 0.1. The
    // beats and the pause flag are the last two elements, 19 and 20.
    static inline const Value::Array START{
        0.05, false, false, 110.0 / 190,           2.0 / 7, 3.0 / 7, 0.5, 240.0 / 9990, 0, 0.1, 1, 0, "",
        51,   0,     0,     std::string(256, '0'), "",      "seq",   16,  false};

    TestApp app;
};

TEST_F(SequencerScreen, EveryControlReachesItsElementOfTheSlotAndComesBackFromIt) {
    EXPECT_THAT(app.saveAs(""), NearlyEquals(START));
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"1.0 REL", "120 BPM", "50 VOL", "||"}));

    setBeats("4");
    app.tapAt(cell(1, 2));
    app.slide("Volume", 0.805);
    app.slide("Tempo", 1);
    app.slide("Release", 0);
    for (const char* name : {"waveformButton3", "minButton", "note5bButton", "octaveDown", "F#", "playPauseButton",
                             "delayButtonPopup", "delayButton"})
        app.tap(name);
    app.slide("DelayLen", 1);
    app.slide("DelayMix", 0.25);
    app.tap("closeButton");
    app.tap("filterButtonPopup");
    app.tap("filterHSButton");
    app.slide("FilterFreq", 1);
    app.slide("FilterRes", 0.5);
    app.slide("FilterGain", 0.75);
    app.tap("closeButton");
    const Value::Array saved = app.saveAs("all");
    // Four columns of 16 rows make 64 characters, and cell 1:2 is number 18.
    const std::string cells = std::string(18, '0') + "1" + std::string(45, '0');
    EXPECT_THAT(saved, NearlyEquals(Value::Array{0.0805, false,       true, 1,  0, 1,     0.25,  1,     0.5, 0.75, 3,
                                                 1,      "highshelf", 52,   -1, 6, cells, "all", "seq", 4,   true}));

    // After a new start the values can come only from the slot. The unnamed save at the top took
    // slot 0, so this one is slot 1.
    app.startIn("fsqButton");
    app.load(1);
    EXPECT_EQ(app.saveAs("all"), saved);
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"0.20 REL", "200 BPM", "80 VOL", ">", "-1", "f#"}));
    for (const char* name : {"waveformButton3", "minButton", "note5bButton"}) EXPECT_TRUE(app.selected(name)) << name;
    EXPECT_EQ(app.colourAt(app.centreOf(app.find("F#"))), 0x999999);
    app.tap("filterButtonPopup");
    // Labels drop the fraction: the resonance is 1 + 9 * 0.5 = 5.5 and shows 5, the gain is 7.5
    // and shows 7.
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"10000 FREQ", "5 RES", "7 GAIN"}));
    app.tap("filterLPButton");
    // A low-pass filter has no use for the gain, so that slider is dimmed while the resonance
    // stays bright.
    EXPECT_THAT((Samples{app.find("FilterRes").opacity(), app.find("FilterGain").opacity()}), ElementsAre(1, 0.5));
}

TEST_F(SequencerScreen, EveryChoiceButtonAndKeyGivesItsCode) {
    // Each case holds the control, its label, the index in the slot, the code expected there and,
    // if needed, the popup to open first. The order matters for the octave: down gives 0 only
    // because up came just before, while from a fresh start it gives -1. The codes 51 and 52 tell
    // apart two scales with the same label, and the keys count down from B as 1, with C as 0.
    const std::vector<ChoiceCase> cases{
        {"waveformButton0", "triangle", 10, 0},
        {"waveformButton1", "sine", 10, 1},
        {"waveformButton2", "saw", 10, 2},
        {"waveformButton3", "square", 10, 3},
        {"waveformButton4", "noise", 10, 4},
        {"filterLPButton", "lo-pass", 12, "lowpass", "filterButtonPopup"},
        {"filterHPButton", "hi-pass", 12, "highpass", "filterButtonPopup"},
        {"filterPBButton", "pk-band", 12, "peakband", "filterButtonPopup"},
        {"filterLSButton", "lo-shelf", 12, "lowshelf", "filterButtonPopup"},
        {"filterHSButton", "hi-shelf", 12, "highshelf", "filterButtonPopup"},
        {"filterOffButton", "off", 12, "", "filterButtonPopup"},
        {"minButton", "min", 11, 1},
        {"majButton", "maj", 11, 0},
        {"note3Button", "3 note", 13, 3},
        {"note4Button", "4 note", 13, 4},
        {"note5Button", "5 note", 13, 51},
        {"note5bButton", "5 note", 13, 52},
        {"note6Button", "6 note", 13, 6},
        {"note7Button", "7 note", 13, 7},
        {"octaveUp", "oct +", 14, 1},
        {"octaveDown", "oct - ", 14, 0},
        {"B", "", 15, 1},
        {"A#", "", 15, 2},
        {"A", "", 15, 3},
        {"G#", "", 15, 4},
        {"G", "", 15, 5},
        {"F#", "", 15, 6},
        {"F", "", 15, 7},
        {"E", "", 15, 8},
        {"D#", "", 15, 9},
        {"D", "", 15, 10},
        {"C#", "", 15, 11},
        {"C", "", 15, 0},
    };
    expectChoices(app, cases);
}

TEST_F(SequencerScreen, EveryControlIsHeard) {
    for (const auto& [filterButton, filter] :
         {std::pair{"filterHPButton", "highpass"}, {"filterPBButton", "peakband"}}) {
        app.startIn("fsqButton");
        setBeats("8");
        for (const auto& [u, v] : {std::pair{0, 0}, {0, 2}, {3, 5}, {7, 7}}) app.tapAt(cell(u, v));
        app.slide("Volume", 0.8);
        app.slide("Tempo", 0.75);
        app.slide("Release", 0.5);
        // Two taps on mute must leave the volume where the slider put it, at 0.08.
        for (const char* name : {"muteButton", "muteButton", "waveformButton2", "D", "minButton", "note7Button",
                                 "octaveDown", "filterButtonPopup", filterButton})
            app.tap(name);
        app.slide("FilterFreq", 0.05);
        app.slide("FilterRes", 0.5);
        app.slide("FilterGain", 0.75);
        for (const char* name : {"closeButton", "delayButtonPopup", "delayButton"}) app.tap(name);
        app.slide("DelayLen", 1);
        app.slide("DelayMix", 0.25);

        // The top row is 84, plus 2 for the key of D, minus 12 for the octave: 74. In this minor
        // scale row 2 is 3 semitones lower, row 5 is 9 lower and row 7 a full octave lower, which
        // gives 71, 65 and 62. The sliders give 10 + 190 * 0.75 = 152.5 BPM and 10 + 9990 * 0.05 =
        // 509.5 for the filter.
        const PlainSequencer plain{
            {{74, 71}, {}, {}, {65}, {}, {}, {}, {62}}, 152.5, 1.6, 2, {filter, 509.5, 5.5, 7.5}, 0.08};
        // The delay time is the one used at 120 BPM in the take test below: moving the Tempo
        // slider does not change it.
        EXPECT_LT(largestDifference(app.playBlocks(15).left, plainDelay(plain.render(15), 16537, 0.8, 0.25)), 1e-7)
            << filter;
    }
}

TEST_F(SequencerScreen, AStrokePaintsWhatItsFirstCellBecame) {
    // The first cell was dark and becomes lit, so the stroke lights what it meets. Column 2 stays
    // dark, because only cells where a move lands are painted, and the move after the release
    // paints nothing.
    app.press(cell(0, 0));
    for (const int u : {1, 3}) app.moveTo(cell(u, 0));
    app.release();
    app.moveTo(cell(5, 5));
    EXPECT_THAT(lit(), ElementsAre("0:0", "1:0", "3:0"));

    // A stroke may begin beside the grid. The first cell it reaches then decides, here 7:7, which
    // becomes lit.
    app.press({2, 400});
    app.moveTo(cell(7, 7));
    app.release();
    // This one starts on a lit cell, so it darkens, and the dark 2:0 on its way stays dark instead
    // of being flipped.
    app.press(cell(1, 0));
    for (const int u : {2, 3}) app.moveTo(cell(u, 0));
    app.release();
    EXPECT_THAT(lit(), ElementsAre("0:0", "7:7"));
}

TEST_F(SequencerScreen, NothingIsPaintedFromASliderOrThroughAPopup) {
    // One lit cell makes sure that the final check reads a real pattern and that no stroke
    // darkened it.
    app.tapAt(cell(0, 0));
    for (const char* slider : {"Release", "Tempo", "Volume"}) {
        app.press(app.centreOf(app.find(slider)));
        app.moveTo(cell(3, 3));
        app.release();
    }
    app.tap("delayButtonPopup");
    app.press(cell(9, 15));
    app.moveTo(cell(10, 15));
    app.release();
    app.tap("closeButton");
    EXPECT_THAT(lit(), ElementsAre("0:0"));
}

TEST_F(SequencerScreen, RandRewritesEveryCellAndClearDarkensThem) {
    app.tapAt(cell(9, 9));
    // The first draw sets the density for the whole pattern, and the rest go to the cells in
    // order: 0.24 and 0.1 are below a quarter and light 0:0 and 0:2, while 0.26 leaves 0:1 dark.
    app.fakes.random.script = {0.15, 0.24, 0.26, 0.1};  // one in 4
    // One draw for the density and 256 for the cells. The high ones darken everything else,
    // including 9:9.
    app.fakes.random.script.resize(257, 0.9);
    app.tap("randomButton");
    EXPECT_THAT(lit(), ElementsAre("0:0", "0:2"));
    app.tap("clearButton");
    EXPECT_THAT(lit(), IsEmpty());
}

TEST_F(SequencerScreen, TakesFourToThirtyTwoBeatsAndKeepsTheColumnsThatRemain) {
    app.tapAt(cell(0, 1));
    app.tapAt(cell(12, 1));
    for (const char* refused : {"", "3", "33"}) {
        setBeats(refused);
        EXPECT_TRUE(app.shows("beatsInput")) << refused;
    }
    struct Case {
        const char* typed;
        std::size_t columns;
        double scale, x;
    };
    // The scale is 432 / (32 * (beats + 1)) but at most 0.8, which is why 4 beats do not get 432 /
    // 160 = 2.7. The expected positions equal 240 - 16 * (beats - 1) * scale, so 32 beats give 240
    // - 496 * 0.409 = 37.09.
    for (const Case& test :
         {Case{"32", 32, 432.0 / 1056, 37.09}, {"04", 4, 0.8, 201.6}, {"16", 16, 432.0 / 544, 49.41}}) {
        setBeats(test.typed);
        EXPECT_THAT(app.shownOf<Button>(), SizeIs(16 * test.columns));
        EXPECT_DOUBLE_EQ(grid().scaleX(), test.scale);
        EXPECT_NEAR(grid().x(), test.x, 0.01);
    }
    // The step down to 4 beats dropped column 12, and going back to 16 does not restore it.
    EXPECT_THAT(lit(), ElementsAre("0:1"));
}

TEST_F(SequencerScreen, PauseHoldsThePositionAndAWholeTempoOrOneSetMeanwhile) {
    // This is 10 + 117.9 = 127.9 BPM. A pause keeps only the whole part, so 127 comes back.
    app.slide("Tempo", 117.9 / 190);
    app.playBlocks(10);
    EXPECT_EQ(playheadColumn(), 5);
    const double position = engine().barPosition();
    app.tap("playPauseButton");
    app.tap("playPauseButton");
    EXPECT_EQ(engine().bpm(), 127);

    app.tap("playPauseButton");
    // During the pause the slider changes the label at once, but the position stands still, and
    // the new tempo starts with the next resume.
    app.slide("Tempo", 1);
    app.playBlocks(5);
    EXPECT_EQ(app.textOf("Tempo"), "200 BPM");
    EXPECT_EQ(engine().barPosition(), position);
    app.tap("rewindButton");
    app.playBlocks(1);
    EXPECT_EQ(playheadColumn(), 0);
    app.tap("playPauseButton");
    EXPECT_EQ(engine().bpm(), 200);
}

TEST_F(SequencerScreen, ASlotsTempoIsHeldWhenItLoadsIntoAPause) {
    // Tempo position 0 means 10 BPM, and the last element marks the slot as saved in a pause.
    app.store(with(START, {{3, 0}, {20, true}}));
    app.startIn("fsqButton");
    app.tap("playPauseButton");
    app.load(0);
    EXPECT_EQ(engine().bpm(), 0);
    app.tap("playPauseButton");
    EXPECT_EQ(engine().bpm(), 10);
}

TEST_F(SequencerScreen, MuteKeepsTheVolumeForLaterButASlotSavedMutedDoesNot) {
    app.tapAt(cell(0, 6));
    app.tap("muteButton");
    app.slide("Volume", 0.8);
    EXPECT_EQ(level(), 0);
    app.saveAs("muted");
    app.tap("muteButton");
    // Unmuting brings in the volume set during the mute, 0.08, and not the one from before it.
    EXPECT_NEAR(level(), 0.2 * 0.08, 1e-5);
    app.load(0);
    EXPECT_EQ(app.textOf("Volume"), "0 VOL");
}

TEST_F(SequencerScreen, AfterALoadTheLabelAndTheSoundBothFollowTheSlotsGain) {
    app.tapAt(cell(0, 6));
    app.slide("Volume", 0.05);
    app.tap("muteButton");
    app.loseFocus();
    app.store(with(START, {{0, 0}}));
    app.start();
    app.finishLoading();
    // Unmuting must not bring back the volume that was muted before the load, because the slot's
    // gain of 0 has replaced it.
    app.tap("muteButton");
    EXPECT_EQ(app.textOf("Volume"), "0 VOL");
    EXPECT_EQ(level(), 0);

    app.slide("Volume", 0.705);
    app.tap("muteButton");
    app.load(1);
    EXPECT_EQ(app.textOf("Volume"), "0 VOL");
}

TEST_F(SequencerScreen, AOneLoopTakeIsWhatWasPlayedAndFollowsTheFormulas) {
    for (const auto& [u, v] : {std::pair{0, 6}, {0, 10}, {5, 0}, {15, 15}}) app.tapAt(cell(u, v));
    // Paused first, so that the filter and delay are set before anything sounds and the take
    // starts from silence.
    app.tap("playPauseButton");
    for (const char* name :
         {"delayButtonPopup", "delayButton", "closeButton", "filterButtonPopup", "filterLPButton", "closeButton"})
        app.tap(name);
    record("recordingButton");
    EXPECT_EQ(app.textOf("recordingButtonPopup"), "stop");
    const Sound played = playUntilTheDialog();
    EXPECT_EQ(app.textOf("recordingButtonPopup"), "rec");
    EXPECT_EQ(app.textOf("playPauseButton"), ">");

    // The resonance is the factory's 2, not the slider's 1, until the slider moves.
    PlainSequencer plain{std::vector<std::vector<int>>(16), 120, 1, 1, {"lowpass", 250, 2, 0}, 0.05};
    plain.columns[0] = {69, 60};
    plain.columns[5] = {84};
    plain.columns[15] = {48};
    Samples expected = plainDelay(plain.render(29), 16537, 0.4, 0.5), heard = played.left;
    for (double& sample : expected) sample *= 32767;
    // Cutting toward zero gives exactly the numbers in the file, so the take must match what was
    // heard without any difference. The formula's samples are not cut, hence the allowance of one
    // step below.
    for (double& sample : heard) sample = std::trunc(sample * 32767);
    const Samples take = saveTake();
    EXPECT_EQ(largestDifference(take, heard), 0);
    EXPECT_LE(largestDifference(take, expected), 1);
}

TEST_F(SequencerScreen, AContinuousTakeEndsAtStopAtExitOrAtItsLimit) {
    record("recordingButtonCont");
    app.playBlocks(40);
    app.tap("recordingButtonPopup");
    EXPECT_THAT(saveTake(), SizeIs(40 * BLOCK));

    // Started in a pause, so nothing is played. The time limit still runs: it lies between 5
    // minutes and 5 minutes 45 seconds, and the take it ends has no samples.
    record("recordingButtonCont");
    EXPECT_EQ(app.textOf("playPauseButton"), ">");
    app.wait(5 * 60 * 1000);
    EXPECT_THAT(app.fakes.saveDialog.showing, IsEmpty());
    app.wait(45 * 1000);
    EXPECT_THAT(saveTake(), IsEmpty());

    app.tap("playPauseButton");
    record("recordingButtonCont");
    app.playBlocks(2);
    // Leaving ends the take, and its dialog can still be answered afterwards, on the other screen.
    app.tap("exitButton");
    EXPECT_TRUE(app.shows("fsqButton"));
    EXPECT_EQ(engine().bpm(), 120);
    EXPECT_EQ(app.stored("seqtemp").back().at(20), false) << "leaving is no pause";
    EXPECT_THAT(saveTake(), SizeIs(2 * BLOCK));
}

TEST_F(SequencerScreen, TheDelayTimeComesFromTheTempoLeftBehind) {
    app.tapAt(cell(0, 6));
    // Leaving in a pause leaves the engine with a tempo of 0.
    for (const char* name : {"delayButtonPopup", "delayButton", "closeButton", "playPauseButton", "exitButton"})
        app.tap(name);
    app.enter("fsqButton");
    app.tap("playPauseButton");

    PlainSequencer plain{std::vector<std::vector<int>>(16), 120, 1, 1, {"", 250, 2, 0}, 0.05};
    plain.columns[0] = {69};
    // The delay time was worked out on entry from that tempo of 0, which gives one block. The
    // resume at 120 BPM does not correct it.
    EXPECT_LT(largestDifference(app.playBlocks(6).left, plainDelay(plain.render(6), BLOCK, 0.4, 0.5)), 1e-8);
}

TEST_F(SequencerScreen, LoadsEarlySlotsButNoUnknownCodes) {
    // An early slot ends before the beats and the pause flag, and its pattern may be shorter than
    // the grid. Loading fills in 16 beats, playing and dark cells.
    Value::Array early = with(START, {{16, "01"}});
    early.resize(19);
    app.store(early);
    // Each of these slots has one bad element: a waveform that is not whole, an unknown filter,
    // scale and key, and more than 32 beats.
    for (const auto& damage : std::map<int, Value>{{10, 1.5}, {12, "notch"}, {13, 5}, {15, 12}, {19, 33}})
        app.store(with(START, {damage}));
    app.startIn("fsqButton");
    // Moves beats and pause away from their defaults, so the check below shows that the early slot
    // really resets them.
    setBeats("8");
    app.tap("playPauseButton");

    EXPECT_THAT(reportsOf([&] {
                    for (int slot = 0; slot < 6; ++slot) app.load(slot);
                }),
                SizeIs(5));
    // Still the state of slot 0, which was loaded first: a refused slot changes nothing, not even
    // the elements that were valid.
    EXPECT_THAT(app.saveAs(""), NearlyEquals(with(START, {{16, "01" + std::string(254, '0')}})));
}

}  // namespace vorla
