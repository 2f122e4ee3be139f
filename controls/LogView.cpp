#include "LogView.h"

#include <QEvent>

namespace controls {

LogView::LogView(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

void LogView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && !isVisible()) {
        // Everything but the text's new layout, which waits for the view to be shown.
        QAbstractScrollArea::changeEvent(event);
        m_fontWaiting = true;
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void LogView::showEvent(QShowEvent *event)
{
    if (m_fontWaiting) {
        m_fontWaiting = false;
        document()->setDefaultFont(font());
    }
    QPlainTextEdit::showEvent(event);
}

} // namespace controls
