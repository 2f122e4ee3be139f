// Every dialog of the library looked at as a user sees it, with each field font and in both
// languages: every text whole in its control, and nothing lying under a control that the design
// does not put over it.
#include "Backup.h"
#include "ConfigFixture.h"
#include "GetInput.h"
#include "PrintCall.h"
#include "ShowAbout.h"
#include "SiteLines.h"
#include "WindowAudit.h"

namespace {

windowaudit::Rules dialogRules()
{
    windowaudit::Rules rules;
    // The black strip behind the skin preview.
    rules.backgrounds = {"lblSchwarz"};
    rules.over = {
        // The skin preview's pictures overlap as the window's frame does.
        {"ImageTopRight", "ImageTop"},
        {"ImageTopRight", "ImageRight"},
        {"ImageRight", "ImageTop*"},
        {"ImageLogo", "Image*"},
        // The slot editor opens over the middle slots.
        {"pnlConfigPlugin", "grp*Plugin*"},
        // The print preview's buttons lie over the lower right part of the preview.
        {"PrintButton", "Preview"},
        {"ButtonSetup", "Preview"},
        {"PrintAbort", "Preview"},
        {"btnPrintSwitch", "Preview"},
    };
    return rules;
}

void expectFinished(QWidget *window, const QString &where)
{
    // Dialogs lay out some pages when they become active.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QStringList found = windowaudit::audit(window, dialogRules());
    if (!found.isEmpty())
        qWarning().noquote() << where + QStringLiteral(":\n  ") + found.join(QStringLiteral("\n  "));
    QVERIFY2(found.isEmpty(), qPrintable(where));
}

QString longTarget(const ConfigFixture &f)
{
    return f.folder.path() + QStringLiteral("/Plugins/Werkzeuge/Ein Programm mit einem recht langen Namen.exe");
}

} // namespace

class WindowCheckTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::setScreenSizeForTest(QSize(1280, 1024)); }
    void dialogsLookFinished_data();
    void dialogsLookFinished();
};

void WindowCheckTest::dialogsLookFinished_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("font");
    for (const char *language : {"Deutsch", "English"}) {
        for (const char *font : {"Times New Roman", "Arial", "Tahoma"})
            QTest::addRow("%s, %s", language, font) << QString::fromLatin1(language) << QString::fromLatin1(font);
    }
}

void WindowCheckTest::dialogsLookFinished()
{
    QFETCH(QString, language);
    QFETCH(QString, font);
    ConfigFixture f;
    QDir(f.folder.path()).mkpath(QStringLiteral("Skins/Ozean"));
    QDir(f.folder.path()).mkpath(QStringLiteral("Sicherung"));
    QStringList config = withLine(fullFile(), 28, QStringLiteral("%P/Skins/Ozean"));
    config[32] = font;
    config[40] = longTarget(f);
    f.writeConfig(config);
    SiteLines site;
    site.headings[2] = QStringLiteral("Einkauf");
    site.fields[1] = {QStringLiteral("Milch"), QStringLiteral("Brot")};
    QVERIFY(platform::writeAnsiLines(f.programDir() + QStringLiteral("07 Site.QIV"), site.lines()));

    f.configIt(
        [&](QWidget *dialog) {
            auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
            for (int node = 0; node < tree->topLevelItemCount(); ++node) {
                tree->setCurrentItem(tree->topLevelItem(node));
                expectFinished(dialog, QStringLiteral("page ") + tree->topLevelItem(node)->text(0));
            }
            button(dialog, "btnPathKesto")->click();
            expectFinished(dialog, QStringLiteral("slot editor"));
            button(dialog, "btnPluginCancel")->click();

            // The backup dialog that the Backup page starts.
            tree->setCurrentItem(tree->topLevelItem(2));
            driveNextDialog(dialog, [](QWidget *backup) {
                auto *form = qobject_cast<dialogs::TBackupForm *>(backup);
                QVERIFY(form);
                QTRY_VERIFY(form->operationDone());
                expectFinished(backup, QStringLiteral("backup"));
            });
            button(dialog, "ButtonBackup")->click();
            expectFinished(dialog, QStringLiteral("page Backup after the backup"));
        },
        QStringLiteral("Info"), language);

    PrintCall print;
    print.language = language;
    print.programDir = f.folder.path();
    print.siteNumber = QStringLiteral("7");
    print.font = font;
    QVERIFY(print.run([](QWidget *preview) { expectFinished(preview, QStringLiteral("print preview")); }));

    const QByteArray lang = boundary::toText(language);
    const QivShortText oldName = boundary::toShort(QStringLiteral("Einkauf"));
    const QivShortText fontName = boundary::toShort(font);
    QivShortText newName{};
    {
        ModalDriver driver([](QWidget *prompt) { expectFinished(prompt, QStringLiteral("name prompt")); });
        GetInput(lang.constData(), &oldName, &fontName, false, &newName);
        QVERIFY(driver.ran());
    }
    const QivShortText version = boundary::toShort(QStringLiteral("V 1.55"));
    const QivShortText browser = boundary::toShort(QStringLiteral("1"));
    ModalDriver driver([](QWidget *about) { expectFinished(about, QStringLiteral("about box")); });
    ShowAbout(lang.constData(), &version, &browser, false);
    QVERIFY(driver.ran());
}

QTEST_MAIN(WindowCheckTest)
#include "WindowCheckTest.moc"
