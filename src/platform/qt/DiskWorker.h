#pragma once

#include <QObject>
#include <QThreadPool>
#include <functional>

namespace platform {

/// Waits for the disk so that the app's one thread, which also feeds the sound output, need not: syncing a long
/// take, or even the store on a busy disk, outlasts the output's buffer several times over.
/// Jobs run in order and own their data. Destruction waits for those still queued.
class DiskWorker {
public:
    DiskWorker() { _thread.setMaxThreadCount(1); }

    /// `done` gets the job's result on the app's thread.
    void run(std::function<bool()> job, std::function<void(bool succeeded)> done) {
        _thread.start([this, job = std::move(job), done = std::move(done)] {
            QMetaObject::invokeMethod(
                &_appThread, [done, succeeded = job()] { done(succeeded); }, Qt::QueuedConnection);
        });
    }

    /// Waits for every job and reports its result now.
    void finish();

private:
    QObject _appThread;
    QThreadPool _thread;
};

/// Replaces the file, or leaves it as it was: no crash and no full disk shows half of it.
bool writeAtomically(const QString& path, QByteArrayView bytes);

}  // namespace platform
