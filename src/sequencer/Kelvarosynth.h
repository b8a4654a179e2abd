#pragma once

#include <optional>

#include "instrument/Filter.h"
#include "instrument/Waveform.h"
#include "sonvale/prefab/poly/DecayingNote.h"
#include "sonvale/prefab/poly/IPolySynthVoice.h"

namespace vorla {

/// The sequencer's voice. It clamps and filters the frame that it adds to, with all that newer voices put there;
/// that is the instrument's sound, and saved patterns depend on it.
class Kelvarosynth final : public sonvale::IPolySynthVoice {
public:
    Kelvarosynth(Waveform synthType, const FilterSettings& filter);

    void start(const sonvale::TimeEventNote& event) override;
    bool processAdd(sonvale::Signal* current, int numSignals) override;
    void stop() override {}
    void dispose() override { _biQuadFilter.reset(); }

private:
    Waveform _waveform;
    sonvale::DecayingNote _note;
    std::optional<sonvale::BiQuadFilter> _biQuadFilter;
};

}  // namespace vorla
