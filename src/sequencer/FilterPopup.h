/*
 * A popup that holds the filter's controls and turns them into FilterPositions and back, so that a
 * slot can save and restore them.
 */
#pragma once

#include "instrument/FilterControls.h"
#include "instrument/InstrumentPopup.h"
#include "sequencer/PolySynthKel.h"
#include "sequencer/SequencerSlot.h"

namespace vorla {

class FilterPopup final : public InstrumentPopup {
public:
    FilterPopup(ButtonActions& actions, PolySynthKel& generator);

    FilterPositions settings() const;
    void apply(const FilterPositions& settings);

private:
    FilterControls _controls;
};

}  // namespace vorla
