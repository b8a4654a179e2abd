/*
 * Joins one button and two sliders to a player and a voice, and hands out or takes on their state
 * as a single `PitchSettings`.
 */
#pragma once

#include "controls/ButtonRow.h"
#include "instrument/screen/InstrumentPopup.h"
#include "instrument/screen/ValueSlider.h"
#include "theremin/screen/ThereminPlayer.h"

namespace vorla {

/// The pitch glide, and the lowest note and the span of the play area.
class FreqPopup final : public InstrumentPopup {
public:
    FreqPopup(ButtonActions& actions, ThereminPlayer& player, ThereminProcessor& voice);

    PitchSettings settings() const { return {_interpolationButton.selected(), _player.note(), _player.freqRange()}; }
    void apply(const PitchSettings& settings);

private:
    void setInterpolation(bool interpolationOn);
    std::string updateFreqStart(double note);
    std::string updateFreqRange(double range);

    // Player and voice are held by reference and must outlive the popup.
    ThereminPlayer& _player;
    ThereminProcessor& _voice;
    ButtonB& _interpolationButton;
    ValueSlider& _noteSlider;
    ValueSlider& _rangeSlider;
};

}  // namespace vorla
