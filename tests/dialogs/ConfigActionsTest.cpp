// The buttons of the configuration dialog's Info, Skins and Backup pages, called as QIV calls
// the dialog, with the library's exports recorded where they would open windows of their own.
#include "Backup.h"
#include "ConfigExportCalls.h"
#include "ConfigFile.h"
#include "ConfigFixture.h"
#include "ConfigForm.h"
#include "FileFaults.h"
#include "WholeFile.h"
#include "FolderDialog.h"

#include <QCheckBox>
#include <QImage>
#include "FileBytes.h"

#include <QtTest>

using platform::BoxAnswer;

namespace {

// Captureless recorder lambdas reach this static list without captures; each RecordedExports
// clears it on construction.
QStringList &recorded()
{
    static QStringList calls;
    return calls;
}

// Turns the stay-on-top flag into words for the recorded line.
QString yesNo(bool value) { return value ? QStringLiteral("on top") : QStringLiteral("not on top"); }
QString shortText(const QivShortText *text) { return boundary::fromShort(text); }
QString text(const char *text) { return boundary::fromText(text); }

// Puts recorders in the place of the exports for the life of this object.
struct RecordedExports {
    // The member initializer copies the real exports before the constructor body replaces them,
    // and the destructor puts them back, so later tests call the real ones.
    dialogs::ConfigExportCalls saved = dialogs::configExportCalls();
    RecordedExports()
    {
        recorded().clear();
        auto &calls = dialogs::configExportCalls();
        // Records whether the logo is grey while the about box would be open; the export rows
        // expect "grey".
        calls.showAbout = [](const char *language, const QivShortText *version, const QivShortText *browser, bool onTop) {
            // The logo is grey while the about box is open.
            QLabel *logo = dialogs::ModalFrame<dialogs::TConfigForm>::shown()->findChild<QLabel *>(QStringLiteral("ImageQIV"));
            recorded() << QStringList{QStringLiteral("ShowAbout"), text(language), shortText(version), shortText(browser),
                                      yesNo(onTop), logo->pixmap().toImage().isGrayscale() ? "grey" : "colour"}
                              .join(QLatin1Char('|'));
        };
        // Records "dialog" only when the owner handle equals the shown form's window id.
        calls.startHelp = [](const QivShortText *language, const QivShortText *browser, QivWindowHandle owner) {
            const QWidget *form = dialogs::ModalFrame<dialogs::TConfigForm>::shown();
            recorded() << QStringList{QStringLiteral("StartHelp"), shortText(language), shortText(browser),
                                      QivWindowHandle(form->winId()) == owner ? "dialog" : "other window"}
                              .join(QLatin1Char('|'));
        };
        calls.printIt = [](const char *language, int32_t width, int32_t height, const char *programDir,
                           const QivShortText *number, const QivShortText *name, const QivShortText *mode,
                           const QivShortText *font, bool onTop) {
            recorded() << QStringList{QStringLiteral("PrintIt"), text(language), QString::number(width),
                                      QString::number(height), text(programDir), shortText(number), shortText(name),
                                      shortText(mode), shortText(font), yesNo(onTop)}
                              .join(QLatin1Char('|'));
        };
        // Records the call instead of copying, so no recovery happens and no restart is asked for.
        calls.backup = [](const char *language, const char *programDir, const QivShortText *folder,
                          const QivShortText *font, bool onTop, const QivShortText *mode) {
            recorded() << QStringList{QStringLiteral("Backup"), text(language), text(programDir), shortText(folder),
                                      shortText(font), yesNo(onTop), shortText(mode)}
                              .join(QLatin1Char('|'));
        };
    }
    ~RecordedExports() { dialogs::configExportCalls() = saved; }
};

// A file of an earlier start; %P is the program folder.
QStringList configLines(const QString &stayOnTop)
{
    // Index 0 is "7", index 1 is "0", then the 20 site names take indices 2 to 21.
    QStringList lines = {QStringLiteral("7"), QStringLiteral("0")};
    for (int n = 1; n <= 20; ++n)
        lines << QStringLiteral("Site %1").arg(n);
    // Indices 22 to 34: stay-on-top at 23, backup folder at 24, backup time at 27, skin folder at
    // 28, backup caption at 31, font at 32.
    lines << QStringList{"5", stayOnTop, "%P/Sicherung", "0", "1", "Mo, 1.Dez 10:00 ", "%P/Skins/Blau", "20", "20",
                         "Letztes Backup: %P/Sicherung", "Arial", "1", "Start! V 1.55"};
    // Ten slots of three lines each (empty, "0", empty) fill indices 35 to 64, 65 lines in all.
    for (int slot = 1; slot <= 10; ++slot)
        lines << QString() << QStringLiteral("0") << QString();
    return lines;
}

using testfiles::bytesOf;
using testfiles::writeBytes;

// A recovery that copies nothing (site 7 of the program folder cannot be written), or one whose
// folder cannot be synced after its last rename.
struct FaultsOf {
    // Any other fault name, including the empty one, installs nothing; the destructor clears both
    // hooks in every case.
    FaultsOf(const QString &fault, const QString &programDir)
    {
        if (fault == QLatin1String("site 7 refused")) {
            const QString site7 = programDir + QStringLiteral("07 Site.QIV");
            // An exact path match, so only site 7 of the program folder is refused.
            platform::setWriteFailureForTest([site7](const QString &path) { return path == site7; });
        } else if (fault == QLatin1String("unsynced")) {
            platform::setFileFaultForTest([](platform::FileStep step, const QString &, const QString &) {
                return platform::FileFault{step == platform::FileStep::SyncFolder ? EIO : 0, false};
            });
        }
    }
    ~FaultsOf()
    {
        platform::setWriteFailureForTest({});
        platform::setFileFaultForTest({});
    }
};

// A skin folder with some of the four preview pictures, each of its own colour.
void makeSkin(const QString &folder, const QStringList &files, Qt::GlobalColor colour)
{
    QDir().mkpath(folder);
    for (const QString &file : files) {
        // A solid 40 x 30 picture whose colour identifies the skin it came from.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(folder + QLatin1Char('/') + file, "JPG"));
    }
}

// The colour in the middle of a preview picture, or "none".
QString previewColour(QWidget *dialog, const char *name)
{
    const QPixmap pixmap = label(dialog, name)->pixmap();
    if (pixmap.isNull())
        return QStringLiteral("none");
    // Colours are judged by thresholds rather than equality, since JPG is lossy.
    const QColor c = pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
    return c.red() > 200 && c.green() < 60 ? QStringLiteral("red") : c.blue() > 200 && c.red() < 60 ? QStringLiteral("blue") : QStringLiteral("other");
}

} // namespace

class ConfigActionsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each dialog is placed on a 1280 x 1024 screen.
    void init() { platform::setScreenSizeForTest(QSize(1280, 1024)); }
    void exportCalls_data();
    void exportCalls();
    void backupAndRecovery_data();
    void backupAndRecovery();
    void backupFolderChoice_data();
    void backupFolderChoice();
    void skinFolderChoice_data();
    void skinFolderChoice();
    void livePreviewStopsAtAMissingPicture();
    void skinChosenAfterOpeningWithoutOne();
};

void ConfigActionsTest::exportCalls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("stayOnTop");
    QTest::addColumn<QString>("call"); // %P is the program folder
    QTest::addColumn<QString>("answer");

    // The logo is grey while the about box is open; colourAfter below checks that it is in colour
    // again once the click returns.
    QTest::newRow("about button") << "AboutButton" << "0" << "ShowAbout|Deutsch|V 1.55|1|not on top|grey" << "";
    QTest::newRow("logo") << "ImageQIV" << "1" << "ShowAbout|Deutsch|V 1.55|1|on top|grey" << "";
    QTest::newRow("manual") << "ButtonManual" << "0" << "StartHelp|Deutsch|1|dialog" << "";
    QTest::newRow("print") << "ButtonPreview" << "1" << "PrintIt|Deutsch|1080|824|%P/|7|Einkauf|All|Arial|on top"
                           << "";
    QTest::newRow("backup") << "ButtonBackup" << "0"
                            << "Backup|Deutsch|%P/|%P/Sicherung|Arial|not on top|Backup" << "";
    // The recorded export recovers nothing: no restart.
    QTest::newRow("recover") << "ButtonRecover" << "1"
                             << "Backup|Deutsch|%P/|%P/Sicherung|Arial|on top|Recover" << "";
}

