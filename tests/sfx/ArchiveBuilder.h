#pragma once
// Builds launcher files with an appended archive, byte by byte, for the tests: well-formed
// ones through the format's own writer, damaged ones by adding raw bytes.

#include "AppendedArchive.h"

#include <QByteArray>

class ArchiveBuilder {
public:
    explicit ArchiveBuilder(const QByteArray &launcher = QByteArray())
        : m_bytes(launcher), m_firstHeader(launcher.size())
    {
    }

    ArchiveBuilder &member(const QByteArray &name, const QByteArray &data)
    {
        return header(name, qint32(data.size())).raw(data);
    }
    ArchiveBuilder &header(const QByteArray &name, qint32 memberSize)
    {
        return raw(QByteArray::fromStdString(sfx::memberHeaderBytes(name.toStdString(), memberSize)));
    }
    ArchiveBuilder &raw(const QByteArray &bytes)
    {
        m_bytes += bytes;
        return *this;
    }

    qint64 firstHeader() const { return m_firstHeader; }
    // The members followed by a trailer that names the first header, or any given offset.
    QByteArray withTrailer() const { return withTrailer(m_firstHeader); }
    QByteArray withTrailer(qint64 offset) const
    {
        return m_bytes + QByteArray::fromStdString(sfx::trailerBytes(offset));
    }
    // The members followed by ten bytes of the caller's choice.
    QByteArray withRawTrailer(const QByteArray &trailer) const { return m_bytes + trailer; }

private:
    QByteArray m_bytes;
    qint64 m_firstHeader;
};
