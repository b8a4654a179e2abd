#pragma once

#include "instrument/screen/EntryForm.h"
#include "instrument/screen/SlotPopup.h"
#include "instrument/slots/SlotShelf.h"

namespace vorla {

/// Saves the instrument under a typed name, which may be empty or in use already.
class SavePopup final : public SlotPopup {
public:
    SavePopup(ButtonActions& actions, SlotShelf& shelf);

    void showPopup() override;

private:
    platform::InputField& _saveInput;
};

}  // namespace vorla