void ConfigActionsTest::exportCalls()
{
    QFETCH(QString, control);
    QFETCH(QString, stayOnTop);
    QFETCH(QString, call);
    QFETCH(QString, answer);

    ConfigFixture f;
    QDir(f.folder.path()).mkdir(QStringLiteral("Sicherung"));
    f.writeConfig(configLines(stayOnTop));
    RecordedExports exports;
    bool colourAfter = false;
    const QString result = f.configIt([&](QWidget *dialog) {
        QCOMPARE(dialog->findChild<QCheckBox *>(QStringLiteral("StayOnTop"))->isChecked(), stayOnTop == "1");
        QWidget *target = dialog->findChild<QWidget *>(control);
        // Clicks 5 pixels into the control, inside even a small button or the logo.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        colourAfter = !label(dialog, "ImageQIV")->pixmap().toImage().isGrayscale();
        // The close box keeps the answer the buttons gave.
        dialog->close();
    });
    // placed() puts the program folder in for %P. The program folder may already end with '/',
    // which would give "//" before the next '/', so doubled slashes are collapsed.
    QCOMPARE(recorded(), QStringList{f.placed({call}).first().replace(QLatin1String("//"), QLatin1String("/"))});
    QVERIFY(colourAfter);
    // None of these buttons gives the dialog an answer.
    QCOMPARE(result, answer);
}

void ConfigActionsTest::backupAndRecovery_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("fault"); // "", "site 7 refused" (nothing recovered), "unsynced"
    QTest::addColumn<QString>("close"); // "OK", "Esc", "Cancel" or "close box"
    QTest::addColumn<QString>("answer");

    QTest::newRow("backup, OK") << "ButtonBackup" << true << "" << "OK" << "";
    QTest::newRow("recovery, OK") << "ButtonRecover" << true << "" << "OK" << "Restart";
    QTest::newRow("recovery, Esc") << "ButtonRecover" << true << "" << "Esc" << "Restart";
    QTest::newRow("recovery, Cancel") << "ButtonRecover" << true << "" << "Cancel" << "Restart";
    QTest::newRow("recovery, close box") << "ButtonRecover" << true << "" << "close box" << "Restart";
    // "Restart" only when the whole set was recovered.
    QTest::newRow("declined recovery, OK") << "ButtonRecover" << false << "" << "OK" << "";
    // A declined recovery leaves Cancel its own answer, while a confirmed one answers "Restart"
    // whatever closes the dialog.
    QTest::newRow("declined recovery, Cancel") << "ButtonRecover" << false << "" << "Cancel" << "Cancel";
    QTest::newRow("failed recovery, OK") << "ButtonRecover" << true << "site 7 refused" << "OK" << "";
    QTest::newRow("failed recovery, close box") << "ButtonRecover" << true << "site 7 refused" << "close box" << "";
    // The whole set was copied before the folder sync failed, so a restart is still asked for.
    QTest::newRow("recovery whose folder sync failed, OK") << "ButtonRecover" << true << "unsynced" << "OK" << "Restart";
}

