#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Notice.h"
#include "platform/Paint.h"
#include "platform/display/PointerEvent.h"

class QPainter;

namespace platform {

class NodeItem;
class Stage;

/// An element of the display tree: its own drawing, under its children, later children on top.
/// A node is owned by its parent, and by whoever else holds on to it.
class Node : public std::enable_shared_from_this<Node> {
public:
    using PointerNotice = Notice<const PointerEvent&>;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Pointer notices go to their target, then up through its ancestors to the stage.
    PointerNotice pressed, moved, released, clicked, wheeled;
    /// Sent to every node of a branch that joins or leaves the stage, parents first.
    Notice<> addedToStage, removedFromStage;

    /// Makes a child on top of the others. The reference lasts until the child is removed.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        const auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return *child;
    }

    /// As `add`, at a position.
    template <class T, class... Args>
    T& addAt(Point position, Args&&... args) {
        T& child = add<T>(std::forward<Args>(args)...);
        child.setPosition(position);
        return child;
    }

    /// Puts `child` on top, taking it from its present parent.
    void addChild(const std::shared_ptr<Node>& child);
    /// Safe from any handler, the node's own included: it lives until the delivery is over.
    void removeFromParent();
    void removeChildren();
    /// Moves this node above its siblings.
    void raise();

    Node* parent() const { return _parent; }
    const std::vector<std::shared_ptr<Node>>& children() const { return _children; }
    /// Null while the node is off the display.
    virtual Stage* stage();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(Point position);

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScale(double scaleX, double scaleY);

    double opacity() const { return _opacity; }
    void setOpacity(double opacity);
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    /// Around the drawing and all children, hidden or clipped ones too, in the node's own coordinates.
    virtual Rect bounds() const;
    /// The size of `bounds()` in the parent's units.
    double width() const { return bounds().width * _scaleX; }
    double height() const { return bounds().height * _scaleY; }

    Point globalToLocal(Point point) const;
    Point localToGlobal(Point point) const;

    /// Only what lies within `clip`, given in the node's own coordinates, is shown and takes the pointer.
    void setClip(std::optional<Rect> clip);

    void setHandCursor(bool hand) { _handCursor = hand; }
    virtual Cursor cursorAt(Point local) const;

    /// When set, this node is the target in place of any of its descendants.
    void setTakesPointerWhole(bool whole) { _takesPointerWhole = whole; }

    const std::vector<Shape>& drawing() const { return _drawing; }
    void draw(const Shape& shape);
    void clearDrawing();

protected:
    /// Where a subclass paints, above the drawing; it takes the pointer there. Also asks for a repaint.
    void setContentBounds(const Rect& bounds);
    virtual void paintContent(QPainter& painter);
    NodeItem& item() const { return *_item; }

private:
    friend class NodeItem;
    friend class Stage;

    Rect ownBounds() const;
    bool covers(Point local) const;
    void paint(QPainter& painter);
    void refresh();
    void detach();
    void tellBranch(Notice<> Node::*notice);

    std::unique_ptr<NodeItem> _item;
    Node* _parent = nullptr;
    std::vector<std::shared_ptr<Node>> _children;
    std::string _name;
    Point _position;
    double _scaleX = 1, _scaleY = 1;
    double _opacity = 1;
    std::vector<Shape> _drawing;
    Rect _contentBounds;
    std::optional<Rect> _clip;
    bool _visible = true;
    bool _handCursor = false;
    bool _takesPointerWhole = false;
};

}  // namespace platform
