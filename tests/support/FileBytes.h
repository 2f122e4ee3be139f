#pragma once
// A test's look at files as bytes, outside the code under test.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtTest>

namespace testfiles {

// The file's bytes, or a marker that no file holds when it cannot be read. Only a regular
// file is opened: opening a FIFO would wait for a writer.
inline QByteArray bytesOf(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QByteArray("<none>");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace testfiles
