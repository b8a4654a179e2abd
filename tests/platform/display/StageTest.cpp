/*
 * Tests the display tree through a fake screen: pointer events are played in, and the tests look
 * at the log of notices, the painted colours or the text that results. The fixture's squares write
 * every press, move, release and click into one shared list, so the order of delivery is visible
 * as well as the target. Frame timing runs on the fake clock.
 */
#include "platform/display/InputField.h"
#include "platform/display/TextField.h"
#include "support/Checks.h"
#include "support/TestStage.h"

namespace platform {
using namespace support;

struct DisplayTree : testing::Test {
    /// A 100 by 100 square that logs what it hears.
    Node& square(Node& parent, const std::string& name, Point position, Colour colour = 0) {
        Node& node = parent.addAt<Node>(position);
        node.draw({{0, 0, 100, 100}, {colour}});
        log(node, name);
        return node;
    }

    // Each entry reads "listener:event@target". The listener is the node whose notice fired, and
    // the target is the node under the pointer, so a notice that travels up keeps its target while
    // the first name changes.
    void log(Node& node, const std::string& name) {
        node.setName(name);
        for (const auto& entry : std::map<std::string, Node::PointerNotice*>{{"press", &node.pressed},
                                                                             {"move", &node.moved},
                                                                             {"release", &node.released},
                                                                             {"click", &node.clicked}}) {
            listening.push_back(
                entry.second->listen([this, line = name + ":" + entry.first](const PointerEvent& event) {
                    heard.push_back(line + "@" + event.target.name());
                }));
        }
    }

