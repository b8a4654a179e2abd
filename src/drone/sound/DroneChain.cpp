#include "drone/sound/DroneChain.h"

#include "sonvale/core/Engine.h"

namespace vorla {

DroneChain::DroneChain() {
    auto& engine = sonvale::Engine::getInstance();
    // The mixer runs first, so it hears the oscillators one block late.
    engine.processors().push_back(&mixer);
    for (DroneChannel& channel : channels) {
        engine.processors().push_back(&channel.oscillator);
        engine.processors().push_back(&channel.delay);
    }
    engine.setInput(&mixer.signalOutput);
}

void DroneChain::dispose() {
    for (DroneChannel& channel : channels) channel.oscillator.dispose();
}

}  // namespace vorla
