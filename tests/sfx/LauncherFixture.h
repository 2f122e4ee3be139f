#pragma once
// Runs the built launcher as a process on archives made by the tests, with its Windows folder
// in a temporary folder. The installer of these archives is a shell script that records that
// it ran, from which folder, the folder's mode and owner, and a copy of what it found there.

#include "ArchiveBuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Members = QList<QPair<QByteArray, QByteArray>>; // name in Windows-1252, data
using Files = QMap<QString, QByteArray>;

inline QByteArray launcherBytes()
{
    static const QByteArray bytes = [] {
        QFile file(QStringLiteral(SFXSTUB_PATH));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

inline QByteArray installer(const QByteArray &ending = "exit 0")
{
    return "#!/bin/sh\n"
           "pwd -P > \"$SFX_TEST_RECORD/cwd\"\n"
           "stat -c '%a %u' . > \"$SFX_TEST_RECORD/folder\"\n"
           "mkdir \"$SFX_TEST_RECORD/seen\"\n"
           "for f in *; do\n"
           "  if [ -d \"$f\" ]; then mkdir \"$SFX_TEST_RECORD/seen/$f\";\n"
           "  else cp \"$f\" \"$SFX_TEST_RECORD/seen/\"; fi\n"
           "done\n"
           + ending + "\n";
}

const QByteArray OtherScript = "#!/bin/sh\ntouch \"$SFX_TEST_RECORD/other-ran\"\n";

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray allByteValues(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 256);
    return bytes;
}

// Every file, folder and link below folder, with its content or link target.
inline Files tree(const QString &folder)
{
    Files files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = QDir(folder).relativeFilePath(info.filePath());
        if (info.isSymLink())
            files[name] = "link to " + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            files[name] = "folder";
        else
            files[name] = readAll(info.filePath());
    }
    return files;
}

// How the launcher is started.
struct Launch {
    QString windowsFolder; // what WINDIR names; empty: WINDIR is not set
    QString tempFolder;    // what TMPDIR names; empty: as the test has it
    int userId = -1;       // another user to run as (the test must be root); -1: the test's own
};

struct Run {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray errors;
};

class LauncherFixture {
protected:
    QTemporaryDir m_root;
    int m_case = 0;
    QString m_folder;  // this case's own folder below m_root
    QString m_windows; // what WINDIR names
    QString m_record;  // where the installer records

    // Once per test program: the launcher's file is there, and the folders that the tests
    // prepare for it are writable by their owner alone.
    void setUpLaunches()
    {
        QVERIFY(m_root.isValid());
        QVERIFY2(launcherBytes().size() > 1000, SFXSTUB_PATH);
        ::umask(022);
    }

    // A new folder for each case, with its Windows folder and the installer's record folder.
    void newCase()
    {
        QVERIFY(m_root.isValid());
        m_folder = m_root.filePath(QStringLiteral("case%1").arg(++m_case));
        m_windows = m_folder + QStringLiteral("/windows");
        m_record = m_folder + QStringLiteral("/record");
        QVERIFY(QDir().mkpath(m_windows));
        QVERIFY(QDir().mkpath(m_record));
        // The launcher refuses a Windows folder, or a folder above it, that others can write.
        const auto ownerWrites = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                 | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(m_folder, ownerWrites));
        QVERIFY(QFile::setPermissions(m_windows, ownerWrites));
    }

    QString unpackFolder() const { return m_windows + QStringLiteral("/Sfx"); }
    bool installerRan() const { return QFile::exists(m_record + QStringLiteral("/cwd")); }
    Files seenByInstaller() const { return tree(m_record + QStringLiteral("/seen")); }
    QByteArray recorded(const char *name) const
    {
        return readAll(m_record + QLatin1Char('/') + QLatin1String(name)).trimmed();
    }

    QString writeProgram(const QByteArray &bytes, const QString &name = QStringLiteral("Setup"))
    {
        const QString path = m_folder + QLatin1Char('/') + name;
        if (!writeFile(path, bytes))
            return QString();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                        | QFile::ExeOther);
        return path;
    }

    Run run(const QString &program) { return run(program, Launch{m_windows, QString(), -1}); }
    Run run(const QString &program, const Launch &launch)
    {
        QProcess process;
        start(process, program, launch);
        Run result;
        result.finished = process.waitForFinished(60000);
        result.status = process.exitStatus();
        result.exitCode = process.exitCode();
        result.errors = process.readAllStandardError();
        return result;
    }
    // Starts the launcher without waiting for it.
    void start(QProcess &process, const QString &program, const Launch &launch)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("WINDIR"));
        if (!launch.windowsFolder.isEmpty())
            env.insert(QStringLiteral("WINDIR"), launch.windowsFolder);
        if (!launch.tempFolder.isEmpty())
            env.insert(QStringLiteral("TMPDIR"), launch.tempFolder);
        env.insert(QStringLiteral("SFX_TEST_RECORD"), m_record);
        process.setProcessEnvironment(env);
        if (launch.userId >= 0) {
            const QString id = QString::number(launch.userId);
            process.setProgram(QStringLiteral("setpriv"));
            process.setArguments({QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                                  QStringLiteral("--clear-groups"), QStringLiteral("--"), program});
        } else {
            process.setProgram(program);
        }
        process.setWorkingDirectory(m_folder);
        process.start();
    }

    Run runArchive(const QByteArray &file) { return run(writeProgram(file)); }

    static void verifyQuietSuccess(const Run &run)
    {
        QVERIFY(run.finished);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QByteArray());
    }

    // Ended with a message on standard error that holds expected, and exit code 1.
    static void verifyRefusal(const Run &run, const QByteArray &expected)
    {
        QVERIFY(run.finished);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(expected), run.errors.constData());
    }
};

Q_DECLARE_METATYPE(Members)
Q_DECLARE_METATYPE(Files)
