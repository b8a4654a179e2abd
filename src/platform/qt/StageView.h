#pragma once

#include <QGraphicsView>
#include <functional>

#include "platform/display/Stage.h"

namespace platform {

/// The app's window. It shows the stage and feeds it the mouse, or the first finger, which Qt presents as one.
class StageView final : public QGraphicsView {
public:
    explicit StageView(const QString& title);

    /// `stage` must outlive its time in the view.
    void setStage(Stage& stage);

    /// Fixes the window at `size`, or smaller in proportion where the screen has no room for it.
    void makeFixedWindow(Size size);
    void makeFullScreen();

    /// Shows the window. `onScreen` runs once, when the window system has sized it and before it is first painted.
    void showThen(std::function<void()> onScreen);

    Size stageSize() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    bool pressGoesToEditor(const QMouseEvent& event);
    Cursor cursorAt(QPointF position) const;
    void showCursor(QPointF position);

    Stage* _stage = nullptr;
    std::function<void()> _onScreen;
    bool _editing = false;
};

}  // namespace platform
