/*
 * Builds the sequencer's screen, refreshes it once a frame and moves its state to and from a slot.
 * Joining the stage sets off initMain(), which makes the view before it starts the audio and loads
 * the temporary slot. From then on the frame callback passes the transport's step to the grid and
 * lets the record control decide whether a take is over.
 */
#include "sequencer/screen/Kelvarosequencer.h"

#include "platform/display/Stage.h"
#include "sequencer/screen/BeatsPopup.h"

namespace vorla {
namespace {

constexpr ButtonRow::Layout TOP_LEFT_ROW{{10, 10}};
constexpr ButtonRow::Layout TRANSPORT_ROW{.start = {470, 50}, .leftward = true};

}  // namespace

Kelvarosequencer::Kelvarosequencer(SynthCookie& cookie)
    : InstrumentScreen(cookie, {ScreenCode::Sequencer, "seq", "seqtemp"}) {
    driver.setRunning(true);
}

void Kelvarosequencer::addedToStage() {
    InstrumentScreen::addedToStage();
    initMain();
}

// The view must come first: applySettings() and captureSettings() go through panels, popups and a
// transport that do not exist until initView() has run.
void Kelvarosequencer::initMain() {
    dispatchEvent(CustomEvent(CustomEvent::READY));
    initView();
    _chain.initAudio();
    loadTemp();
    handleLifeCycle();
}

// The grid's callback looks up _soundPanel when it is called, since the pointer is still null when
// the grid is made.
void Kelvarosequencer::initView() {
    // A finger that strays from a slider onto the grid does not mean to paint.
    _grid = &add<PatternGrid>(_chain.sequencer, [this] { return _soundPanel->sliderDragging(); });
    _frames = stage()->listenToFrames([this] { timerUpdate(); });

    _popupDelay = &addPopup<DelayPopup>(actions, _chain.delay);
    _popupFilter = &addPopup<FilterPopup>(actions, _chain.generator);
    ButtonRow topLeft(*this, actions, TOP_LEFT_ROW);
    topLeft.add("delay", "delayButtonPopup", opens(*_popupDelay));
    topLeft.add("filter", "filterButtonPopup", opens(*_popupFilter));

    ButtonRow topRight(*this, actions, TOP_RIGHT_ROW);
    addExitButton(topRight);
    topRight.add("clear", "clearButton", [this] { _grid->clearButtons(); });
    topRight.add("rand", "randomButton", [this] { _grid->randomise(); });
    addSlotButtons(topRight);

    ButtonRow transportRow(*this, actions, TRANSPORT_ROW);
    transportRow.add("beats", "beatsButton", opens(addPopup<BeatsPopup>(actions, *_grid)));
    // Made before the record control, which keeps a reference to it.
    _transport.emplace(transportRow, _chain.sequencer);
    _recordControl.emplace(topRight, addPopup<InstrumentPopup>(440, 200, "RECORD"), actions, *_transport);

    _soundPanel = &add<SoundPanel>(actions, _chain, *_transport);
    _scalePanel = &add<ScalePanel>(actions, _chain.sequencer, *_grid);
}

// A resize can arrive before initView() has made the grid.
void Kelvarosequencer::resize() {
    if (_grid) _grid->resize();
}

void Kelvarosequencer::timerUpdate() {
    _grid->showStep(_transport->shownStep());
    _recordControl->timerUpdate();
}

// Scale and pattern come from the sequencer, which the scale panel and the grid write to directly;
// the rest is read from the controls.
platform::Value::Array Kelvarosequencer::captureSettings() const {
    const SequencerSlot slot{
        .sound = _soundPanel->settings(),
        .delay = _popupDelay->settings(),
        .filter = _popupFilter->settings(),
        .scale = _chain.sequencer.scale(),
        .pattern = _chain.sequencer.pattern,
        .paused = _transport->paused(),
    };
    return slot.toSettings();
}

// The slot is parsed in full before anything is touched, so a malformed one leaves the screen as
// it was.
bool Kelvarosequencer::applySettings(const platform::Value& settings) {
    const auto slot = SequencerSlot::fromSettings(settings);
    if (!slot) return false;
    _soundPanel->apply(slot->sound);
    _popupDelay->apply(slot->delay);
    _popupFilter->apply(slot->filter);
    _scalePanel->apply(slot->scale);
    _grid->setPattern(slot->pattern);
    _transport->rewind();
    // Puts the playhead at the start at once, without waiting for the next frame.
    _grid->showStep(1);
    slot->paused ? _transport->pause() : _transport->play();
    return true;
}

void Kelvarosequencer::exit() {
    _recordControl->endTake();
    InstrumentScreen::exit();
}

void Kelvarosequencer::dispose() {
    // Ends the frame callback first, so that timerUpdate() cannot run on a screen that is being
    // taken down. The chain goes last because parts of the view refer to it.
    _frames.end();
    InstrumentScreen::dispose();
    _chain.dispose();
}

}  // namespace vorla
