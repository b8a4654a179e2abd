#pragma once

#include "instrument/DelayControls.h"
#include "instrument/InstrumentPopup.h"
#include "sonvale/core/Engine.h"

namespace vorla {

/// A delay as the slots of the sequencer and the theremin hold it, with slider positions from 0 to 1.
struct DelaySettings {
    bool on;
    double length, mix;
};

/// For an instrument with one delay at the end of its chain: the engine plays either its output or its input.
class DelayPopup final : public InstrumentPopup {
public:
    DelayPopup(ButtonActions& actions, sonvale::Delay& delay);

    DelaySettings settings() const;
    void apply(const DelaySettings& settings);

private:
    DelayControls _controls;
};

}  // namespace vorla
