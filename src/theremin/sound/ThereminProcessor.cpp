#include "theremin/sound/ThereminProcessor.h"

#include <algorithm>

namespace vorla {
namespace {

constexpr double MAX_AMP = 0.5;

}  // namespace

void ThereminProcessor::setFrequency(double value) {
    const double phaseIncr = std::clamp(value, 0.0, sonvale::samplingRate / 2) / sonvale::samplingRate;
    if (phaseIncr != _phaseIncr.current()) _phaseIncr.moveTo(phaseIncr);
}

void ThereminProcessor::setGain(double value) {
    const double gain = std::clamp(value, 0.0, MAX_AMP);
    // The target counts too: a tap shorter than a block asks for 0 before the glide upward has even begun.
    if (gain != _gain.current() || gain != _gain.target()) _gain.moveTo(gain);
}

void ThereminProcessor::processSignals(int numSignals) {
    for (sonvale::Signal* frame = output.current(); numSignals > 0; --numSignals, frame = frame->next) {
        frame->l = frame->r = waveAt(_waveform, _phase) * _gain.current();
        _phase += _phaseIncr.current();
        _phase -= std::floor(_phase);
        _phaseIncr.advance(_interlopationOn);
        _gain.advance();
    }
}

}  // namespace vorla
