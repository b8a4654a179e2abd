#pragma once

#include "platform/Host.h"

namespace platform {

class QtHost final : public Host {
public:
    Size fullScreenSize() const override;
    void openLink(const std::string& address) override;
    ByteBuffer asset(const std::string& path) const override;
    std::size_t memoryInUse() const override;
};

}  // namespace platform
