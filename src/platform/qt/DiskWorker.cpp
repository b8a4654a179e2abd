#include "platform/qt/DiskWorker.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace platform {

void DiskWorker::finish() {
    _thread.waitForDone();
    QCoreApplication::sendPostedEvents(&_appThread, QEvent::MetaCall);
}

bool writeAtomically(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    // Flushed by hand: a commit does not notice when its own flush meets a full disk.
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush() &&
           file.commit();
}

}  // namespace platform
