// How a field's lines are held in its document, and read back.
//
// The document holds a paragraph for every LinesPerGroup lines, the lines inside one joined by
// line separators: a paragraph costs the document far more than a character, so a field of a
// million lines builds in a fraction of the time. A line longer than ChunkLength is held in
// paragraphs of its own, one per piece. Each paragraph's line count is what positions need:
// its line separators, plus two when a line break, not a piece of the same line, follows it.
#include "RichEdit.h"

#include "FieldTextLayout.h"
#include "HeapPages.h"
#include "LineChunks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

namespace {

constexpr qsizetype LinesPerGroup = 64;

int separatorsIn(const QString &text) { return int(text.count(QChar::LineSeparator)); }

QTextBlockFormat withoutContinuation(QTextBlockFormat format)
{
    format.clearProperty(ContinuesLineProperty);
    return format;
}

} // namespace

void insertLines(QTextCursor &cursor, const QString &text)
{
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    const QTextBlockFormat lineStart = withoutContinuation(cursor.blockFormat());
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(lineStart);
        if (!parts.at(i).isEmpty())
            cursor.insertText(parts.at(i));
    }
}

void RichEdit::fill(const QStringList &lines)
{
    // The document's text grows by doubling, and every paragraph has its share besides.
    std::size_t characters = 0;
    for (const QString &line : lines)
        characters += std::size_t(line.size()) + 1;
    const HeapRoom room(characters * 2 * sizeof(QChar) + std::size_t(lines.size()) * 64);
    const bool quiet = m_quiet;
    m_quiet = true;
    m_filling = true;
    clearText();
    QTextDocument *doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    const QTextCharFormat format = currentCharFormat();
    QTextCursor cursor(doc);
    const QTextBlockFormat lineStart = withoutContinuation(cursor.blockFormat());
    QTextBlockFormat continued = lineStart;
    continued.setProperty(ContinuesLineProperty, true);
    cursor.beginEditBlock();

    bool firstParagraph = true;
    const auto put = [&](const QTextBlockFormat &blockFormat, const QString &text, int count) {
        if (!firstParagraph)
            cursor.insertBlock(blockFormat, format);
        firstParagraph = false;
        cursor.insertText(text, format);
        cursor.block().setLineCount(count);
    };
    QString group;
    int inGroup = 0;
    const auto flush = [&] {
        if (inGroup > 0)
            put(lineStart, group, inGroup - 1 + 2);
        group.clear();
        inGroup = 0;
    };
    for (const QString &line : lines) {
        if (line.size() > ChunkLength) {
            flush();
            const QStringList chunks = chunksOfLine(line);
            for (qsizetype k = 0; k < chunks.size(); ++k)
                put(k > 0 ? continued : lineStart, chunks.at(k), k + 1 < chunks.size() ? 0 : 2);
            continue;
        }
        if (inGroup > 0)
            group += QChar::LineSeparator;
        group += line;
        if (++inGroup == LinesPerGroup)
            flush();
    }
    // A last line that is empty needs its own break, or it would vanish on the next read.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        if (inGroup > 0) {
            group += QChar::LineSeparator;
            put(lineStart, group, inGroup + 2);
            group.clear();
            inGroup = 0;
        } else {
            cursor.insertText(QString(QChar::LineSeparator), format);
            cursor.block().setLineCount(cursor.block().lineCount() + 1);
        }
    }
    flush();
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    m_filling = false;
    // Putting the caret back at the start asks where it stood, at the far end of the new text;
    // that answer is not needed and would lay out a long line's pieces up to there.
    auto *fieldLayout = qobject_cast<FieldTextLayout *>(doc->documentLayout());
    if (fieldLayout)
        fieldLayout->holdLayout(true);
    setTextCursor(QTextCursor(doc));
    if (fieldLayout)
        fieldLayout->holdLayout(false);
    m_quiet = quiet;
    if (!m_quiet)
        emit changed(this);
}

void RichEdit::recountLines(int from, int to)
{
    QTextBlock block = document()->findBlock(from);
    // The paragraph before counts differently when the changed one continues its line.
    if (block.previous().isValid())
        block = block.previous();
    const QTextBlock last = document()->findBlock(to);
    for (; block.isValid(); block = block.next()) {
        block.setLineCount(separatorsIn(block.text()) + (continuesLine(block.next()) ? 0 : 2));
        if (block == last)
            break;
    }
}

QString RichEdit::storedText() const
{
    materialize();
    return textBetween(0, document()->characterCount() - 1);
}

} // namespace platform
