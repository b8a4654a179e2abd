/*
 * Gathers the settings of an oscillator, its delay and its mixer input into one value, and spreads
 * such a value out again. Volume, mute and the delay switch are remembered here, because the mixer
 * is told only the resulting gain and source. Changes to those three go through the setters, which
 * update the field and the mixer together.
 */
#include "drone/sound/DroneChannel.h"

#include "instrument/sound/DelayTime.h"

namespace vorla {

DroneChannel::DroneChannel(sonvale::MixingUnit& mixer, int input)
    : delay(delayMillis(3.0 / 8)), _mixer(mixer), _input(input) {
    // The delay is given the address of a member, so a channel has to stay where it was built.
    delay.setSignalInput(&oscillator.output);
    // Replaces the oscillator's own defaults, such as its triangle wave, with the start sound, and
    // makes the first connection to the mixer.
    apply({});
}

// The filter frequency is the one that was set, not the one the LFO has swept to, so capturing in
// mid-sweep gives back the player's value.
OscillatorSettings DroneChannel::settings() const {
    return {
        .note = oscillator.getNote(),
        .detune = oscillator.getDetune(),
        .waveform = oscillator.getWaveform(),
        .volume = _volume,
        .muted = _muted,
        .filter = {oscillator.getFilter(), oscillator.getFilterFreq(), oscillator.getFilterRes(),
                   oscillator.getFilterGain()},
        .lfoType = oscillator.getLfoType(),
        .lfoSpeed = oscillator.getLfoSpeed(),
        .lfoDepth = oscillator.getLfoDepth(),
        .lfoPattern = oscillator.getLfoPattern(),
        .delayOn = _delayOn,
        .feedback = delay.feedback(),
        .wet = delay.wet(),
    };
}

void DroneChannel::apply(const OscillatorSettings& settings) {
    oscillator.setNote(settings.note);
    oscillator.setDetune(settings.detune);
    oscillator.setWaveform(settings.waveform);
    oscillator.setFilter(settings.filter.type);
    oscillator.setFilterFreq(settings.filter.frequency);
    oscillator.setFilterRes(settings.filter.resonance);
    oscillator.setFilterGain(settings.filter.gain);
    oscillator.setLfoType(settings.lfoType);
    oscillator.setLfoSpeed(settings.lfoSpeed);
    oscillator.setLfoDepth(settings.lfoDepth);
    for (int step = 0; step < std::ssize(settings.lfoPattern); ++step)
        oscillator.setLfoPattern(step, settings.lfoPattern[step]);
    delay.setFeedback(settings.feedback);
    delay.setWet(settings.wet);
    setDelay(settings.delayOn);
    // This sends the mixer the previous volume if the channel is not muted; the next call replaces
    // it.
    setMute(settings.muted);
    setVolume(settings.volume);
}

void DroneChannel::setVolume(double gain) {
    _volume = gain;
    // With a volume of 0.7, muting sends 0 while `_volume` stays 0.7, and unmuting sends 0.7
    // again.
    _mixer.setGainAt(_muted ? 0 : gain, _input);
}

void DroneChannel::setMute(bool mute) {
    _muted = mute;
    setVolume(_volume);
}

void DroneChannel::setDelay(bool delayOn) {
    _delayOn = delayOn;
    _mixer.connectAt(delayOn ? delay.signalOutput : oscillator.output, _input);
}

// Unlike `apply({})`, this keeps the filter's frequency, the LFO's pattern and the like for when
// they are switched on again.
void DroneChannel::clear() {
    const OscillatorSettings start;
    oscillator.setNote(start.note);
    oscillator.setDetune(start.detune);
    oscillator.setWaveform(start.waveform);
    oscillator.setFilter(start.filter.type);
    // Switching the LFO off also undoes its last swing of pitch, level and filter frequency.
    oscillator.setLfoType(start.lfoType);
    setDelay(start.delayOn);
    setMute(start.muted);
    setVolume(start.volume);
}

}  // namespace vorla
