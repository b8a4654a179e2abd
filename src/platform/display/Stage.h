#pragma once

#include <functional>
#include <memory>

#include "platform/display/Node.h"

class QGraphicsScene;

namespace platform {

/// The root of the display tree. It never scales its content and keeps it at the top left; its units are the
/// window's pixels, which a high-density screen subdivides.
class Stage final : public Node {
public:
    static constexpr double MAX_FRAME_NOTICES = 60;

    explicit Stage(Size size);
    ~Stage() override;

    Stage* stage() override { return this; }

    Size size() const { return _size; }
    void setSize(Size size);
    Notice<> resized;

    /// The rate asked for. Frame notices follow it up to `MAX_FRAME_NOTICES` a second.
    double frameRate() const { return _frameRate; }
    void setFrameRate(double frameRate);
    /// While nobody listens, no timer runs.
    Subscription listenToFrames(std::function<void()> handler);

    // Pointer input, from the window. Positions may lie outside it during a drag.
    void press(Point position);
    void move(Point position);
    /// Also sends a click, if the press was on the same node.
    void release(Point position);
    /// Ends a press whose release went elsewhere, such as to a dialog: a release, but no click.
    void cancelPress(Point position);
    void wheel(Point position, double delta);

    /// The target of a pointer notice at `position`.
    Node& nodeAt(Point position);

    QGraphicsScene& scene() const { return *_scene; }

private:
    void route(PointerNotice Node::*notice, const PointerEvent& event);
    void startFrameTimer();

    std::unique_ptr<QGraphicsScene> _scene;
    Size _size;
    double _frameRate = MAX_FRAME_NOTICES;
    Notice<> _frame;
    Subscription _frameTimer;
    bool _buttonDown = false;
    std::weak_ptr<Node> _pressTarget;
};

}  // namespace platform
