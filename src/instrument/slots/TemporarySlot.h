#pragma once

#include "instrument/slots/SlotShelf.h"

namespace vorla {

/// Carries an instrument's state across the closing of its screen or of the app.
class TemporarySlot {
public:
    TemporarySlot(SynthCookie& cookie, std::string type, ISlotOwner& owner) : _shelf(cookie, std::move(type), owner) {}

    /// Loads the newest, if there is one.
    void loadTemp() {
        const auto saved = _shelf.list();
        if (!saved.empty()) _shelf.load(saved.back().index);
    }

    /// Adds one; the earlier ones stay.
    void save() { _shelf.save(NAME); }

    /// Leaves just the new one. The deletions reach the disk with it, in one write.
    void replace() {
        auto saved = _shelf.list();
        // Highest index first, so that those still to be deleted stay valid.
        std::ranges::reverse(saved);
        for (const SlotInfo& slot : saved) {
            if (slot.name == NAME) _shelf.deleteSlot(slot.index);
        }
        save();
    }

private:
    static constexpr const char* NAME = "temp";

    SlotShelf _shelf;
};

}  // namespace vorla
