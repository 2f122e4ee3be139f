// Starting the program again, as the configuration dialog and the zoom change ask.
#include "Form1.h"

#include "ConfigFile.h"
#include "Shell.h"
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>

namespace {
QString restartFailedText(const QString &file)
{
    return QStringLiteral("QIV konnte nicht neu gestartet werden (") + file
         + QStringLiteral("). Ihre Daten sind gespeichert, QIV bleibt geöffnet.");
}

QString notSavedText()
{
    return QStringLiteral("QIV wird nicht neu gestartet, weil Ihre Daten nicht gespeichert werden konnten. QIV "
                          "bleibt geöffnet.");
}
} // namespace

bool TForm1::Restart(bool afterConfigDialog)
{
    Log(QStringLiteral("(Restart)"));
    // The open site goes to disk first, so that whatever becomes of the new start, the box
    // below tells the truth; text that could not be saved keeps this instance open, and then
    // nothing else is written. After the dialog the site was saved before the dialog opened.
    const bool saved = afterConfigDialog ? !st.Modified : Save(this);
    if (!saved) {
        Msg(notSavedText());
        return false;
    }
    const QString program = st.ProgramDir + QStringLiteral("QIV.Exe");
    const QFileInfo file(program);
    // The old instance ends only once the new one is on its way, so a program file that
    // cannot be started never leaves the user without a window.
    if (!file.isFile() || !file.isExecutable()) {
        Msg(restartFailedText(program));
        return false;
    }
    // Config.QIV takes this instance's settings (a new zoom step, the place 20, 20) only for a
    // start that will read them: when the start fails, the lines it held come back. After the
    // dialog it holds what the dialog wrote, which this instance has taken over already.
    const QString configName = configfile::fileName(st.ProgramDir);
    platform::BytesRead configBefore;
    if (!afterConfigDialog) {
        configBefore = platform::readFileBytes(configName);
        if (!SaveConfig(this)) {
            reportConfigWriteFailure();
            Msg(restartFailedText(configName));
            return false;
        }
    }
    if (!platform::startDetached(program, st.ProgramDir)) {
        if (configBefore.status == platform::ReadStatus::Ok && !platform::fileHolds(configName, configBefore.bytes))
            platform::writeFileBytes(configName, configBefore.bytes);
        Msg(restartFailedText(program));
        return false;
    }
    const QString playList = st.ProgramDir + QStringLiteral("OutList.m3u");
    if (QFile::exists(playList))
        QFile::remove(playList);
    finishExit();
    return true;
}
