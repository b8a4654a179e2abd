#pragma once

#include "instrument/sound/Filter.h"
#include "instrument/sound/Waveform.h"
#include "sonvale/prefab/poly/IPolySynthVoiceFactory.h"

namespace vorla {

/// A voice factory with settings. They reach the voices made afterwards; sounding ones keep theirs.
class IPolySynthVoiceFactoryKel : public sonvale::IPolySynthVoiceFactory {
public:
    virtual void setSynthType(Waveform type) = 0;
    virtual void setFilter(FilterType type) = 0;
    virtual void setFilterFreq(double freq) = 0;
    virtual void setFilterRes(double res) = 0;
    virtual void setFilterGain(double gain) = 0;

    /// Disposes of the last voice made, if it is still there. The settings stay.
    virtual void dispose() = 0;
};

}  // namespace vorla
