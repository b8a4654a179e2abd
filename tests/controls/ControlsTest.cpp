/*
 * Puts single controls on a bare stage, without the app around them, and sends them pointer and
 * wheel events. What comes out is read from the drawn colours, the node positions, the bound
 * parameter or the callbacks. Coordinates are those of the stage, so a control that is moved or
 * scaled needs its own units converted first.
 */
#include <QFont>

#include "controls/KelvaroSlider.h"
#include "controls/PopupB.h"
#include "controls/VerticalScrollbar.h"
#include "support/Checks.h"
#include "support/TestStage.h"

namespace vorla {
using namespace support;

struct Controls : testing::Test, TestStage {};

TEST_F(Controls, AButtonIsSizedByItsText) {
    const auto sizeOf = [](const ButtonB& button) { return Samples{button.width(), button.height()}; };
    // The width of a text depends on the font, so exact numbers hold only where this one is in
    // use. The sizes below do not need it: one has its width given as 60, the other has no text.
    if (platform::TextFormat().font().family() == "DejaVu Sans") {
        EXPECT_THAT(sizeOf(ButtonB("exit")), ElementsAre(41, 30));
    }
    EXPECT_THAT(sizeOf(ButtonB("off", 12, 60)), ElementsAre(60, 25));
    EXPECT_THAT(sizeOf(ButtonB()), ElementsAre(20, 20));
}

TEST_F(Controls, AButtonKeepsItsTextCentredAndItsColoursUntilItIsDrawnAgain) {
    auto& button = stage().add<ButtonB>("rec", 15, 80);
    const double centre = centreOf(*shownOf<platform::TextField>().at(0)).x;
    // None of these three calls repaints the background. The probe at x = 70 lies near the right
    // edge of the 80 wide button, clear of the centred text.
    button.setText("stop");
    button.setSelected(true);
    Config::instance().setColour(2);
    EXPECT_NEAR(centreOf(*shownOf<platform::TextField>().at(0)).x, centre, 1e-9);
    EXPECT_EQ(colourAt({70, 15}), 0xAAAAAA);

    // Drawing starts afresh from the text given at construction, so "stop" is lost and the new
    // colour shows.
    button.draw();
    EXPECT_THAT(texts(), ElementsAre("rec"));
    EXPECT_EQ(colourAt({70, 15}), 0xD35102);
}

TEST_F(Controls, APopupOnlyCallsBackAtEveryCloseUntilItIsDisposedOf) {
    std::vector<std::string> calls;
    auto& popup =
        stage().add<PopupB>([&](const std::string& title) { calls.push_back(title); }, 480, 800, 300, 200, "LOAD");
    // Taken while the button exists, because the last tap goes to the same place after the
    // disposal.
    const Point close = centreOf(find("closeButton"));
    tapAt(close);
    // Outside the window, where a tap must neither close the popup nor call back.
    tapAt({5, 700});
    tapAt(close);
    popup.dispose();
    tapAt(close);
    EXPECT_THAT(calls, ElementsAre("LOAD", "LOAD"));
    // The window leaves (480 - 300) / 2 = 90 units on either side, so starting at -90 with a width
    // of 480 covers the stage from edge to edge.
    EXPECT_EQ(popup.drawing().at(0).rect, (platform::Rect{-90, -20, 480, 840}));
}

TEST_F(Controls, ASliderFollowsThePointerAnywhereAtAnyScaleUntilTheRelease) {
    sonvale::Parameter parameter("Vol", 0.5);
    stage().addAt<KelvaroSlider>({10, 100}, parameter).setScale(2, 1.5);

    // Local x is (stage x - 10) / 2, here 100. The value goes from 88 / 176 to 80 / 176, and while
    // the thumb is held it stays (local x - 20) / 176, whatever the height: 120 gives 100 / 176.
    press({10 + 2 * 100, 115});
    EXPECT_DOUBLE_EQ(parameter.value(), 80.0 / 176) << "a press on the thumb shifts it 8 units";
    moveTo({10 + 2 * 120, 700});
    EXPECT_DOUBLE_EQ(parameter.value(), 100.0 / 176);
    // Left of the track the value stops at 0, and the move after the release is ignored.
    moveTo({-50, 0});
    release();
    moveTo({300, 115});
    EXPECT_EQ(parameter.value(), 0);

    // With the value at 0 this press misses the thumb and gives (100 - 16) / 176. The thumb's left
    // edge is then at 88, between the two probes.
    tapAt({10 + 2 * 100, 115});
    EXPECT_DOUBLE_EQ(parameter.value(), 84.0 / 176);
    EXPECT_EQ(colourAt({10 + 2 * 89, 115}), 0xAAAAAA);
    EXPECT_EQ(colourAt({10 + 2 * 87, 115}), 0x333333);
}

TEST_F(Controls, AScrollbarClipsAndMovesItsContent) {
    Node& content = stage().add();
    content.draw({{0, 0, 100, 590}, {0xFF0000}});
    auto& scrollbar = stage().add<VerticalScrollbar>(content, 290, 550);
    std::vector<std::string_view> notices;
    const Subscription listening = scrollbar.notices.listen([&](std::string_view type) { notices.push_back(type); });

    // Already at the top, the first turn moves nothing but still sends a notice. If it counted,
    // the second would end at 0 instead of 3 * 0.02.
    stage().wheel({400, 700}, 3);
    stage().wheel({400, 700}, -3);
    EXPECT_DOUBLE_EQ(scrollbar.scrollPercent(), 0.06);
    scrollbar.reset();

    press({280, 5});
    // The content is 40 units taller than the window of 550, and dragging by 265 scrolls it
    // halfway, to -20. It then reaches down to 570, so only the clipping keeps y = 560 from
    // hitting it.
    moveTo({0, 270});
    release();
    EXPECT_EQ(content.y(), -20);
    EXPECT_EQ(&stage().nodeAt({50, 560}), &stage());
    // A tap on the track jumps there at once and sends "pressed" alone, with no "scrolling" or
    // "released".
    tapAt({280, 540});
    EXPECT_EQ(content.y(), -40);
    EXPECT_THAT(notices, ElementsAre("scrolling", "scrolling", "pressed", "scrolling", "released", "pressed"));

    // Has to come before the disposal: scrolled to -40 the content would end at 550, and the probe
    // at 560 would miss it even without clipping.
    scrollbar.reset();
    scrollbar.dispose();
    stage().wheel({400, 700}, -3);
    EXPECT_EQ(content.y(), 0);
    EXPECT_EQ(&stage().nodeAt({50, 560}), &content);
}

}  // namespace vorla
