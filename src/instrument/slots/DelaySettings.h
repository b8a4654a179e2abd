#pragma once

namespace vorla {

/// A delay as the slots of the sequencer and the theremin hold it, with slider positions from 0 to 1.
struct DelaySettings {
    bool on;
    double length, mix;
};

}  // namespace vorla
