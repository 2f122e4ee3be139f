#pragma once
// The layout of a note field: only the paragraphs that are drawn, hit or asked for are laid
// out. The others keep an estimated height, so a field of many thousand lines shows at once
// and nothing lays out the rest in the background. A paragraph with a very long run without
// break opportunities wraps anywhere, which keeps its layout linear. The pieces of a long line
// go on in the row where the one before ends.

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <vector>

namespace platform {

class FieldTextLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT
public:
    explicit FieldTextLayout(QTextDocument *document);

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // Whether the paragraph, a piece of a long line, goes on in the shown row of the one
    // before; lays it out to know.
    bool continuesRow(const QTextBlock &block) const;

    // While held, nothing is laid out and places are only estimated.
    void holdLayout(bool held) { m_held = held; }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // Lays the paragraph out when it is not yet; its height then replaces the estimate.
    void ensureLaidOut(const QTextBlock &block) const;
    void layOut(const QTextBlock &block) const;
    // Places the pieces of a long line's row up to this one.
    void placeRow(const QTextBlock &block) const;
    bool sharesRow(const QTextBlock &block) const;
    // Width taken in the last row of a laid-out paragraph, and the room a piece needs to go on
    // in that row.
    qreal usedOfLastRow(const QTextBlock &block) const;
    qreal minimumRoom() const;
    qreal estimatedHeight(const QTextBlock &block) const;
    qreal availableWidth() const;
    bool wraps() const;
    // Top of paragraph n, below the document margin.
    qreal top(int n) const;
    qreal contentHeight() const;
    // The paragraph that covers y, or the nearest one.
    QTextBlock blockAtY(qreal y) const;
    void sizeMayHaveChanged() const;

    mutable std::vector<qreal> m_heights;
    // m_tops[i] is valid for every i <= m_topsValid.
    mutable std::vector<qreal> m_tops;
    mutable int m_topsValid = 0;
    mutable qreal m_widest = 0;
    mutable bool m_sizeSignalQueued = false;
    bool m_held = false;
    QFont m_metricsFont;
    qreal m_lineSpacing = 0;
    qreal m_averageCharWidth = 0;
};

} // namespace platform
