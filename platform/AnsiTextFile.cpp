/*
 * Converts between Windows-1252 bytes and QString with iconv, and reads and writes whole text
 * files as lists of lines. Reading decodes the file and then splits it at line ends. Writing joins
 * the lines with CR LF, encodes them and hands them to QSaveFile. A process-wide test hook, empty
 * until set, can make writes to chosen paths fail before anything is touched.
 */
#include "AnsiTextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <iconv.h>

namespace platform {

namespace {

std::function<bool(const QString &)> &writeFailure()
{
    // A function-local static, so the hook exists before any caller uses it; while it is empty, no
    // write is refused.
    static std::function<bool(const QString &)> hook;
    return hook;
}

// These are the five byte values that CP1252 leaves undefined. The decoder keeps them as U+0081,
// U+008D and so on, and the encoder turns those characters back into the same byte.
bool isUndefinedInCp1252(uint code)
{
    return code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
}

// Owns one iconv descriptor and closes it once; copying is deleted so that no two objects close
// the same descriptor.
class Converter {
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return m_cd; }

private:
    iconv_t m_cd;
};

} // namespace

QString decodeAnsi(const QByteArray &bytes)
{
    Converter cv("UTF-16LE", "CP1252");
    // Without a converter, each byte becomes the character of the same value.
    if (!cv.valid())
        return QString::fromLatin1(bytes);
    QString out;
    out.reserve(bytes.size());
    // Each code-page byte yields one UTF-16 unit of two bytes, so one pass normally fits; an E2BIG
    // stop just loops for more.
    QByteArray buffer(qMax<qsizetype>(bytes.size() * 2, 64), Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char *outPtr = buffer.data();
        size_t outLeft = size_t(buffer.size());
        size_t rc = iconv(cv.handle(), &in, &inLeft, &outPtr, &outLeft);
        const qsizetype produced = buffer.size() - qsizetype(outLeft);
        out.append(reinterpret_cast<const QChar *>(buffer.constData()), produced / 2);
        // iconv stops at a byte it cannot convert and leaves `in` on it. For example, 0x81 is
        // appended as U+0081 and conversion resumes after it.
        if (rc == size_t(-1) && (errno == EILSEQ || errno == EINVAL) && inLeft > 0) {
            // An undefined byte: keep it as the control character of the same value.
            out.append(QChar(uchar(*in)));
            ++in;
            --inLeft;
        } else if (rc == size_t(-1) && errno != E2BIG) {
            break;
        }
    }
    return out;
}

QByteArray encodeAnsi(const QString &text)
{
    Converter cv("CP1252", "UTF-16LE");
    QByteArray out;
    out.reserve(text.size());
    if (!cv.valid())
        return text.toLatin1();
    QByteArray buffer(qMax<qsizetype>(text.size() + 16, 64), Qt::Uninitialized);
    char *in = reinterpret_cast<char *>(const_cast<QChar *>(text.constData()));
    size_t inLeft = size_t(text.size()) * 2;
    while (inLeft > 0) {
        char *outPtr = buffer.data();
        size_t outLeft = size_t(buffer.size());
        size_t rc = iconv(cv.handle(), &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.constData(), buffer.size() - qsizetype(outLeft));
        if (rc == size_t(-1) && (errno == EILSEQ || errno == EINVAL) && inLeft > 0) {
            const QChar *ch = reinterpret_cast<const QChar *>(in);
            size_t skip = 2;
            // A character that does not fit: U+0081 goes back as byte 0x81, and anything else
            // becomes '?'.
            if (isUndefinedInCp1252(ch->unicode())) {
                out.append(char(ch->unicode()));
            } else {
                out.append('?');
                // Both units of the pair are consumed; a lone surrogate skips only its own two
                // bytes.
                if (ch->isHighSurrogate() && inLeft >= 4 && ch[1].isLowSurrogate())
                    skip = 4; // one character outside the code page gives one "?"
            }
            in += skip;
            inLeft -= skip;
        } else if (rc == size_t(-1) && errno != E2BIG) {
            break;
        }
    }
    return out;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    // For "a" CR LF "b" CR "c" LF, this gives a, b, c: CR LF is a single end, and no empty line
    // follows a final end. For "a" LF LF "b", the empty middle line is kept.
    for (qsizetype i = 0; i < n; ++i) {
        const ushort c = p[i].unicode();
        if (c == '\r' || c == '\n') {
            lines.append(QString(p + start, i - start));
            if (c == '\r' && i + 1 < n && p[i + 1].unicode() == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(QString(p + start, n - start));
    return lines;
}

QByteArray joinLinesCrLf(const QStringList &lines)
{
    // Counts two extra characters per line so the text is reserved once.
    qsizetype total = 0;
    for (const QString &line : lines)
        total += line.size() + 2;
    QString text;
    text.reserve(total);
    for (const QString &line : lines) {
        text.append(line);
        text.append(QLatin1String("\r\n"));
    }
    return encodeAnsi(text);
}

ReadResult readAnsiLines(const QString &path)
{
    ReadResult result;
    QFile file(path);
    // Checked before opening, so an absent file reads as Missing and stays distinct from one that
    // exists but cannot be opened.
    if (!QFileInfo::exists(path)) {
        result.status = ReadStatus::Missing;
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ReadStatus::Unreadable;
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    // A read error part-way counts as Unreadable, so no truncated text is handed on.
    if (file.error() != QFileDevice::NoError) {
        result.status = ReadStatus::Unreadable;
        result.error = file.errorString();
        return result;
    }
    result.lines = splitLines(decodeAnsi(bytes));
    result.status = ReadStatus::Ok;
    return result;
}

bool writeAnsiLines(const QString &path, const QStringList &lines, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The hook is asked first, so a refused write creates no temporary file.
    if (writeFailure() && writeFailure()(path))
        return fail(QStringLiteral("write refused by test"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QByteArray bytes = joinLinesCrLf(lines);
    if (file.write(bytes) != bytes.size()) {
        // Drops the temporary file; the target keeps its old contents.
        file.cancelWriting();
        return fail(file.errorString());
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

void setWriteFailureForTest(std::function<bool(const QString &path)> fails)
{
    writeFailure() = std::move(fails);
}

} // namespace platform
