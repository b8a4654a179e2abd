/*
 * Creates files whole or not at all, and never over an existing one. The writing goes to the disk
 * worker, whose result reaches the caller through a notice shared with the job.
 */
#include "platform/qt/QtFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include "platform/Notice.h"

namespace platform {
namespace {

// Written under another name first, because a rename is the one step that refuses to replace a file.
bool createWhole(const QString& path, QByteArrayView bytes) {
    // In the target's own folder, so that the rename needs no copy between file systems. The
    // random name keeps simultaneous drafts apart.
    const QString draft = QFileInfo(path).dir().filePath("." + QUuid::createUuid().toString(QUuid::Id128) + ".part");
    if (writeAtomically(draft, bytes) && QFile::rename(draft, path)) return true;
    QFile::remove(draft);
    return false;
}

}  // namespace

std::string QtFiles::userDirectory() const { return QDir::homePath().toStdString(); }

bool QtFiles::exists(const std::string& path) const {
    const QFileInfo file(QString::fromStdString(path));
    // A link to a missing target fails exists(), yet it still occupies the name.
    return file.exists() || file.isSymLink();
}

Subscription QtFiles::create(const std::string& path, std::shared_ptr<const ByteBuffer> bytes,
                             std::function<void(bool created)> done) {
    const auto outcome = std::make_shared<Notice<bool>>();
    // Listens before the job starts, so that its outcome cannot be missed.
    Subscription report = outcome->listen(std::move(done));
    _worker.run([path, bytes = std::move(bytes)] { return createWhole(QString::fromStdString(path), bytes->bytes()); },
                [outcome](bool created) { outcome->send(created); });
    return report;
}

}  // namespace platform
