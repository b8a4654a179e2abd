#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ByteBuffer.h"
#include "platform/Interface.h"
#include "platform/Subscription.h"

namespace platform {

/// The user's files. Paths are UTF-8 with forward slashes.
class Files : public Interface {
public:
    virtual std::string userDirectory() const = 0;
    virtual bool exists(const std::string& path) const = 0;

    /// Creates the file whole or not at all, never replacing one, and reports later whether it is there.
    /// Ending the subscription drops the report, not the write. `bytes` must not change meanwhile.
    virtual Subscription create(const std::string& path, std::shared_ptr<const ByteBuffer> bytes,
                                std::function<void(bool created)> done) = 0;
};

}  // namespace platform
