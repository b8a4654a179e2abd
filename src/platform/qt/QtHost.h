/*
 * Declares the host for a Qt desktop; it borrows one window and remembers the title that window
 * had at construction.
 */
#pragma once

#include "platform/Host.h"

class QWidget;

namespace platform {

class QtHost final : public Host {
public:
    /// The window has its plain title by now.
    explicit QtHost(QWidget& window);

    Size fullScreenSize() const override;
    void setTitleRemark(const std::string& remark) override;
    void openLink(const std::string& address) override;
    ByteBuffer asset(const std::string& path) const override { return readAsset(path); }
    std::size_t memoryInUse() const override;

    // Static, so that assets can be read without a window or a host.
    static ByteBuffer readAsset(const std::string& path);

private:
    QWidget& _window;
    std::string _plainTitle;
};

}  // namespace platform
