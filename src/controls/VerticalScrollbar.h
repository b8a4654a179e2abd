#pragma once

#include <string_view>

#include "platform/display/Node.h"

namespace vorla {

/// Clips `content`, a sibling that rests at y 0, to a window, and scrolls it by thumb, track and wheel.
/// It is built, and the content measured, when it first joins the stage: place it before adding it.
class VerticalScrollbar final : public platform::Node {
public:
    static constexpr std::string_view PRESSED = "pressed";
    static constexpr std::string_view SCROLLING = "scrolling";
    static constexpr std::string_view RELEASED = "released";

    /// `width` includes the track.
    VerticalScrollbar(platform::Node& content, int width, int height, platform::Colour trackColour = 0,
                      platform::Colour thumbColour = 0xFFFFFF);

    /// Carries one of the three types above.
    platform::Notice<std::string_view> notices;

    // The rest applies to a scrollbar that has been built, and not yet disposed of.

    /// From 0 at the top to 1 at the bottom.
    double scrollPercent() const { return _scrollPercent; }
    /// Scrolls to the top, without a notice.
    void reset() { scrollTo(0); }

    /// Of the track and the thumb; the content stays clipped.
    bool isVisible() const { return _track->visible() && _thumb->visible(); }
    void setIsVisible(bool visible);

    /// The wheel is heard anywhere on the stage.
    void setWheelEnabled(bool enabled);

    /// Frees the content, where it was scrolled to. The owner removes the scrollbar.
    void dispose();

private:
    void build();
    void pressThumb(const platform::PointerEvent& press);
    void moveThumbTo(double y);
    void scrollTo(double percent);
    double thumbRange() const;

    platform::Node& _content;
    platform::Rect _window;
    platform::Colour _trackColour, _thumbColour;
    platform::Node* _track = nullptr;
    platform::Node* _thumb = nullptr;
    double _contentRange = 0;
    double _scrollPercent = 0;
    platform::Subscription _added, _wheel;
    platform::Subscriptions _presses, _drag;
};

}  // namespace vorla
