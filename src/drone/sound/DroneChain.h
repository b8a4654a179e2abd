#pragma once

#include "drone/sound/DroneChannel.h"

namespace vorla {

/// The drone's nine processors, and which of its four channels the controls act on.
class DroneChain {
public:
    /// Fixes the delay time from the tempo in force, and fills the engine's chain.
    DroneChain();

    DroneChannel& current() { return channels.at(currentOsc); }

    /// Once the chain has left the engine.
    void dispose();

    sonvale::MixingUnit mixer{OSCILLATORS};
    std::array<DroneChannel, OSCILLATORS> channels{{{mixer, 0}, {mixer, 1}, {mixer, 2}, {mixer, 3}}};
    int currentOsc = 0;
};

}  // namespace vorla
