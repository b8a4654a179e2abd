/*
 * Passes settings between an instrument and the cookie, adding name and type when saving.
 */
#include "instrument/slots/SlotShelf.h"

#include "platform/Report.h"

namespace vorla {

void SlotShelf::save(const std::string& name) {
    platform::Value::Array settings = _owner.captureSettings();
    // `at` throws if the owner left no room.
    settings.at(SynthCookie::NAME_ELEMENT) = name;
    settings.at(SynthCookie::TYPE_ELEMENT) = _type;
    _cookie.saveData(SynthCookie::SETTINGS, std::move(settings));
}

void SlotShelf::load(int slot) {
    // Refused settings leave the instrument unchanged.
    if (_owner.applySettings(_cookie.loadData(false, slot).field(SynthCookie::SETTINGS))) return;
    platform::report("slot " + std::to_string(slot) + " is damaged and was not loaded");
}

}  // namespace vorla
