#include "drone/sound/Drone.h"

#include <algorithm>

#include "instrument/sound/NoteTable.h"
#include "instrument/sound/Range.h"
#include "sonvale/dsp/BiQuadRun.h"

namespace vorla {
namespace {

using sonvale::samplingRate;
using sonvale::Signal;

constexpr double LFO_SWING_HZ = 1000;

// A resonant filter that the LFO sweeps quickly at a low frequency can pump itself up without bound.
// Steady settings peak at 6.6, so this holds nothing else.
constexpr double FILTER_LIMIT = 8;

double limitFrequency(double hertz) { return std::clamp(hertz, 0.0, samplingRate / 2); }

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
    sonvale::BiQuadRun filter(_biQuadFilter);
    const sonvale::StereoMatrix gains = matrix;
    const double phaseIncr = _phaseIncr, nextLevel = _currentVolume, maxAmp = _maxAmp;
    const bool filtered = _filter.type != FilterType::Off;
    double phase = _phase;

    for (; count > 0; --count, frame = frame->next, level = nextLevel) {
        const sonvale::Stereo dry = gains.transform(sonvale::limited(sonvale::both(wave.next(phase) * level), maxAmp));
        frame->setStereo(filtered ? filter.processWithin(dry, FILTER_LIMIT) : dry);
        phase += phaseIncr;
        if (phase >= 1) phase -= 1;
    }

    waveState = wave;
    filter.storeStates(_biQuadFilter);
    _phase = phase;
    return frame;
}

}  // namespace vorla
