#pragma once
// Whole-file reads and writes for tests that look at bytes on disk.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace velorim::test {

// The file's bytes, or nothing when it cannot be read.
inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace velorim::test
