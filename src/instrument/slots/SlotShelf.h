#pragma once

#include "state/SynthCookie.h"

namespace vorla {

/// An instrument, as its slots see it.
class ISlotOwner {
public:
    virtual ~ISlotOwner() = default;

    /// The present state, with room for the name and the type.
    virtual platform::Value::Array captureSettings() const = 0;
    /// Applies the whole of `settings`, or nothing of it and returns false.
    virtual bool applySettings(const platform::Value& settings) = 0;
};

/// The slots of one type.
class SlotShelf {
public:
    SlotShelf(SynthCookie& cookie, std::string type, ISlotOwner& owner)
        : _cookie(cookie), _type(std::move(type)), _owner(owner) {}

    /// Oldest first, damaged ones too, so that they can be deleted.
    std::vector<SlotInfo> list() const { return _cookie.getSlotsInfo(_type); }

    void save(const std::string& name);

    // `slot` is an index from `list`.
    void load(int slot);
    void deleteSlot(int slot) { _cookie.deleteSlot(slot); }

private:
    SynthCookie& _cookie;
    std::string _type;
    ISlotOwner& _owner;
};

}  // namespace vorla
