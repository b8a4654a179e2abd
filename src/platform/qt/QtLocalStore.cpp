/*
 * Keeps the store in one JSON file, which a lock file reserves for a single running copy. `open`
 * tries at once; if another copy holds the lock it answers Pending, retries on a timer and sends
 * the result through `opened`. Later writes go to the disk worker, and `close` lets them finish
 * before it gives up the lock.
 */
#include "platform/qt/QtLocalStore.h"

#include "platform/Report.h"
#include "platform/qt/StoreJson.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr auto RETRY_INTERVAL = 20ms;
constexpr auto LOCK_PATIENCE = 2s;

// A copy killed while making its lock leaves one that names no process, which only age can clear.
// A running copy's lock is never taken, however old: the system holds it too.
constexpr auto STALE_LOCK_AGE = 1s;

}  // namespace

QtLocalStore::QtLocalStore(const QString& folder, Timers& timers) : _folder(folder), _timers(timers) {}

LocalStore::Outcome QtLocalStore::open(const std::string& name) {
    _path = _folder.filePath(QString::fromStdString(name) + ".json");
    if (!_folder.mkpath(".")) return Outcome::Failed;
    _lock.emplace(_path + ".lock");
    _lock->setStaleLockTime(STALE_LOCK_AGE);

    const Outcome outcome = tryToOpen();
    if (outcome == Outcome::Pending) {
        // About 100 tries, 20 ms apart, fit into the 2 s of patience.
        _retryTimer = _timers.every(RETRY_INTERVAL, [this] { retry(); });
        _deadline = _timers.after(LOCK_PATIENCE, [this] {
            _retryTimer.end();
            opened.send(false);
        });
    }
    return outcome;
}

LocalStore::Outcome QtLocalStore::tryToOpen() {
    // Does not wait for the lock. Only a lock held elsewhere is worth another try; other errors,
    // such as a missing permission, fail at once.
    if (!_lock->tryLock(0)) return _lock->error() == QLockFile::LockFailedError ? Outcome::Pending : Outcome::Failed;
    // Writing the store straight back proves that it can be saved before success is announced.
    if (read() && writeAtomically(_path, serialiseStore(_data))) return Outcome::Written;
    _lock->unlock();
    return Outcome::Failed;
}

void QtLocalStore::retry() {
    const Outcome outcome = tryToOpen();
    if (outcome == Outcome::Pending) return;
    _retryTimer.end();
    _deadline.end();
    opened.send(outcome == Outcome::Written);
}

bool QtLocalStore::read() {
    QFile file(_path);
    // No file yet means a first run, not a failure.
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray json = file.readAll();
    if (file.error() != QFile::NoError) return false;
    // Closed before `setAside` renames it, since Windows refuses to rename an open file.
    file.close();

    auto parsed = parseStore(json);
    if (!parsed) return setAside();
    _data = std::move(*parsed);
    return true;
}

bool QtLocalStore::setAside() const {
    QString aside;
    // Takes the first free number, so earlier damaged files are kept: beside a ".damaged-1" this
    // one becomes ".damaged-2".
    for (int number = 1; aside.isEmpty() || QFile::exists(aside); ++number) {
        aside = _path + ".damaged-" + QString::number(number);
    }
    if (!QFile::rename(_path, aside)) return false;
    report("the store is not readable and was set aside as " + aside.toStdString());
    return true;
}

void QtLocalStore::close() {
    _worker.finish();
    _lock.reset();
}

void QtLocalStore::write() {
    // The job works on copies, so `_data` may change while it runs.
    _worker.run([path = _path, snapshot = _data] { return writeAtomically(path, serialiseStore(snapshot)); },
                [this](bool succeeded) { written.send(succeeded); });
}

}  // namespace platform
