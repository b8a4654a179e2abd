#pragma once

#include "sequencer/sound/PolySynthKel.h"
#include "sequencer/sound/ZeduvezuduSequencer.h"
#include "sonvale/effects/Delay.h"

namespace vorla {

/// The sequencer's three processors, in the order in which they run.
struct SequencerChain {
    static constexpr double START_BPM = 120;
    static constexpr Waveform START_WAVEFORM = Waveform::Sine;

    /// Fixes the delay time from the tempo that the last screen left behind.
    SequencerChain();

    /// Fills the engine's chain, with the delay running but not heard, and sets the start tempo.
    void initAudio();
    /// Once the chain has left the engine.
    void dispose();

    ZeduvezuduSequencer sequencer;
    PolySynthKel generator;
    sonvale::Delay delay;
};

}  // namespace vorla
