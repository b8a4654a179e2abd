/*
 * Plays the lit cells of a pattern as time passes. Each block's bar range becomes a range of
 * steps, and each lit row of a step's column sends one note event to the receiver. The notes come
 * from a table that `computeRows` rebuilds whenever root, mode, scale or octave changes, so
 * playing only looks them up.
 */
#include "sequencer/sound/ZeduvezuduSequencer.h"

#include <algorithm>

#include "platform/Int32.h"
#include "sonvale/core/TimeEventNote.h"

namespace vorla {
namespace {

// A power of two, so steps compare with a block's bounds without any rounding.
constexpr double STEPS_PER_BAR = 16;

// Rounds up to the first step at or after the position: 0.12 bar is 1.92 steps and gives 2.
// Positions before 0 give step 0.
int firstStepFrom(double barPosition) { return std::max(platform::toInt32(std::ceil(barPosition * STEPS_PER_BAR)), 0); }

}  // namespace

ZeduvezuduSequencer::ZeduvezuduSequencer(int beats) {
    computeRows();
    updateBeats(beats);
}

// `beats` must be above 0, because steps are taken modulo the number of columns.
void ZeduvezuduSequencer::updateBeats(int beats) {
    pattern = Pattern(beats);
    _index = 1;
}

void ZeduvezuduSequencer::updateNotes(int key) {
    _scale.rootCode = key;
    computeRows();
}

void ZeduvezuduSequencer::updateKey(Mode key) {
    _scale.mode = key;
    computeRows();
}

void ZeduvezuduSequencer::updateNumberNotes(Scale notes) {
    _scale.scale = notes;
    computeRows();
}

void ZeduvezuduSequencer::updateOctave(int dir) { setOctave(std::clamp(octave() + dir, OCTAVE_MIN, OCTAVE_MAX)); }

void ZeduvezuduSequencer::setOctave(int octave) {
    _scale.octave = octave;
    computeRows();
}

void ZeduvezuduSequencer::computeRows() {
    const NotePattern* intervals = notePattern(_scale.mode, _scale.scale);
    // Root code 0 at octave 0 with the major Five pattern gives 84, 81, 79, 76, 74, 72 and so on
    // down. A root code outside 0 to 11 throws.
    int note = StartingNotes.at(_scale.rootCode) + 12 * _scale.octave;
    for (int row = 0; row < ROWS; ++row) {
        // With an unknown scale code all rows keep the starting note.
        if (intervals) note -= (*intervals)[row];
        ZeduVezuduNotes[row] = note;
    }
}

std::array<std::string_view, ROWS> ZeduvezuduSequencer::getNotes() const {
    std::array<std::string_view, ROWS> names;
    std::ranges::transform(ZeduVezuduNotes, names.begin(), pitchClassName);
    return names;
}

void ZeduvezuduSequencer::process(const sonvale::BlockInfo& info) {
    if (!_playing) return;
    // The end is exclusive and rounded like the start, so a step on the border of two adjoining
    // blocks plays once, in the later one. From 0.12 to 0.13 bar, step 2 plays and the index
    // becomes 3.
    _index = firstStepFrom(info.barTo());
    for (int step = firstStepFrom(info.barFrom()); step < _index; ++step) playStep(step);
}

void ZeduvezuduSequencer::playStep(int step) {
    const auto& column = pattern[step % beats()];
    for (int row = 0; row < ROWS; ++row) {
        if (!column[row]) continue;
        const auto event = std::make_shared<sonvale::TimeEventNote>();
        // The step is not wrapped here: with 16 columns, step 18 reads column 2 but sounds at bar
        // 1.125.
        event->barPosition = step / STEPS_PER_BAR;
        event->note = ZeduVezuduNotes[row];
        event->barDuration = _noteLength / beats();
        receiver->addTimeEvent(event);
    }
}

}  // namespace vorla
