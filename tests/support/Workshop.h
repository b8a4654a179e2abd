/*
 * Gives tests a temporary folder with real files in it, a way to run commands there, and
 * conversions between byte buffers and hexadecimal text.
 */
#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ByteBuffer.h"

namespace support {

/// A temporary folder in which to handle real files and run other people's tools.
class Workshop {
public:
    // The name must be relative, since QTemporaryDir gives an empty string for an absolute one.
    QString path(const QString& name = "") const { return _folder.filePath(name); }

    // Replaces any earlier content, and the file is closed when it goes out of scope.
    void write(const QString& name, QByteArrayView bytes) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("Cannot write " + name.toStdString());
        file.write(bytes.data(), bytes.size());
    }

    // A file that cannot be opened reads as empty, so a test cannot tell the two apart by this.
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList files() const { return QDir(path()).entryList(QDir::Files | QDir::Hidden); }

    /// What the command prints. Throws when it fails.
    QByteArray run(const QString& command) const {
        QProcess process;
        process.setWorkingDirectory(path());
        process.startCommand(command);
        // waitForFinished gives up after 30 seconds by default, which counts as a failure here
        // too.
        if (!process.waitForFinished() || process.exitCode() != 0) {
            throw std::runtime_error((command + " failed: " + process.readAllStandardError()).toStdString());
        }
        return process.readAllStandardOutput();
    }

private:
    QTemporaryDir _folder;
};

inline platform::ByteBuffer bufferOf(QByteArrayView bytes) {
    return platform::ByteBuffer(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size())});
}

/// From hexadecimal digits; anything else is ignored.
inline platform::ByteBuffer hex(const QByteArray& digits) { return bufferOf(QByteArray::fromHex(digits)); }

// Lower case with a blank between bytes, so 0A FF comes out as "0a ff".
inline std::string hexOf(const platform::ByteBuffer& buffer) {
    return QByteArrayView(buffer.bytes()).toByteArray().toHex(' ').toStdString();
}

}  // namespace support
