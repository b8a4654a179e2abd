/*
 * Shows a stage in a Qt window and turns Qt's mouse events into the stage's presses, moves,
 * releases and wheel turns. `setStage` has to come before the first mouse event, since the mouse
 * handlers use `_stage` unchecked. Each left press decides whether Qt's own handling runs as well,
 * and `_editing` carries that decision through the moves to the release.
 */
#include "platform/qt/StageView.h"

#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "platform/display/NodeItem.h"

namespace platform {
namespace {

constexpr double WHEEL_DELTA_PER_NOTCH = 3;

// The title bar's height is unknown until the window is shown, and under Wayland no panel is ever reported.
constexpr int TITLE_BAR_ALLOWANCE = 40, PANEL_ALLOWANCE = 40;

}  // namespace

StageView::StageView(const QString& title) {
    setWindowTitle(title);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Merges hundreds of changed cells into one area instead of clipping to each of them.
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Without tracking, moves arrive only while a button is down, and the cursor would not follow
    // what it hovers over.
    viewport()->setMouseTracking(true);
}

void StageView::setStage(Stage& stage) {
    _stage = &stage;
    setScene(&stage.scene());
}

void StageView::makeFixedWindow(Size size) {
    // The smaller of the two heights counts, so a panel that is reported is not subtracted twice.
    const QSize besidePanels = screen()->availableSize().boundedTo(screen()->size() - QSize(0, PANEL_ALLOWANCE));
    const QSize room = besidePanels - QSize(0, TITLE_BAR_ALLOWANCE);
    const QSize wanted = QSizeF(size.width, size.height).toSize();
    // On a 1920x1080 screen with no panel reported, the room is 1920x1000, so 1600x1200 shrinks to
    // 1333x1000. A size that fits is bounded to itself and stays as it is.
    setFixedSize(wanted.scaled(wanted.boundedTo(room), Qt::KeepAspectRatio));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void StageView::makeFullScreen() {
    // What the window keeps where the system's bars do not give way.
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowFullScreen);
}

void StageView::showThen(std::function<void()> onScreen) {
    _onScreen = std::move(onScreen);
    // Makes the native window now; before that windowHandle() is null and could take no filter.
    create();
    windowHandle()->installEventFilter(this);
    show();
}

bool StageView::eventFilter(QObject* watched, QEvent* event) {
    // Expose events also come when the window gets hidden, hence the check. The callback is
    // emptied before it runs, so it cannot run twice.
    if (_onScreen && event->type() == QEvent::Expose && windowHandle()->isExposed()) std::exchange(_onScreen, {})();
    return QGraphicsView::eventFilter(watched, event);
}

Size StageView::stageSize() const { return {static_cast<double>(width()), static_cast<double>(height())}; }

void StageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (pressGoesToEditor(*event)) QGraphicsView::mousePressEvent(event);
    _stage->press(fromQt(event->position()));
    event->accept();
}

// Qt sends the second press of a quick pair as a double click, so without this the stage would
// miss it.
void StageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (pressGoesToEditor(*event)) QGraphicsView::mouseDoubleClickEvent(event);
    _stage->press(fromQt(event->position()));
    event->accept();
}

void StageView::mouseMoveEvent(QMouseEvent* event) {
    // The button is up, so a press that is still open lost its release on the way.
    if (!event->buttons().testFlag(Qt::LeftButton)) _stage->cancelPress(fromQt(event->position()));
    if (_editing) QGraphicsView::mouseMoveEvent(event);
    _stage->move(fromQt(event->position()));
    showCursor(event->position());
}

void StageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The editor gets the release that ends its drag wherever the pointer is by now.
    if (std::exchange(_editing, false)) QGraphicsView::mouseReleaseEvent(event);
    _stage->release(fromQt(event->position()));
    showCursor(event->position());
}

void StageView::wheelEvent(QWheelEvent* event) {
    // Fractions are kept for fine-grained wheels and touchpads: an angle of 60 is half a notch and
    // gives 1.5.
    const double notches = event->angleDelta().y() / static_cast<double>(QWheelEvent::DefaultDeltasPerStep);
    _stage->wheel(fromQt(event->position()), notches * WHEEL_DELTA_PER_NOTCH);
}

void StageView::resizeEvent(QResizeEvent* event) {
    // The view can be resized before it has a stage.
    if (_stage) _stage->setSize(stageSize());
    QGraphicsView::resizeEvent(event);
}

// Qt's own routing serves only the line editor, for its caret and selection.
bool StageView::pressGoesToEditor(const QMouseEvent& event) {
    _editing = cursorAt(event.position()) == Cursor::Text;
    return _editing;
}

Cursor StageView::cursorAt(QPointF position) const {
    const Node& node = _stage->nodeAt(fromQt(position));
    return node.cursorAt(node.globalToLocal(fromQt(position)));
}

void StageView::showCursor(QPointF position) {
    const Cursor cursor = cursorAt(position);
    const Qt::CursorShape shape = cursor == Cursor::Hand   ? Qt::PointingHandCursor
                                  : cursor == Cursor::Text ? Qt::IBeamCursor
                                                           : Qt::ArrowCursor;
    // Set only on a change, as this runs for every mouse move.
    if (viewport()->cursor().shape() != shape) viewport()->setCursor(shape);
}

}  // namespace platform
