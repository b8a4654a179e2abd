#pragma once

#include <QDir>
#include <QLockFile>
#include <optional>

#include "platform/LocalStore.h"
#include "platform/Timers.h"
#include "platform/qt/DiskWorker.h"

namespace platform {

/// The store as one JSON file, locked against other running copies until it is closed or destroyed.
class QtLocalStore final : public LocalStore {
public:
    QtLocalStore(const QString& folder, Timers& timers);

    Outcome open(const std::string& name) override;
    Value::Record& data() override { return _data; }
    void write() override;
    /// Waits for the last writes, and reports their outcomes now.
    void close() override;

private:
    Outcome tryToOpen();
    void retry();
    bool read();
    bool setAside() const;

    QDir _folder;
    Timers& _timers;
    QString _path;
    Value::Record _data;
    std::optional<QLockFile> _lock;
    Subscription _retryTimer, _deadline;
    DiskWorker _worker;
};

}  // namespace platform
