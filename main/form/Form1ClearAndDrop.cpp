// Clearing the open site as a whole, and files dropped onto the window.
#include "Form1.h"
#include "FieldLayout.h"
#include "MessageBox.h"
#include "RichEdit.h"
#include "SiteFile.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QAction>
#include <QCollator>
#include <QDir>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStackedWidget>

void TForm1::ClearClick(QObject *sender)
{
    Log(QStringLiteral("(Clear Site Button)"));
    if (platform::confirmYesNo(st.ConfirmTexts[1] + openSiteName() + QStringLiteral("?"), this))
        ClearAll(sender);
    Log(QStringLiteral("(Clear End)"));
}

void TForm1::ClearAll(QObject *sender)
{
    ClearSite();
    for (int n = 1; platform::RichEdit *heading = de(n); ++n)
        heading->replaceFirstLine(QString());
    for (int i = 0; i < sitefile::PageCount; ++i)
        TabSet1->setTabText(i, sitefile::unnamedPage());
    if (MenueDesign->property("tag").toInt() != 77) {
        for (int n = 1; TUxColorButton *button = Site(n); ++n) {
            if (QString::number(n) == st.CurrentSite)
                button->setCaption(QString());
        }
    }
    markModified();
    aChange(sender);
    AllSitesVisible();
}

void TForm1::WMDropFiles(const QStringList &files, QWidget *underPointer)
{
    // The field under the pointer takes the names, sorted; a drop anywhere else goes to the
    // first text field of the page that is shown, in the order given.
    platform::RichEdit *target = nullptr;
    for (QWidget *w = underPointer; w && w != this; w = w->parentWidget()) {
        auto *field = qobject_cast<platform::RichEdit *>(w);
        if (field && field->objectName().startsWith(QLatin1String("Rich"))) {
            target = field;
            break;
        }
    }
    if (!target) {
        platform::RichEdit *first = Rich(fieldlayout::firstTextFieldOfPage(pageIndex()));
        for (const QString &file : files)
            first->appendLines({file});
        return;
    }
    QStringList names = files;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(),
              [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    target->appendLines(names);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == EditFind && type == QEvent::MouseButtonRelease)
        EditFindClick();
    if (watched == EditFind && type == QEvent::FocusOut)
        EditFindExit();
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
