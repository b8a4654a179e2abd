#pragma once

namespace platform {

/// Base of the abstract classes: destroyed through the base, never copied or sliced.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

}  // namespace platform
