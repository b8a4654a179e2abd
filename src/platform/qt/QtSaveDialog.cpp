/*
 * Asks for a path to save to, without blocking. The focus is borrowed before the dialog is built
 * and given back when the dialog finishes or the subscription ends, whichever comes first, so both
 * closures share the loan. The dialog object itself stays until the subscription or the window
 * goes.
 */
#include "platform/qt/QtSaveDialog.h"

#include <QFileDialog>
#include <QPointer>
#include <QTimer>

namespace platform {

Subscription QtSaveDialog::open(const std::string& title, const std::string& proposedPath, Handler done) {
    const auto loan = std::make_shared<Subscription>(_lifeCycle.lendFocus());
    const QFileInfo proposed(QString::fromStdString(proposedPath));

    const QPointer dialog =
        new QFileDialog(&_window, QString::fromStdString(title), proposed.path());  // the window's child
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // The chosen path may therefore name an existing file, about which the user was not asked.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->selectFile(proposed.fileName());
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, loan, done = std::move(done)](int result) {
        const Delivery delivery;
        const QStringList chosen = result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
        loan->end();
        done(chosen.isEmpty() ? std::nullopt : std::optional(chosen.first().toStdString()));
    });
    // Building and showing each take a good part of the sound output's reserve, so it is topped up in between.
    QTimer::singleShot(std::chrono::milliseconds(30), dialog.data(), [this, dialog = dialog.data()] {
        appearing.send();
        dialog->open();
    });

    return Subscription([dialog, loan] {
        loan->end();
        if (!dialog) return;
        // Cuts off `done` before the deferred deletion, so that an ended subscription reports
        // nothing more.
        QObject::disconnect(dialog, &QDialog::finished, nullptr, nullptr);
        dialog->deleteLater();
    });
}

}  // namespace platform
