/*
 * Lists the waveforms as choices for a row of buttons.
 */
#pragma once

#include <array>

#include "controls/ButtonRow.h"
#include "instrument/sound/Waveform.h"

namespace vorla {

// The digit in a button's name is the number of its `Waveform`.
constexpr std::array<Choice<Waveform>, 5> WAVEFORM_CHOICES{{
    {"triangle", "waveformButton0", Waveform::Triangle},
    {"sine", "waveformButton1", Waveform::Sine},
    {"saw", "waveformButton2", Waveform::Saw},
    {"square", "waveformButton3", Waveform::Square},
    {"noise", "waveformButton4", Waveform::Noise},
}};

}  // namespace vorla
