/*
 * Plays the theremin through its screen on fake devices and compares the sound and the saved
 * values with figures worked out by hand. Each test begins on a freshly opened screen, and those
 * that need a phone start over with another device type. Touches, slider moves and tilt readings
 * go in through `app`. Sound comes out only as blocks are played, so the order of gestures and
 * blocks decides what is heard.
 */
#include "support/Checks.h"
#include "support/Choices.h"
#include "support/PlainSound.h"
#include "support/TestApp.h"

namespace vorla {
using namespace support;

struct ThereminScreen : testing::Test {
    ThereminScreen() { app.startIn("thereminButton"); }

    void startAsPhone() {
        app.settings.deviceType = DeviceType::Android;
        app.startIn("thereminButton");
    }

    // A press alone is silent, so it takes a move to start the tone. The press lands at 700, clear
    // of the bottom bar, which is silent at 746.
    void dragTo(Point position) {
        app.press({240, 700});
        app.moveTo(position);
    }

    /// Once the glides have settled.
    Sound tone() {
        // A glide takes 4410 frames and two blocks are longer than that, so the four that are
        // returned hold a steady tone.
        app.playBlocks(2);
        return app.playBlocks(4);
    }

    // Both are compared as ratios, so the tolerance is relative: 2e-4 for the pitch and 1e-2 for
    // the level.
    void expectTone(double hertz, double level) {
        const Sound sound = tone();
        EXPECT_NEAR(pitch(sound.left) / hertz, 1, 2e-4);
        EXPECT_NEAR(peak(sound) / level, 1, 1e-2);
    }

    void hold(platform::Acceleration tilt) {
        for (int reading = 0; reading < 40; ++reading) app.fakes.accelerometer.readings.send(tilt);
    }

    static inline const Value NONE;
    // What a new theremin saves, by slot. Slot 0 is the volume, 1 and 2 the mute and delay
    // switches, 5 and 6 the delay sliders, 7 the glide, 8 the lowest note, 9 the range in hertz,
    // 10 the waveform and 11 the control. Tests change single slots by index, so the order
    // matters.
    static inline const Value::Array START{0.5, false,   false, NONE, NONE, 3.0 / 7, 0.5,  true, 12,        4000,
                                           1,   "touch", NONE,  NONE, NONE, NONE,    NONE, "",   "theremin"};

