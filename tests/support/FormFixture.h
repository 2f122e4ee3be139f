#pragma once
// A main window started on a temporary program folder, with its boxes answered by a hook.

#include "Form1.h"
#include "AnsiTextFile.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "NoteField.h"
#include "Shell.h"
#include "SiteFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

struct FormFixture {
    QTemporaryDir folder;
    platform::BoxTestHook boxes;
    platform::ShellTestHook shell;
    std::unique_ptr<TForm1> form;

    FormFixture()
    {
        // As the program block names the application.
        QCoreApplication::setApplicationName(QStringLiteral("QIV"));
        platform::setProgramDirForTest(folder.path());
        platform::setScreenSizeForTest(QSize(1280, 1024));
    }
    ~FormFixture()
    {
        form.reset();
        platform::setWriteFailureForTest(nullptr);
        platform::setProgramDirForTest(QString());
    }

    QString path(const QString &name) const { return folder.path() + QLatin1Char('/') + name; }

    // Creates the window and runs its start timer's one tick.
    TForm1 *start()
    {
        form = std::make_unique<TForm1>();
        if (!QTest::qWaitFor([this] { return !form->st.StartupPhase; }, 5000))
            return nullptr;
        // Keys go to the focused field of the active window, as on a desktop.
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return nullptr;
        return form.get();
    }

    // A Config.QIV that counts as an earlier start, so that no welcome boxes come.
    void writeConfig(const QString &currentSite = QStringLiteral("1"), QStringList names = {})
    {
        QStringList lines = {currentSite, QStringLiteral("0")};
        for (int i = 0; i < 20; ++i)
            lines << names.value(i, i < 2 ? QStringLiteral("Site %1").arg(i + 1) : QString());
        lines << QStringList{"5", "0", "-", "0", "1", "-", "-", "20", "20", "-", "Times New Roman", "0",
                             "Start! V 1.55"};
        for (int i = 0; i < 30; ++i)
            lines << QString();
        QVERIFY(platform::writeAnsiLines(path(QStringLiteral("Config.QIV")), lines));
    }

    // The file of site n with empty headings, unnamed pages and the given text fields.
    void writePlainSite(int n, const QList<QStringList> &fields = {})
    {
        QVERIFY(platform::writeAnsiLines(
            path(QStringLiteral("%1 Site.QIV").arg(n, 2, 10, QLatin1Char('0'))),
            sitefile::compose({QStringList(28), QStringList(6, QStringLiteral(" - ")), {}, false, true, fields})));
    }

    // Sites "eins", "zwei" and "drei", each with "Site n" in its first text field.
    void writeThreeSites()
    {
        writeConfig(QStringLiteral("1"), {"eins", "zwei", "drei"});
        for (int n = 1; n <= 3; ++n)
            writePlainSite(n, {{QStringLiteral("Site %1").arg(n)}});
    }

    QStringList fileLines(const QString &name) const { return platform::readAnsiLines(path(name)).lines; }
};
