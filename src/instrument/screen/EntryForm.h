#pragma once

#include "controls/ButtonRow.h"
#include "controls/Style.h"
#include "platform/display/InputField.h"

namespace vorla {

/// The content of a popup that asks for one line: a field over the button that takes it.
struct EntryForm {
    static constexpr platform::Point BUTTON{10, 105};

    static platform::InputField& addField(platform::Node& popup, const std::string& name,
                                          const platform::InputField::Limits& limits) {
        auto& field = popup.addAt<platform::InputField>({10, 60}, platform::Size{100, 25}, plainText(), limits);
        field.setName(name);
        return field;
    }
};

}  // namespace vorla
