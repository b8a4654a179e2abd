#pragma once

#include <string_view>

#include "controls/ButtonActions.h"
#include "controls/ButtonGroup.h"

namespace vorla {

/// A button of a one-of-many group: its text, its instance name and what it stands for.
template <class T>
struct Choice {
    std::string_view text, name;
    T value;
};

/// Places buttons one beside the other and connects each to its action.
class ButtonRow {
public:
    struct Layout {
        /// Of the first button: its top left, or its top right in a leftward row.
        platform::Point start;
        double gap = 10;
        int fontSize = ButtonB::NORMAL_FONT;
        bool leftward = false;
    };

    ButtonRow(platform::Node& parent, ButtonActions& actions, const Layout& layout)
        : _parent(parent), _actions(actions), _layout(layout) {}

    ButtonB& add(std::string_view text, std::string_view name, ButtonActions::Action action,
                 int width = ButtonB::FITTED_WIDTH);

    /// A button for each of `choices`, joined to `group`. A click only reports the value; `choose` selects it.
    template <class Choices, class T, class Choose>
    void addChoices(const Choices& choices, ButtonGroup<T>& group, Choose choose) {
        for (const Choice<T>& choice : choices) {
            group.add(add(choice.text, choice.name, [choose, value = choice.value] { choose(value); }), choice.value);
        }
    }

private:
    platform::Node& _parent;
    ButtonActions& _actions;
    Layout _layout;
};

}  // namespace vorla
