/*
 * Holds no sound values of its own: the oscillator keeps them, and `show` brings the controls into
 * line.
 */
#pragma once

#include "controls/ButtonRow.h"
#include "drone/sound/DroneChain.h"
#include "instrument/screen/ValueSlider.h"

namespace vorla {

/// The current oscillator's waveform, note and detune.
class TonePanel final : public platform::Node {
public:
    TonePanel(ButtonActions& actions, DroneChain& chain);

    void show(const OscillatorSettings& settings);

private:
    void setWaveform(Waveform waveform);
    // Returns the slider's main label and sets its second one, the frequency, on the way.
    std::string setNote(double note);
    std::string setDetune(double detune);

    DroneChain& _chain;
    ButtonGroup<Waveform> _waveformButtons;
    ValueSlider& _noteSlider;
    ValueSlider& _detuneSlider;
};

}  // namespace vorla
