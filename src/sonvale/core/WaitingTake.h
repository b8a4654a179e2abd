#pragma once

#include <memory>
#include <string>

#include "platform/ByteBuffer.h"
#include "platform/Subscription.h"

namespace sonvale {

/// A finished recording on its way into a file. It offers itself in the save dialog until it is written or the
/// player cancels; an existing file is never replaced.
class WaitingTake final {
public:
    /// Opens the dialog, proposing `name` with `extension` in the user's directory. A chosen name that does not end
    /// in `extension`, in upper or lower case, gets it added.
    WaitingTake(std::shared_ptr<const platform::ByteBuffer> bytes, const std::string& name, std::string extension);
    WaitingTake(const WaitingTake&) = delete;
    WaitingTake& operator=(const WaitingTake&) = delete;

    /// Written or dropped; its bytes are released.
    bool settled() const { return !_bytes; }

private:
    void offer(const std::string& title, const std::string& proposal);
    void save(const std::string& path);
    void offerAgain(const std::string& path, const std::string& reason);

    std::shared_ptr<const platform::ByteBuffer> _bytes;
    std::string _extension;
    platform::Subscription _awaited;
};

}  // namespace sonvale
