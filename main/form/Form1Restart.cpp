// Starting the program again, as the configuration dialog and the zoom change ask.
#include "Form1.h"

#include "Shell.h"

#include <QFileInfo>

namespace {
QString restartFailedText(const QString &program)
{
    return QStringLiteral("QIV konnte nicht neu gestartet werden (") + program
         + QStringLiteral("). Ihre Daten sind gespeichert, QIV bleibt geöffnet.");
}

QString notSavedText()
{
    return QStringLiteral("QIV wird nicht neu gestartet, weil Ihre Daten nicht gespeichert werden konnten. QIV "
                          "bleibt geöffnet.");
}
} // namespace

void TForm1::Restart(bool afterConfigDialog)
{
    Log(QStringLiteral("(Restart)"));
    // The data goes to disk first, so that whatever becomes of the new start, the box below
    // tells the truth. Text that could not be saved keeps this instance open.
    // The open site was saved before the dialog opened.
    const bool saved = afterConfigDialog ? !st.Modified : saveForExit();
    if (!saved) {
        Msg(notSavedText());
        return;
    }
    const QString program = st.ProgramDir + QStringLiteral("QIV.Exe");
    const QFileInfo file(program);
    // The old instance ends only once the new one is on its way, so a program file that
    // cannot be started never leaves the user without a window.
    if (!file.isFile() || !file.isExecutable() || !platform::startDetached(program, st.ProgramDir)) {
        Msg(restartFailedText(program));
        return;
    }
    finishExit();
}
