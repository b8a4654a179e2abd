/*
 * A popup around the filter controls, with one method to read their positions for a slot and one
 * to put saved positions back.
 */
#pragma once

#include "instrument/screen/FilterControls.h"
#include "instrument/screen/InstrumentPopup.h"
#include "sequencer/SequencerSlot.h"
#include "sequencer/sound/PolySynthKel.h"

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
