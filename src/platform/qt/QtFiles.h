#pragma once

#include "platform/Files.h"
#include "platform/qt/DiskWorker.h"

namespace platform {

class QtFiles final : public Files {
public:
    std::string userDirectory() const override;
    bool exists(const std::string& path) const override;
    Subscription create(const std::string& path, std::shared_ptr<const ByteBuffer> bytes,
                        std::function<void(bool created)> done) override;

    /// Waits for the files still being created, and reports their outcomes now.
    void finish() { _worker.finish(); }

private:
    DiskWorker _worker;
};

}  // namespace platform
