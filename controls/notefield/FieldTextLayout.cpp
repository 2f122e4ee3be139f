#include "FieldTextLayout.h"

#include "LineChunks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The width a line may take when nothing wraps.
constexpr qreal Unbounded = qreal(INT_MAX / 256);
// Paragraphs shorter than this are taken to wrap into no more lines than they hold.
constexpr int ScanAbove = 80;
// A run without any break opportunity longer than this wraps anywhere: wrapping at word
// boundaries would search the whole run again for every line.
constexpr qsizetype LongRun = 1000;

bool hasLongRun(const QString &text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() || c == QLatin1Char('-') ? 0 : run + 1;
        if (run > LongRun)
            return true;
    }
    return false;
}

} // namespace

FieldTextLayout::FieldTextLayout(QTextDocument *document) : QAbstractTextDocumentLayout(document)
{
    documentChanged(0, 0, document->characterCount());
}

bool FieldTextLayout::wraps() const
{
    return document()->defaultTextOption().wrapMode() != QTextOption::NoWrap && document()->pageSize().width() > 0;
}

qreal FieldTextLayout::availableWidth() const
{
    return qMax<qreal>(1, document()->pageSize().width() - 2 * document()->documentMargin());
}

qreal FieldTextLayout::estimatedHeight(const QTextBlock &block) const
{
    if (!wraps() && continuesLine(block.next()))
        return 0; // the next piece of its line carries the row
    // A paragraph's line count is its line separators plus two for a line break after it.
    const int length = block.length() - 1;
    qreal lines = qMax(1, block.lineCount() - 1);
    if (wraps() && length > ScanAbove)
        lines = qMax(lines, std::ceil(length * m_averageCharWidth / availableWidth()));
    return lines * m_lineSpacing;
}

void FieldTextLayout::documentChanged(int from, int, int charsAdded)
{
    QTextDocument *doc = document();
    // Font metrics cost a font lookup: only when the font changed, and not for an empty text.
    if (doc->characterCount() > 1 && (m_lineSpacing == 0 || doc->defaultFont() != m_metricsFont)) {
        m_metricsFont = doc->defaultFont();
        const QFontMetricsF metrics(m_metricsFont);
        m_lineSpacing = metrics.lineSpacing();
        m_averageCharWidth = metrics.averageCharWidth();
    }

    const int count = doc->blockCount();
    QTextBlock first = doc->findBlock(from);
    if (!first.isValid())
        first = doc->lastBlock();
    QTextBlock last = doc->findBlock(from + charsAdded);
    if (!last.isValid())
        last = doc->lastBlock();
    // The paragraph before may have lost or gained a piece on its row; wrapped, the pieces
    // after a change start where it now ends.
    if (first.previous().isValid())
        first = first.previous();
    while (wraps() && continuesLine(last.next()))
        last = last.next();
    const int firstNumber = first.blockNumber();
    const int lastNumber = last.blockNumber();
    const int oldCount = int(m_heights.size());
    // The changed paragraphs replace those that stood between the same unchanged neighbours.
    const int oldLast = lastNumber - (count - oldCount);
    const int eraseEnd = std::clamp(oldLast + 1, firstNumber, oldCount);
    if (firstNumber <= oldCount) {
        m_heights.erase(m_heights.begin() + firstNumber, m_heights.begin() + eraseEnd);
        m_heights.insert(m_heights.begin() + firstNumber, lastNumber - firstNumber + 1, 0.0);
    }
    int begin = firstNumber;
    int end = lastNumber;
    if (int(m_heights.size()) != count) {
        m_heights.assign(count, 0.0);
        begin = 0;
        end = count - 1;
    }
    if (begin == 0 && end == count - 1)
        m_widest = 0;
    QTextBlock block = doc->findBlockByNumber(begin);
    for (int n = begin; n <= end && block.isValid(); ++n, block = block.next()) {
        block.clearLayout();
        m_heights[n] = estimatedHeight(block);
    }
    m_tops.resize(count + 1);
    m_topsValid = std::min(m_topsValid, begin);

    emit documentSizeChanged(documentSize());
    emit update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
}

bool FieldTextLayout::sharesRow(const QTextBlock &block) const
{
    if (!continuesLine(block))
        return false;
    if (!wraps())
        return true;
    // Wrapped, a piece continues the last row of the one before when there was room left.
    const QTextLayout *layout = block.layout();
    return layout && layout->lineCount() > 0 && layout->lineAt(0).x() > document()->documentMargin() + 0.5;
}

bool FieldTextLayout::continuesRow(const QTextBlock &block) const
{
    if (!continuesLine(block))
        return false;
    ensureLaidOut(block);
    return sharesRow(block);
}

qreal FieldTextLayout::minimumRoom() const { return 4 * (m_averageCharWidth > 0 ? m_averageCharWidth : 5); }

