/*
 * Keeps named values and the list of instrument slots in one table. Resolving marks the visit
 * first and only then goes on to the base class, so the colour and the list are in place by that
 * time.
 */
#include "state/SynthCookie.h"

namespace vorla {
namespace {

using platform::Value;

constexpr const char* VISIT = "visit";
constexpr int FIRST_VISIT = 1;
constexpr int SETTLED_VISIT = 3;

}  // namespace

void SynthCookie::cookiesResolved() {
    if (cookiesAllowed()) markVisit();
    Cookie::cookiesResolved();
}

void SynthCookie::markVisit() {
    if (loadParams(VISIT).isEmpty()) {
        table()[COLOUR] = 0;
        // Makes the list. One that is there already is kept: a lost marker is no reason to lose the slots.
        editSlotList();
        saveParams(VISIT, FIRST_VISIT);
    }
    const Value visit = loadParams(VISIT);
    // A first run goes from 1 to 3 within this one call. A stored 3 or more causes no write, and a
    // marker that is not a number becomes 3.
    if (!visit.as<double>() || *visit.as<double>() < SETTLED_VISIT) saveParams(VISIT, SETTLED_VISIT);
}

Value SynthCookie::loadParams(std::string_view param) const {
    const auto found = table().find(param);
    return found == table().end() ? Value() : found->second;
}

void SynthCookie::saveParams(const std::string& param, Value value) {
    table()[param] = std::move(value);
    write();
}

void SynthCookie::saveData(const std::string& varToSave, const Value& valueToSave) {
    Value::Array& list = editSlotList();
    // `doSave` fills an existing record, so an empty one goes in first: with two slots stored, the
    // new one gets index 2.
    list.emplace_back(Value::Record());
    doSave(varToSave, valueToSave, static_cast<int>(list.size()) - 1);
}

std::vector<SlotInfo> SynthCookie::getSlotsInfo(std::string_view type) const {
    std::vector<SlotInfo> found;
    const Value::Array& list = slotList();
    for (int index = 0; index < std::ssize(list); ++index) {
        const Value& settings = list[index].field(SETTINGS);
        const auto* name = settings.element(NAME_ELEMENT).as<std::string>();
        // The index counts all records, not just the matches, so `deleteSlot` can take it as it
        // is.
        if (name && settings.element(TYPE_ELEMENT) == type) found.push_back({*name, index, std::string(type)});
    }
    return found;
}

void SynthCookie::deleteSlot(int slot) {
    if (!hasSlot(slot)) return;
    Value::Array& list = editSlotList();
    list.erase(list.begin() + slot);
}

}  // namespace vorla
