/*
 * Reaches the oscillator through the chain at the moment of use, so one panel serves whichever is
 * current.
 */
#pragma once

#include "controls/ButtonRow.h"
#include "drone/sound/DroneChain.h"
#include "instrument/screen/ValueSlider.h"

namespace vorla {

/// The current oscillator's LFO: target, gate pattern, speed and depth.
class LfoPanel final : public platform::Node {
public:
    LfoPanel(ButtonActions& actions, DroneChain& chain);

    void show(const OscillatorSettings& settings);

private:
    Drone& oscillator() { return _chain.current().oscillator; }
    void setLfoType(LfoType type);
    void updateLfoView(LfoType type);
    void setLfoPattern(int step, bool selected);

    // Declared before the sliders, so that it is bound before their callbacks are made.
    DroneChain& _chain;
    ButtonGroup<LfoType> _typeButtons;
    // Indexed by pattern step, and pointing at buttons that the row created.
    std::vector<ButtonB*> _lfoButtons;
    ValueSlider& _lfoSpeedSlider;
    ValueSlider& _lfoDepthSlider;
};

}  // namespace vorla
