/*
 * Turns presses and drags on the slider into parameter values. `apply` only sets the parameter;
 * the thumb itself moves when `showValue` is called in response to the change.
 */
#include "sonvale/display/Thumb.h"

#include "platform/display/Stage.h"

namespace sonvale {

Thumb::Thumb(platform::Node& slider, Parameter& parameter, platform::Colour colour) : _parameter(parameter) {
    draw({{0, 0, SIZE, SIZE}, {colour}});
    setHandCursor(true);
    showValue(parameter.value());
    _presses = slider.pressed.listen([this](const auto& press) { startDrag(press); });
    // Otherwise a thumb taken away during a drag would keep listening to the stage.
    _removal = removedFromStage.listen([this] { endDrag(); });
}

void Thumb::startDrag(const platform::PointerEvent& press) {
    if (!stage()) return;
    _dragging = true;
    // Grabbing the thumb shifts it 8 units to the left; the instruments have always felt that way.
    _dragOffset = &press.target == this ? globalToLocal(press.position).x - TRACK.x : 0;
    // Listening on the stage lets the drag go on outside the slider.
    _moves = stage()->moved.listen([this](const auto& move) { apply(move); });
    _release = stage()->released.listen([this](const auto& /*release*/) { endDrag(); });
    apply(press);
}

void Thumb::apply(const platform::PointerEvent& event) {
    const double x = parent()->globalToLocal(event.position).x;
    // A press on the track at x = 104 gives (104 - 0 - 16) / 176 = 0.5.
    _parameter.setValue(std::clamp((x - _dragOffset - SIZE) / TRAVEL, 0.0, 1.0));
}

void Thumb::endDrag() {
    _moves.end();
    _release.end();
    _dragging = false;
}

}  // namespace sonvale
