#pragma once

#include "drone/screen/LfoPanel.h"
#include "drone/screen/TonePanel.h"
#include "instrument/screen/DelayControls.h"
#include "instrument/screen/FilterControls.h"

namespace vorla {

/// One set of controls for four oscillators: they mirror the current one, and act on it alone.
class DroneControls final : public platform::Node {
public:
    DroneControls(ButtonActions& actions, DroneChain& chain);

    /// Makes an oscillator current and moves every control to its values.
    void setOscillator(int ref);

    /// Silences all four and puts the current one, which stays current, back to the start sound.
    void clear();

private:
    /// A slider that this moves writes its value back to the current oscillator, as if the player had moved it.
    void show(const OscillatorSettings& settings);
    void setMute(bool mute);

    DroneChain& _chain;
    ButtonGroup<int> _oscillatorButtons;
    TonePanel& _tone;
    FilterControls _filter;
    LfoPanel& _lfo;
    DelayControls _delay;
    ValueSlider& _volumeSlider1;
    ButtonB& _muteButton;
};

}  // namespace vorla
