/*
 * Opens save dialogs over the app's window. The window and the life cycle are borrowed, and must
 * outlast the subscriptions handed out.
 */
#pragma once

#include <QWidget>

#include "platform/SaveDialog.h"
#include "platform/qt/QtLifeCycle.h"

namespace platform {

class QtSaveDialog final : public SaveDialog {
public:
    QtSaveDialog(QWidget& window, QtLifeCycle& lifeCycle) : _window(window), _lifeCycle(lifeCycle) {}

    Subscription open(const std::string& title, const std::string& proposedPath, Handler done) override;

private:
    QWidget& _window;
    QtLifeCycle& _lifeCycle;
};

}  // namespace platform
