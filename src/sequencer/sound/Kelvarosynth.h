#pragma once

#include "instrument/sound/Filter.h"
#include "instrument/sound/Waveform.h"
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
    void dispose() override { _filtered = false; }

private:
    static constexpr double volume = 0.2;

    template <bool FILTERED, class Wave>
    void addFrames(Wave wave, sonvale::Signal* frame, int count);

    double _maxAmp = 0.75;
    Waveform _waveform;
    sonvale::DecayingNote _note;
    bool _filtered;
    sonvale::BiQuadFilter _biQuadFilter;
};

}  // namespace vorla
