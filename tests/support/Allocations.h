#pragma once

#include <functional>

namespace support {

/// How often `action` asks for memory.
int allocationsOf(const std::function<void()>& action);

}  // namespace support
