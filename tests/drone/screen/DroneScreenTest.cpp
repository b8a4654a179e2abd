/*
 * Works the drone screen by the names of its controls and compares three views of one state: the
 * labels, the array that a save writes, and the rendered sound. In that array element 0 is the
 * current oscillator, 1 to 16 each hold four entries, one per oscillator, and 17 and 18 are the
 * slot's name and type. Expected arrays are made from that of an untouched screen by replacing
 * single entries. Controls act on the current oscillator, so an osc button has to be tapped before
 * them to reach another one.
 */
#include "support/Checks.h"
#include "support/Choices.h"
#include "support/PlainSound.h"
#include "support/TestApp.h"

namespace vorla {
using namespace support;

struct DroneScreen : testing::Test {
    DroneScreen() { app.startIn("droneButton"); }

    static Value four(const Value& entry) { return Value::Array(4, entry); }

    /// `settings` with other entries for one oscillator.
    static Value::Array withEntries(Value::Array settings, int oscillator, const std::map<int, Value>& entries) {
        // `settings` is a copy, so START itself never changes. Only elements 1 to 16 may be named,
        // because the others hold no array.
        for (const auto& [element, value] : entries) settings[element].as<Value::Array>()->at(oscillator) = value;
        return settings;
    }

    // Moves every setting of the current oscillator away from its start value, giving the two maps
    // of changes below. The buttons for mute, delay and pattern steps toggle, so a second call on
    // the same oscillator would not give the same state.
    void changeEverything() {
        for (const char* name :
             {"waveformButton1", "filterPBButton", "lfoFreqButton", "lfobutton3", "delayButton", "muteButton"})
            app.tap(name);
        for (const char* name : {"Note", "Vol", "FilterRes", "FilterGain", "LfoSpeed", "LfoDepth", "DelayLen"})
            app.slide(name, 1);
        for (const char* name : {"Detune", "FilterFreq", "DelayMix"}) app.slide(name, 0);
    }

    static inline const Value::Array ALL_ON = Value::Array(16, 1);
    static inline const Value::Array START{
        0,        four(24),  four(0),   four(2),      four(0),     four(false), four(""),  four(250), four(2), four(10),
        four(""), four(500), four(0.5), four(ALL_ON), four(false), four(0.4),   four(0.5), "",        "dro"};
    // The changes are split by what the clear button does: these it resets for the current
    // oscillator only, those of HEARD_CHANGES for all four. The numbers are the ends of the
    // sliders' ranges, such as 10 for the filter frequency at position 0 and 2000 for the LFO
    // speed at 1.
    static inline const std::map<int, Value> HIDDEN_CHANGES{
        {7, 10}, {8, 10}, {9, 20}, {11, 2000}, {12, 1}, {13, with(ALL_ON, {{3, 0}})}, {15, 0.8}, {16, 0}};
    static inline const std::map<int, Value> HEARD_CHANGES{{1, 96},   {2, -10},        {3, 1},       {4, 0.1},
                                                           {5, true}, {6, "peakband"}, {10, "freq"}, {14, true}};

    TestApp app;
};

TEST_F(DroneScreen, EveryControlReachesTheCurrentOscillatorAloneAndComesBackFromItsSlot) {
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"C2", "65.40Hz", "0 DETUNE", "250 FREQ", "2 RES", "10 GAIN",
                                                    "300 BPM", "0.5 DEPTH", "0.4 LEN", "0.5 MIX", "0 VOL"}));
    // Becomes slot 0, so the changed settings saved below are slot 1.
    EXPECT_EQ(app.saveAs(""), START);

    app.tap("osc2");
    changeEverything();
    const Value::Array expected = with(withEntries(withEntries(START, 2, HIDDEN_CHANGES), 2, HEARD_CHANGES), {{0, 2}});
    EXPECT_THAT(app.saveAs(""), NearlyEquals(expected));

    // A fresh start drops what the controls held, so the labels and buttons below can only come
    // from the slot. The frequency includes the detune: 4185.6 * (1 - 10 / 200) = 3976.32.
    app.startIn("droneButton");
    app.load(1);
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"C8", "3976.32Hz", "-10 DETUNE", "10 FREQ", "10 RES", "20 GAIN",
                                                    "1200 BPM", "1.00 DEPTH", "0.80 LEN", "0.00 MIX", "1.00 VOL"}));
    for (const char* name : {"osc2", "waveformButton1", "filterPBButton", "lfoFreqButton", "delayButton", "muteButton"})
        EXPECT_TRUE(app.selected(name)) << name;
    EXPECT_FALSE(app.selected("lfobutton3"));

    // The first oscillator was never changed and has its LFO off, so its depth is still 0.5 and
    // the slider is dimmed. Going back to the third must lose nothing.
    app.tap("osc0");
    EXPECT_EQ(app.textOf("LfoDepth"), "0.50 DEPTH");
    EXPECT_EQ(app.find("LfoDepth").opacity(), 0.5);
    app.tap("osc2");
    EXPECT_THAT(app.saveAs(""), NearlyEquals(expected));
}

