/*
 * Wires sequencer, generator and delay together, hands them to the engine and takes the links
 * apart again.
 */
#include "sequencer/sound/SequencerChain.h"

#include "instrument/sound/DelayTime.h"
#include "sequencer/sound/KelvarosynthFactory.h"

namespace vorla {

SequencerChain::SequencerChain()
    : sequencer(BEATS_START), generator(KelvarosynthFactory::INSTANCE()), delay(delayMillis(3.0 / 16)) {
    // The factory outlives the chain, so waveform and filter type are reset here; its other filter
    // settings carry over.
    generator.setVoice(START_WAVEFORM);
    generator.setFilter(FilterType::Off);
}

void SequencerChain::initAudio() {
    auto& engine = sonvale::Engine::getInstance();
    engine.processors().insert(engine.processors().end(), {&sequencer, &generator, &delay});
    delay.setSignalInput(&generator.signalOutput);
    sequencer.receiver = &generator;
    engine.setInput(&generator.signalOutput);
    engine.setBpm(START_BPM);
}

void SequencerChain::dispose() {
    // Comes first, while the generator still has its factory; `dispose` sets that pointer to null.
    generator.clear();
    generator.dispose();
    delay.setSignalInput(nullptr);
}

}  // namespace vorla
