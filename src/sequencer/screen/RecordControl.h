#pragma once

#include "instrument/screen/InstrumentPopup.h"
#include "sequencer/screen/Transport.h"

namespace vorla {

/// The "rec" button and the content of the RECORD popup: when a take begins and ends.
class RecordControl {
public:
    RecordControl(ButtonRow& row, InstrumentPopup& popup, ButtonActions& actions, Transport& transport);
    RecordControl(const RecordControl&) = delete;
    RecordControl& operator=(const RecordControl&) = delete;

    /// Once a frame: ends a take that has run its loop or reached the limit.
    void timerUpdate();

    /// Offers the running take, if there is one, for saving. The pattern plays on.
    void endTake();

private:
    enum class RecordingType { OneLoop, Continuous };

    /// In frames of the display: about five and a half minutes.
    static constexpr int RECORDING_MAX = 20000;

    void start(RecordingType type);
    void stop();
    void showState();

    sonvale::Engine& _engine = sonvale::Engine::getInstance();
    InstrumentPopup& _popupRec;
    Transport& _transport;
    ButtonB& _recButton;
    RecordingType _recordingType = RecordingType::Continuous;
    int _recordingCounter = 0;
    /// The take has left its first step, so the next step 1 is the loop coming round.
    bool _recordingCued = false;
};

}  // namespace vorla
