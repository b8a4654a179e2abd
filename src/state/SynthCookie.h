#pragma once

#include <vector>

#include "state/Cookie.h"

namespace vorla {

struct SlotInfo {
    std::string name;
    /// In the whole list; it goes down by one when an earlier slot is deleted.
    int index;
    std::string type;
};

/// The app's store: named values, and the saved slots of all instruments in one list.
class SynthCookie final : public Cookie {
public:
    static constexpr const char* COLOUR = "colour";
    static constexpr const char* CURRENT_SCREEN = "currentscreen";
    static constexpr const char* SETTINGS = "settings";

    /// The two elements that every settings array shares.
    static constexpr std::size_t NAME_ELEMENT = 17;
    static constexpr std::size_t TYPE_ELEMENT = 18;

    /// No value when the key is absent.
    platform::Value loadParams(std::string_view param) const;
    void saveParams(const std::string& param, platform::Value value);

    /// Appends a record and writes the store; no slot is ever replaced.
    void saveData(const std::string& varToSave, const platform::Value& valueToSave) override;
    platform::Value loadData(bool useCurrentSlot, int slot) const { return loadDataFromCookie(useCurrentSlot, slot); }

    /// Oldest first. A record without a name and a type is not listed, but stays in the store.
    std::vector<SlotInfo> getSlotsInfo(std::string_view type) const;

    /// Stored by the next write of any kind.
    void deleteSlot(int slot);

private:
    void cookiesResolved() override;
    void markVisit();
};

}  // namespace vorla
