#include "LineChunks.h"

#include <QTextBlockFormat>

namespace platform {

namespace {

// How far back from a piece's end a blank is looked for.
constexpr qsizetype BlankReach = 200;

} // namespace

bool continuesLine(const QTextBlock &block)
{
    return block.isValid() && block.blockFormat().boolProperty(ContinuesLineProperty);
}

QStringList chunksOfLine(const QString &line)
{
    QStringList chunks;
    qsizetype start = 0;
    while (line.size() - start > ChunkLength) {
        qsizetype end = start + ChunkLength;
        const qsizetype blank = line.lastIndexOf(QLatin1Char(' '), end - 1);
        if (blank >= end - BlankReach && blank > start)
            end = blank + 1;
        chunks << line.mid(start, end - start);
        start = end;
    }
    chunks << line.mid(start);
    return chunks;
}

} // namespace platform
