#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Interface.h"
#include "platform/Subscription.h"

namespace platform {

class SaveDialog : public Interface {
public:
    /// Gets the chosen path, or nothing after a cancel or a failure.
    using Handler = std::function<void(const std::optional<std::string>& path)>;

    /// Returns at once; `done` is called later, once. There is no replace prompt.
    /// A name typed without an extension gets `extension`, such as ".wav".
    virtual Subscription open(const std::string& title, const std::string& proposedPath, const std::string& extension,
                              Handler done) = 0;
};

}  // namespace platform
