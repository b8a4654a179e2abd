#pragma once

// The app's heaviest sounds. Each needs a run, and fills its engine.

#include "drone/sound/DroneChain.h"
#include "sequencer/sound/SequencerChain.h"
#include "sonvale/core/Engine.h"

namespace workload {

/// Every cell of four columns lit, at the top tempo and the longest notes: 192 filtered voices, then the delay.
template <vorla::Waveform WAVEFORM>
struct FullGrid {
    FullGrid() {
        chain.initAudio();
        sonvale::Engine::getInstance().setBpm(200);
        sonvale::Engine::getInstance().setInput(&chain.delay.signalOutput);
        chain.sequencer.updateBeats(4);
        chain.sequencer.updateNoteLength(3);
        for (auto& column : chain.sequencer.pattern) column.fill(true);
        chain.generator.setVoice(WAVEFORM);
        chain.generator.setFilter(vorla::FilterType::LowPass);
        chain.generator.setFilterFreq(1000);
        chain.generator.setFilterRes(2);
    }

    vorla::SequencerChain chain;
};

/// Four sines, each with a low-pass that the LFO sweeps at its top speed, and a delay.
struct Drone {
    Drone() {
        constexpr std::array NOTES{24, 31, 36, 43};
        for (std::size_t i = 0; i < NOTES.size(); ++i) {
            chain.channels[i].apply({
                .note = NOTES[i],
                .waveform = vorla::Waveform::Sine,
                .volume = 0.1,
                .filter = {vorla::FilterType::LowPass, 800, 2, 10},
                .lfoType = vorla::LfoType::Filter,
                .lfoSpeed = 2000,
                .lfoDepth = 0.5,
                .delayOn = true,
            });
        }
    }

    vorla::DroneChain chain;
};

}  // namespace workload
