/*
 * Handles the app's dealings with the desktop: screen size, window title, links, bundled assets
 * and memory use. Failures are told in different ways: a link is reported, a missing asset throws,
 * and an unknown memory use is 0.
 */
#include "platform/qt/QtHost.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include "platform/Report.h"

namespace platform {

QtHost::QtHost(QWidget& window) : _window(window), _plainTitle(window.windowTitle().toStdString()) {}

Size QtHost::fullScreenSize() const {
    const QSizeF size = QGuiApplication::primaryScreen()->size();
    return {size.width(), size.height()};
}

void QtHost::setTitleRemark(const std::string& remark) {
    // Built from the plain title each time, so remarks replace one another: "Game" with "muted"
    // gives "Game (muted)", and an empty remark restores "Game".
    _window.setWindowTitle(QString::fromStdString(remark.empty() ? _plainTitle : _plainTitle + " (" + remark + ")"));
}

void QtHost::openLink(const std::string& address) {
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(address)))) report("cannot open " + address);
}

ByteBuffer QtHost::readAsset(const std::string& path) {
    QFile file(":/assets/" + QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("No such asset: " + path);
    const QByteArray bytes = file.readAll();
    return ByteBuffer(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
}

std::size_t QtHost::memoryInUse() const {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmRSS:   2048 kB" is squeezed to single spaces and split; field 1 is 2048, and times
        // 1024 that gives 2097152 bytes.
        if (line.startsWith("VmRSS:")) return line.simplified().split(' ').value(1).toULong() * 1024;
    }
    return 0;
}

}  // namespace platform
