// The address launcher and the manual prompt, called through the library's exports. The
// platform's hooks installed here record what the library hands to the desktop.
#include "BoundaryText.h"
#include "Makers.h"
#include "MessageBox.h"
#include "Shell.h"

#include <QtTest>

using platform::BoxAnswer;
using platform::ShellAction;

namespace {

// The address goes in as plain text and the browser mode as a short text, with a fixed window
// handle.
void callStartWebAdress(const QString &address, bool forceShell, const QString &browserMode)
{
    const QByteArray text = boundary::toText(address);
    const QivShortText mode = boundary::toShort(browserMode);
    StartWebAdress(text.constData(), forceShell, &mode, QivWindowHandle(0x1234));
}

// Unlike GetInput, StartHelp takes the language as a short text.
void callStartHelp(const QString &language, const QString &browserMode)
{
    const QivShortText lang = boundary::toShort(language);
    const QivShortText mode = boundary::toShort(browserMode);
    StartHelp(&lang, &mode, QivWindowHandle(0x1234));
}

// "Open http://..." per recorded call, in order.
QStringList described(const QList<platform::ShellCall> &calls)
{
    // StartDetached and StartAndWait both map to "Start", so these tests do not tell the two
    // apart.
    QStringList out;
    for (const platform::ShellCall &call : calls) {
        switch (call.action) {
        case ShellAction::Open:
            out << QStringLiteral("Open ") + call.target;
            break;
        case ShellAction::BrowserNavigate:
            out << QStringLiteral("Navigate ") + call.target;
            break;
        case ShellAction::StartDetached:
        case ShellAction::StartAndWait:
            out << QStringLiteral("Start ") + call.target;
            break;
        }
    }
    return out;
}

} // namespace

class LaunchTest : public QObject {
    Q_OBJECT
private slots:
    void browserModeAndForceShell_data();
    void browserModeAndForceShell();
    void addressPassesUnchanged_data();
    void addressPassesUnchanged();
    void manualPrompt_data();
    void manualPrompt();
};

void LaunchTest::browserModeAndForceShell_data()
{
    QTest::addColumn<QString>("browserMode");
    QTest::addColumn<bool>("forceShell");
    QTest::addColumn<QStringList>("calls");

    const QString address = QStringLiteral("http://www.example.org/");
    const QStringList navigate{QStringLiteral("Navigate ") + address};
    const QStringList open{QStringLiteral("Open ") + address};
    // Without forceShell, only mode "0" navigates the browser and only "1" opens through the
    // desktop. With forceShell, any mode opens exactly once, including "1". The mode is matched
    // exactly, so "0 " with a trailing blank acts like an unknown mode and does nothing. " 1" with
    // force still opens once.
    QTest::newRow("0") << "0" << false << navigate;
    QTest::newRow("0, forced") << "0" << true << open;
    QTest::newRow("1") << "1" << false << open;
    QTest::newRow("1, forced: once") << "1" << true << open;
    QTest::newRow("empty") << "" << false << QStringList();
    QTest::newRow("empty, forced") << "" << true << open;
    QTest::newRow("other") << "2" << false << QStringList();
    QTest::newRow("0 with a blank") << "0 " << false << QStringList();
    QTest::newRow("1 with a blank, forced") << " 1" << true << open;
}

void LaunchTest::browserModeAndForceShell()
{
    QFETCH(QString, browserMode);
    QFETCH(bool, forceShell);
    QFETCH(QStringList, calls);

    // The hook records every shell call made while it lives, so each row starts with an empty
    // record.
    platform::ShellTestHook shell;
    callStartWebAdress(QStringLiteral("http://www.example.org/"), forceShell, browserMode);
    QCOMPARE(described(shell.calls()), calls);
}

void LaunchTest::addressPassesUnchanged_data()
{
    QTest::addColumn<QString>("address");
    // Each address must reach the shell call exactly as given: shell characters, a mailto scheme,
    // a Windows path with umlauts, a leading dash, or an empty text.
    QTest::newRow("shell characters") << "http://x.example/a b;$(touch p)`id`|&\"'";
    QTest::newRow("mail") << "mailto:someone@example.org";
    QTest::newRow("drive path with umlauts") << "C:\\Übersicht\\Größe.txt";
    QTest::newRow("leading blank and dash") << " -x";
    QTest::newRow("empty") << "";
}

void LaunchTest::addressPassesUnchanged()
{
    QFETCH(QString, address);
    platform::ShellTestHook shell;
    // Both calls share one hook, mode "0" then "1", so the expected list holds the Navigate entry
    // first and the Open entry second.
    for (const char *mode : {"0", "1"})
        callStartWebAdress(address, false, QLatin1String(mode));
    QCOMPARE(described(shell.calls()),
             QStringList({QStringLiteral("Navigate ") + address, QStringLiteral("Open ") + address}));
}

void LaunchTest::manualPrompt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("browserMode");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("calls");

    const QString german = QStringLiteral("Soll die Internetseite mit einer ausführlichen Online-Anleitung zu QIV "
                                          "geöffnet werden?");
    const QString english = QStringLiteral("Do you want to open the online internet manual of QIV?");
    const QString germanPage = QString::fromLatin1(makers::GermanManualUrl);
    const QString englishPage = QString::fromLatin1(makers::EnglishManualUrl);
    const int yes = int(BoxAnswer::Yes), no = int(BoxAnswer::No);

    // Only the exact spellings "Deutsch" and "English" ask a question; any other language asks
    // nothing and opens nothing. After Yes, the manual page for that language follows the same
    // browser-mode rule as StartWebAdress: "1" opens, "0" navigates and an empty mode does
    // nothing.
    QTest::newRow("Deutsch, Yes") << "Deutsch" << "1" << yes << german << QStringList{"Open " + germanPage};
    QTest::newRow("Deutsch, Yes, browser") << "Deutsch" << "0" << yes << german
                                           << QStringList{"Navigate " + germanPage};
    QTest::newRow("Deutsch, Yes, no browser") << "Deutsch" << "" << yes << german << QStringList();
    QTest::newRow("Deutsch, No") << "Deutsch" << "1" << no << german << QStringList();
    QTest::newRow("English, Yes") << "English" << "1" << yes << english << QStringList{"Open " + englishPage};
    QTest::newRow("English, No") << "English" << "0" << no << english << QStringList();
    QTest::newRow("deutsch") << "deutsch" << "1" << yes << QString() << QStringList();
    QTest::newRow("empty") << "" << "1" << yes << QString() << QStringList();
}

void LaunchTest::manualPrompt()
{
    QFETCH(QString, language);
    QFETCH(QString, browserMode);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, calls);

    platform::ShellTestHook shell;
    platform::BoxTestHook boxes;
    // One answer is queued before the call. In rows where no box is asked, it stays unused.
    boxes.queueAnswer(BoxAnswer(answer));
    callStartHelp(language, browserMode);

    if (question.isEmpty()) {
        QVERIFY(boxes.asked().isEmpty());
    } else {
        QCOMPARE(boxes.asked().size(), 1);
        const platform::AskedBox &box = boxes.asked().first();
        QCOMPARE(box.text, question);
        QCOMPARE(box.kind, platform::BoxKind::Confirmation);
        QCOMPARE(box.buttons, platform::BoxButtons::YesNo);
        // The caption is the same German word in both languages.
        QCOMPARE(box.caption, QStringLiteral("Bestätigung"));
    }
    QCOMPARE(described(shell.calls()), calls);
}

QTEST_MAIN(LaunchTest)
#include "LaunchTest.moc"
