#pragma once

#include "app/SamplerAssets.h"
#include "controls/KelvaroSlider.h"
#include "instrument/screen/AppScreen.h"
#include "sonvale/core/TimeEventContainerSequencer.h"
#include "sonvale/poly/SimplePolySynthVoiceFactory.h"
#include "sonvale/prefab/audio/ContinuousSyncedLoop.h"
#include "sonvale/prefab/poly/PolySynth.h"
#include "sonvale/prefab/routing/MixingUnit.h"

namespace vorla {

/// Three string loops locked to a tempo slider, each with a volume. It takes the menu's place in a build without
/// one, has no exit, and plays on when the app loses focus.
class KelvaroSampler final : public AppScreen, private sonvale::IParameterObserver {
public:
    static constexpr double TEMPO_MIN = 10, TEMPO_MAX = 300;
    static constexpr double VOLUME_START = 0;

    /// Throws the reader's error when a sound or MIDI file is bad.
    KelvaroSampler();

    void init() override;

private:
    static constexpr int LOOPS = 3;

    void onParameterChanged(sonvale::Parameter& parameter) override;
    void addVolumeSlider(int input);

    sonvale::ContinuousSyncedLoop _sample3, _sample6, _sample9;
    sonvale::MixingUnit _mixer{LOOPS};
    sonvale::Parameter _parameterTempo;

    // Ready to be put into the chain, but not heard.
    sonvale::ContinuousSyncedLoop _loopA, _loopB;
    sonvale::TimeEventContainer _tune;
    sonvale::TimeEventContainerSequencer _sequencer{_tune};
    sonvale::PolySynth _generator{sonvale::SimplePolySynthVoiceFactory::INSTANCE};
};

}  // namespace vorla
