/*
 * Adds one decaying note to a linked chain of frames. start() makes the note from its event and
 * the engine's tempo, and each processAdd() call then carries the note's state from block to
 * block. The return value of true tells the caller that the note ran out within the block, by
 * which time the filter has been dropped.
 */
#include "sequencer/Kelvarosynth.h"

#include <algorithm>

#include "sonvale/core/Engine.h"

namespace vorla {
namespace {

using sonvale::Signal;

constexpr double VOLUME = 0.2;
constexpr double MAX_AMP = 0.75;

struct Bypass {
    void processSignal(Signal& /*signal*/) {}
};

// Up to 192 voices run this for every frame. The state is copied into locals, which no write to a frame can
// touch, so that it stays in registers.
template <class Wave, class Filter>
void addFrames(Wave wave, sonvale::DecayingNote& noteState, Filter& filterState, Signal* frame, int count) {
    sonvale::DecayingNote note = noteState;
    Filter filter = filterState;
    for (; count > 0; --count, frame = frame->next, note.advance()) {
        const double value = wave.next(note.phase()) * note.envelope() * VOLUME;
        // The limit holds the running sum, not just this voice: 0.2 added to 0.6 is cut to 0.75.
        frame->l = std::clamp(frame->l + value, -MAX_AMP, MAX_AMP);
        frame->r = std::clamp(frame->r + value, -MAX_AMP, MAX_AMP);
        filter.processSignal(*frame);
    }
    noteState = note;
    filterState = filter;
}

}  // namespace

Kelvarosynth::Kelvarosynth(Waveform synthType, const FilterSettings& filter) : _waveform(synthType) {
    if (filter.type != FilterType::Off) design(_biQuadFilter.emplace(), filter);
}

void Kelvarosynth::start(const sonvale::TimeEventNote& event) {
    _note = sonvale::DecayingNote(event, sonvale::Engine::getInstance().bpm());
}

bool Kelvarosynth::processAdd(Signal* current, int numSignals) {
    // With 100 frames left and 512 asked for, 100 are added and the note finishes. A note that
    // ends exactly with the block finishes on the next call, which adds nothing.
    const int count = std::min(numSignals, _note.remaining());
    withWave(_waveform, _note.phase(), _note.phaseIncr(), [&](auto wave) {
        if (_biQuadFilter) return addFrames(wave, _note, *_biQuadFilter, current, count);
        Bypass bypass;
        addFrames(wave, _note, bypass, current, count);
    });
    const bool finished = count < numSignals;
    if (finished) dispose();
    return finished;
}

}  // namespace vorla
