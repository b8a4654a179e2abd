/*
 * Keeps saved slots as records in one list inside a table, and tells listeners whether the store
 * may be used. `init` leads to `resolve`, at once or when the store answers, and that sets
 * `_cookiesAllowed`, the flag that `write` obeys. A save changes the table first and then asks for
 * a write.
 */
#include "state/Cookie.h"

#include "platform/Decimal.h"
#include "platform/Report.h"
#include "platform/Run.h"

namespace vorla {
namespace {

using platform::Value;

constexpr std::array MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* SLOT_KEY = "slot";

// Someone who starts the app from a menu never sees stderr.
void showSaving(bool saving) { platform::devices().host.setTitleRemark(saving ? "" : "not saving"); }

}  // namespace

void Cookie::init(const std::string& cookieName) {
    using Outcome = platform::LocalStore::Outcome;
    _store = &platform::devices().store;
    _writes = _store->written.listen([](bool succeeded) {
        if (!succeeded) platform::report("the store could not be written; the latest changes are not saved");
        // A later write that succeeds takes the remark away again.
        showSaving(succeeded);
    });

    const Outcome outcome = _store->open(cookieName);
    // An outcome known at once is resolved before `init` returns, so listeners for the event must
    // be added beforehand.
    if (outcome != Outcome::Pending) return resolve(outcome == Outcome::Written);
    _opening = _store->opened.listen([this](bool allowed) { resolve(allowed); });
}

void Cookie::resolve(bool allowed) {
    _opening.end();
    _cookiesAllowed = allowed;
    if (!allowed) platform::report("the store is not available; nothing of this run will be kept");
    showSaving(allowed);
    cookiesResolved();
}

void Cookie::close() {
    // From here on `write` does nothing, until a later `resolve` allows it again.
    _cookiesAllowed = false;
    _store->close();
    platform::devices().host.setTitleRemark("");
}

void Cookie::cookiesResolved() {
    // `getDateString` reads this, so a save carries the time of resolving, not of saving.
    _resolvedAt = platform::devices().clock.now();
    dispatchEvent(CustomEvent(CustomEvent::COOKIES_RESOLVED, {{"cookiesAllowed", _cookiesAllowed}}));
}

std::string Cookie::getDateString() const {
    using platform::twoDigits;
    // Months count from 1, the array from 0.
    return twoDigits(_resolvedAt.hour) + ":" + twoDigits(_resolvedAt.minute) + ", " + twoDigits(_resolvedAt.day) + " " +
           MONTHS.at(_resolvedAt.month - 1) + " " + std::to_string(_resolvedAt.year);
}

void Cookie::doSave(const std::string& varToSave, Value valueToSave, int slot) {
    // A save to a slot that is missing or holds no record is dropped without a report.
    auto* record = hasSlot(slot) ? editSlotList()[slot].as<Value::Record>() : nullptr;
    if (!record) return;
    (*record)[varToSave] = std::move(valueToSave);
    (*record)["date"] = getDateString();
    write();
}

Value Cookie::loadDataFromCookie(bool useCurrentSlot, int slot) const {
    // The `slot` argument counts only when `useCurrentSlot` is false.
    if (useCurrentSlot) slot = _currentSlot;
    return hasSlot(slot) && slotList()[slot].as<Value::Record>() ? slotList()[slot] : Value::Record();
}

void Cookie::saveData(const std::string& /*varToSave*/, const Value& /*valueToSave*/) {}

void Cookie::write() {
    if (_cookiesAllowed) _store->write();
}

const Value::Array& Cookie::slotList() const {
    // Lets a lookup return a reference without creating the list.
    static const Value::Array NONE;
    const auto found = table().find(SLOT_KEY);
    const auto* list = found == table().end() ? nullptr : found->second.as<Value::Array>();
    return list ? *list : NONE;
}

Value::Array& Cookie::editSlotList() {
    // Creates the entry if it is absent. Null becomes an empty list, a lone 7 a list of one.
    Value& list = table()[SLOT_KEY];
    // Whatever stood in the list's place is kept, as its first entry.
    if (!list.as<Value::Array>()) list = Value::Array(list.isNull() ? 0 : 1, list);
    return *list.as<Value::Array>();
}

}  // namespace vorla
