/*
 * Holds the voice, the delay and the player, along with pointers to the controls that show their
 * state. Construction only ties the player to the voice; until `init` has run, the delay is empty
 * and the pointers are null.
 */
#pragma once

#include "instrument/screen/DelayPopup.h"
#include "instrument/screen/InstrumentScreen.h"
#include "theremin/screen/FreqPopup.h"

namespace vorla {

/// The theremin's screen. Nothing sounds or shows before `init`, and it starts afresh at every opening.
class Kelvaromin final : public InstrumentScreen {
public:
    explicit Kelvaromin(SynthCookie& cookie);

    void init() override;

private:
    void initAudio();
    void listenToInput();
    void initView();
    void addPopupButtons();
    void addHint();

    void setWaveform(Waveform waveform);
    void setControls(ControlsType type);
    void toggleMute();

    platform::Value::Array captureSettings() const override;
    bool applySettings(const platform::Value& settings) override;

    void dispose() override;

    // Declared before `_player`, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    ThereminProcessor _theremin;
    std::optional<sonvale::Delay> _delay;
    ThereminPlayer _player;
    platform::Subscriptions _input;

    DelayPopup* _popupDelay = nullptr;
    FreqPopup* _popupFreq = nullptr;
    ButtonGroup<Waveform> _waveformButtons;
    ButtonGroup<ControlsType> _controlsButtons;
    ValueSlider* _volumeSlider = nullptr;
    ButtonB* _muteButton = nullptr;
};

}  // namespace vorla