TEST_F(DroneScreen, EveryChoiceButtonGivesItsCode) {
    // A row gives the button, its label, the element of the saved array and the code expected
    // there. The start values 2, "", "" and 0 come after another button of their group, so their
    // taps too have something to change.
    const std::vector<ChoiceCase> cases{
        {"waveformButton0", "triangle", 3, 0},
        {"waveformButton1", "sine", 3, 1},
        {"waveformButton2", "saw", 3, 2},
        {"waveformButton3", "square", 3, 3},
        {"waveformButton4", "noise", 3, 4},
        {"filterLPButton", "lo-pass", 6, "lowpass"},
        {"filterHPButton", "hi-pass", 6, "highpass"},
        {"filterPBButton", "pk-band", 6, "peakband"},
        {"filterLSButton", "lo-shlf", 6, "lowshelf"},
        {"filterHSButton", "hi-shlf", 6, "highshelf"},
        {"filterOffButton", "off", 6, ""},
        {"lfoVolButton", "volume", 10, "vol"},
        {"lfoFreqButton", "pitch", 10, "freq"},
        {"lfoFilterButton", "filter", 10, "filter"},
        {"lfoOffButton", "off", 10, ""},
        {"osc3", "O4", 0, 3},
        {"osc2", "O3", 0, 2},
        {"osc1", "O2", 0, 1},
        {"osc0", "O1", 0, 0},
    };
    expectChoices(app, cases);
}

TEST_F(DroneScreen, EveryControlIsHeard) {
    for (const auto& [filterButton, filter] :
         {std::pair{"filterHPButton", "highpass"}, {"filterPBButton", "peakband"}}) {
        app.startIn("droneButton");
        for (const char* name :
             {"osc1", "waveformButton0", filterButton, "lfoFilterButton", "lfobutton14", "delayButton"})
            app.tap(name);
        // Positions map linearly to each range: 0.05 of 10 to 10000 is 509.5, 0.5 of 1 to 10 is
        // 5.5, 0.75 of 5 to 2000 is 1501.25. Note and detune round down to whole steps: 45.5 gives
        // note 45, which is 220 Hz, and -10 + 20 * 0.775 = 5.5 gives 5, a factor of 1.025.
        const std::map<std::string, double> positions{
            {"Note", 45.5 / 96}, {"Detune", 0.775}, {"FilterFreq", 0.05}, {"FilterRes", 0.5}, {"FilterGain", 0.75},
            {"LfoSpeed", 0.75},  {"LfoDepth", 0.5}, {"DelayLen", 1},      {"DelayMix", 0.25}, {"Vol", 0.8}};
        for (const auto& [name, position] : positions) app.slide(name, position);
        // Muting and unmuting must bring back the volume of 0.08, which is 0.8 of the full 0.1.
        app.tap("muteButton");
        app.tap("muteButton");

        const PlainDrone plain{220 * 1.025, 0, {filter, 509.5, 5.5, 15}, "filter", 1501.25, 0.1, "1111111111111101"};
        EXPECT_LT(
            largestDifference(app.playBlocks(15).left, plainMix(plainDelay(plain.render(14), 33075, 0.8, 0.25), 0.08)),
            1e-7)
            << filter;
    }
}

