#pragma once

#include <QAbstractNativeEventFilter>
#include <QSocketNotifier>
#include <QWidget>
#include <optional>

#include "platform/LifeCycle.h"

namespace platform {

/// Turns the window's focus, its closing, SIGTERM, SIGINT and SIGHUP into life-cycle notices.
class QtLifeCycle final : public LifeCycle, private QObject, private QAbstractNativeEventFilter {
public:
    explicit QtLifeCycle(QWidget& window);
    ~QtLifeCycle() override;

    void quit(int status) override;

    /// While the subscription lasts the app's own dialog has the focus, and no change of focus is reported.
    Subscription lendFocus();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    void updateFocus();
    void exit();
    void catchTerminationSignals();

    QWidget& _window;
    int _dialogs = 0;
    bool _hasFocus = false;
    bool _lossReported = false;
    bool _quitting = false;
    std::optional<QSocketNotifier> _signalNotifier;
};

}  // namespace platform
