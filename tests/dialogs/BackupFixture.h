#pragma once
// Backup and recovery through the library's export on temporary program and backup folders:
// the folders, the call that drives the dialog, and what the dialog reports.

#include "Backup.h"
#include "BackupPage.h"
#include "BoundaryText.h"
#include "FileBytes.h"
#include "ModalDriver.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace backuptest {

using testfiles::bytesOf;
using testfiles::writeBytes;

inline QStringList setNames()
{
    QStringList names{QStringLiteral("Config.QIV")};
    for (int n = 1; n <= 20; ++n)
        names << QStringLiteral("%1 Site.QIV").arg(n, 2, 10, QLatin1Char('0'));
    return names;
}

// Contents that show every byte value, line ends of all kinds and which file and copy it is.
inline QByteArray contents(const QString &name, const char *which)
{
    QByteArray bytes = name.toLatin1() + " " + which + "\r\n\n\r";
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

// Records what a backup or a recovery reports to the configuration dialog.
struct RecordingPage : dialogs::BackupPage {
    QString lastBackupText() const override { return QStringLiteral("Letztes Backup: "); }
    QString recoveredText() const override { return QStringLiteral("Daten zurückgespielt"); }
    void showBackupLabels(const QString &backupLine, const QString &pathLine) override
    {
        labels = {backupLine, pathLine};
    }
    void setLastBackupTime(const QString &time) override { lastBackupTime = time; }
    void dataRecovered() override { recovered = true; }

    QStringList labels;
    QString lastBackupTime;
    bool recovered = false;
};

// What the dialog showed once its operation was done.
struct Shown {
    bool ran = false;
    QString caption;
    QString source;
    QString target;
    int gauge = -1;
    int closingDelay = 0;
    QPoint pos;
};

// Calls the export and, once the dialog has done its work, closes it by its hidden button.
inline Shown callBackup(const QString &language, const QString &programDir, const QString &backupDir, const QString &mode)
{
    Shown shown;
    const QByteArray lang = boundary::toText(language);
    const QByteArray dir = boundary::toText(programDir);
    const QivShortText folder = boundary::toShort(backupDir);
    const QivShortText font = boundary::toShort(QStringLiteral("Arial"));
    const QivShortText backupMode = boundary::toShort(mode);
    ModalDriver driver([&](QWidget *widget) {
        auto *form = qobject_cast<dialogs::TBackupForm *>(widget);
        QVERIFY(form);
        QTRY_VERIFY(form->operationDone());
        shown.ran = true;
        shown.caption = form->windowTitle();
        shown.source = form->findChild<QLabel *>(QStringLiteral("lblSource"))->text();
        shown.target = form->findChild<QLabel *>(QStringLiteral("lblTarget"))->text();
        shown.gauge = form->findChild<QProgressBar *>(QStringLiteral("GaugeProgress"))->value();
        shown.closingDelay = form->closingDelay();
        shown.pos = form->pos();
        form->findChild<QPushButton *>(QStringLiteral("Exit"))->click();
    });
    Backup(lang.constData(), dir.constData(), &folder, &font, false, &backupMode);
    return shown;
}

// A program folder with all 21 files and a backup folder beside it.
struct Folders {
    QTemporaryDir root;
    QString program = root.path() + QStringLiteral("/QIV/");
    QString backup = root.path() + QStringLiteral("/Save");

    Folders()
    {
        QDir().mkpath(program);
        for (const QString &name : setNames())
            writeBytes(program + name, contents(name, "program"));
    }
    void fillBackup()
    {
        QDir().mkpath(backup);
        for (const QString &name : setNames())
            writeBytes(backup + QLatin1Char('/') + name, contents(name, "backup"));
    }
    // Each file of a folder, or "<none>".
    QList<QByteArray> files(const QString &folder) const
    {
        QList<QByteArray> out;
        for (const QString &name : setNames())
            out << bytesOf(folder + QLatin1Char('/') + name);
        return out;
    }
};

// The lines of the box that name the file at fault.
inline QString faultLines(const QString &file, bool atTarget, const QString &reason)
{
    return QStringLiteral("\n\n") + (atTarget ? QStringLiteral("Zieldatei: ") : QStringLiteral("Quelldatei: ")) + file
        + QLatin1Char('\n') + reason;
}

inline bool makeFifo(const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

// Every entry of a folder besides the set's files: a copy left behind.
inline QStringList strays(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : setNames())
        names.removeAll(name);
    return names;
}

} // namespace backuptest