    TestStage screen;
    Stage& stage = screen.stage();
    std::vector<std::string> heard;
    // Declared last, so the subscriptions end before the log and the stage they refer to are
    // destroyed.
    Subscriptions listening;
};

// Square b starts at x = 50 inside a, so the move to x = 60 changes the target from a to b. No
// click is expected, because press and release had different targets.
TEST_F(DisplayTree, NoticesGoToWhatIsUnderThePointerNowAndThenUp) {
    log(stage, "stage");
    square(square(stage, "a", {0, 0}), "b", {50, 0});

    screen.press({10, 10});
    screen.moveTo({60, 10});
    screen.release();
    EXPECT_THAT(heard, ElementsAre("a:press@a", "stage:press@a", "b:move@b", "a:move@b", "stage:move@b", "b:release@b",
                                   "a:release@b", "stage:release@b"));

    heard.clear();
    screen.press({10, 10});
    // Outside every square the stage itself is the target.
    screen.moveTo({-50, 900});
    screen.release();
    EXPECT_EQ(heard.back(), "stage:release@stage");
    screen.tapAt({10, 10});
    EXPECT_EQ(heard.back(), "stage:click@a");
}

TEST_F(DisplayTree, HitsAndPaintsThroughScaleClipVisibilityAndOrder) {
    Node& red = square(stage, "red", {0, 0}, 0xFF0000);
    Node& holder = stage.addAt<Node>({20, 20});
    holder.setScale(2, 0.5);
    // Scaled by 2 and 0.5 from (20, 20), blue covers x from 20 to 220 and y from 20 to 70.
    square(holder, "blue", {0, 0}, 0x0000FF);
    const auto expectAt = [&](Point point, const std::string& name, Colour colour) {
        EXPECT_EQ(stage.nodeAt(point).name(), name);
        EXPECT_EQ(screen.colourAt(point), colour);
    };

    EXPECT_EQ(holder.width(), 200);
    expectAt({210, 60}, "blue", 0x0000FF);
    expectAt({50, 80}, "red", 0xFF0000);
    // The clip is in the holder's own units: 20 wide becomes 40 on the stage, so blue now ends at
    // x = 60, for hits as well as for paint.
    holder.setClip(Rect{0, 0, 20, 100});
    expectAt({50, 50}, "blue", 0x0000FF);
    expectAt({70, 50}, "red", 0xFF0000);
    red.raise();
    expectAt({50, 50}, "red", 0xFF0000);
    red.setVisible(false);
    expectAt({50, 50}, "blue", 0x0000FF);
    expectAt({70, 50}, "", 0xFFFFFF);
}

TEST_F(DisplayTree, ABranchFadesAsOnePicture) {
    Node& track = square(stage, "track", {0, 0}, 0x000000);
    square(track, "thumb", {50, 0}, 0xFFFFFF);
    track.setOpacity(0.5);
    EXPECT_NEAR(screen.colourAt({10, 10}) & 0xFF, 0x80, 1);
    // The thumb covers the track before the fade, so white fades over white. Fading each node by
    // itself would let the black track show through as grey.
    EXPECT_EQ(screen.colourAt({60, 10}), 0xFFFFFF);
}

TEST_F(DisplayTree, ANodeDroppedByItsOwnHandlerLivesUntilTheDeliveryIsOver) {
    Node& parent = square(stage, "parent", {0, 0});
    Node& child = square(parent, "child", {0, 0});
    // Watches without owning. The references to parent and child must not be used after the tap,
    // since both nodes are gone by then.
    const std::weak_ptr<Node> watched = child.weak_from_this();
    listening.push_back(child.pressed.listen([&](const auto& /*press*/) { parent.removeFromParent(); }));
    listening.push_back(child.removedFromStage.listen([&] { heard.emplace_back("removed"); }));
    log(stage, "stage");

    // The press still travels up the old path after the removal, but the release finds only the
    // stage, and no click follows.
    screen.tapAt({10, 10});
    EXPECT_THAT(heard, ElementsAre("child:press@child", "removed", "parent:press@child", "stage:press@child",
                                   "stage:release@stage"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(DisplayTree, FramesComeAtMostSixtyTimesASecondAndOnlyWhileSomeoneListens) {
    stage.setFrameRate(1000);
    int frames = 0;
    Subscription subscription = stage.listenToFrames([&] { ++frames; });
    screen.wait(1000);
    // The cap overrides the requested 1000. A step of 17 whole milliseconds would give 58 frames.
    EXPECT_THAT(frames, testing::AllOf(testing::Ge(58), testing::Le(60)));

    stage.setFrameRate(10);
    frames = 0;
    screen.wait(1000);
    EXPECT_EQ(frames, 10);

    subscription.end();
    screen.wait(100);
    EXPECT_EQ(screen.fakes.time.runningTimers(), 0);
}

TEST_F(DisplayTree, PlainTextIsNeverMarkup) {
    auto& field = stage.add<TextField>(TextFormat{}, "<a href='x'>link</a>");
    screen.tapAt({10, 10});
    EXPECT_EQ(field.text(), "<a href='x'>link</a>");
    EXPECT_THAT(screen.fakes.host.openedLinks, IsEmpty());

    field.setHtml("<a href='x'>link</a>");
    screen.tapAt({10, 10});
    EXPECT_THAT(screen.fakes.host.openedLinks, ElementsAre("x"));
}

TEST_F(DisplayTree, AnInputFieldCountsCharactersAndKeepsToItsSet) {
    auto& name = stage.add<InputField>(Size{100, 25}, TextFormat{}, InputField::Limits{3});
    name.focus();
    // Each note sign counts as one character, however many code units it takes, so only the x is
    // refused.
    screen.type("é🎵🎵x");
    EXPECT_EQ(name.text(), "é🎵🎵");

    auto& number = stage.add<InputField>(Size{100, 25}, TextFormat{}, InputField::Limits{2, "0123456789"});
    number.focus();
    // The letter and the dash are refused, "12" fills the field, 3 is one too many, the backspace
    // removes the 2, and 4 takes its place.
    screen.type("a1-23\b4");
    EXPECT_EQ(number.text(), "14");
}

}  // namespace platform
