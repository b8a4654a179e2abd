/*
 * Puts the application base on a test stage with a fake clock and checks when it starts the sound
 * output, how it stacks sliders and what its spectrum panel draws. Time moves by wait and sound by
 * playBlocks, so a test needs both before the panel's images can be read.
 */
#include "sonvale/display/AbstractApplication.h"
#include "support/Checks.h"
#include "support/EngineRig.h"
#include "support/TestStage.h"

namespace sonvale {
using namespace support;

struct ScreenBase : testing::Test, TestStage {
    AbstractApplication& screen = stage().add<AbstractApplication>();
};

TEST_F(ScreenBase, StartsTheOutputOnceATenthOfASecondLater) {
    wait(99);
    EXPECT_EQ(fakes.soundOutput.starts, 0);
    wait(1);
    EXPECT_EQ(fakes.soundOutput.starts, 1);
    // A second application on the stage must not start the output again.
    stage().add<AbstractApplication>();
    wait(200);
    EXPECT_EQ(fakes.soundOutput.starts, 1);
    EXPECT_EQ(stage().frameRate(), 1000);
}

TEST_F(ScreenBase, StacksParameterSlidersThatLabelThemselves) {
    Parameter first("Tempo", 0.125), second("Pan");
    screen.addParameterSlider(first).setName("first");
    screen.addParameterSlider(second).setName("second");
    tapAt({16 + 16 + 132, 52 + 12});
    // 0.125 is 12.5 percent and is rounded up. That it is unchanged shows that the tap reached the
    // second slider alone.
    EXPECT_EQ(textOf("first"), "Tempo 13%");
    EXPECT_EQ(textOf("second"), "Pan 75%");
}

TEST_F(ScreenBase, ShowsTheSoundInItsSpectrumPanel) {
    // Band 8 of 256, up to a quarter of the sampling rate.
    FormulaSource sine([](int frame) { return 0.5 * std::sin(TURN * frame / 128); });
    Engine::getInstance().processors() = {&sine};
    Engine::getInstance().setInput(&sine.output);
    screen.setShowSpectrum(true);
    wait(100);
    playBlocks(1);

    EXPECT_EQ(screen.spectrum->localToGlobal({}), (Point{64, 248}));
    const auto images = shownOf<platform::PixelImage>();
    const auto litRows = [](const platform::PixelImage* image, int column) {
        int lit = 0;
        for (int row = 0; row < image->height(); ++row) lit += image->pixel(column, row) == 0xAAAAAA ? 1 : 0;
        return lit;
    };
    // Column 32 is a quarter period, where the left channel is 0.5 and the right -0.25. Around the
    // middle row, 64, that is 32 rows down and 16 up.
    EXPECT_EQ(images[0]->pixel(32, 64 + 32), 0xAAAAAA);
    EXPECT_EQ(images[0]->pixel(32, 64 - 16), 0xCCCCCC);
    EXPECT_NEAR(litRows(images[1], 8), 64, 1);
    EXPECT_EQ(litRows(images[1], 9), 0);
    // The right channel has half the left's level, so its bar has half the rows.
    EXPECT_EQ(litRows(images[2], 0), 136);
    EXPECT_EQ(litRows(images[3], 0), 68);
    EXPECT_EQ(colourAt({64 + 290, 248 + 280}), 0xAAAAAA);

    screen.setShowSpectrum(false);
    wait(100);
    // Hiding the panel must also end its timer.
    EXPECT_EQ(fakes.time.runningTimers(), 0);
}

}  // namespace sonvale
