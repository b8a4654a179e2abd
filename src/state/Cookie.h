#pragma once

#include "platform/Clock.h"
#include "platform/LocalStore.h"
#include "state/EventDispatcher.h"

namespace vorla {

/// A local store with a list of slot records. A store that cannot be written is stood in for by an empty table in
/// memory, so callers never need to know; the window's title tells the player, also while the latest write has failed.
/// Nothing may be used before "cookiesResolved".
class Cookie : public EventDispatcher, public platform::Interface {
public:
    /// Sends "cookiesResolved" once, possibly before it returns.
    void init(const std::string& cookieName);

    /// For a run that has nothing to save: gives the store up and goes on in memory, under the plain title.
    void close();

    bool cookiesAllowed() const { return _cookiesAllowed; }

    /// The moment of resolving, as "09:05, 03 Feb 2024": every slot of a run bears the same date.
    std::string getDateString() const;

    /// Sets one field and the date of the record at `slot`, and writes the store.
    void doSave(const std::string& varToSave, platform::Value valueToSave, int slot);

    /// A record without fields where the index names none.
    platform::Value loadDataFromCookie(bool useCurrentSlot, int slot) const;

    void setSlot(int slot) { _currentSlot = slot; }

    virtual void saveData(const std::string& varToSave, const platform::Value& valueToSave);

protected:
    virtual void cookiesResolved();

    platform::Value::Record& table() { return _cookiesAllowed ? _store->data() : _memory; }
    const platform::Value::Record& table() const { return _cookiesAllowed ? _store->data() : _memory; }
    void write();

    /// The list of records; empty when the key holds anything else.
    const platform::Value::Array& slotList() const;
    bool hasSlot(int slot) const { return slot >= 0 && slot < std::ssize(slotList()); }
    platform::Value::Array& editSlotList();

private:
    void resolve(bool allowed);

    platform::LocalStore* _store = nullptr;
    bool _cookiesAllowed = false;
    platform::Value::Record _memory;
    platform::DateTime _resolvedAt;
    int _currentSlot = 0;
    platform::Subscription _opening, _writes;
};

}  // namespace vorla
