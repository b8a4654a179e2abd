#pragma once

// For the platform layer only: this header brings in Qt.

#include <QGraphicsItem>

#include "platform/display/Node.h"

namespace platform {

inline QRectF toQt(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }
inline QPointF toQt(Point point) { return {point.x, point.y}; }
inline Point fromQt(QPointF point) { return {point.x(), point.y()}; }

/// A node's stand-in in the graphics scene, which transforms, clips and repaints it.
class NodeItem final : public QGraphicsItem {
public:
    explicit NodeItem(Node& node) : _node(node) { setAcceptedMouseButtons(Qt::NoButton); }

    Node& node() const { return _node; }

    void setBounds(const Rect& bounds) {
        if (toQt(bounds) != _bounds) prepareGeometryChange();
        _bounds = toQt(bounds);
        update();
    }

    QRectF boundingRect() const override { return _bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) override {
        _node.paint(*painter);
    }

private:
    Node& _node;
    QRectF _bounds;
};

}  // namespace platform