void FieldTextLayout::ensureLaidOut(const QTextBlock &block) const
{
    if (m_held)
        return;
    if (!wraps()) {
        if (continuesLine(block) || continuesLine(block.next()))
            placeRow(block);
        else
            layOut(block);
        return;
    }
    // Wrapped, a piece lays out after the one before it, whose last row it may continue.
    QTextBlock start = block;
    while (continuesLine(start) && start.layout()->lineCount() == 0 && start.previous().isValid()
           && start.previous().layout()->lineCount() == 0)
        start = start.previous();
    for (QTextBlock piece = start;; piece = piece.next()) {
        layOut(piece);
        if (piece == block || !piece.isValid())
            break;
    }
}

qreal FieldTextLayout::usedOfLastRow(const QTextBlock &block) const
{
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return availableWidth();
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    return last.x() - document()->documentMargin() + last.naturalTextWidth();
}

void FieldTextLayout::placeRow(const QTextBlock &block) const
{
    // Unwrapped, the pieces of a long line share one row, each starting where the one before
    // ends; the pieces are laid out from the row's start up to this one.
    QTextBlock piece = block;
    while (sharesRow(piece) && piece.previous().isValid())
        piece = piece.previous();
    const qreal margin = document()->documentMargin();
    qreal x = margin;
    for (;; piece = piece.next()) {
        layOut(piece);
        QTextLine line = piece.layout()->lineAt(0);
        if (line.isValid()) {
            if (line.x() != x)
                line.setPosition(QPointF(x, line.y()));
            x += line.naturalTextWidth();
        }
        if (piece == block || !piece.next().isValid())
            break;
    }
    if (x - margin > m_widest) {
        m_widest = x - margin;
        sizeMayHaveChanged();
    }
}

void FieldTextLayout::layOut(const QTextBlock &block) const
{
    QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() > 0)
        return;
    const QTextDocument *doc = document();
    const bool wrapping = wraps();
    QTextOption option = doc->defaultTextOption();
    const QTextBlockFormat format = block.blockFormat();
    if (format.hasProperty(QTextFormat::BlockAlignment))
        option.setAlignment(format.alignment());
    const bool aligned = (option.alignment() & Qt::AlignHorizontal_Mask) & ~Qt::AlignLeft & ~Qt::AlignLeading;
    if (wrapping && block.length() > LongRun && hasLongRun(block.text()))
        option.setWrapMode(QTextOption::WrapAnywhere);
    layout->setTextOption(option);

    const qreal margin = doc->documentMargin();
    const qreal pageWidth = qMax<qreal>(0, doc->pageSize().width() - 2 * margin);
    // Wrapped, a piece of a long line goes on in the last row of the piece before.
    qreal firstX = margin;
    if (wrapping && continuesLine(block)) {
        const qreal used = usedOfLastRow(block.previous());
        if (availableWidth() - used >= minimumRoom())
            firstX = margin + used;
    }
    qreal height = 0;
    qreal widest = 0;
    layout->beginLayout();
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        const qreal x = line.lineNumber() == 0 ? firstX : margin;
        line.setLineWidth(wrapping ? availableWidth() - (x - margin) : Unbounded);
        // Unwrapped text that is centred or right aligned keeps to the visible width.
        if (!wrapping && aligned)
            line.setLineWidth(qMax(pageWidth, line.naturalTextWidth()));
        line.setPosition(QPointF(x, height));
        height += line.height();
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout->endLayout();

    if (widest > m_widest) {
        m_widest = widest;
        sizeMayHaveChanged();
    }
    // A piece followed by another on its row takes no height of its own for that row.
    if (!wrapping && continuesLine(block.next()))
        height = 0;
    else if (wrapping && continuesLine(block.next()) && layout->lineCount() > 0
             && availableWidth() - usedOfLastRow(block) >= minimumRoom())
        height -= layout->lineAt(layout->lineCount() - 1).height();
    const int n = block.blockNumber();
    if (n < 0 || n >= int(m_heights.size()) || m_heights[n] == height)
        return;
    m_heights[n] = height;
    m_topsValid = std::min(m_topsValid, n);
    sizeMayHaveChanged();
}

void FieldTextLayout::sizeMayHaveChanged() const
{
    // Told once the current drawing or editing step is over, so the scroll bars never change
    // under a paint.
    if (m_sizeSignalQueued)
        return;
    m_sizeSignalQueued = true;
    auto *self = const_cast<FieldTextLayout *>(this);
    QTimer::singleShot(0, self, [self] {
        self->m_sizeSignalQueued = false;
        emit self->documentSizeChanged(self->documentSize());
    });
}

qreal FieldTextLayout::top(int n) const
{
    n = std::clamp(n, 0, int(m_heights.size()));
    if (m_tops.size() != m_heights.size() + 1) {
        m_tops.resize(m_heights.size() + 1);
        m_topsValid = 0;
    }
    m_tops[0] = 0;
    for (; m_topsValid < n; ++m_topsValid)
        m_tops[m_topsValid + 1] = m_tops[m_topsValid] + m_heights[m_topsValid];
    return m_tops[n];
}

