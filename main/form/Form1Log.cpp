// Messages to the user and the in-window log.
#include "Form1.h"
#include "Messages.h"
#include "MessageBox.h"

#include <QPlainTextEdit>
#include <QScrollBar>

void TForm1::Msg(const QString &text)
{
    QString shown = text;
    if (messages::isLogOnlyCode(shown)) {
        Log(messages::configDamagedText());
        shown.clear();
    }
    shown = messages::expand(shown, SiteFileName(), st.SkinDir);
    if (shown.isEmpty())
        return;
    platform::informationBox(shown, this);
    Log(shown);
}

void TForm1::Log(const QString &text)
{
    if (!ErrorLog->isVisibleTo(ErrorLog->parentWidget())) {
        m_pendingLog.add(text);
        return;
    }
    showPendingLog();
    ErrorLog->appendPlainText(text);
}

void TForm1::showPendingLog()
{
    if (m_pendingLog.isEmpty())
        return;
    ErrorLog->appendPlainText(m_pendingLog.take().join(QLatin1Char('\n')));
}

QStringList TForm1::logLines() const
{
    QStringList shown = ErrorLog->toPlainText().split(QLatin1Char('\n'));
    if (shown.size() == 1 && shown.first().isEmpty())
        shown.clear();
    return m_pendingLog.after(shown);
}

void TForm1::ViewErrorButtonClick()
{
    if (ErrorLog->isVisibleTo(ErrorLog->parentWidget())) {
        ErrorLog->hide();
        Log(QStringLiteral("....Log Closed <-"));
    } else {
        ErrorLog->resize(ErrorLog->width(), ScrollBar1->y() - 50);
        showPendingLog();
        ErrorLog->show();
        Log(QStringLiteral("....Log Opened -> "));
    }
}
