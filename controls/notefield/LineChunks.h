#pragma once
// A very long line is held in several paragraphs of a document, so that an edit lays out one
// piece of it, not all of it. Every paragraph after the first of such a line carries a block
// property; the boundary before it is no line break.

#include <QStringList>
#include <QTextBlock>
#include <QTextFormat>

namespace platform {

constexpr int ContinuesLineProperty = QTextFormat::UserProperty + 1;
// Longer lines are cut into pieces of at most this many characters.
constexpr qsizetype ChunkLength = 10000;

bool continuesLine(const QTextBlock &block);

// The pieces of a line, cut after a blank near the end of each piece where there is one, so
// that wrapped text breaks where it would anyway.
QStringList chunksOfLine(const QString &line);

} // namespace platform
