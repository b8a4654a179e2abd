/*
 * Creates each button at a running start point, registers its action under its instance name, then
 * moves the point past the button and the gap.
 */
#include "controls/ButtonRow.h"

namespace vorla {

ButtonB& ButtonRow::add(std::string_view text, std::string_view name, ButtonActions::Action action, int width) {
    auto& button = _parent.addAt<ButtonB>(_layout.start, std::string(text), _layout.fontSize, width);
    button.setName(std::string(name));
    _actions.set(button.name(), std::move(action));

    // The width is known only once the button exists, so a leftward one is shifted afterwards:
    // start 300, width 50 and gap 10 give x 250 and a next start of 240.
    if (_layout.leftward) button.setX(button.x() - button.width());
    _layout.start.x = _layout.leftward ? button.x() - _layout.gap : button.x() + button.width() + _layout.gap;
    return button;
}

}  // namespace vorla
