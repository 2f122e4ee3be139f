// Messages to the user and the in-window log.
#include "Form1.h"
#include "Messages.h"
#include "MessageBox.h"
#include "StandInMessage.h"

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

void TForm1::FieldCharactersReplaced(const QList<platform::AnsiStandIn> &replaced, bool typed)
{
    const QString text = standinmessage::text(replaced);
    // A paste or a drop is told in a box each time. Typing is not stopped by a box for every
    // key: a character is told in a box the first time it is typed, and in the log after that,
    // while the field shows its stand-in as it is typed.
    bool news = !typed;
    for (const platform::AnsiStandIn &pair : replaced) {
        if (!m_toldStandIns.contains(pair.original)) {
            m_toldStandIns.insert(pair.original);
            news = true;
        }
    }
    if (!news) {
        Log(text);
        return;
    }
    // The box comes once the input is done (a drop, a key) and the field shows what it keeps.
    QMetaObject::invokeMethod(this, [this, text] { Msg(text); }, Qt::QueuedConnection);
}
