#pragma once

#include "platform/display/Node.h"
#include "sonvale/core/Parameter.h"

namespace sonvale {

/// The moving part of a horizontal slider. It handles the presses on the whole of
/// `slider`, its parent, and writes the dragged position to the parameter.
class Thumb final : public platform::Node {
public:
    /// Where the slider draws its track.
    static constexpr platform::Rect TRACK{4, 4, 192, 16};

    Thumb(platform::Node& slider, Parameter& parameter, platform::Colour colour);

    /// A value outside 0..1 puts the thumb off its track.
    void showValue(double value) { setPosition({TRACK.x + TRAVEL * value, TRACK.y}); }

    bool dragging() const { return _dragging; }

private:
    static constexpr double SIZE = 16;
    static constexpr double TRAVEL = TRACK.width - SIZE;

    void startDrag(const platform::PointerEvent& press);
    void apply(const platform::PointerEvent& event);
    void endDrag();

    Parameter& _parameter;
    bool _dragging = false;
    double _dragOffset = 0;
    platform::Subscription _presses, _removal, _moves, _release;
};

}  // namespace sonvale
