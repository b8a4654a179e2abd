#include "platform/qt/QtHost.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "platform/Report.h"

namespace platform {

Size QtHost::fullScreenSize() const {
    const QSizeF size = QGuiApplication::primaryScreen()->size();
    return {size.width(), size.height()};
}

void QtHost::openLink(const std::string& address) {
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(address)))) report("cannot open " + address);
}

ByteBuffer QtHost::asset(const std::string& path) const {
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
        if (line.startsWith("VmRSS:")) return line.simplified().split(' ').value(1).toULong() * 1024;
    }
    return 0;
}

}  // namespace platform
