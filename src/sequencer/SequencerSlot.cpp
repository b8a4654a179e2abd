/*
 * Converts a slot to and from the flat array in which it is stored. Both directions index the
 * array through Element, and the cells travel as one string of ones and zeros. Reading gathers
 * every field through one SettingsReader and judges the result at the end, so a caller gets a
 * whole slot or none.
 */
#include "sequencer/SequencerSlot.h"

#include "instrument/slots/SettingsReader.h"

namespace vorla {
namespace {

using platform::Value;

// These numbers are the stored layout, so a new element goes before ElementCount; inserting one
// higher up would shift the meaning of saved arrays. The jump to 19 leaves a gap that toSettings()
// does not fill.
enum Element {
    OutputGain,
    Muted,
    DelayOn,
    Tempo,
    NoteLength,
    DelayLength,
    DelayMix,
    FilterFreq,
    FilterRes,
    FilterGain,
    WaveformCode,
    ModeCode,
    FilterText,
    ScaleCode,
    Octave,
    RootCode,
    Cells,
    // 17 and 18 are the name and the type.
    Beats = 19,
    Paused,
    ElementCount,
};

// Writes column after column, so character i belongs to column i / ROWS and row i % ROWS;
// patternOf() relies on the same order.
std::string cellsOf(const Pattern& pattern) {
    std::string cells;
    for (const auto& column : pattern) {
        for (const bool lit : column) cells += lit ? '1' : '0';
    }
    return cells;
}

// Cells that the text does not reach are dark.
Pattern patternOf(const std::string& cells, int beats) {
    Pattern pattern(beats);
    // The smaller bound also ignores text beyond the last column. Any character other than '1'
    // gives a dark cell.
    for (std::size_t i = 0; i < std::min(cells.size(), pattern.size() * ROWS); ++i)
        pattern[i / ROWS][i % ROWS] = cells[i] == '1';
    return pattern;
}

}  // namespace

Value::Array SequencerSlot::toSettings() const {
    Value::Array settings(ElementCount);
    settings[OutputGain] = sound.gain;
    settings[Muted] = sound.muted;
    settings[DelayOn] = delay.on;
    settings[Tempo] = sound.tempo;
    settings[NoteLength] = sound.noteLength;
    settings[DelayLength] = delay.length;
    settings[DelayMix] = delay.mix;
    settings[FilterFreq] = filter.frequency;
    settings[FilterRes] = filter.resonance;
    settings[FilterGain] = filter.gain;
    // Waveform, mode and scale are stored as enum numbers, so renumbering those enums would change
    // what saved slots mean. The filter type is stored as text.
    settings[WaveformCode] = static_cast<int>(sound.waveform);
    settings[ModeCode] = static_cast<int>(scale.mode);
    settings[FilterText] = textOf(filter.type, FILTER_TYPE_TEXTS);
    settings[ScaleCode] = static_cast<int>(scale.scale);
    settings[Octave] = scale.octave;
    settings[RootCode] = scale.rootCode;
    settings[Cells] = cellsOf(pattern);
    settings[Beats] = static_cast<int>(pattern.size());
    settings[Paused] = paused;
    return settings;
}

std::optional<SequencerSlot> SequencerSlot::fromSettings(const Value& settings) {
    SettingsReader read;
    const auto at = [&](Element element) -> const Value& { return settings.element(element); };
    const auto position = [&](Element element) { return read.real(at(element), NORMALISED); };

    // Early slots end before the last two elements.
    const int beats = at(Beats).isEmpty() ? BEATS_START : read.whole(at(Beats), {BEATS_MIN, BEATS_MAX});
    // The initialisers follow the order of the structs' fields, not that of the array. A null
    // Paused element gives a slot that plays.
    SequencerSlot slot{
        .sound = {read.real(at(OutputGain), GAIN), read.flag(at(Muted)), position(Tempo), position(NoteLength),
                  read.numbered(at(WaveformCode), Waveform::Noise)},
        .delay = {read.flag(at(DelayOn)), position(DelayLength), position(DelayMix)},
        .filter = {read.named<FilterType>(at(FilterText), FILTER_TYPE_TEXTS), position(FilterFreq), position(FilterRes),
                   position(FilterGain)},
        .scale = {read.whole(at(RootCode), {0, StartingNotes.size() - 1}), read.numbered(at(ModeCode), Mode::Minor),
                  read.numbered(at(ScaleCode), Scale::FiveB), read.whole(at(Octave), {OCTAVE_MIN, OCTAVE_MAX})},
        .pattern = patternOf(read.text(at(Cells)), beats),
        .paused = !at(Paused).isNull() && read.flag(at(Paused)),
    };
    // Mode and scale can each be valid and still have no note pattern together; such a slot is
    // refused.
    read.require(notePattern(slot.scale.mode, slot.scale.scale) != nullptr);
    return read.ok() ? std::optional(std::move(slot)) : std::nullopt;
}

}  // namespace vorla
