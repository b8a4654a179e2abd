#pragma once

#include "sonvale/prefab/poly/PolySynthBase.h"

namespace sonvale {

/// A polyphonic synthesizer on any voice factory, which must outlive it.
class PolySynth final : public PolySynthBase {
public:
    explicit PolySynth(IPolySynthVoiceFactory& voicefactory) : PolySynthBase(0.5), _voicefactory(voicefactory) {}

private:
    IPolySynthVoiceFactory& voiceFactory() override { return _voicefactory; }

    IPolySynthVoiceFactory& _voicefactory;
};

}  // namespace sonvale
