#include "platform/qt/QtLifeCycle.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#endif

namespace platform {

QtLifeCycle::QtLifeCycle(QWidget& window) : _window(window) {
    window.installEventFilter(this);
    qGuiApp->installNativeEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { updateFocus(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this] { updateFocus(); });
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, [this] { exit(); });
    catchTerminationSignals();
}

QtLifeCycle::~QtLifeCycle() = default;

void QtLifeCycle::quit(int status) {
    if (std::exchange(_quitting, true)) return;
    // Queued, since the event loop may not have started yet.
    QMetaObject::invokeMethod(
        this, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
}

Subscription QtLifeCycle::lendFocus() {
    ++_dialogs;
    _hasFocus = false;
    return Subscription([this] {
        --_dialogs;
        updateFocus();
    });
}

void QtLifeCycle::updateFocus() {
    if (_quitting || _dialogs > 0) return;
    const QWindow* focused = QGuiApplication::focusWindow();
    const bool hasFocus =
        focused && focused == _window.windowHandle() && QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) {
        _lossReported = true;
        focusLost.send();
    } else if (std::exchange(_lossReported, false)) {
        focusRegained.send();
    }
}

void QtLifeCycle::exit() {
    if (_quitting) return;
    exiting.send();
    quit(0);
}

bool QtLifeCycle::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Close) exit();
    return false;
}

// X11 takes the focus for the length of any keyboard grab: while the window is dragged by its title bar, or a
// volume key is down. The player has not left the app, so Qt is not told.
bool QtLifeCycle::nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) {
    constexpr std::uint8_t FOCUS_OUT = 10, SENT_BY_CLIENT = 0x80, MODE_GRAB = 1;
    constexpr int MODE_OFFSET = 8;
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const std::uint8_t*>(message);
    return (event[0] & ~SENT_BY_CLIENT) == FOCUS_OUT && event[MODE_OFFSET] == MODE_GRAB;
}

void QtLifeCycle::catchTerminationSignals() {
#ifdef Q_OS_UNIX
    // A signal handler may do next to nothing, so it wakes the event loop through a pipe.
    static std::array<int, 2> ends{-1, -1};
    if (ends[0] < 0 && pipe(ends.data()) != 0) return;
    for (const int end : ends) fcntl(end, F_SETFD, FD_CLOEXEC);

    struct sigaction action {};
    action.sa_handler = [](int /*signal*/) { [[maybe_unused]] const auto written = ::write(ends[1], "", 1); };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);

    _signalNotifier.emplace(ends[0], QSocketNotifier::Read);
    connect(&*_signalNotifier, &QSocketNotifier::activated, this, [this] {
        _signalNotifier->setEnabled(false);
        exit();
    });
#endif
}

}  // namespace platform
