/*
 * Mixes a sine into the caller's frames: `start` sets up the note, and `processAdd` steps through
 * its phase, level and remaining length.
 */
#pragma once

#include "sonvale/core/Engine.h"
#include "sonvale/prefab/poly/DecayingNote.h"
#include "sonvale/prefab/poly/IPolySynthVoice.h"
#include "sonvale/util/WaveFunction.h"

namespace sonvale {

/// The smallest useful voice, and a model for others: a decaying sine.
class SimplePolySynthVoice final : public IPolySynthVoice {
public:
    static constexpr double volume = 0.2;

    void start(const TimeEventNote& event) override { _note = DecayingNote(event, Engine::getInstance().bpm()); }

    bool processAdd(Signal* current, int numSignals) override {
        for (; numSignals > 0; --numSignals, current = current->next, _note.advance()) {
            // Checked before a frame is added: 100 frames in blocks of 64 end in the second call,
            // 128 only in a third, which adds nothing.
            if (_note.remaining() == 0) return true;
            const double value = WaveFunction::biSinus(_note.phase()) * _note.envelope() * volume;
            current->l += value;
            current->r += value;
        }
        return false;
    }

    // A note cannot be cut short; it sounds to its end.
    void stop() override {}
    void dispose() override {}

private:
    DecayingNote _note;
};

}  // namespace sonvale
