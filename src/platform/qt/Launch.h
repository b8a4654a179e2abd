#pragma once

#include <functional>
#include <memory>

#include "platform/display/Node.h"

namespace platform {

struct LaunchOptions {
    /// Names the app-data folder, the desktop entry and the icon.
    std::string name;
    std::string title;
    /// The size of the fixed window; without one the app fills the screen.
    std::optional<Size> windowSize;
    std::function<std::shared_ptr<Node>()> makeRoot;
};

/// Runs the app on the real devices, with its root node on the stage. Returns the exit status.
int launch(int argc, char** argv, const LaunchOptions& options);

}  // namespace platform
