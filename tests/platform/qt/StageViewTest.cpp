/*
 * Sends Qt touch, mouse and wheel events to a real window and checks which stage notices come out.
 * The fixture logs each notice with its x position or wheel distance, so the tests can compare the
 * whole sequence in order.
 */
#include <QTest>

#include "platform/qt/StageView.h"
#include "support/Checks.h"
#include "support/TestStage.h"

namespace platform {
using namespace support;

struct Window : testing::Test {
    Window() {
        view.setFixedSize(480, 800);
        view.setStage(screen.stage());
        view.show();
        Stage& stage = screen.stage();
        listening.push_back(stage.pressed.listen([this](const auto& event) { note("press", event.position.x); }));
        listening.push_back(stage.moved.listen(
            [this](const auto& event) { note(event.buttonDown ? "drag" : "hover", event.position.x); }));
        listening.push_back(stage.released.listen([this](const auto& event) { note("release", event.position.x); }));
        listening.push_back(stage.wheeled.listen([this](const auto& event) { note("wheel", event.wheelDelta); }));
    }

    // Input needs a window that is on screen. The check is here and not in the constructor,
    // because a fatal assertion can only return from a function without a result.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(&view)); }
    void note(const std::string& what, double number) {
        // Moves without a button are left out, because a window system may send them on its own.
        if (what != "hover") heard.push_back(what + " " + shortestDecimal(number));
    }

    TestStage screen;
    StageView view{"test"};
    std::vector<std::string> heard;
    Subscriptions listening;
};

TEST_F(Window, AFingerPressesDragsAndReleases) {
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    // Each statement sends its own event, when the temporary sequence is destroyed at the
    // semicolon.
    QTest::touchEvent(view.windowHandle(), touchScreen.get()).press(0, {10, 10});
    QTest::touchEvent(view.windowHandle(), touchScreen.get()).move(0, {200, 10});
    QTest::touchEvent(view.windowHandle(), touchScreen.get()).release(0, {200, 10});
    EXPECT_THAT(heard, ElementsAre("press 10", "drag 200", "release 200"));
}

TEST_F(Window, ADoubleClickIsTwoPressesANotchIsThreeAndOtherButtonsAreNothing) {
    QTest::mouseDClick(view.windowHandle(), Qt::LeftButton, {}, {10, 10});
    QTest::mouseClick(view.windowHandle(), Qt::RightButton, {}, {10, 10});
    // An angle of 120 eighths of a degree is one notch of a common wheel, and the stage hears it
    // as 3 with the same sign.
    QWheelEvent notch({10, 10}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &notch);
    EXPECT_THAT(heard, ElementsAre("press 10", "release 10", "press 10", "release 10", "wheel -3"));
}

}  // namespace platform
