/*
 * Sets the pitch glide, the lowest note and the span, and passes each change straight to the
 * sound. The glide goes to the voice, the other two to the player. The slider callbacks also
 * return the text for their label.
 */
#include "theremin/screen/FreqPopup.h"

#include "instrument/screen/Labels.h"
#include "instrument/sound/NoteTable.h"

namespace vorla {
namespace {

// The opening labels are fixed text, so they have to change together with `NOTE_START` and
// `RANGE_START`.
const ValueSlider::Setup NOTE_SLIDER{"Note", NOTE, theremin::NOTE_START, "C1", "32.7Hz"};
const ValueSlider::Setup RANGE_SLIDER{"Range", theremin::RANGE, theremin::RANGE_START, "4000 RANGE"};

constexpr platform::Point BUTTON_AT{10, 50}, NOTE_AT{10, 95}, RANGE_AT{10, 145};

}  // namespace

FreqPopup::FreqPopup(ButtonActions& actions, ThereminPlayer& player, ThereminProcessor& voice)
    : InstrumentPopup(440, 200, "FREQ"),
      _player(player),
      _voice(voice),
      _interpolationButton(ButtonRow(*this, actions, {BUTTON_AT})
                               .add("interpolation", "interpolationButton",
                                    [this] { setInterpolation(!_interpolationButton.selected()); })),
      _noteSlider(addAt<ValueSlider>(NOTE_AT, NOTE_SLIDER, ValueSlider::IN_POPUP,
                                     [this](double note) { return updateFreqStart(note); })),
      _rangeSlider(addAt<ValueSlider>(RANGE_AT, RANGE_SLIDER, ValueSlider::IN_POPUP,
                                      [this](double range) { return updateFreqRange(range); })) {
    setInterpolation(true);
}

// Does not touch the player itself: it relies on `setValue` running the slider's callback.
void FreqPopup::apply(const PitchSettings& settings) {
    setInterpolation(settings.interpolationOn);
    _noteSlider.setValue(settings.note);
    _rangeSlider.setValue(settings.range);
}

void FreqPopup::setInterpolation(bool interpolationOn) {
    // Button and voice are set together because `settings` reads the glide back from the button.
    _interpolationButton.setSelected(interpolationOn);
    _voice.setInterpolation(interpolationOn);
}

std::string FreqPopup::updateFreqStart(double note) {
    _player.updateFreqStart(note);
    // Must follow the player's update, since `freqMin` is worked out from the note stored there.
    // Frequency and name both use the note as an integer, while the player keeps the fraction for
    // saving.
    _noteSlider.setSecondLabel(platform::shortestDecimal(_player.freqMin()) + "Hz");
    return noteName(platform::toInt32(note));
}

std::string FreqPopup::updateFreqRange(double range) {
    _player.updateFreqRange(range);
    return wholeLabel(range, " RANGE");
}

}  // namespace vorla
