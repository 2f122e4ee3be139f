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
} // namespace

void TForm1::Restart()
{
    Log(QStringLiteral("(Restart)"));
    const QString program = st.ProgramDir + QStringLiteral("QIV.Exe");
    const QFileInfo file(program);
    // The old instance ends only once the new one is on its way, so a program file that
    // cannot be started never leaves the user without a window.
    if (!file.isFile() || !file.isExecutable()) {
        Msg(restartFailedText(program));
        return;
    }
    if (!saveForExit())
        return;
    if (!platform::startDetached(program, st.ProgramDir)) {
        Msg(restartFailedText(program));
        return;
    }
    finishExit();
}