qreal FieldTextLayout::contentHeight() const { return top(int(m_heights.size())); }

QSizeF FieldTextLayout::documentSize() const
{
    const QTextDocument *doc = document();
    const qreal margin = doc->documentMargin();
    qreal width = qMax<qreal>(0, doc->pageSize().width());
    if (!wraps())
        width = qMax(width, m_widest + 2 * margin);
    return QSizeF(width, contentHeight() + 2 * margin);
}

QRectF FieldTextLayout::frameBoundingRect(QTextFrame *) const
{
    return QRectF(QPointF(0, 0), documentSize());
}

QRectF FieldTextLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (!block.isValid())
        return QRectF();
    ensureLaidOut(block);
    const int n = block.blockNumber();
    if (n < 0 || n >= int(m_heights.size()))
        return QRectF();
    const QTextLayout *layout = block.layout();
    qreal height = m_heights[n];
    if (layout->lineCount() > 0) {
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        height = last.y() + last.height();
    }
    return QRectF(0, document()->documentMargin() + top(n), documentSize().width(), height);
}

QTextBlock FieldTextLayout::blockAtY(qreal y) const
{
    const int count = int(m_heights.size());
    if (count == 0)
        return QTextBlock();
    contentHeight();
    const qreal inContent = y - document()->documentMargin();
    const auto after = std::upper_bound(m_tops.begin(), m_tops.begin() + count, inContent);
    const int n = std::clamp(int(after - m_tops.begin()) - 1, 0, count - 1);
    return document()->findBlockByNumber(n);
}

int FieldTextLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const
{
    QTextBlock block = blockAtY(point.y());
    if (!block.isValid())
        return -1;
    // On a row of pieces, the one under the point.
    for (ensureLaidOut(block); sharesRow(block);) {
        const QTextLine first = block.layout()->lineAt(0);
        if (first.x() <= point.x() || point.y() >= blockBoundingRect(block).top() + first.y() + first.height())
            break;
        block = block.previous();
        ensureLaidOut(block);
    }
    const QRectF rect = blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    const QPointF inBlock = point - rect.topLeft();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (inBlock.y() >= line.y() + line.height() && i + 1 < layout->lineCount())
            continue;
        if (accuracy == Qt::ExactHit
            && (inBlock.y() < line.y() || inBlock.y() > line.y() + line.height() || inBlock.x() < line.x()
                || inBlock.x() > line.x() + line.naturalTextWidth()))
            return -1;
        return block.position() + line.xToCursor(inBlock.x());
    }
    return accuracy == Qt::ExactHit ? -1 : block.position();
}

void FieldTextLayout::draw(QPainter *painter, const PaintContext &context)
{
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(0, 0, 1e9, 1e9);
    bool widthOk = false;
    int cursorWidth = property("cursorWidth").toInt(&widthOk);
    if (!widthOk)
        cursorWidth = 1;
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    QTextBlock first = blockAtY(clip.top());
    for (ensureLaidOut(first); sharesRow(first) && first.previous().isValid(); ensureLaidOut(first))
        first = first.previous();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        // The paragraphs above are laid out, so where this one starts is known: one below the
        // visible part is not laid out only to find that.
        if (document()->documentMargin() + top(block.blockNumber()) > clip.bottom())
            break;
        const QRectF rect = blockBoundingRect(block);
        if (rect.top() > clip.bottom())
            break;
        if (rect.bottom() < clip.top())
            continue;
        QTextLayout *layout = block.layout();
        if (!wraps() && (sharesRow(block) || continuesLine(block.next()))) {
            // Pieces of a row left of the visible part are skipped, those right of it not laid out.
            const QTextLine line = layout->lineAt(0);
            if (line.x() > clip.right()) {
                while (continuesLine(block.next()))
                    block = block.next();
                continue;
            }
            if (line.x() + line.naturalTextWidth() < clip.left())
                continue;
        }
        const int position = block.position();
        const int length = block.length();
        QList<QTextLayout::FormatRange> selections;
        for (const Selection &range : context.selections) {
            const int start = range.cursor.selectionStart() - position;
            const int end = range.cursor.selectionEnd() - position;
            if (start < length && end > 0 && end > start) {
                selections.append({start, end - start, range.format});
            } else if (!range.cursor.hasSelection() && range.format.hasProperty(QTextFormat::FullWidthSelection)
                       && block.contains(range.cursor.position())) {
                const QTextLine line = layout->lineForTextPosition(range.cursor.position() - position);
                int lineLength = line.textLength();
                if (line.textStart() + lineLength == length - 1)
                    ++lineLength; // with the paragraph end
                selections.append({line.textStart(), lineLength, range.format});
            }
        }
        layout->draw(painter, rect.topLeft(), selections, clip);
        if (context.cursorPosition >= position && context.cursorPosition < position + length)
            layout->drawCursor(painter, rect.topLeft(), context.cursorPosition - position, cursorWidth);
    }
    painter->restore();
}

} // namespace platform
