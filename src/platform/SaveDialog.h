#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Interface.h"
#include "platform/Notice.h"

namespace platform {

class SaveDialog : public Interface {
public:
    /// Gets the chosen path, or nothing after a cancel or a failure.
    using Handler = std::function<void(const std::optional<std::string>& path)>;

    /// Returns at once; `done` is called later, once. There is no replace prompt.
    virtual Subscription open(const std::string& title, const std::string& proposedPath, Handler done) = 0;

    /// A dialog is about to cover the app. No loss of focus is reported until it closes, so the app may be sent away
    /// and killed with no other warning than this.
    Notice<> appearing;
};

}  // namespace platform
