#pragma once

#include "drone/sound/GatedLfo.h"
#include "instrument/sound/Filter.h"
#include "instrument/sound/Waveform.h"
#include "sonvale/core/SignalBuffer.h"
#include "sonvale/core/SignalProcessor.h"
#include "sonvale/util/StereoMatrix.h"

namespace vorla {

/// What the LFO moves.
enum class LfoType { Off, Volume, Pitch, Filter };

/// One sustained oscillator with a filter and an LFO. Both channels share one phase.
/// While the LFO's gate is shut, whatever it moves stays where it was left.
class Drone final : public sonvale::SignalProcessor {
public:
    /// From the note table.
    int getNote() const { return _currentNote; }
    void setNote(int note);
    /// In steps of half a percent.
    int getDetune() const { return _currentDetune; }
    void setDetune(int detune);
    /// Detuned, without the LFO.
    double getFrequency() const { return _currentFreq; }

    Waveform getWaveform() const { return _currentWaveform; }
    void setWaveform(Waveform waveform) { _currentWaveform = waveform; }

    FilterType getFilter() const { return _filter.type; }
    void setFilter(FilterType filterType);
    /// As set, without the LFO.
    double getFilterFreq() const { return _filterFreq; }
    void setFilterFreq(double freq);
    double getFilterRes() const { return _filter.resonance; }
    void setFilterRes(double res);
    double getFilterGain() const { return _filter.gain; }
    void setFilterGain(double gain);

    LfoType getLfoType() const { return _lfoType; }
    /// Puts the pitch back, and the level and the filter frequency unless they are the new target.
    void setLfoType(LfoType type);
    double getLfoSpeed() const { return _lfo.speed(); }
    void setLfoSpeed(double value) { _lfo.setSpeed(value); }
    double getLfoDepth() const { return _lfoDepth; }
    void setLfoDepth(double depth) { _lfoDepth = depth; }
    const GatedLfo::Pattern& getLfoPattern() const { return _lfo.pattern; }
    void setLfoPattern(int index, bool value) { _lfo.pattern.at(index) = value; }

    /// Once the oscillator has left the chain. Its buffers go when it does.
    void dispose() { events.clear(); }

    sonvale::SignalBuffer output;
    sonvale::StereoMatrix matrix;

private:
    static constexpr double DEFAULT_VOLUME = 0.2;

    void processSignals(int numSignals) override;
    template <class Wave>
    void render(Wave wave, int numSignals);
    template <class Wave>
    sonvale::Signal* renderRun(Wave& waveState, sonvale::Signal* frame, int count, double level);
    void applyLfo(double value);

    void updateFrequency();
    void setFrequency(double value);
    void updateFilter() { design(_biQuadFilter, _filter); }

    int _currentNote = 0, _currentDetune = 0;
    double _currentFreq = 440;
    double _phase = 0, _phaseIncr = 440 / sonvale::samplingRate;
    Waveform _currentWaveform = Waveform::Triangle;
    double _currentVolume = DEFAULT_VOLUME;
    double _maxAmp = 0.5;

    double _filterFreq = 250;
    /// Its frequency is the one in force, which the LFO may have moved.
    FilterSettings _filter{FilterType::Off, 250, 2, 10};
    sonvale::BiQuadFilter _biQuadFilter;

    GatedLfo _lfo;
    LfoType _lfoType = LfoType::Off;
    double _lfoDepth = 0;
};

}  // namespace vorla
