/*
 * Drives the engine and its driver through fake devices and checks, frame by frame, what reaches
 * the sound output and how the bar position moves. A block holds 3072 frames. Processors are
 * listed as pointers to the test's own locals and take their turn in list order, and a processor's
 * block is cut wherever one of its events falls. RunLog records these cuts, so its log shows how
 * events and stretches of rendering interleave.
 */
#include "sonvale/core/TimeEventContainerSequencer.h"
#include "sonvale/core/TimeEventNote.h"
#include "support/Checks.h"
#include "support/EngineRig.h"

namespace sonvale {
using namespace support;
namespace {

// Logs an event as its note and a stretch of rendering as its frame count, in call order. The
// counts of a completed block add up to 3072. The cast to a reference throws std::bad_cast for an
// event that is not a TimeEventNote.
struct RunLog final : SignalProcessor {
    void processTimeEvent(const TimeEvent& event) override {
        log.push_back("note " + platform::shortestDecimal(dynamic_cast<const TimeEventNote&>(event).note));
    }
    void processSignals(int numSignals) override { log.push_back(std::to_string(numSignals)); }

    std::vector<std::string> log;
};

TimeEventPtr noteAt(double barPosition, double note = 60) {
    auto event = std::make_shared<TimeEventNote>();
    event->barPosition = barPosition;
    event->note = note;
    return event;
}

// At 120 beats a minute a bar of four beats lasts two seconds, or 2 * 44100 frames. It does not
// hold once a test sets another tempo.
constexpr double FRAMES_PER_BAR = 88200;

}  // namespace

struct SoundEngine : testing::Test, EngineRig {};

TEST_F(SoundEngine, SendsItsInputAndMovesThroughTheBarsAtItsTempo) {
    FormulaSource ramp([](int frame) { return frame; });
    engine.processors() = {&ramp};
    engine.setInput(&ramp.output);

    const Sound sound = play(2);
    ASSERT_THAT(sound.left, SizeIs(6144));
    EXPECT_EQ(sound.left[6143], 6143);
    // The source's right channel is minus half its left: 6143 * -0.5.
    EXPECT_EQ(sound.right[6143], -3071.5);
    EXPECT_DOUBLE_EQ(engine.barPosition(), 6144 / FRAMES_PER_BAR);

    engine.setBpm(0);
    // At a tempo of 0 the source goes on counting from frame 6144; only the bar position stands
    // still.
    EXPECT_EQ(play(1).left[0], 6144);
    EXPECT_DOUBLE_EQ(engine.barPosition(), 6144 / FRAMES_PER_BAR);
}

TEST_F(SoundEngine, StandsStillInSilenceWhileOffAndRepeatsItsLastBlockWithoutAnInput) {
    FormulaSource ramp([](int frame) { return frame + 1; });
    engine.processors() = {&ramp};
    engine.setInput(&ramp.output);

    driver.setRunning(false);
    driver.init();
    EXPECT_EQ(play(1).left, Samples(BLOCK));
    EXPECT_EQ(engine.barPosition(), 0);
    EXPECT_EQ(fakes.soundOutput.starts, 1);

    driver.setRunning(true);
    const Sound first = play(1);
    // The ramp begins at 1 here, so it was not asked for frames while the driver was off.
    EXPECT_EQ(first.left[0], 1);
    engine.setInput(nullptr);
    fakes.soundOutput.heardMillis = 100;
    EXPECT_EQ(play(1).left, first.left);
    // 6144 frames last about 139.3 ms at 44.1 frames a millisecond; the 100 ms already heard come
    // off that.
    EXPECT_NEAR(driver.latency(), 6144 / 44.1 - 100, 1e-9);
}

TEST_F(SoundEngine, CutsABlockAtItsEvents) {
    RunLog receiver;
    engine.processors() = {&receiver};
    // The fraction of an index is dropped, so the extra half keeps rounding from moving an event
    // to a neighbouring frame: 1000.5 falls on 1000. Events may be added in any order, but those
    // at one position keep the order of adding. The pieces are 1000 + 2071 + 1 = 3072.
    for (const auto& [frame, note] : {std::pair{3071.5, 4}, {1000.5, 2}, {0, 1}, {1000.5, 3}}) {
        receiver.addTimeEvent(noteAt(frame / FRAMES_PER_BAR, note));
    }
    play(2);
    EXPECT_THAT(receiver.log, ElementsAre("note 1", "1000", "note 2", "note 3", "2071", "note 4", "1", "3072"));
}

TEST_F(SoundEngine, AnEventThatRoundingCarriesPastTheBlockFallsOnItsLastFrame) {
    RunLog receiver;
    engine.processors() = {&receiver};
    // With these tempos the first two blocks cover about 0.02609 and 0.03641 bars and so end at
    // 1/16. The event there still counts as inside the second block, while its computed index is
    // 3072, one past the last frame.
    engine.setBpm(89.88884421896046);
    play(1);
    engine.setBpm(125.44318703103957);
    EXPECT_EQ(errorOf([&] { engine.deltaBlockIndexAt(1.0 / 16); }), "Index out of Block. index: 3072");

    receiver.addTimeEvent(noteAt(1.0 / 16));
    EXPECT_THAT(play(1).left, SizeIs(BLOCK));
    EXPECT_THAT(receiver.log, ElementsAre("3072", "3071", "note 60", "1"));
}

TEST_F(SoundEngine, AFailedRenderIsReportedOnceAndEndsTheStream) {
    RunLog receiver, later;
    engine.processors() = {&receiver, &later};
    // Minus 2.5 is cut toward zero, hence the -2 in the message.
    receiver.addTimeEvent(noteAt(-2.5 / FRAMES_PER_BAR));

    EXPECT_THAT(reportsOf([&] { EXPECT_THAT(play(3).left, IsEmpty()); }),
                ElementsAre(HasSubstr("Index out of Block. index: -2")));
    EXPECT_THAT(later.log, IsEmpty());
    EXPECT_EQ(engine.barPosition(), 0);
}

TEST_F(SoundEngine, RefusesMisuseWithFixedTexts) {
    EXPECT_EQ(errorOf([] { const Engine second; }), "AudioEngine is Singleton.");
    EXPECT_EQ(errorOf([] { const Driver second; }), "AudioDriver is Singleton.");
    EXPECT_EQ(errorOf([] { Processor().process({}); }), "Method \"process\" is marked abstract.");

    SignalProcessor bare;
    const TimeEventPtr event = noteAt(0);
    bare.addTimeEvent(event);
    // It is the same object that is refused; separate events may share a position.
    EXPECT_EQ(errorOf([&] { bare.addTimeEvent(event); }), "Element already exists.");
    EXPECT_EQ(errorOf([&] { bare.process({}); }), "Method \"processTimeEvent\" is marked abstract.");
}

TEST_F(SoundEngine, AContainerPlaysEachEventInItsBlockAndAgainAfterARewind) {
    TimeEventContainer container;
    container.pushMany({noteAt(0.05, 3), noteAt(0, 1)});
    container.push(noteAt(0.02, 2));
    // An interval includes its start and excludes its end, so an event on the border of two
    // adjoining intervals belongs to the second alone.
    EXPECT_THAT(container.interval(0, 0.05), SizeIs(2));

    TimeEventContainerSequencer sequencer(container);
    RunLog removed, receiver;
    sequencer.setTimeEventTarget(&receiver);
    // The sequencer stands ahead of its target so that the events are waiting when the target
    // renders the same block.
    engine.processors() = {&sequencer, &removed, &receiver};
    engine.removeProcessor(1);
    play(3);
    engine.setBarPosition(0);
    play(1);
    // 0.02 bars are frame 1764, and 0.05 bars are frame 4410, which is frame 1338 of the second
    // block.
    EXPECT_THAT(receiver.log, ElementsAre("note 1", "1764", "note 2", "1308", "1338", "note 3", "1734", "3072",
                                          "note 1", "1764", "note 2", "1308"));
    EXPECT_THAT(removed.log, IsEmpty());
}

TEST(SingleObjects, TheFirstCountsHoweverItWasMade) {
    FakeDevices fakes;
    // Locals are destroyed in reverse order, so the engine and the driver go while the run and its
    // devices still exist.
    const platform::Run run(fakes.handles());
    Engine engine;
    Driver driver;
    EXPECT_EQ(errorOf([] { const Engine second; }), "AudioEngine is Singleton.");
    EXPECT_EQ(errorOf([] { const Driver second; }), "AudioDriver is Singleton.");
    EXPECT_EQ(&Engine::getInstance(), &engine);
}

TEST(SignalRing, WrapsOnceEitherWayAndScalesFromItsPosition) {
    EXPECT_EQ(SignalBuffer(-5).size(), BLOCK);
    SignalBuffer ring(10);
    for (Signal& frame : ring.vector()) frame.l = frame.r = 8;

    ring.advancePointer(-1);
    EXPECT_EQ(ring.current(), &ring.vector()[9]);
    // deltaPointer counts from the position, 9, and getSignalAt from the start of the ring; index
    // 10 wraps to frame 0 in both.
    EXPECT_EQ(ring.deltaPointer(1), ring.getSignalAt(10));
    ring.multiplyB(4, 3, 1);
    ring.multiplyB(0, 2, 3);
    ring.zero(1);
    EXPECT_THAT((Samples{ring.vector()[9].l, ring.vector()[0].r, ring.vector()[1].l, ring.vector()[2].l}),
                ElementsAre(0, 6, 2, 8));
}

}  // namespace sonvale
