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
    ErrorLog->appendPlainText(text);
}

QStringList TForm1::logLines() const
{
    QStringList lines = ErrorLog->toPlainText().split(QLatin1Char('\n'));
    if (lines.size() == 1 && lines.first().isEmpty())
        lines.clear();
    return lines;
}

void TForm1::ViewErrorButtonClick()
{
    if (ErrorLog->isVisibleTo(ErrorLog->parentWidget())) {
        ErrorLog->hide();
        Log(QStringLiteral("....Log Closed <-"));
    } else {
        ErrorLog->resize(ErrorLog->width(), ScrollBar1->y() - 50);
        ErrorLog->show();
        Log(QStringLiteral("....Log Opened -> "));
    }
}
