/*
 * Turns thumb drags, track presses and wheel turns into one scroll fraction, from which scrollTo()
 * places the thumb, the content and the clip together. Construction only stores the settings;
 * build() creates the parts when the node joins the stage. scrollTo() sends no notice itself, so
 * the input handlers send theirs after it.
 */
#include "controls/VerticalScrollbar.h"

#include "platform/display/Stage.h"

namespace vorla {
namespace {

using platform::PointerEvent;

constexpr double TRACK_WIDTH = 20;
constexpr double WHEEL_SPEED = 0.02;

}  // namespace

VerticalScrollbar::VerticalScrollbar(platform::Node& content, int width, int height, platform::Colour trackColour,
                                     platform::Colour thumbColour)
    : _content(content),
      _window{0, 0, static_cast<double>(width), static_cast<double>(height)},
      _trackColour(trackColour),
      _thumbColour(thumbColour),
      _added(addedToStage.listen([this] { build(); })) {}

void VerticalScrollbar::build() {
    // Ended at once, so that joining the stage again does not build a second track and thumb.
    _added.end();
    const platform::Point corner{_window.width - TRACK_WIDTH, 0};
    _track = &addAt<Node>(corner);
    _track->draw({{0, 0, TRACK_WIDTH, _window.height}, {_trackColour}});
    _thumb = &addAt<Node>(corner);
    _thumb->draw({{0, 0, TRACK_WIDTH, TRACK_WIDTH}, {_thumbColour}});
    _thumb->setHandCursor(true);

    // The distance the content can travel: 1000 high in a window of 400 gives 600, so a fraction
    // of 0.5 puts it at y -300. It is measured only here, so later changes in the content's height
    // are not noticed.
    _contentRange = _content.height() - _window.height;
    // Sets the first clip as well as the position.
    scrollTo(0);

    _presses.push_back(_thumb->pressed.listen([this](const PointerEvent& press) { pressThumb(press); }));
    _presses.push_back(_track->pressed.listen([this](const PointerEvent& press) {
        moveThumbTo(globalToLocal(press.position).y);
        notices.send(PRESSED);
    }));
    setWheelEnabled(true);
}

void VerticalScrollbar::pressThumb(const PointerEvent& press) {
    // Keeps the grabbed point under the pointer: a press at 55 on a thumb at 50 gives 5, and a
    // move to 80 then puts the thumb at 75.
    const double yOffset = globalToLocal(press.position).y - _thumb->y();
    _drag.clear();
    // Heard on the stage and not on the thumb, so the drag goes on when the pointer leaves the
    // thumb.
    _drag.push_back(stage()->moved.listen([this, yOffset](const PointerEvent& move) {
        moveThumbTo(globalToLocal(move.position).y - yOffset);
        notices.send(SCROLLING);
    }));
    _drag.push_back(stage()->released.listen([this](const PointerEvent& /*release*/) {
        _drag.clear();
        notices.send(RELEASED);
    }));
    notices.send(PRESSED);
}

// The thumb is a square as high as the track is wide, so a window of 400 leaves it 400 - 20 = 380
// to travel.
double VerticalScrollbar::thumbRange() const { return _window.height - TRACK_WIDTH; }

void VerticalScrollbar::moveThumbTo(double y) { scrollTo(y / thumbRange()); }

void VerticalScrollbar::scrollTo(double percent) {
    // The one place where the range is enforced, so callers may pass positions beyond either end
    // of the track.
    _scrollPercent = std::clamp(percent, 0.0, 1.0);
    _thumb->setY(_scrollPercent * thumbRange());
    _content.setY(0 - _scrollPercent * _contentRange);
    // The clip is in the content's coordinates, so it moves against the content to stand still.
    _content.setClip(platform::Rect{x() - _content.x(), y() - _content.y(), _window.width, _window.height});
}

void VerticalScrollbar::setIsVisible(bool visible) {
    _track->setVisible(visible);
    _thumb->setVisible(visible);
}

void VerticalScrollbar::setWheelEnabled(bool enabled) {
    // Ending the old subscription first means that enabling twice still leaves one listener, and
    // one step for each turn.
    _wheel.end();
    if (!enabled) return;
    _wheel = stage()->wheeled.listen([this](const PointerEvent& turn) {
        // A positive delta scrolls towards the top: 3 lowers the fraction by 0.06, however long
        // the content is.
        scrollTo(_scrollPercent - turn.wheelDelta * WHEEL_SPEED);
        notices.send(SCROLLING);
    });
}

void VerticalScrollbar::dispose() {
    _content.setClip(std::nullopt);
    _presses.clear();
    _drag.clear();
    _wheel.end();
    _track = _thumb = nullptr;
    removeChildren();
}

}  // namespace vorla
