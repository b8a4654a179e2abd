#pragma once

#include <cstddef>
#include <string>

#include "platform/ByteBuffer.h"
#include "platform/Geometry.h"
#include "platform/Interface.h"

namespace platform {

/// Single questions and errands for the system that the app runs on.
class Host : public Interface {
public:
    /// In the stage's units.
    virtual Size fullScreenSize() const = 0;

    /// Shown in brackets after the window's title. An empty one gives the plain title back.
    virtual void setTitleRemark(const std::string& remark) = 0;

    /// Opens the address in the system's web browser.
    virtual void openLink(const std::string& address) = 0;

    /// A file that comes with the app, by its path below assets/. Throws when there is none.
    virtual ByteBuffer asset(const std::string& path) const = 0;

    /// The process's resident memory in bytes, or 0 where the system does not tell.
    virtual std::size_t memoryInUse() const = 0;
};

}  // namespace platform
