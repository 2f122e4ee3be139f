#include "NoteLinks.h"

#include "AsciiCase.h"
#include "LinePositions.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace notelinks {

namespace {

// How far behind an accepted candidate the finder looks for a later one.
constexpr int RestWindow = 255;

struct Candidate {
    LinkKind kind;
    qsizetype index; // 0-based in the text examined
};

// The first marker of the precedence list that occurs anywhere in the text decides.
std::optional<Candidate> candidateOf(const QString &text)
{
    const QString upper = asciicase::upperAsciiOnly(text);
    for (const char *web : {"WWW", "FTP", "HTTP"}) {
        const qsizetype at = upper.indexOf(QLatin1String(web));
        if (at >= 0)
            return Candidate{LinkKind::Web, at};
    }
    qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at >= 0)
        return Candidate{LinkKind::Mail, at};
    at = text.indexOf(QLatin1String("\\\\"));
    if (at >= 0)
        return Candidate{LinkKind::NetworkPath, at};
    // The drive letter stands before the colon; a ":\" that opens the text has none.
    at = text.indexOf(QLatin1String(":\\"));
    if (at > 0)
        return Candidate{LinkKind::DrivePath, at - 1};
    const bool slash = text.contains(QLatin1Char('/'));
    if (slash && text.contains(QLatin1Char(')'))) {
        at = text.indexOf(QLatin1Char('('));
        if (at >= 0)
            return Candidate{LinkKind::Internal, at};
    }
    if (slash && text.contains(QLatin1Char(']'))) {
        at = text.indexOf(QLatin1Char('['));
        if (at >= 0)
            return Candidate{LinkKind::Internal, at};
    }
    return std::nullopt;
}

QString cutAt(const QString &text, QLatin1String separator)
{
    const qsizetype at = text.indexOf(separator);
    return at >= 0 ? text.left(at) : text;
}

QString behindLast(const QString &text, QChar c)
{
    return text.mid(text.lastIndexOf(c) + 1);
}

bool isSeparator(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The columns [first, last) of the text examined on the caret's line: the row, widened to whole
// words where the wrap falls inside one.
std::pair<int, int> examinedColumns(const QString &line, int lineStart, int caretColumn, std::optional<RowSpan> row)
{
    const int length = int(line.size());
    if (!row)
        return {0, length};
    int first = std::clamp(row->start - lineStart, 0, caretColumn);
    int last = std::clamp(row->end - lineStart, caretColumn, length);
    while (first > 0 && !isSeparator(line.at(first - 1)))
        --first;
    if (last > first && last < length && !isSeparator(line.at(last - 1))) {
        while (last < length && !isSeparator(line.at(last)))
            ++last;
    }
    return {first, last};
}

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Leading blanks, then digits as far as they go; *whole tells whether nothing else follows.
int leadingNumber(const QString &part, bool *whole = nullptr)
{
    qsizetype i = 0;
    while (i < part.size() && part.at(i) == QLatin1Char(' '))
        ++i;
    const qsizetype first = i;
    int value = 0;
    for (; i < part.size() && isDigit(part.at(i)); ++i)
        value = value * 10 + (part.at(i).unicode() - '0');
    if (whole)
        *whole = i > first && i == part.size();
    return value;
}

} // namespace

FoundLink findLink(const QStringList &lines, int caretPosition, std::optional<RowSpan> row)
{
    FoundLink link;
    const linepos::LineColumn caret = linepos::lineColumnOf(lines, caretPosition);
    const QString line = lines.value(caret.line);
    const int lineStart = linepos::lineStart(lines, caret.line);
    const auto [first, last] = examinedColumns(line, lineStart, caret.column, row);
    const QString examined = line.mid(first, last - first);
    const int column = caret.column - first;

    // The row's candidate must begin before the caret; later candidates in the rest behind it
    // replace it as long as they do too.
    std::optional<Candidate> accepted = candidateOf(examined);
    if (!accepted || accepted->index >= column)
        return link;
    QString text = examined;  // the text in which the accepted candidate was found
    qsizetype textOffset = 0; // where that text starts in the row
    for (;;) {
        const QString rest = text.mid(accepted->index + 1, RestWindow);
        const qsizetype restOffset = textOffset + accepted->index + 1;
        const std::optional<Candidate> next = candidateOf(rest);
        if (!next || restOffset + next->index >= column)
            break;
        accepted = next;
        text = rest;
        textOffset = restOffset;
    }
    // A link that reaches the row's end goes on in the next row of its line.
    if (textOffset + text.size() == examined.size())
        text += line.mid(last);

    link.kind = accepted->kind;
    QString address = cutAt(text.mid(accepted->index), QLatin1String("\t"));
    // Single blanks may stand inside a drive path.
    address = cutAt(address, link.kind == LinkKind::DrivePath ? QLatin1String("  ") : QLatin1String(" "));
    if (link.kind == LinkKind::Mail) {
        QString local = text.left(accepted->index);
        local = behindLast(local, QLatin1Char(' '));
        local = behindLast(local, QLatin1Char(':'));
        local = behindLast(local, QLatin1Char('\t'));
        address = local + address;
    }
    link.address = address;
    if (address.isEmpty())
        return link;

    const qsizetype at = asciicase::indexOf(line, address, first);
    if (at >= 0) {
        link.selects = true;
        link.selStart = lineStart + int(at);
        link.selLength = int(address.size());
    }
    if (link.kind == LinkKind::Mail) {
        link.action = LinkAction::Mailto;
    } else if (address.startsWith(QLatin1Char('(')) || address.startsWith(QLatin1Char('['))) {
        link.action = LinkAction::WarpToPage;
    } else {
        link.action = LinkAction::StartWebAdress;
        link.forceShell = link.kind == LinkKind::DrivePath;
    }
    return link;
}

QString mailtoAddress(const QString &address)
{
    return QStringLiteral("Mailto:") + address;
}

WarpTarget warpTarget(const QString &linkText)
{
    WarpTarget target;
    // The closing bracket stands at position 5, 6 or 7 (1-based); a ")" there wins over "]".
    const qsizetype paren = linkText.indexOf(QLatin1Char(')')) + 1;
    QChar closing;
    if (paren >= 5 && paren <= 7) {
        closing = QLatin1Char(')');
    } else if (paren < 5) {
        const qsizetype bracket = linkText.indexOf(QLatin1Char(']')) + 1;
        if (bracket >= 5 && bracket <= 7)
            closing = QLatin1Char(']');
    }
    if (closing.isNull())
        return target;

    const QString r = linkText.mid(1);
    const qsizetype slash = r.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return target;
    QString sitePart = r.left(1);
    if (r.mid(1, 1) != QLatin1String("/"))
        sitePart += r.mid(1, 1);
    QString pagePart = r.mid(slash + 1);
    const qsizetype close = pagePart.indexOf(closing);
    if (close >= 0)
        pagePart.truncate(close);
    pagePart.truncate(2);
    if (pagePart.size() == 2 && pagePart.at(1) == QLatin1Char(')'))
        pagePart.truncate(1);

    bool whole = false;
    target.pageRead = leadingNumber(pagePart, &whole);
    if (whole && target.pageRead >= 1 && target.pageRead <= 6)
        target.page = target.pageRead;
    const int site = leadingNumber(sitePart, &whole);
    if (whole && site >= 1 && site <= 20)
        target.site = site;
    return target;
}

QString outListFileName(const QString &programDir)
{
    return programDir + QStringLiteral("OutList.m3u");
}

QStringList outListLines(const QStringList &fieldLines)
{
    return fieldLines;
}

} // namespace notelinks
