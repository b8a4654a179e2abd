#pragma once

#include "platform/Run.h"
#include "sequencer/sound/IPolySynthVoiceFactoryKel.h"
#include "sequencer/sound/Kelvarosynth.h"

namespace vorla {

class KelvarosynthFactory final : public IPolySynthVoiceFactoryKel {
public:
    /// One for the whole run, so its settings outlast the screen.
    static KelvarosynthFactory& INSTANCE() { return platform::Run::current().single<KelvarosynthFactory>(); }

    std::shared_ptr<sonvale::IPolySynthVoice> create(const sonvale::TimeEventNote& /*event*/) override {
        auto voice = std::make_shared<Kelvarosynth>(_synthType, _filter);
        _kelvaroSynth = voice;
        return voice;
    }

    void setSynthType(Waveform type) override { _synthType = type; }
    void setFilter(FilterType type) override { _filter.type = type; }
    void setFilterFreq(double freq) override { _filter.frequency = freq; }
    void setFilterRes(double res) override { _filter.resonance = res; }
    void setFilterGain(double gain) override { _filter.gain = gain; }

    void dispose() override {
        if (const auto voice = std::exchange(_kelvaroSynth, {}).lock()) voice->dispose();
    }

private:
    Waveform _synthType = Waveform::Sine;
    // Resonance and gain differ from what the sliders show until those first move; saved sounds depend on it.
    FilterSettings _filter{.type = FilterType::Off, .frequency = 250, .resonance = 2, .gain = 0.5};
    std::weak_ptr<Kelvarosynth> _kelvaroSynth;
};

}  // namespace vorla
