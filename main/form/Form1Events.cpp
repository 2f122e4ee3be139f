// The events that the window sees before its controls: keys (the window's key preview),
// files dropped anywhere on it, and the clicks and focus of the search box.
#include "Form1.h"

#include <QDir>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

bool TForm1::isCalendarButton(const QObject *object) const
{
    const QString name = object->objectName();
    return (name == QLatin1String("Monat") || name == QLatin1String("Today")) && qobject_cast<const QPushButton *>(object)
        && static_cast<const QWidget *>(object)->window() == this;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == EditFind && type == QEvent::MouseButtonRelease)
        EditFindClick();
    if (watched == EditFind && type == QEvent::FocusOut)
        EditFindExit();
    // Rich1Exit: the first text field losing the focus is only logged.
    if (type == QEvent::FocusOut && watched->objectName() == QLatin1String("Rich1") && isNoteField(watched))
        Log(QStringLiteral("(Clear Richs)"));
    // TodayMouseUp: a release on the month or the today button, whichever button.
    if (type == QEvent::MouseButtonRelease && isCalendarButton(watched))
        TodayMouseUp(static_cast<QMouseEvent *>(event)->button());
    if (type == QEvent::KeyPress) {
        // The window sees every key before the focused control.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this && handleKey(watched, static_cast<QKeyEvent *>(event)))
            return true;
        return QWidget::eventFilter(watched, event);
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QWidget::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return QWidget::eventFilter(watched, event);
    auto *drop = static_cast<QDropEvent *>(event);
    if (!drop->mimeData() || !drop->mimeData()->hasUrls())
        return QWidget::eventFilter(watched, event);
    QStringList files;
    for (const QUrl &url : drop->mimeData()->urls()) {
        if (url.isLocalFile())
            files << QDir::toNativeSeparators(url.toLocalFile());
    }
    if (files.isEmpty())
        return QWidget::eventFilter(watched, event);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        QWidget *under = widget->childAt(drop->position().toPoint());
        WMDropFiles(files, under ? under : widget);
    }
    return true;
}
