#pragma once

#include <utility>
#include <vector>

#include "controls/ButtonB.h"

namespace vorla {

/// Buttons that stand for one value each, of which exactly the chosen one is selected.
template <class T>
class ButtonGroup {
public:
    void add(ButtonB& button, T value) { _members.emplace_back(&button, value); }

    void select(T chosen) {
        for (const auto& [button, value] : _members) button->setSelected(value == chosen);
    }

private:
    std::vector<std::pair<ButtonB*, T>> _members;
};

}  // namespace vorla
