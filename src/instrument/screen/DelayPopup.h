#pragma once

#include "instrument/screen/DelayControls.h"
#include "instrument/screen/InstrumentPopup.h"
#include "instrument/slots/DelaySettings.h"
#include "sonvale/core/Engine.h"

namespace vorla {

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
