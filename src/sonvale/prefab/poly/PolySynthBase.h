#pragma once

#include <vector>

#include "sonvale/core/Parameter.h"
#include "sonvale/core/SignalBuffer.h"
#include "sonvale/core/SignalProcessor.h"
#include "sonvale/prefab/poly/IPolySynthVoiceFactory.h"

namespace sonvale {

/// Starts a voice for every note, without limit or stealing, and sums those that sound.
class PolySynthBase : public SignalProcessor {
public:
    /// Disposes of every voice, newest first.
    void clear();

    SignalBuffer signalOutput;
    /// The output gain, unmapped.
    Parameter paramVolume;

protected:
    explicit PolySynthBase(double volume) : paramVolume("volume", volume) {}

    virtual IPolySynthVoiceFactory& voiceFactory() = 0;

private:
    void processTimeEvent(const TimeEvent& event) override;
    void processSignals(int numSignals) override;
    void startVoice(const TimeEventNote& note);

    std::vector<std::shared_ptr<IPolySynthVoice>> _activeVoices;
};

}  // namespace sonvale
