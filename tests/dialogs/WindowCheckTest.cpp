// Every dialog of the library looked at as a user sees it, on five screens, with each skin and
// each field font and in both languages: every text whole in its control, nothing outside its
// window or its box, and nothing lying under a control that the design does not put over it.
#include "Backup.h"
#include "ConfigFixture.h"
#include "GetInput.h"
#include "PrintCall.h"
#include "ShowAbout.h"
#include "SiteLines.h"
#include "FolderDialog.h"
#include "WindowAudit.h"

#include <QRadioButton>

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

// The zoom steps whose window fits each screen, as the main window offers them.
QList<int> offeredSteps(const QSize &screen)
{
    if (screen == QSize(800, 600))
        return {3, 4, 5, 6};
    if (screen == QSize(1024, 768))
        return {1, 2, 3, 4, 5, 6};
    if (screen == QSize(1600, 1200))
        return {0, 1, 2, 3, 4, 5};
    if (screen == QSize(1920, 1080))
        return {0, 1, 2, 3};
    return {0, 1, 2, 3, 4, 5, 6};
}

const QString skinsDir = QStringLiteral(QIV_SKINS_DIR);

} // namespace

class WindowCheckTest : public QObject {
    Q_OBJECT
private slots:
    void dialogsLookFinished_data();
    void dialogsLookFinished();
};

void WindowCheckTest::dialogsLookFinished_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("font");
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1600, 1200), QSize(1920, 1080)}) {
        for (const char *skin : {"-", "Graphit", "Ozean"}) {
            for (const char *language : {"Deutsch", "English"}) {
                for (const char *font : {"Times New Roman", "Arial", "Tahoma"})
                    QTest::addRow("%dx%d, skin %s, %s, %s", screen.width(), screen.height(), skin, language, font)
                        << screen << QString::fromLatin1(skin) << QString::fromLatin1(language)
                        << QString::fromLatin1(font);
            }
        }
    }
}

void WindowCheckTest::dialogsLookFinished()
{
    QFETCH(QSize, screen);
    QFETCH(QString, skin);
    QFETCH(QString, language);
    QFETCH(QString, font);
    platform::setScreenSizeForTest(screen);
    ConfigFixture f;
    QDir(f.folder.path()).mkpath(QStringLiteral("Sicherung"));
    QStringList config = withLine(fullFile(), 28, skin == QLatin1String("-") ? skin : skinsDir + QLatin1Char('/') + skin);
    config[22] = QString::number(offeredSteps(screen).constLast());
    config[32] = font;
    config[40] = longTarget(f);
    f.writeConfig(config);
    platform::FolderDialogTestHook folders;
    // Opened without a skin, the user chooses one on the Skins page.
    folders.queueAnswer({{}, skinsDir + QStringLiteral("/Ozean")});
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
            // The zoom choice offers the steps that the window can show on this screen.
            const QList<QRadioButton *> zoomItems = radios(dialog, "ZoomGroup");
            QList<int> offered;
            for (int item = 0; item < zoomItems.size(); ++item) {
                if (zoomItems.at(item)->isEnabled())
                    offered << item;
            }
            QCOMPARE(offered, offeredSteps(screen));
            if (skin == QLatin1String("-")) {
                tree->setCurrentItem(tree->topLevelItem(1));
                button(dialog, "SelectSkin")->click();
                expectFinished(dialog, QStringLiteral("page Skins with a skin chosen"));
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
    // As the configuration dialog's print button calls it.
    print.width = screen.width() - 200;
    print.height = screen.height() - 200;
    print.language = language;
    print.programDir = f.folder.path();
    print.siteNumber = QStringLiteral("7");
    print.font = font;
    QVERIFY(print.run([](QWidget *preview) { expectFinished(preview, QStringLiteral("print preview")); }));

    const QByteArray lang = boundary::toText(language);
    const QivShortText oldName = boundary::toShort(QStringLiteral("Geburtstage und Jahrestage Familie"));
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
