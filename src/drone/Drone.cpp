#include "drone/Drone.h"

#include <algorithm>

#include "instrument/NoteTable.h"
#include "instrument/Range.h"

namespace vorla {
namespace {

using sonvale::samplingRate;
using sonvale::Signal;

constexpr double MAX_AMP = 0.5;
constexpr double LFO_SWING_HZ = 1000;

// A resonant filter that the LFO sweeps quickly at a low frequency can pump itself up without bound.
// Steady settings peak at 6.6, so this holds nothing else.
constexpr double FILTER_LIMIT = 8;

double limitFrequency(double hertz) { return std::clamp(hertz, 0.0, samplingRate / 2); }

void filterWithinLimit(sonvale::BiQuadFilter& filter, Signal& frame) {
    filter.processSignal(frame);
    // Tested first, which keeps the clamp out of the filter's feedback path.
    if (std::abs(frame.l) <= FILTER_LIMIT && std::abs(frame.r) <= FILTER_LIMIT) [[likely]]
        return;
    frame.l = filter.y1l = std::clamp(frame.l, -FILTER_LIMIT, FILTER_LIMIT);
    frame.r = filter.y1r = std::clamp(frame.r, -FILTER_LIMIT, FILTER_LIMIT);
}

}  // namespace

void Drone::setNote(int note) {
    _currentNote = note;
    updateFrequency();
}

void Drone::setDetune(int detune) {
    _currentDetune = detune;
    updateFrequency();
}

void Drone::updateFrequency() {
    const double inTune = noteFrequency(_currentNote);
    setFrequency(inTune + inTune * _currentDetune / 200);
}

void Drone::setFrequency(double value) {
    _currentFreq = limitFrequency(value);
    _phaseIncr = _currentFreq / samplingRate;
}

void Drone::setFilter(FilterType filterType) {
    _filter.type = filterType;
    updateFilter();
}

void Drone::setFilterFreq(double freq) {
    _filterFreq = _filter.frequency = freq;
    updateFilter();
}

void Drone::setFilterRes(double res) {
    _filter.resonance = res;
    updateFilter();
}

void Drone::setFilterGain(double gain) {
    _filter.gain = gain;
    updateFilter();
}

void Drone::setLfoType(LfoType type) {
    _lfoType = type;
    setFrequency(_currentFreq);
    if (type != LfoType::Filter) _filter.frequency = _filterFreq;
    if (type != LfoType::Volume) _currentVolume = DEFAULT_VOLUME;
    updateFilter();
}

void Drone::applyLfo(double value) {
    const double swing = value * _lfoDepth;
    switch (_lfoType) {
        case LfoType::Off: break;
        case LfoType::Volume: _currentVolume = std::clamp(DEFAULT_VOLUME + DEFAULT_VOLUME * swing, 0.0, 1.0); break;
        case LfoType::Pitch: _phaseIncr = limitFrequency(_currentFreq + LFO_SWING_HZ * swing) / samplingRate; break;
        case LfoType::Filter:
            _filter.frequency = std::clamp(_filterFreq + LFO_SWING_HZ * swing, FILTERFREQ_MIN, FILTERFREQ_MAX);
            updateFilter();
            break;
    }
}

void Drone::processSignals(int numSignals) {
    withWave(_currentWaveform, _phase, _phaseIncr, [&](auto wave) { render(wave, numSignals); });
}

// Cuts the block into runs that begin on the LFO's steps, since nothing changes between two of them.
template <class Wave>
void Drone::render(Wave wave, int numSignals) {
    for (Signal* frame = output.current(); numSignals > 0;) {
        const double levelBeforeStep = _currentVolume;
        if (const auto value = _lfo.countFrame()) {
            applyLfo(*value);
            if (_lfoType == LfoType::Pitch) wave = Wave(_phase, _phaseIncr);
        }
        const int count = 1 + _lfo.skipToStep(numSignals - 1);
        frame = renderRun(wave, frame, count, levelBeforeStep);
        numSignals -= count;
    }
}

// `level` is that of the first frame: a step moves pitch and filter at once, the level from the frame after.
// The state is copied into locals, which no write to a frame can touch, so that it stays in registers.
template <class Wave>
Signal* Drone::renderRun(Wave& waveState, Signal* frame, int count, double level) {
    Wave wave = waveState;
    sonvale::BiQuadFilter filter = _biQuadFilter;
    const sonvale::StereoMatrix gains = matrix;
    const double phaseIncr = _phaseIncr, nextLevel = _currentVolume;
    const bool filtered = _filter.type != FilterType::Off;
    double phase = _phase;

    for (; count > 0; --count, frame = frame->next, level = nextLevel) {
        frame->l = frame->r = std::clamp(wave.next(phase) * level, -MAX_AMP, MAX_AMP);
        phase += phaseIncr;
        if (phase >= 1) phase -= 1;
        gains.transform(*frame, *frame);
        if (filtered) filterWithinLimit(filter, *frame);
    }

    waveState = wave;
    _biQuadFilter = filter;
    _phase = phase;
    return frame;
}

}  // namespace vorla
