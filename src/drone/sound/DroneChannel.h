#pragma once

#include "drone/sound/OscillatorSettings.h"
#include "sonvale/effects/Delay.h"
#include "sonvale/prefab/routing/MixingUnit.h"

namespace vorla {

/// An oscillator, its delay and its input on the mixer. Both processors always run, heard or not.
class DroneChannel {
public:
    /// Starts with the start sound, which is silent.
    DroneChannel(sonvale::MixingUnit& mixer, int input);

    OscillatorSettings settings() const;
    void apply(const OscillatorSettings& settings);

    /// While muted, this is only the gain that unmuting gives back.
    void setVolume(double gain);
    void setMute(bool mute);
    void setDelay(bool delayOn);

    /// Silent, dry and plain. The filter's, the LFO's and the delay's values stay, out of use.
    void clear();

    Drone oscillator;
    sonvale::Delay delay;

private:
    sonvale::MixingUnit& _mixer;
    int _input;
    double _volume = 0;
    bool _muted = false;
    bool _delayOn = false;
};

}  // namespace vorla
