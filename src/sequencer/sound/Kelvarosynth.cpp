/*
 * Renders one decaying note into a linked run of frames, block by block. `start` sets up the note,
 * then each `processAdd` adds as many frames as the note has left and returns true once it has run
 * out. Waveform and filtering are chosen once per block, which keeps those choices out of the
 * frame loop.
 */
#include "sequencer/sound/Kelvarosynth.h"

#include <algorithm>

#include "sonvale/core/Engine.h"
#include "sonvale/dsp/BiQuadRun.h"

namespace vorla {

using sonvale::DecayingNote;
using sonvale::Signal;
using sonvale::Stereo;

Kelvarosynth::Kelvarosynth(Waveform synthType, const FilterSettings& filter)
    : _waveform(synthType), _filtered(filter.type != FilterType::Off) {
    design(_biQuadFilter, filter);
}

void Kelvarosynth::start(const sonvale::TimeEventNote& event) {
    _note = DecayingNote(event, sonvale::Engine::getInstance().bpm());
}

bool Kelvarosynth::processAdd(Signal* current, int numSignals) {
    const int count = std::min(numSignals, _note.remaining());
    withWave(_waveform, _note.phase(), _note.phaseIncr(), [&](auto wave) {
        _filtered ? addFrames<true>(wave, current, count) : addFrames<false>(wave, current, count);
    });
    // A note that ends exactly with the block is not finished yet; the next call finds 0 frames
    // left and reports it.
    const bool finished = count < numSignals;
    if (finished) dispose();
    return finished;
}

// Up to 192 voices run this for every frame. The state is copied into locals, which no write to a frame can
// touch, so that it stays in registers.
template <bool FILTERED, class Wave>
void Kelvarosynth::addFrames(Wave wave, Signal* frame, int count) {
    DecayingNote note = _note;
    sonvale::BiQuadRun filter(_biQuadFilter);
    const double maxAmp = _maxAmp;

    for (; count > 0; --count, frame = frame->next, note.advance()) {
        const double value = wave.next(note.phase()) * volume * note.envelope();
        // The clamp acts on the sum, before the filter: 0.70 in the frame plus 0.10 from this
        // voice gives 0.75, not 0.80.
        const Stereo sum = sonvale::limited(frame->stereo() + value, maxAmp);
        frame->setStereo(FILTERED ? filter.process(sum) : sum);
    }

    // Without writing both states back, the next block would repeat this one's phase and envelope
    // and the filter would lose its memory.
    _note = note;
    filter.storeStates(_biQuadFilter);
}

}  // namespace vorla
