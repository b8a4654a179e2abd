#pragma once

#include <iostream>
#include <string>

namespace platform {

/// One line on stderr, for failures that the app absorbs without troubling the player.
inline void report(const std::string& message) { std::cerr << "vorla: " + message + "\n"; }

}  // namespace platform
