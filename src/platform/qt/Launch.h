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

/// Runs the app on the real devices, with its root node on the stage. Once it has quit and its files are on the disk,
/// the process ends here with its exit status: nothing of the app is destroyed.
[[noreturn]] void launch(int argc, char** argv, const LaunchOptions& options);

}  // namespace platform
