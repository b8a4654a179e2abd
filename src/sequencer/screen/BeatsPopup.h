#pragma once

#include "instrument/screen/EntryForm.h"
#include "instrument/screen/InstrumentPopup.h"
#include "sequencer/screen/PatternGrid.h"

namespace vorla {

/// Asks for the number of steps. The field keeps what was last typed, whatever becomes of the grid.
class BeatsPopup final : public InstrumentPopup {
public:
    BeatsPopup(ButtonActions& actions, PatternGrid& grid);

    void showPopup() override;

private:
    void setBeats();

    PatternGrid& _grid;
    platform::InputField& _beatsInput;
};

}  // namespace vorla
