#include "platform/display/Stage.h"

#include <QGraphicsScene>

#include "platform/Int32.h"
#include "platform/Run.h"
#include "platform/display/NodeItem.h"

namespace platform {

Stage::Stage(Size size) : _scene(std::make_unique<QGraphicsScene>()) {
    // A few hundred items, rebuilt often: walking them is cheaper than keeping an index.
    _scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    _scene->setBackgroundBrush(Qt::white);
    _scene->addItem(&item());
    setSize(size);
}

Stage::~Stage() {
    removeChildren();
    _scene->removeItem(&item());
}

void Stage::setSize(Size size) {
    if (size == _size) return;
    _size = size;
    _scene->setSceneRect(0, 0, size.width, size.height);
    resized.send();
}

void Stage::setFrameRate(double frameRate) {
    _frameRate = frameRate;
    if (_frameTimer.active()) startFrameTimer();
}

Subscription Stage::listenToFrames(std::function<void()> handler) {
    if (!_frameTimer.active()) startFrameTimer();
    return _frame.listen(std::move(handler));
}

void Stage::startFrameTimer() {
    const std::chrono::milliseconds interval(toInt32(std::ceil(1000 / std::min(_frameRate, MAX_FRAME_NOTICES))));
    _frameTimer = devices().timers.every(interval, [this] {
        _frame.send();
        if (!_frame.hasListeners()) _frameTimer.end();
    });
}

void Stage::press(Point position) {
    cancelPress(position);
    Node& target = nodeAt(position);
    _buttonDown = true;
    _pressTarget = target.weak_from_this();
    route(&Node::pressed, {target, position, true});
}

void Stage::move(Point position) { route(&Node::moved, {nodeAt(position), position, _buttonDown}); }

void Stage::release(Point position) {
    const Delivery delivery;
    Node& target = nodeAt(position);
    const bool isClick = std::exchange(_pressTarget, {}).lock().get() == &target;
    _buttonDown = false;
    route(&Node::released, {target, position});
    if (isClick && target.stage()) route(&Node::clicked, {target, position});
}

void Stage::cancelPress(Point position) {
    if (!_buttonDown) return;
    _pressTarget.reset();
    release(position);
}

void Stage::wheel(Point position, double delta) {
    route(&Node::wheeled, {nodeAt(position), position, _buttonDown, delta});
}

Node& Stage::nodeAt(Point position) {
    for (QGraphicsItem* candidate : _scene->items(toQt(position), Qt::IntersectsItemBoundingRect)) {
        const auto* item = dynamic_cast<NodeItem*>(candidate);
        if (!item || !item->node().covers(item->node().globalToLocal(position))) continue;
        Node* target = &item->node();
        for (Node* ancestor = target; ancestor; ancestor = ancestor->_parent) {
            if (ancestor->_takesPointerWhole) target = ancestor;
        }
        return *target;
    }
    return *this;
}

void Stage::route(PointerNotice Node::*notice, const PointerEvent& event) {
    const Delivery delivery;
    // The road is fixed first, so the stage hears the notice even if a handler drops the target.
    std::vector<Node*> road;
    for (Node* node = &event.target; node; node = node->_parent) road.push_back(node);
    for (Node* node : road) (node->*notice).send(event);
}

}  // namespace platform
