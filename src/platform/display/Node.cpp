/*
 * Keeps a tree of nodes and mirrors it in Qt's graphics scene, with one item per node. Parents
 * hold their children by shared pointer, and the links between items follow each change of the
 * tree. Changes run inside a delivery, so a node removed by its own handler survives until that
 * handler is done. Children are listed from back to front, and their z values rise in the same
 * order. Drawing only stores shapes and updates the item's bounds; painting replays the shapes
 * later.
 */
#include "platform/display/Node.h"

#include <QGraphicsOpacityEffect>
#include <QGraphicsScene>
#include <QPainter>

#include "platform/display/NodeItem.h"

namespace platform {

Node::Node() : _item(std::make_unique<NodeItem>(*this)) {}

Node::~Node() {
    // An item deletes its child items, which belong to their own nodes.
    for (const auto& child : _children) child->detach();
}

void Node::addChild(const std::shared_ptr<Node>& child) {
    const Delivery delivery;
    // A node has one parent at most. Adding it again to the same parent moves it to the front.
    child->removeFromParent();
    _children.push_back(child);
    child->_parent = this;
    child->_item->setParentItem(_item.get());
    child->raise();
    // Told last, so that handlers find the parent, the item and the stacking order in place.
    if (stage()) child->tellBranch(&Node::addedToStage);
}

void Node::removeFromParent() {
    const Delivery delivery;
    // Told while still attached, so that handlers can reach the stage. A handler may remove the
    // node itself, which is why the parent is checked afterwards.
    if (stage()) tellBranch(&Node::removedFromStage);
    if (!_parent) return;
    // Holds the node while its parent lets go of it; the node must therefore be owned by a shared
    // pointer.
    const std::shared_ptr<Node> self = shared_from_this();
    std::erase(_parent->_children, self);
    detach();
    Delivery::release(self);
}

void Node::removeChildren() {
    while (!_children.empty()) _children.back()->removeFromParent();
}

// Needs a parent that already lists this node.
void Node::raise() {
    auto& siblings = _parent->_children;
    const auto self =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& node) { return node.get() == this; });
    // Seen from the back, this moves the node to the end and keeps the others in order: raising A
    // in A, B, C gives B, C, A.
    std::rotate(siblings.rbegin(), self, self + 1);
    if (siblings.size() > 1) _item->setZValue(siblings[siblings.size() - 2]->_item->zValue() + 1);
}

void Node::detach() {
    _parent = nullptr;
    if (QGraphicsScene* scene = _item->scene()) scene->removeItem(_item.get());
    // An item outside any scene can still have a parent item, so this link is cut in either case.
    _item->setParentItem(nullptr);
}

void Node::tellBranch(Notice<> Node::*notice) {
    // Children that the handler adds are told as they are added, so the list is taken before it runs.
    const auto children = _children;
    (this->*notice).send();
    for (const auto& child : children) {
        // A handler may have removed or moved a child since the copy was made; such a child is
        // skipped.
        if (child->_parent == this) child->tellBranch(notice);
    }
}

Stage* Node::stage() { return _parent ? _parent->stage() : nullptr; }

void Node::setPosition(Point position) {
    _position = position;
    _item->setPos(toQt(position));
}

void Node::setScale(double scaleX, double scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    _item->setTransform(QTransform::fromScale(scaleX, scaleY));
}

void Node::setOpacity(double opacity) {
    if (std::exchange(_opacity, opacity) == opacity) return;
    // Qt fades each item by itself, so a dimmed slider's track would show through its thumb and all but hide it.
    // A branch is faded as one picture instead.
    auto effect = opacity < 1 && !_children.empty() ? std::make_unique<QGraphicsOpacityEffect>() : nullptr;
    if (effect) effect->setOpacity(opacity);
    // The effect already carries the opacity. Setting it on the item as well would fade the branch
    // twice, 0.5 to 0.25.
    _item->setOpacity(effect ? 1 : opacity);
    // The item takes over the effect and deletes the one before; null just removes it.
    _item->setGraphicsEffect(effect.release());
}

void Node::setVisible(bool visible) {
    _visible = visible;
    _item->setVisible(visible);
}

Rect Node::ownBounds() const {
    Rect bounds = _contentBounds;
    for (const Shape& shape : _drawing) bounds = bounds.united(shape.bounds());
    return bounds;
}

Rect Node::bounds() const {
    Rect bounds = ownBounds();
    for (const auto& child : _children) {
        const Rect inner = child->bounds();
        // From the child's coordinates to this node's: a child at x 10 with scale 2 and inner x 5,
        // width 20 covers x 20, width 40. Hidden children count too.
        bounds = bounds.united({child->x() + inner.x * child->_scaleX, child->y() + inner.y * child->_scaleY,
                                inner.width * child->_scaleX, inner.height * child->_scaleY});
    }
    return bounds;
}

Point Node::globalToLocal(Point point) const { return fromQt(_item->mapFromScene(toQt(point))); }

Point Node::localToGlobal(Point point) const { return fromQt(_item->mapToScene(toQt(point))); }

void Node::setClip(std::optional<Rect> clip) {
    _clip = clip;
    _item->setFlag(QGraphicsItem::ItemClipsChildrenToShape, clip.has_value());
    _item->setFlag(QGraphicsItem::ItemClipsToShape, clip.has_value());
    refresh();
}

Cursor Node::cursorAt(Point /*local*/) const { return _handCursor ? Cursor::Hand : Cursor::Arrow; }

void Node::draw(const Shape& shape) {
    _drawing.push_back(shape);
    refresh();
}

void Node::clearDrawing() {
    _drawing.clear();
    refresh();
}

void Node::setContentBounds(const Rect& bounds) {
    _contentBounds = bounds;
    refresh();
}

// Has to follow each change of the drawing, the content bounds or the clip. A clip replaces the
// drawn bounds, even where it is larger.
void Node::refresh() { _item->setBounds(_clip.value_or(ownBounds())); }

// Tests shape by shape, so a gap between two shapes is not covered although ownBounds() spans it.
// A rounded corner counts as covered.
bool Node::covers(Point local) const {
    return _contentBounds.contains(local) ||
           std::ranges::any_of(_drawing, [local](const Shape& shape) { return shape.bounds().contains(local); });
}

void Node::paint(QPainter& painter) {
    for (const Shape& shape : _drawing) {
        QColor fill(shape.fill.colour);
        // Qt accepts an alpha from 0 to 1 only.
        fill.setAlphaF(static_cast<float>(std::clamp(shape.fill.opacity, 0.0, 1.0)));
        painter.setBrush(fill);
        painter.setPen(shape.outline ? QPen(QColor(shape.outline->colour), shape.outline->width, Qt::SolidLine,
                                            Qt::FlatCap, Qt::RoundJoin)
                                     : QPen(Qt::NoPen));
        // Qt takes radii, so a `cornerSize` of 10 becomes 5.
        painter.drawRoundedRect(toQt(shape.rect), shape.cornerSize / 2, shape.cornerSize / 2);
    }
    paintContent(painter);
}

void Node::paintContent(QPainter& /*painter*/) {}

}  // namespace platform
