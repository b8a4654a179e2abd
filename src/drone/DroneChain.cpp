/*
 * Hooks the mixer and the channels into the engine, and carries the state of all oscillators to
 * and from a DroneSlot. The engine is given the addresses of members, so the chain must not move
 * while the engine uses them. Within a channel the oscillator is listed before its delay.
 */
#include "drone/DroneChain.h"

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

DroneSlot DroneChain::slot() const {
    DroneSlot slot;
    slot.currentOsc = currentOsc;
    for (int i = 0; i < OSCILLATORS; ++i) slot.oscillators[i] = channels[i].settings();
    return slot;
}

// Changes the sound and the selection but no control, so the caller has to refresh the view
// afterwards.
void DroneChain::apply(const DroneSlot& slot) {
    for (int i = 0; i < OSCILLATORS; ++i) channels[i].apply(slot.oscillators[i]);
    currentOsc = slot.currentOsc;
}

void DroneChain::dispose() {
    for (DroneChannel& channel : channels) channel.oscillator.dispose();
}

}  // namespace vorla