void ConfigActionsTest::backupAndRecovery()
{
    QFETCH(QString, button);
    QFETCH(bool, confirm);
    QFETCH(QString, fault);
    QFETCH(QString, close);
    QFETCH(QString, answer);

    ConfigFixture f;
    const QString save = f.folder.path() + QStringLiteral("/Sicherung");
    QDir().mkpath(save);
    f.writeConfig(configLines(QStringLiteral("0")));
    // Names run "01 Site.QIV" to "20 Site.QIV". Program copies end in "neu", backup copies in
    // "gesichert", so the bytes show which way a run copied.
    for (int n = 1; n <= 20; ++n) {
        const QString name = QStringLiteral("%1 Site.QIV").arg(n, 2, 10, QLatin1Char('0'));
        writeBytes(f.programDir() + name, "Seite " + name.toLatin1() + " neu\r\n");
        writeBytes(save + QLatin1Char('/') + name, "Seite " + name.toLatin1() + " gesichert\r\n");
    }
    // The backup's configuration names another site and another backup time.
    QStringList savedConfig = f.placed(configLines(QStringLiteral("0")));
    // Another site at index 0 and another time at index 27 make the backup's Config.QIV tell apart
    // from the program's.
    savedConfig[0] = QStringLiteral("3");
    savedConfig[27] = QStringLiteral("So, 30.Nov 08:00 ");
    QVERIFY(platform::writeAnsiLines(save + QStringLiteral("/Config.QIV"), savedConfig));
    const QByteArray savedConfigBytes = bytesOf(save + QStringLiteral("/Config.QIV"));
    const QByteArray programConfigBytes = bytesOf(f.configPath());
    f.boxes.queueAnswer(confirm ? BoxAnswer::Yes : BoxAnswer::No);
    // Kept alive to the end of the test, so the fault covers the whole dialog.
    const FaultsOf faults(fault, f.programDir());

    QString shownBackup;
    QString shownPath;
    const QString result = f.configIt([&](QWidget *dialog) {
        dialog->findChild<QPushButton *>(button)->click();
        // The labels are read right after the button's run, before anything closes the dialog.
        shownBackup = label(dialog, "lblBackup")->text();
        shownPath = label(dialog, "lblBackupPath")->text();
        if (close == QLatin1String("OK"))
            dialog->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        else if (close == QLatin1String("Esc"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (close == QLatin1String("Cancel"))
            dialog->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();
        else
            dialog->close();
    }, QStringLiteral("Backup"));
    QCOMPARE(result, answer);

    const QStringList written = f.configLines();
    if (button == QLatin1String("ButtonBackup")) {
        // The backup holds the program folder's files; the next OK records it in lines 27 and 31.
        QCOMPARE(bytesOf(save + QStringLiteral("/Config.QIV")), programConfigBytes);
        QCOMPARE(bytesOf(save + QStringLiteral("/12 Site.QIV")), bytesOf(f.programDir() + QStringLiteral("12 Site.QIV")));
        QCOMPARE(written.value(configfile::LastBackupTimeLine), shownBackup);
        QVERIFY(shownBackup != QLatin1String("Mo, 1.Dez 10:00 "));
        QCOMPARE(written.value(configfile::BackupPathCaptionLine), QStringLiteral("Letztes Backup: ") + save);
        QCOMPARE(shownPath, QStringLiteral("Letztes Backup: ") + save);
    } else if (confirm && fault != QLatin1String("site 7 refused")) {
        // Whatever closes the dialog, the recovered files stay as the backup holds them.
        QCOMPARE(bytesOf(f.configPath()), savedConfigBytes);
        // The recovered site 12 carries the backup's bytes, "gesichert".
        QCOMPARE(bytesOf(f.programDir() + QStringLiteral("12 Site.QIV")), bytesOf(save + QStringLiteral("/12 Site.QIV")));
        QCOMPARE(shownBackup, QStringLiteral("Daten zurückgespielt!"));
        QCOMPARE(shownPath, QStringLiteral("Daten zurückgespielt:  ") + save);
    } else {
        // A declined or refused recovery leaves the program folder's "neu" files and index 0 at
        // "7".
        QCOMPARE(bytesOf(f.programDir() + QStringLiteral("12 Site.QIV")), QByteArray("Seite 12 Site.QIV neu\r\n"));
        QCOMPARE(bytesOf(f.programDir() + QStringLiteral("01 Site.QIV")), QByteArray("Seite 01 Site.QIV neu\r\n"));
        QCOMPARE(written.value(0), QStringLiteral("7"));
    }
}

void ConfigActionsTest::backupFolderChoice_data()
{
    // The browse dialog moves through these folders before it gives its answer.
    QTest::addColumn<QStringList>("highlights"); // %P is the program folder
    QTest::addColumn<QString>("chosen");         // empty: cancelled
    QTest::addColumn<QString>("backupDir");      // line 24 after OK

    QTest::newRow("another folder") << QStringList{"%P/Andere"} << "%P/Andere" << "%P/Andere";
    // Choosing the program folder itself gives %P/Backup, not the program folder.
    QTest::newRow("the program folder") << QStringList{"%P"} << "%P" << "%P/Backup";
    QTest::newRow("cancelled after a move") << QStringList{"%P/Andere"} << "" << "%P/Sicherung";
    QTest::newRow("cancelled at once") << QStringList{} << "" << "%P/Sicherung";
}

void ConfigActionsTest::backupFolderChoice()
{
    QFETCH(QStringList, highlights);
    QFETCH(QString, chosen);
    QFETCH(QString, backupDir);

    ConfigFixture f;
    for (const char *folder : {"Sicherung", "Andere", "Backup"})
        QDir(f.folder.path()).mkdir(QLatin1String(folder));
    f.writeConfig(configLines(QStringLiteral("0")));
    platform::FolderDialogTestHook browse;
    // The highlights and the final choice; an empty choice is a cancel.
    browse.queueAnswer({f.placed(highlights), f.placed({chosen}).first()});
    QString shown;
    const QString result = f.configIt([&](QWidget *dialog) {
        button(dialog, "SetBackupPath")->click();
        shown = label(dialog, "lblSetBackup")->text();
        button(dialog, "OKButton")->click();
    }, QStringLiteral("Backup"));
    QCOMPARE(browse.asked().size(), 1);
    QCOMPARE(browse.asked()[0].title, QStringLiteral("Bitte Sicherungsordner auswählen!"));
    QCOMPARE(browse.asked()[0].startFolder, f.folder.path() + QStringLiteral("/Sicherung"));
    QCOMPARE(shown, f.placed({backupDir}).first());
    QCOMPARE(f.configLines().value(configfile::BackupDirLine), f.placed({backupDir}).first());
    // Every browse shows the highlighted folders' skins and asks for a redraw.
    QCOMPARE(result, QStringLiteral("Draw"));
    // No row shows any box.
    QVERIFY(f.boxes.asked().isEmpty());
}

void ConfigActionsTest::skinFolderChoice_data()
{
    QTest::addColumn<QString>("skinDir"); // line 28 before
    QTest::addColumn<QString>("start");   // where the browse starts
    QTest::addColumn<QString>("chosen");  // empty: cancelled
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("logo"); // the preview's logo afterwards

    QTest::newRow("a skin") << "%P/Skins/Blau" << "%P/Skins/Blau" << "%P/Skins/Rot" << "Skin: Rot" << false << "red";
    // The skin root holds no pictures: a box, a caption naming the chosen folder, and the blue
    // logo stays.
    QTest::newRow("the skin root") << "%P/Skins/Blau" << "%P/Skins/Blau" << "%P/Skins" << "Skin: Skins" << true
                                   << "blue";
    // The caption ends with the name of the temporary folder, added below.
    QTest::newRow("the program folder") << "%P/Skins/Blau" << "%P/Skins/Blau" << "%P" << "Skin: " << true << "blue";
    QTest::newRow("cancelled") << "%P/Skins/Blau" << "%P/Skins/Blau" << "" << "Skin: Blau" << false << "blue";
    // A skin folder that no longer exists makes the browse start at its parent.
    QTest::newRow("missing skin folder") << "%P/Skins/Weg" << "%P/Skins" << "%P/Skins/Rot" << "Skin: Rot" << false
                                         << "red";
}

void ConfigActionsTest::skinFolderChoice()
{
    QFETCH(QString, skinDir);
    QFETCH(QString, start);
    QFETCH(QString, chosen);
    QFETCH(QString, caption);
    QFETCH(bool, message);
    QFETCH(QString, logo);

    ConfigFixture f;
    // The four preview pictures of a whole skin.
    const QStringList four{"Logo.JPG", "Right.JPG", "Top.JPG", "TopRight.JPG"};
    makeSkin(f.programDir() + QStringLiteral("Skins/Blau"), four, Qt::blue);
    makeSkin(f.programDir() + QStringLiteral("Skins/Rot"), four, Qt::red);
    QStringList lines = configLines(QStringLiteral("0"));
    lines[configfile::SkinDirLine] = skinDir;
    f.writeConfig(lines);
    platform::FolderDialogTestHook browse;
    // No highlights, only the final choice, so the preview reflects the choice alone.
    browse.queueAnswer({{}, f.placed({chosen}).first()});
    QString shownCaption;
    QString shownLogo;
    f.configIt([&](QWidget *dialog) {
        button(dialog, "SelectSkin")->click();
        shownCaption = label(dialog, "LabelSkin")->text();
        // Read while the dialog is still open, after the choice.
        shownLogo = previewColour(dialog, "ImageLogo");
        button(dialog, "OKButton")->click();
    }, QStringLiteral("Skins"));
    QCOMPARE(browse.asked().size(), 1);
    QCOMPARE(browse.asked()[0].title, QStringLiteral("Bitte Skin-Ordner auswählen!"));
    QCOMPARE(browse.asked()[0].startFolder, f.placed({start}).first());
    if (caption == QLatin1String("Skin: "))
        caption += QFileInfo(f.folder.path()).fileName();
    QCOMPARE(shownCaption, caption);
    QCOMPARE(f.boxes.asked().size(), message ? 1 : 0);
    if (message)
        QVERIFY(f.boxes.asked()[0].text.startsWith(QStringLiteral("Kein Skin in diesem Verzeichnis!")));
    QCOMPARE(shownLogo, logo);
}

void ConfigActionsTest::livePreviewStopsAtAMissingPicture()
{
    ConfigFixture f;
    makeSkin(f.programDir() + QStringLiteral("Skins/Blau"), {"Logo.JPG", "Right.JPG", "Top.JPG", "TopRight.JPG"},
             Qt::blue);
    // Right.JPG is missing, so neither it nor the pictures after it change.
    makeSkin(f.programDir() + QStringLiteral("Skins/Halb"), {"Logo.JPG", "Top.JPG"}, Qt::red);
    f.writeConfig(configLines(QStringLiteral("0")));
    platform::FolderDialogTestHook browse;
    QStringList during;
    f.configIt([&](QWidget *dialog) {
        auto *form = qobject_cast<dialogs::TConfigForm *>(dialog);
        // Called as the browse dialog would call it on a highlight, with no answer queued.
        form->FolderDialogSelChanged(f.programDir() + QStringLiteral("Skins/Halb"));
        for (const char *name : {"ImageLogo", "ImageRight", "ImageTop", "ImageTopRight"})
            during << previewColour(dialog, name);
        QCOMPARE(label(dialog, "lblSchwarz")->size(), QSize(120, 450));
        button(dialog, "CancelButton")->click();
    }, QStringLiteral("Skins"));
    // Only the logo turns red. Right.JPG is missing, so Right, Top and TopRight stay blue, though
    // Top.JPG exists.
    QCOMPARE(during, QStringList({"red", "blue", "blue", "blue"}));
}

// Opened without a skin, as after setting up, the preview pictures have shown nothing yet; a
// skin chosen then shows each of them as high as it is, as when the dialog opens with a skin.
void ConfigActionsTest::skinChosenAfterOpeningWithoutOne()
{
    ConfigFixture f;
    const QString skin = f.programDir() + QStringLiteral("Skins/Hoch");
    QDir().mkpath(skin);
    // Sizes that differ from one another, so each label's size shows which picture it took.
    const std::pair<const char *, QSize> sizes[] = {
        {"Logo.JPG", {150, 78}}, {"Right.JPG", {130, 875}}, {"Top.JPG", {1064, 30}}, {"TopRight.JPG", {100, 100}}};
    for (const auto &[file, size] : sizes) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(skin + QLatin1Char('/') + QLatin1String(file), "JPG"));
    }
    QStringList lines = configLines(QStringLiteral("0"));
    // "-" opens the dialog without a skin.
    lines[configfile::SkinDirLine] = QStringLiteral("-");
    f.writeConfig(lines);
    platform::FolderDialogTestHook browse;
    browse.queueAnswer({{}, skin});
    QMap<QString, QSize> shown;
    f.configIt([&](QWidget *dialog) {
        button(dialog, "SelectSkin")->click();
        for (const char *name : {"ImageLogo", "ImageRight", "ImageTop", "ImageTopRight"})
            shown.insert(QLatin1String(name), label(dialog, name)->size());
        button(dialog, "CancelButton")->click();
    }, QStringLiteral("Skins"));
    // The logo is compared at full size; only heights are compared for the other three.
    QCOMPARE(shown.value("ImageLogo"), QSize(150, 78));
    QCOMPARE(shown.value("ImageRight").height(), 875);
    QCOMPARE(shown.value("ImageTop").height(), 30);
    QCOMPARE(shown.value("ImageTopRight").height(), 100);
}

QTEST_MAIN(ConfigActionsTest)
#include "ConfigActionsTest.moc"