TEST_F(DroneScreen, EveryNoteAndDetuneSurvivesSwitchingAndLoading) {
    for (int note = 0; note <= 96; ++note) {
        // The detune runs through -10 to 10 over and over: note 0 gets -10, note 20 gets 10, note
        // 21 gets -10 again.
        const Value::Array slot = withEntries(START, 1, {{1, note}, {2, note % 21 - 10}});
        app.fakes.store.data()["slot"] = Value::Array{Value::Record{{"settings", slot}}};
        app.load(0);
        // Choosing the oscillator passes its values through the sliders. Since positions round
        // down, one that is slightly too low would come back a step lower.
        app.tap("osc1");
        app.tap("osc0");
        const Value::Array saved = app.saveAs("");
        EXPECT_EQ(saved[1], slot[1]);
        EXPECT_EQ(saved[2], slot[2]);
    }
}

TEST_F(DroneScreen, ClearSilencesAllButResetsOnlyTheCurrentOscillatorsHiddenValues) {
    changeEverything();
    app.tap("osc3");
    changeEverything();
    // The second round left this oscillator muted. Unmuted again, it can be silent only because of
    // the clear button.
    app.tap("muteButton");
    app.tap("clearButton");
    EXPECT_EQ(peak(app.playBlocks(2)), 0);
    EXPECT_TRUE(app.selected("osc3"));
    // The first oscillator keeps its hidden changes and loses the heard ones, the current one
    // loses both, and the choice of oscillator stays.
    EXPECT_THAT(app.saveAs(""), NearlyEquals(with(withEntries(START, 0, HIDDEN_CHANGES), {{0, 3}})));
}

TEST_F(DroneScreen, IsSilentUntilAVolumeIsRaisedAndMuteKeepsTheVolumeForLater) {
    EXPECT_EQ(peak(app.playBlocks(2)), 0);
    app.slide("Vol", 1);
    const Sound saw = app.playBlocks(4);
    EXPECT_NEAR(pitch(saw.left), 65.4, 0.001);
    // A full slider means a volume of 0.1, so the expected peak is 0.1 * 0.1 * 0.707, about
    // 0.0071.
    EXPECT_NEAR(peak(saw), 0.1 * 0.1 * std::sqrt(0.5), 1e-5);

    app.tap("muteButton");
    // Moved while muted, the slider makes no sound but sets the level for the unmuting, half of
    // the first.
    app.slide("Vol", 0.5);
    EXPECT_EQ(peak(app.playBlocks(1)), 0);
    app.tap("muteButton");
    EXPECT_NEAR(peak(app.playBlocks(4)), peak(saw) / 2, 1e-5);
}

TEST_F(DroneScreen, TheDetuneLabelRoundsDownAndLeavesTheFrequencyLabelAlone) {
    app.slide("Detune", 1);
    EXPECT_EQ(app.textOf("Note"), "C2 65.40Hz");
    // Moving the note refreshes the label with the detune already set: 65.4 * 1.05 = 68.67.
    app.slide("Note", 24.5 / 96);
    EXPECT_EQ(app.textOf("Note"), "C2 68.67Hz");

    // -10 + 20 * 0.475 = -0.5, which rounds down to -1. Choosing the oscillator again writes the
    // label anew, now with 0.
    app.slide("Detune", 0.475);
    EXPECT_EQ(app.textOf("Detune"), "-1 DETUNE");
    app.tap("osc0");
    EXPECT_EQ(app.textOf("Detune"), "0 DETUNE");
}

TEST_F(DroneScreen, LoadsALastDigitBeyondARangeButNoBadEntryOrLength) {
    // Slot 0 is the good one, although its depth exceeds 1 in the last digit. The five after it
    // each have one bad entry for the fourth oscillator, not the current one, and the seventh has
    // five volumes instead of four.
    app.store(withEntries(START, 0, {{1, 36}, {12, 1.0000000000000004}}));
    for (const auto& damage : std::map<int, Value>{{1, 97}, {3, 5}, {10, "pan"}, {12, 0}, {13, Value::Array(15, 1)}})
        app.store(withEntries(START, 3, {damage}));
    app.store(with(START, {{4, Value::Array(5, 0)}}));
    app.startIn("droneButton");
    EXPECT_THAT(reportsOf([&] {
                    for (int slot = 0; slot < 7; ++slot) app.load(slot);
                }),
                SizeIs(6));
    // The note is still that of slot 0, so the six refused slots changed nothing.
    EXPECT_EQ(app.textOf("Note"), "C3 130.80Hz");
}

}  // namespace vorla
