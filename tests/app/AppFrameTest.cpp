/*
 * Drives the whole app through a harness with a fake host, store, clock and life cycle, and checks
 * what a user would see and what ends up in the store. `app.start()` begins a run, and the fake
 * disk outlives it, so a second start stands for opening the app again. Most tests prepare
 * settings or the disk, start, tap controls by name, and then look at colours, texts or stored
 * values.
 */
#include "app/Main.h"
#include "platform/display/StatsMonitor.h"
#include "support/Checks.h"
#include "support/TestApp.h"

namespace vorla {
using namespace support;

struct AppFrame : testing::Test {
    /// Above the title bar, where no artwork lies.
    platform::Colour backdrop() { return app.colourAt({5, 5}); }

    TestApp app;
    // Refers into `app` and so must be declared after it. Tests plant values here before a start
    // and read back what the app has saved.
    Value::Record& disk = app.fakes.store.disk;
};

TEST_F(AppFrame, FitsTheCanvasToTheScreen) {
    struct Case {
        DeviceType device;
        platform::Size screen, stage;
        double ratio, x;
    };
    // The desktop row stays at 1 whatever the screen. Android follows the stage, 900 / 800 =
    // 1.125, and iOS the screen, 960 / 800 = 1.2. Half the width left over becomes x: (600 - 480 *
    // 1.125) / 2 = 30. In the last row the width is the limit: 540 / 480 = 1.125.
    for (const Case& test : std::vector<Case>{
             {DeviceType::Desktop, {1920, 1080}, {480, 800}, 1, 0},
             {DeviceType::Android, {600, 960}, {600, 900}, 1.125, 30},
             {DeviceType::Ios, {750, 960}, {750, 900}, 1.2, 87},
             {DeviceType::Android, {540, 960}, {540, 960}, 1.125, 0},
         }) {
        app.settings.deviceType = test.device;
        app.fakes.host.screen = test.screen;
        app.stageSize = test.stage;
        app.start();
        const Main& main = *app.shownOf<Main>().at(0);
        EXPECT_DOUBLE_EQ(main.scaleY(), test.ratio);
        EXPECT_DOUBLE_EQ(main.x(), test.x);
        EXPECT_EQ(app.colourAt({0, 75 * test.ratio}), 0x333333) << "the title bar reaches the edge";

        app.tap("aboutButton");
        // Just inside two opposite corners. In the rows with side margins, a popup as wide as the
        // canvas alone would miss both.
        for (const Point corner : {Point{0.5, 0.5}, Point{test.stage.width - 1, test.stage.height - 1}}) {
            EXPECT_TRUE(dynamic_cast<PopupB*>(&app.stage().nodeAt(corner))) << "the popup covers the whole screen";
        }
    }
}

TEST_F(AppFrame, AChosenSchemeIsStoredAtOnceAndShownWhenThePopupCloses) {
    app.start();
    EXPECT_EQ(app.fakes.store.openedName, "kelvarosynth");
    EXPECT_EQ(backdrop(), 0xFFFFFF);
    app.tap("colourButton");
    // Taken with the popup open. The same colour after both taps shows that a choice is stored
    // without being shown yet.
    const platform::Colour dimmed = backdrop();
    app.tap("8");
    app.tap("3");
    EXPECT_EQ(disk["colour"], 3);
    EXPECT_EQ(backdrop(), dimmed);

    app.tap("closeButton");
    // The first pass checks the running app; the second, after a restart, checks that the scheme
    // comes back from the store.
    for (int run = 0; run < 2; ++run, app.start()) {
        EXPECT_EQ(backdrop(), 0x005782);
        EXPECT_EQ(app.colourAt({5, 80}), 0x6ABBD2);
        EXPECT_EQ(app.colourAt(app.find("droneButton").localToGlobal({140, 15})), 0x6ABBD2);
    }
}

TEST_F(AppFrame, StoredNonsenseGivesTheMenuInTheFirstScheme) {
    // Covers numbers out of range and values of the wrong type. 4294967299 is 2^32 + 3, which
    // would pass for a 3 if it were cut down to 32 bits.
    for (const Value& nonsense : Value::Array{-1, 10, 4294967299.0, "3", true, Value::Array{1}}) {
        // A marker of 3 counts as a settled visit. Without it `markVisit` would set the colour to
        // 0 and the nonsense would never be read.
        disk = {{"visit", 3}, {"colour", nonsense}, {"currentscreen", nonsense}};
        app.start();
        EXPECT_EQ(backdrop(), 0xFFFFFF);
        EXPECT_TRUE(app.shows("fsqButton"));
    }
    EXPECT_EQ(errorOf([] { const Config second; }), "Direct instantiation is not allowed");
}

TEST_F(AppFrame, AboutNamesTheVersionAndOpensItsThreeLinks) {
    app.start();
    app.tap("aboutButton");
    EXPECT_THAT(app.textOf("popupText"),
                testing::AllOf(testing::StartsWith("Vorlamatic.\nThis"), testing::EndsWith("data.\nVersion 1.2.0.31")));
    // Taps a grid over the text, so the test need not know where the layout puts each link.
    for (int y = 105; y < 450; y += 9) {
        for (int x = 60; x < 400; x += 30) app.tapAt({1.0 * x, 1.0 * y});
    }
    auto& links = app.fakes.host.openedLinks;
    // Several taps hit the same link in a row. `unique` folds only neighbours, so a link that
    // turned up again after another one would still fail the check.
    links.erase(std::unique(links.begin(), links.end()), links.end());
    EXPECT_THAT(links, ElementsAre(app.settings.sonvaleLink, app.settings.ostrevaneLink, app.settings.privacyLink));

    app.tap("closeButton");
    app.tap("supportButton");
    EXPECT_EQ(app.textOf("popupText"),
              "\nThanks for supporting the development of this app. We hope you enjoy using it!");
}

TEST_F(AppFrame, ComesBackWhereItWasSentAwayAndToTheMenuAfterExit) {
    struct Case {
        const char *menuButton, *landmark;
        int code;
    };
    // The codes are those of `ScreenCode`, and each landmark is a control that shows its screen
    // has opened.
    for (const Case& test :
         {Case{"fsqButton", "beatsButton", 1}, {"thereminButton", "waveButtonPopup", 2}, {"droneButton", "osc0", 3}}) {
        app.startIn(test.menuButton);
        app.fakes.lifeCycle.exiting.send();
        EXPECT_EQ(app.fakes.lifeCycle.exitStatus, 0);
        EXPECT_EQ(disk["currentscreen"], test.code);

        app.start();
        app.wait(999);
        EXPECT_THAT(app.texts(), ElementsAre("loading..."));
        // Losing focus while loading must still exit with 0 and keep the stored screen: the next
        // start has to reach the same landmark.
        app.loseFocus();
        EXPECT_EQ(app.fakes.lifeCycle.exitStatus, 0);

        app.start();
        app.finishLoading();
        EXPECT_TRUE(app.shows(test.landmark));
        EXPECT_THAT(app.texts(), testing::Not(Contains("loading...")));

        app.tap("exitButton");
        EXPECT_TRUE(app.shows("fsqButton"));
        // Leaving a screen has to take down all it started: no processor stays in the engine, a
        // block plays as silence and no timer runs on.
        EXPECT_THAT(sonvale::Engine::getInstance().processors(), IsEmpty());
        EXPECT_EQ(peak(app.playBlocks(1)), 0);
        EXPECT_EQ(app.fakes.time.runningTimers(), 0);
        app.loseFocus();
        EXPECT_EQ(app.fakes.lifeCycle.exitStatus, 0);
        // Sent away from the menu, the app stores 0, so the exit has replaced the instrument's
        // code.
        EXPECT_EQ(disk["currentscreen"], 0);
    }
}

TEST_F(AppFrame, WaitsOnTheBackdropWhileTheStoreIsPending) {
    // Holds the opening back until `opened` is sent, which lets the test look at the stage in
    // between.
    app.fakes.store.openOutcome = platform::LocalStore::Outcome::Pending;
    app.start();
    EXPECT_THAT(app.texts(), IsEmpty());
    app.fakes.store.opened.send(true);
    EXPECT_THAT(app.texts(), ElementsAre("sequencer", "drone", "theremin", "about", "support", "colours"));
}

TEST_F(AppFrame, ADebugBuildShowsTheMonitor) {
    app.settings.debug = true;
    app.start();
    app.wait(1100);
    EXPECT_THAT(app.texts(app.shownOf<platform::StatsMonitor>().at(0)), ElementsAre("FPS 59\nMEM 42.0 MB"));
}

}  // namespace vorla
