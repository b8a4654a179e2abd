/*
 * Converts the drone's state to a stored array and back. The layout goes by setting and not by
 * oscillator: each element gathers one setting of all the oscillators, so an oscillator's values
 * are found at the same index in every one of them. Writing appends oscillator by oscillator;
 * reading checks each value through a SettingsReader and gives a slot only if the reader is
 * content at the end.
 */
#include "drone/DroneSlot.h"

#include "instrument/slots/SettingsReader.h"

namespace vorla {
namespace {

using platform::Value;

// From `Note` to `Wet`, each element is an array with an entry for every oscillator.
enum Element {
    // The enumerators are the stored positions, from 0 here to 16 for `Wet`, so inserting or
    // reordering any would misread settings that are already saved.
    CurrentOsc,
    Note,
    Detune,
    WaveformCode,
    Volume,
    Muted,
    FilterText,
    FilterFreq,
    FilterRes,
    FilterGain,
    LfoText,
    LfoSpeed,
    LfoDepth,
    LfoPattern,
    DelayOn,
    Feedback,
    Wet,
    // 17 and 18 are the name and the type.
    ElementCount = 19,
};

// In the order of `LfoType`.
constexpr std::array<std::string_view, 4> LFO_TYPE_TEXTS{"", "vol", "freq", "filter"};

// Appends at the end of each element, so the calls must come in oscillator order: the third call
// writes what is read back at index 2.
void appendOscillator(Value::Array& settings, const OscillatorSettings& oscillator) {
    const auto append = [&](Element element, Value value) {
        // Relies on the element already being an array, which toSettings() sees to beforehand.
        settings[element].as<Value::Array>()->push_back(std::move(value));
    };
    Value::Array steps;
    for (const bool on : oscillator.lfoPattern) steps.emplace_back(on ? 1 : 0);

    append(Note, oscillator.note);
    append(Detune, oscillator.detune);
    // Stored as the enum's number, unlike the filter and LFO types, which are stored as texts.
    // Reordering `Waveform` would therefore change what saved settings mean.
    append(WaveformCode, static_cast<int>(oscillator.waveform));
    append(Volume, oscillator.volume);
    append(Muted, oscillator.muted);
    append(FilterText, textOf(oscillator.filter.type, FILTER_TYPE_TEXTS));
    append(FilterFreq, oscillator.filter.frequency);
    append(FilterRes, oscillator.filter.resonance);
    append(FilterGain, oscillator.filter.gain);
    append(LfoText, textOf(oscillator.lfoType, LFO_TYPE_TEXTS));
    append(LfoSpeed, oscillator.lfoSpeed);
    append(LfoDepth, oscillator.lfoDepth);
    append(LfoPattern, std::move(steps));
    append(DelayOn, oscillator.delayOn);
    // Holds the delay's length: it is read back within DELAYLENGTH and shown on the length slider.
    append(Feedback, oscillator.feedback);
    append(Wet, oscillator.wet);
}

// The steps are stored as the numbers 1 and 0, not as flags, and are read back as whole numbers in
// that range.
GatedLfo::Pattern readPattern(SettingsReader& read, const Value& stored) {
    GatedLfo::Pattern pattern{};
    const Value& steps = read.array(stored, pattern.size());
    for (std::size_t step = 0; step < pattern.size(); ++step)
        pattern[step] = read.whole(steps.element(step), {0, 1}) == 1;
    return pattern;
}

// The mirror of appendOscillator(): the two must agree on the element and the kind of each value.
OscillatorSettings readOscillator(SettingsReader& read, const Value& settings, std::size_t index) {
    const auto at = [&](Element element) -> const Value& {
        // The detune of the oscillator at index 3, for example, is entry 3 of element 2.
        return read.array(settings.element(element), OSCILLATORS).element(index);
    };
    return {
        .note = read.whole(at(Note), NOTE),
        .detune = read.whole(at(Detune), drone::DETUNE),
        .waveform = read.numbered(at(WaveformCode), Waveform::Noise),
        .volume = read.real(at(Volume), GAIN),
        .muted = read.flag(at(Muted)),
        .filter = {read.named<FilterType>(at(FilterText), FILTER_TYPE_TEXTS), read.real(at(FilterFreq), FILTERFREQ),
                   read.real(at(FilterRes), FILTERRES), read.real(at(FilterGain), drone::FILTERGAIN)},
        .lfoType = read.named<LfoType>(at(LfoText), LFO_TYPE_TEXTS),
        .lfoSpeed = read.real(at(LfoSpeed), drone::LFOSPEED),
        .lfoDepth = read.real(at(LfoDepth), drone::LFODEPTH),
        .lfoPattern = readPattern(read, at(LfoPattern)),
        .delayOn = read.flag(at(DelayOn)),
        .feedback = read.real(at(Feedback), DELAYLENGTH),
        .wet = read.real(at(Wet), DELAYMIX),
    };
}

}  // namespace

Value::Array DroneSlot::toSettings() const {
    // Every element starts as an empty array. `CurrentOsc` is then overwritten with a plain
    // number, and elements 17 and 18 are left empty here.
    Value::Array settings(ElementCount, Value::Array());
    settings[CurrentOsc] = currentOsc;
    for (const OscillatorSettings& oscillator : oscillators) appendOscillator(settings, oscillator);
    return settings;
}

std::optional<DroneSlot> DroneSlot::fromSettings(const Value& settings) {
    SettingsReader read;
    DroneSlot slot;
    slot.currentOsc = read.whole(settings.element(CurrentOsc), {0, OSCILLATORS - 1});
    for (std::size_t index = 0; index < OSCILLATORS; ++index)
        slot.oscillators[index] = readOscillator(read, settings, index);
    // The reads above are not tested one by one. The reader's verdict covers them all, so a slot
    // is given whole or not at all.
    return read.ok() ? std::optional(slot) : std::nullopt;
}

}  // namespace vorla
