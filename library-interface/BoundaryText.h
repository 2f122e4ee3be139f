#pragma once
// Conversions between Qt strings and the value kinds of the dialog library's exports.
// Both sides of the boundary use these, so that they agree on every byte.

#include "AnsiTextFile.h"
#include "QivDll.h"

#include <QByteArray>
#include <QString>
#include <cstring>

namespace boundary {

inline QivShortText toShort(const QString &text)
{
    QivShortText out;
    const QByteArray bytes = platform::encodeAnsi(text).left(255);
    out.length = static_cast<unsigned char>(bytes.size());
    std::memset(out.text, 0, sizeof out.text);
    std::memcpy(out.text, bytes.constData(), size_t(bytes.size()));
    return out;
}

inline QString fromShort(const QivShortText *text)
{
    if (!text)
        return QString();
    return platform::decodeAnsi(QByteArray(text->text, text->length));
}

inline void writeShort(QivShortText *buffer, const QString &text)
{
    if (buffer)
        *buffer = toShort(text);
}

// A text argument; the bytes live as long as the returned array.
inline QByteArray toText(const QString &text) { return platform::encodeAnsi(text); }

inline QString fromText(const char *text)
{
    return text ? platform::decodeAnsi(QByteArray(text)) : QString();
}

} // namespace boundary
