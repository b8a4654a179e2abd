#pragma once

#include <utility>

#include "sequencer/sound/IPolySynthVoiceFactoryKel.h"
#include "sonvale/prefab/poly/PolySynthBase.h"

namespace vorla {

/// The sequencer's synthesizer. Its setters act on the notes that start afterwards.
class PolySynthKel final : public sonvale::PolySynthBase {
public:
    static constexpr double START_GAIN = 0.05;

    explicit PolySynthKel(IPolySynthVoiceFactoryKel& voicefactory)
        : PolySynthBase(START_GAIN), _voicefactory(&voicefactory) {}

    void setVoice(Waveform voiceType) { _voicefactory->setSynthType(voiceType); }
    void setFilter(FilterType type) { _voicefactory->setFilter(type); }
    void setFilterFreq(double freq) { _voicefactory->setFilterFreq(freq); }
    void setFilterRes(double res) { _voicefactory->setFilterRes(res); }
    void setFilterGain(double gain) { _voicefactory->setFilterGain(gain); }

    /// After `clear`; the synthesizer is not used afterwards.
    void dispose() {
        if (auto* factory = std::exchange(_voicefactory, nullptr)) factory->dispose();
    }

private:
    sonvale::IPolySynthVoiceFactory& voiceFactory() override { return *_voicefactory; }

    IPolySynthVoiceFactoryKel* _voicefactory;
};

}  // namespace vorla
