/*
 * Starts and ends recordings from one button and a popup with two modes. start() resets the take's
 * counters, timerUpdate() then watches the shown step and the length, and both the button and the
 * limits end a take through stop(). The label is set from the engine's own recording state.
 */
#include "sequencer/screen/RecordControl.h"

namespace vorla {
namespace {

constexpr int REC_BUTTON_WIDTH = 40;
constexpr ButtonRow::Layout MODE_BUTTONS{{10, 50}};

}  // namespace

RecordControl::RecordControl(ButtonRow& row, InstrumentPopup& popup, ButtonActions& actions, Transport& transport)
    : _popupRec(popup),
      _transport(transport),
      _recButton(row.add(
          "rec", "recordingButtonPopup", [this] { _engine.recording() ? stop() : _popupRec.showPopup(); },
          REC_BUTTON_WIDTH)) {
    ButtonRow modes(popup, actions, MODE_BUTTONS);
    modes.add("one loop", "recordingButton", [this] { start(RecordingType::OneLoop); });
    modes.add("continuous", "recordingButtonCont", [this] { start(RecordingType::Continuous); });
}

void RecordControl::start(RecordingType type) {
    if (_engine.recording()) return;
    _recordingType = type;
    _recordingCounter = 0;
    _recordingCued = false;
    _popupRec.hidePopup();
    // A single loop has to begin at the first step; a continuous take leaves the transport as it
    // is.
    if (type == RecordingType::OneLoop) {
        _transport.rewind();
        _transport.play();
    }
    _engine.setRecording(true);
    showState();
}

void RecordControl::timerUpdate() {
    if (!_engine.recording()) return;
    const int step = _transport.shownStep();
    // Step 1 is also shown in the take's first frames, so it counts as the loop's end only after
    // step 2 has been seen.
    if (step == 2) _recordingCued = true;
    const bool loopComplete = step == 1 && _recordingCued && _recordingType == RecordingType::OneLoop;
    if (++_recordingCounter > RECORDING_MAX || loopComplete) stop();
}

// Unlike endTake() alone, this also halts the pattern.
void RecordControl::stop() {
    _transport.pause();
    endTake();
}

void RecordControl::endTake() {
    _engine.setRecording(false);
    showState();
}

void RecordControl::showState() {
    _recButton.setText(_engine.recording() ? "stop" : "rec");
    _recButton.setSelected(_engine.recording());
}

}  // namespace vorla
