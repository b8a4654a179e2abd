/*
 * Asks for a name, saves the instrument under it and closes.
 */
#include "instrument/screen/SavePopup.h"

namespace vorla {

SavePopup::SavePopup(ButtonActions& actions, SlotShelf& shelf)
    : SlotPopup(240, 200, "SAVE"), _saveInput(EntryForm::addField(*this, "saveInput", {.maxChars = 10})) {
    ButtonRow(*this, actions, {EntryForm::BUTTON}).add("save", "saveButton2", [this, &shelf] {
        shelf.save(_saveInput.text());
        hidePopup();
    });
}

void SavePopup::showPopup() {
    // Clears the name left from the last opening.
    _saveInput.setText("");
    SlotPopup::showPopup();
    // Focused once the popup is visible.
    _saveInput.focus();
}

}  // namespace vorla
