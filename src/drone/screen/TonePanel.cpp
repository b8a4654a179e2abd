/*
 * Passes the waveform, note and detune that the player picks to the current oscillator, and builds
 * the labels that go with them. The sliders call `setNote` and `setDetune`, whose results become
 * the label text. The frequency label depends on both values but is refreshed with the note.
 */
#include "drone/screen/TonePanel.h"

#include "instrument/screen/Labels.h"
#include "instrument/screen/WaveformChoices.h"
#include "instrument/sound/NoteTable.h"

namespace vorla {
namespace {

const ValueSlider::Setup NOTE_SLIDER{"Note", NOTE, drone::NOTE_START, "C2", "65.40Hz"};
const ValueSlider::Setup DETUNE_SLIDER{"Detune", drone::DETUNE, drone::DETUNE_START, "0 DETUNE"};

constexpr ButtonRow::Layout WAVEFORM_ROW{.start = {10, 105}, .gap = 8};
constexpr platform::Point NOTE_AT{5, 150}, DETUNE_AT{5, 195};

}  // namespace

TonePanel::TonePanel(ButtonActions& actions, DroneChain& chain)
    : _chain(chain),
      _noteSlider(addAt<ValueSlider>(NOTE_AT, NOTE_SLIDER, ValueSlider::ON_SCREEN,
                                     [this](double note) { return setNote(note); })),
      _detuneSlider(addAt<ValueSlider>(DETUNE_AT, DETUNE_SLIDER, ValueSlider::ON_SCREEN,
                                       [this](double detune) { return setDetune(detune); })) {
    ButtonRow(*this, actions, WAVEFORM_ROW).addChoices(WAVEFORM_CHOICES, _waveformButtons, [this](Waveform waveform) {
        setWaveform(waveform);
    });
}

// The settings must already be in the oscillator: the waveform is only displayed here, and the
// frequency label is worked out from the detune that the oscillator holds when the note slider
// moves.
void TonePanel::show(const OscillatorSettings& settings) {
    _waveformButtons.select(settings.waveform);
    _noteSlider.setValue(settings.note);
    _detuneSlider.setValue(settings.detune);
}

void TonePanel::setWaveform(Waveform waveform) {
    _waveformButtons.select(waveform);
    // `Drone` chooses its wave at the start of a block, so a change is heard from the next block
    // on, with the phase carried over.
    _chain.current().oscillator.setWaveform(waveform);
}

std::string TonePanel::setNote(double note) {
    Drone& oscillator = _chain.current().oscillator;
    oscillator.setNote(platform::toInt32(note));
    // Written only here: a change of detune leaves the frequency label as it is.
    _noteSlider.setSecondLabel(hundredthsLabel(oscillator.getFrequency(), "Hz"));
    // Read back from the oscillator, so that the name belongs to the whole note in use: a slider
    // value of 24.8 is stored, and named, as 24.
    return noteName(oscillator.getNote());
}

std::string TonePanel::setDetune(double detune) {
    // The value is cut toward zero while the label rounds down, so below zero they may differ by one.
    _chain.current().oscillator.setDetune(platform::toInt32(detune));
    return wholeLabel(detune, " DETUNE");
}

}  // namespace vorla