    TestApp app;
};

TEST_F(ThereminScreen, APressIsSilentADragPlaysAndAReleaseFades) {
    app.press({240, 400});
    EXPECT_EQ(peak(tone()), 0);
    app.moveTo({240, 400});
    // Pitch rises by equal ratios across the width, so the middle gives the square root of 32.7 *
    // 4032.7, which is 363.14. The level falls evenly with y, and halfway down it is half of 0.05.
    expectTone(363.14, 0.025);
    // Left of the stage the pitch goes on falling: -48 / 480 is -0.1, about 20.2 Hz. A y of 55
    // gives 1 - 55 / 800 = 0.93125 and still sounds, while 54 below is in the bar.
    app.moveTo({-48, 55});
    expectTone(32.7 * std::pow(4032.7 / 32.7, -0.1), 0.93125 * 0.05);
    app.release();
    app.moveTo({240, 400});
    EXPECT_EQ(peak(tone()), 0);
}

TEST_F(ThereminScreen, FallsSilentAfterATapShorterThanABlock) {
    app.press({240, 400});
    app.moveTo({242, 400});
    app.release();
    app.playBlocks(3);
    EXPECT_EQ(peak(app.playBlocks(1)), 0.0);
}

TEST_F(ThereminScreen, TheBarsPopupsAndMuteAreSilent) {
    const auto expectSilentAt = [&](Point position) {
        dragTo(position);
        EXPECT_EQ(peak(tone()), 0) << position.y;
        app.release();
    };
    expectSilentAt({240, 54});
    expectSilentAt({240, 746});
    app.tap("waveButtonPopup");
    expectSilentAt({240, 400});
    app.tap("closeButton");
    app.tap("muteButton");
    expectSilentAt({240, 400});
    // Switching the sound back on must not revive the tone of the finger lifted before.
    app.tap("muteButton");
    EXPECT_EQ(peak(tone()), 0);
}

TEST_F(ThereminScreen, TheSlidersSetItsBoundsUpToTheLimitOnAScaledScreen) {
    app.fakes.host.screen = app.stageSize = {1200, 1600};
    startAsPhone();
    app.slide("Vol", 1);
    app.tap("freqButtonPopup");
    // The slider spans 96 semitones from C0, and 19.5 shows as note 19, G1. The extra half keeps
    // the thumb away from the border between two notes.
    app.slide("Note", 19.5 / 96);
    EXPECT_EQ(app.textOf("Note"), "G1 49Hz");
    app.slide("Note", 1);
    app.slide("Range", 1);
    EXPECT_EQ(app.textOf("Note"), "C8 4185.6Hz");
    app.tap("closeButton");

    // The 480 by 800 layout is scaled by 2 and centred, which leaves 120 on each side, so this is
    // its right edge at half height. C8 plus the range of 15000 would be 19185.6 Hz, but the pitch
    // stops at 15050.
    dragTo({120 + 960, 800});
    expectTone(15050, 0.05);
}

TEST_F(ThereminScreen, TheDelayEchoesWhatWasPlayedBeforeItWasSwitchedOn) {
    dragTo({240, 400});
    const Sound played = app.playBlocks(1);
    app.release();
    app.playBlocks(4);
    app.tap("delayButtonPopup");
    app.tap("delayButton");
    const Sound echo = app.playBlocks(2);
    // The echo comes 16537 frames after the sound at a fifth of its level. Five blocks have passed
    // between the start of `played` and that of `echo`, hence the subtraction.
    for (const int frame : {500, 3000})
        EXPECT_NEAR(echo.left[frame + 16537 - 5 * BLOCK], played.left[frame] * 0.2, 1e-8);
}

TEST_F(ThereminScreen, TiltPlaysWithoutATouchOnPhones) {
    EXPECT_FALSE(app.shows("controlsButtonPopup"));
    EXPECT_FALSE(app.fakes.accelerometer.readings.hasListeners());
    startAsPhone();
    hold({0.5, 0.75});
    EXPECT_EQ(peak(tone()), 0);

    app.tap("controlsButtonPopup");
    app.tap("tiltButton");
    hold({0.5, 0.75});
    // Tilt is chosen by now, but the open popup keeps it silent.
    EXPECT_EQ(peak(tone()), 0);
    app.tap("closeButton");
    hold({0.5, 0.75});
    // A touch here would give another pitch and level, so the tone expected next shows that the
    // finger no longer counts.
    dragTo({400, 100});
    expectTone(363.14, 0.25 * 0.05);
    hold({-1, -1});
    expectTone(4032.7, 0.05);

    app.tap("exitButton");
    EXPECT_FALSE(app.fakes.accelerometer.readings.hasListeners());
}

TEST_F(ThereminScreen, EveryChoiceButtonGivesItsCode) {
    startAsPhone();
    // Each row's code differs from the one before it. Sine and touch, the choices at the start,
    // come after another choice for that reason.
    const std::vector<ChoiceCase> cases{
        {"waveformButton0", "triangle", 10, 0, "waveButtonPopup"},
        {"waveformButton1", "sine", 10, 1, "waveButtonPopup"},
        {"waveformButton2", "saw", 10, 2, "waveButtonPopup"},
        {"waveformButton3", "square", 10, 3, "waveButtonPopup"},
        {"tiltButton", "tilt", 11, "tilt", "controlsButtonPopup"},
        {"touchButton", "touch", 11, "touch", "controlsButtonPopup"},
    };
    expectChoices(app, cases);
}

TEST_F(ThereminScreen, EveryControlIsHeard) {
    for (const bool glide : {true, false}) {
        app.startIn("thereminButton");
        app.slide("Vol", 0.8);
        for (const char* name :
             {"muteButton", "muteButton", "waveButtonPopup", "waveformButton0", "closeButton", "freqButtonPopup"})
            app.tap(name);
        // Glide is on after each start, so a single tap switches it off.
        if (!glide) app.tap("interpolationButton");
        app.slide("Note", 45.5 / 96);
        app.slide("Range", 0.1);
        for (const char* name : {"closeButton", "delayButtonPopup", "delayButton"}) app.tap(name);
        app.slide("DelayLen", 1);
        app.slide("DelayMix", 0.25);
        app.tap("closeButton");
        dragTo({240, 200});

        // Halfway up the span of 1590 Hz above A3, reached from 0 Hz and from silence.
        const double hertz = std::sqrt(220 * (220 + 1590));
        Samples triangle;
        double phase = 0;
        for (int frame = 0; frame < 8 * BLOCK; ++frame) {
            // Level and pitch both climb over 4410 frames. Without glide, ceil makes the pitch
            // factor 0 on frame 0 and 1 from then on, while the level still climbs.
            const double ramp = std::min(frame / 4410.0, 1.0);
            triangle.push_back((1 - 4 * std::abs(phase - 0.5)) * 0.75 * 0.08 * ramp);
            phase = std::fmod(phase + hertz / RATE * (glide ? ramp : std::ceil(ramp)), 1);
        }
        // No block may be played between the drag and this, as the expected wave begins with the
        // first frame of the glide.
        EXPECT_LT(largestDifference(app.playBlocks(8).left, plainDelay(triangle, 16537, 0.8, 0.25)), 1e-7) << glide;
    }
}

TEST_F(ThereminScreen, EveryControlReachesItsSlotAndTiltStaysTouchOnTheDesktop) {
    startAsPhone();
    EXPECT_THAT(app.saveAs(""), NearlyEquals(START));
    app.slide("Vol", 0.75);
    for (const char* name : {"muteButton", "controlsButtonPopup", "tiltButton", "closeButton", "waveButtonPopup",
                             "waveformButton2", "closeButton", "delayButtonPopup", "delayButton"})
        app.tap(name);
    app.slide("DelayLen", 0);
    app.slide("DelayMix", 1);
    for (const char* name : {"closeButton", "freqButtonPopup", "interpolationButton"}) app.tap(name);
    app.slide("Note", 0.3);
    app.slide("Range", 0);
    app.tap("closeButton");
    // Note 0.3 * 96 is 28.8, saved unrounded, and the lowest range is 100 Hz.
    const Value::Array expected =
        with(START,
             {{0, 0.75}, {1, true}, {2, true}, {5, 0}, {6, 1}, {7, false}, {8, 28.8}, {9, 100}, {10, 2}, {11, "tilt"}});
    EXPECT_THAT(app.saveAs(""), NearlyEquals(expected));

    startAsPhone();
    // Saves count from 0: START is 0 and the changed one 1. The save below becomes 2 and the one
    // stored by hand 3.
    app.load(1);
    EXPECT_THAT(app.saveAs(""), NearlyEquals(expected));

    app.settings.deviceType = DeviceType::Desktop;
    app.store(with(START, {{10, 4}}));
    app.startIn("thereminButton");
    app.load(1);
    EXPECT_THAT(reportsOf([&] { app.load(3); }), SizeIs(1)) << "the theremin has no noise";
    // The refused save leaves the earlier values whole; had any of it been taken, START's volume
    // of 0.5 would show. Only tilt has changed, to touch.
    EXPECT_THAT(app.saveAs(""), NearlyEquals(with(expected, {{11, "touch"}})));
}

}  // namespace vorla
