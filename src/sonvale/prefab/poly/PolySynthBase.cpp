#include "sonvale/prefab/poly/PolySynthBase.h"

namespace sonvale {

void PolySynthBase::clear() {
    for (; !_activeVoices.empty(); _activeVoices.pop_back()) _activeVoices.back()->dispose();
}

void PolySynthBase::processTimeEvent(const TimeEvent& event) {
    if (const auto* note = dynamic_cast<const TimeEventNote*>(&event)) startVoice(*note);
}

void PolySynthBase::startVoice(const TimeEventNote& note) {
    auto voice = voiceFactory().create(note);
    voice->start(note);
    _activeVoices.push_back(std::move(voice));
}

void PolySynthBase::processSignals(int numSignals) {
    signalOutput.zero(numSignals);
    // Newest voice first: an older voice may clamp and filter what the newer ones left in the frame.
    for (auto voice = _activeVoices.end(); voice != _activeVoices.begin();) {
        --voice;
        if ((*voice)->processAdd(signalOutput.current(), numSignals)) voice = _activeVoices.erase(voice);
    }
    signalOutput.multiply(numSignals, paramVolume.value());
    signalOutput.advancePointer(numSignals);
}

}  // namespace sonvale
