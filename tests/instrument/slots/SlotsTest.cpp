// What the three instruments do alike with their slots.

#include "controls/VerticalScrollbar.h"
#include "sonvale/core/Engine.h"
#include "support/Checks.h"
#include "support/TestApp.h"

namespace vorla {
using namespace support;

// `temporaryType` is null for an instrument that keeps no temporary slot when the app is left.
struct Instrument {
    const char *menuButton, *type, *temporaryType;

    // GoogleTest finds this by its parameter type and names the instrument in failure messages
    // instead of dumping its bytes.
    friend void PrintTo(const Instrument& instrument, std::ostream* out) { *out << instrument.type; }
};

struct Slots : testing::TestWithParam<Instrument> {
    // Also serves to start again after the app was left, with the slots stored so far.
    void start() { app.startIn(GetParam().menuButton); }

    TestApp app;
};

INSTANTIATE_TEST_SUITE_P(Every, Slots,
                         testing::Values(Instrument{"fsqButton", "seq", "seqtemp"},
                                         Instrument{"droneButton", "dro", "drotemp"},
                                         Instrument{"thereminButton", "theremin", nullptr}));

TEST_P(Slots, AreSavedListedLoadedAndDeletedByName) {
    // A slot of another type takes number 0. Rows are numbered by their place in the whole store,
    // so the instrument's own begin at load1 and load0 is not shown.
    app.store(with(Value::Array(19), {{17, "foreign"}, {18, "other"}}));
    start();
    // The name has 12 characters and is cut to 10. This slot is saved unmuted and the next two
    // muted, which tells later which one was loaded.
    app.saveAs("eleven chars");
    app.tap("muteButton");
    app.saveAs("");
    // Must appear as typed, not be read as markup.
    app.saveAs("<b>&lt;");

    app.tap("loadButton");
    EXPECT_FALSE(app.shows("load0"));
    EXPECT_THAT((std::vector{app.textOf("load1"), app.textOf("load2"), app.textOf("load3")}),
                ElementsAre("eleven cha", "", "<b>&lt;"));
    app.tap("load1");
    EXPECT_FALSE(app.selected("muteButton"));
    app.load(2);
    EXPECT_TRUE(app.selected("muteButton"));

    app.tap("loadButton");
    app.tap("delete1");
    EXPECT_FALSE(app.shows("closeButton"));
    // Leaving and starting again shows that the deletion was stored. The rows behind the deleted
    // one have moved up by one number.
    app.loseFocus();
    start();
    app.tap("loadButton");
    EXPECT_THAT((std::vector{app.textOf("load1"), app.textOf("load2")}), ElementsAre("", "<b>&lt;"));
    EXPECT_FALSE(app.shows("load3"));
}

TEST_P(Slots, ScrollFromTheFifteenthOn) {
    start();
    // Fourteen rows just fit, so no scrollbar appears until the next save.
    for (int count = 0; count < 14; ++count) app.saveAs("row");
    app.tap("loadButton");
    EXPECT_THAT(app.shownOf<VerticalScrollbar>(), IsEmpty());
    app.tap("closeButton");

    // Only the fifteenth slot is muted, so a selected mute button proves that this one was loaded.
    app.tap("muteButton");
    app.saveAs("last");
    app.tap("muteButton");
    app.tap("loadButton");
    app.tap("load14");
    EXPECT_TRUE(app.shows("load14")) << "a row outside the window takes no tap";
    // One unit of the wheel scrolls by 2 percent, so 50 units reach the end of the list.
    app.stage().wheel({0, 0}, -50);
    app.tap("load14");
    EXPECT_TRUE(app.selected("muteButton"));

    app.tap("loadButton");
    // Opened again, the list stands at its top and not where it was left.
    EXPECT_EQ(app.find("load0").localToGlobal({}).y, 90);
}

TEST_P(Slots, TheirPopupsHoldTheSoundOnPhonesOnly) {
    for (const DeviceType device : {DeviceType::Desktop, DeviceType::Ios}) {
        app.settings.deviceType = device;
        // Makes the slot saved below number 0 for the second device as well.
        app.fakes.store.disk.clear();
        start();
        // The engine's bar position moves on during a block only if the sound is not held.
        const auto soundRuns = [&] {
            const double before = sonvale::Engine::getInstance().barPosition();
            app.playBlocks(1);
            return sonvale::Engine::getInstance().barPosition() != before;
        };
        // The order matters: "saveButton2" writes the slot that "load0" loads and "delete0" then
        // removes.
        for (const auto& [opener, closer] : {std::pair{"saveButton", "closeButton"},
                                             {"saveButton", "saveButton2"},
                                             {"loadButton", "closeButton"},
                                             {"loadButton", "load0"},
                                             {"loadButton", "delete0"}}) {
            app.tap(opener);
            EXPECT_EQ(soundRuns(), device == DeviceType::Desktop) << opener;
            app.tap(closer);
            EXPECT_TRUE(soundRuns()) << closer;
        }
    }
}

TEST_P(Slots, TemporaryOnesPileUpUntilExitAndTheNewestComesBack) {
    const char* temporary = GetParam().temporaryType;
    start();
    app.saveAs("temp");
    // Each round flips the mute button and leaves the app. With temporary slots the state carries
    // over, so it runs muted, unmuted, muted, and an older slot coming back would be noticed.
    // Without them each start is unmuted.
    for (int loss = 0; loss < 3; ++loss) {
        app.tap("muteButton");
        const bool muted = app.selected("muteButton");
        app.loseFocus();
        start();
        EXPECT_EQ(app.selected("muteButton"), temporary && muted);
    }
    if (!temporary) return;
    EXPECT_THAT(app.stored(temporary), SizeIs(3));

    // Unmutes the screen without saving. Regaining the focus then loads the newest temporary slot,
    // which is muted.
    app.tap("muteButton");
    app.fakes.lifeCycle.focusRegained.send();
    EXPECT_TRUE(app.selected("muteButton"));
    app.tap("exitButton");
    // The exit button leaves a single temporary slot. The one merely named "temp" has the ordinary
    // type and must survive.
    EXPECT_THAT(app.stored(temporary), SizeIs(1));
    EXPECT_THAT(app.stored(GetParam().type), SizeIs(1));
}

TEST_P(Slots, AnyElementOfTheWrongTypeOrFarOutOfRangeKeepsTheWholeSlotOut) {
    start();
    app.tap("muteButton");
    const Value::Array muted = app.saveAs("x");
    app.tap("muteButton");

    for (int element = 0; element < std::ssize(muted); ++element) {
        // Name and type are left out, and so are elements that this instrument leaves null.
        if (element == 17 || element == 18 || muted[element].isNull()) continue;
        // A wrong type, a number far too high, and one just below the lowest detune of -10.
        for (const Value& damage : Value::Array{Value::Record(), 1e6, -11}) {
            app.fakes.store.disk.clear();
            app.store(with(muted, {{element, damage}}));
            // The same damage in a temporary slot, which the start itself tries to load.
            if (GetParam().temporaryType) app.store(with(muted, {{element, damage}, {18, GetParam().temporaryType}}));
            const auto reports = reportsOf([&] {
                start();
                app.load(0);
            });
            EXPECT_THAT(reports, Contains(HasSubstr("damaged")));
            // The slot was saved muted, so even a partial load could show here.
            EXPECT_FALSE(app.selected("muteButton")) << "element " << element;
        }
    }
}

}  // namespace vorla
