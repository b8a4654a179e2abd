/*
 * Reads a number of steps from a text field and rebuilds the grid with it. A number out of range
 * leaves both the popup and the grid as they are.
 */
#include "sequencer/screen/BeatsPopup.h"

#include <charconv>

namespace vorla {

BeatsPopup::BeatsPopup(ButtonActions& actions, PatternGrid& grid)
    : InstrumentPopup(240, 200, "BEATS (4-32)"),
      _grid(grid),
      _beatsInput(EntryForm::addField(*this, "beatsInput", {.maxChars = 2, .allowed = "0123456789"})) {
    _beatsInput.setText(std::to_string(BEATS_START));
    ButtonRow(*this, actions, {EntryForm::BUTTON}).add("set beats", "beatsButton2", [this] { setBeats(); });
}

void BeatsPopup::showPopup() {
    InstrumentPopup::showPopup();
    _beatsInput.focus();
}

void BeatsPopup::setBeats() {
    const std::string text = _beatsInput.text();
    int beats = 0;
    // An empty field leaves `beats` at 0, which the range check below turns away.
    std::from_chars(text.data(), text.data() + text.size(), beats);
    if (beats < BEATS_MIN || beats > BEATS_MAX) return;
    hidePopup();
    _grid.createBeats(beats);
}

}  // namespace vorla
