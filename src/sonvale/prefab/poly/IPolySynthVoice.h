#pragma once

#include "sonvale/core/Signal.h"
#include "sonvale/core/TimeEventNote.h"

namespace sonvale {

class IPolySynthVoice : public platform::Interface {
public:
    /// Called once, before any frame. The length in frames is fixed here, from the tempo now in force.
    virtual void start(const TimeEventNote& event) = 0;

    /// Adds the voice's next frames to those from `current` on.
    /// True once it is asked for the frame after its last, which may be in the call that added that one.
    virtual bool processAdd(Signal* current, int numSignals) = 0;

    virtual void stop() = 0;

    /// The voice is not used afterwards.
    virtual void dispose() = 0;
};

}  // namespace sonvale
