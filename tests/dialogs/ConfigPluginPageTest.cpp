// The plugin page of the configuration dialog: the slots as read, Start, the slot editor and
// dropped files, through the export as QIV calls it.
#include "ConfigFixture.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>
#include <QtTest>

using platform::ShellAction;

namespace {

// A complete file whose slot i has the name "Name i" and the target given.
QStringList fileWithTargets(const QStringList &targets)
{
    QStringList lines = {QStringLiteral("1"), QStringLiteral("0")};
    for (int n = 1; n <= 20; ++n)
        lines << QString();
    lines << QStringList{"5", "0", "-", "0", "1", "-", "-", "20", "20", "-", "Arial", "0", "Start! V 1.55"};
    for (int slot = 1; slot <= 10; ++slot)
        lines << QStringLiteral("Name %1").arg(slot) << QStringLiteral("F%1").arg(slot) << targets.value(slot - 1);
    return lines;
}

// Like the fixture's helpers, this returns the first child with that object name and type, or null
// when there is none.
QLineEdit *edit(QWidget *dialog, const char *name) { return dialog->findChild<QLineEdit *>(QLatin1String(name)); }

QWidget *widget(QWidget *dialog, const char *name) { return dialog->findChild<QWidget *>(QLatin1String(name)); }

// Drops files onto a control of the dialog: at its centre, or on a box's edge.
void dropOn(QWidget *dialog, QWidget *target, const QStringList &paths)
{
    // For a group box, the point (4, 4) lies on its frame rather than on a control inside it; any
    // other control is hit at its centre.
    const QPoint inside = qobject_cast<QGroupBox *>(target) ? QPoint(4, 4) : target->rect().center();
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    // Both events go to the dialog itself, at the target's position mapped into dialog
    // coordinates, so which control counts as hit follows from that position and not from the
    // receiver.
    const QPointF at = target->mapTo(dialog, inside);
    // As the desktop sends them: the drag enters the window, then drops.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog, &drop);
}

// A slot's group box shows the slot's name as its title, as slotsAsRead and drops check.
QString slotTitle(QWidget *dialog, const char *group)
{
    return dialog->findChild<QGroupBox *>(QLatin1String(group))->title();
}

// Only exactly RGB 0, 128, 0 in the label's text colour counts as green; any other colour counts
// as not green.
bool isGreen(QLabel *label) { return label->palette().color(QPalette::WindowText) == QColor(0, 128, 0); }

} // namespace

class ConfigPluginPageTest : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from the same 1280 by 1024 screen, so the dialog's placement is the same
    // from run to run.
    void init() { platform::setScreenSizeForTest(QSize(1280, 1024)); }
    void slotsAsRead();
    void start_data();
    void start();
    void editor_data();
    void editor();
    void slotMadeUnusableKeepsStart();
    void drops_data();
    void drops();
    void targetButton();
    void escInTheEditorConfirmsTheDialog();
    void returnNeverClosesTheDialog_data();
    void returnNeverClosesTheDialog();
};

void ConfigPluginPageTest::slotsAsRead()
{
    ConfigFixture f;
    QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Plugins")));
    // The Plugins folder exists, so slot 1's folder target counts as installed, and slot 2's mail
    // address counts without any file. Slots 3 and 7 name paths that do not exist, and slots 4 to
    // 6 and 8 to 10 stay empty.
    f.writeConfig(fileWithTargets({"%P/Plugins", "info@example.org", "%P/fehlt.exe", "", "", "", "%P/weg"}));
    QStringList statuses;
    QString count;
    QList<bool> green;
    QList<bool> startable;
    QString title;
    f.configIt(
        [&](QWidget *dialog) {
            // These labels belong to slots 1, 2, 3 and 7. Slot 7's text for a missing target has
            // four blanks and no colon, as the expected list shows.
            for (const char *name : {"lblCalculatorPlugin", "lblEMailPlugin", "lblKestoPlugin", "lblPlugin7"}) {
                statuses << label(dialog, name)->text();
                green << isGreen(label(dialog, name));
            }
            for (const char *name : {"btnStartCalculator", "btnStartEMail", "btnStartKesto", "btnStartPlugin7"})
                startable << button(dialog, name)->isEnabled();
            // Only usable slots count: two of ten here, since the empty slots count as not
            // installed, just like slots 3 and 7.
            count = label(dialog, "lblPluginStatusText")->text();
            title = slotTitle(dialog, "grpEMailPlugin");
            // Every reading is taken before Cancel ends the dialog.
            button(dialog, "CancelButton")->click();
        },
        QStringLiteral("Plugins"));
    const QString p = f.folder.path();
    QCOMPARE(statuses, (QStringList{"Installiert:   " + p + "/Plugins", "Installiert:   info@example.org",
                                    "Nicht installiert:   " + p + "/fehlt.exe", "Nicht installiert    " + p + "/weg"}));
    QCOMPARE(green, (QList<bool>{true, true, false, false}));
    QCOMPARE(startable, (QList<bool>{true, true, false, false}));
    QCOMPARE(count, QStringLiteral("2 / 10 Plugins installiert"));
    QCOMPARE(title, QStringLiteral("Name 2"));
}

void ConfigPluginPageTest::start_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("opened");

    // A mail address is handed on with a Mailto: prefix, while web addresses, folders and text
    // that begins with a dash go to the shell unchanged.
    QTest::newRow("mail") << "info@example.org" << "Mailto:info@example.org";
    // The file's browser line, 33, holds 0 here, and the web address still reaches the shell as
    // given.
    QTest::newRow("web, whatever the browser choice") << "http://www.example.org" << "http://www.example.org";
    QTest::newRow("folder") << "%P" << "%P";
    // Handed over whole, as one target: the desktop never reads it as an option.
    QTest::newRow("leading dash") << "-www.example.org" << "-www.example.org";
}

void ConfigPluginPageTest::start()
{
    QFETCH(QString, target);
    QFETCH(QString, opened);
    ConfigFixture f;
    f.writeConfig(fileWithTargets({target}));
    f.configIt(
        [&](QWidget *dialog) {
            // Start on slot 1 calls the shell before Cancel, and Cancel does not take the call
            // back, so exactly one Open is recorded.
            button(dialog, "btnStartCalculator")->click();
            button(dialog, "CancelButton")->click();
        },
        QStringLiteral("Plugins"));
    QCOMPARE(f.shell.calls().size(), 1);
    QCOMPARE(f.shell.calls().first().action, ShellAction::Open);
    // The expected text goes through placed too, so the folder row is compared with the real
    // temporary path.
    QCOMPARE(f.shell.calls().first().target, f.placed({opened}).first());
}

void ConfigPluginPageTest::editor_data()
{
    QTest::addColumn<bool>("confirmEditor");
    QTest::addColumn<bool>("confirmDialog");
    QTest::addColumn<QStringList>("slot4"); // name, flag, target in the file afterwards

    // Slot 4 changes in the file only when both the editor and the dialog are confirmed; the flag
    // F4 is left as it is in every row.
    QTest::newRow("editor OK, dialog OK") << true << true << QStringList{"Rechner", "F4", "%P/rechner"};
    QTest::newRow("editor Cancel") << false << true << QStringList{"Name 4", "F4", ""};
    QTest::newRow("dialog Cancel") << true << false << QStringList{"Name 4", "F4", ""};
}

void ConfigPluginPageTest::editor()
{
    QFETCH(bool, confirmEditor);
    QFETCH(bool, confirmDialog);
    QFETCH(QStringList, slot4);
    ConfigFixture f;
    f.writeConfig(fileWithTargets({}));
    // Copying the config gives the program folder an existing file named rechner, so the target
    // entered below counts as installed.
    QFile::copy(f.configPath(), f.programDir() + QStringLiteral("rechner"));
    QStringList filled;
    QString status;
    f.configIt(
        [&](QWidget *dialog) {
            // The reminder's Set button opens the slot editor on slot 4, filled with that slot's
            // name and its empty target.
            button(dialog, "btnPathReminder")->click();
            QVERIFY(widget(dialog, "pnlConfigPlugin")->isVisible());
            filled << edit(dialog, "edtPluginName")->text() << edit(dialog, "edtPluginPath")->text();
            edit(dialog, "edtPluginName")->setText(QStringLiteral("Rechner"));
            edit(dialog, "edtPluginPath")->setText(f.programDir() + QStringLiteral("rechner"));
            button(dialog, confirmEditor ? "btnPluginOk" : "btnPluginCancel")->click();
            // Either editor button closes the editor. The status label then shows the stored
            // target or, after Cancel, the slot's old empty one.
            QVERIFY(!widget(dialog, "pnlConfigPlugin")->isVisible());
            status = label(dialog, "lblReminderPlugin")->text();
            button(dialog, confirmDialog ? "OKButton" : "CancelButton")->click();
        },
        QStringLiteral("Plugins"));
    QCOMPARE(filled, (QStringList{"Name 4", ""}));
    QCOMPARE(status, confirmEditor ? "Installiert:   " + f.programDir() + "rechner" : QStringLiteral("Nicht installiert:   "));
    QCOMPARE(f.configLines().mid(44, 3), f.placed(slot4));
}

void ConfigPluginPageTest::slotMadeUnusableKeepsStart()
{
    ConfigFixture f;
    f.writeConfig(fileWithTargets({"info@example.org"}));
    bool green = true;
    bool startable = false;
    f.configIt(
        [&](QWidget *dialog) {
            // Slot 1 holds a mail address, so Start begins enabled; the editor's OK then stores
            // the relative path kaputt, which names no file.
            button(dialog, "btnPathCalculator")->click();
            edit(dialog, "edtPluginPath")->setText(QStringLiteral("kaputt"));
            button(dialog, "btnPluginOk")->click();
            green = isGreen(label(dialog, "lblCalculatorPlugin"));
            startable = button(dialog, "btnStartCalculator")->isEnabled();
            button(dialog, "btnStartCalculator")->click();
            button(dialog, "CancelButton")->click();
        },
        QStringLiteral("Plugins"));
    // The status loses its green at once, but Start stays enabled and hands the new target to the
    // shell unchanged.
    QVERIFY(!green);
    QVERIFY(startable);
    QCOMPARE(f.shell.calls().size(), 1);
    QCOMPARE(f.shell.calls().first().target, QStringLiteral("kaputt"));
}

void ConfigPluginPageTest::drops_data()
{
    QTest::addColumn<QString>("onto");
    QTest::addColumn<QStringList>("slot1");  // name and target of slot 1 in the file
    QTest::addColumn<QStringList>("slot4");  // of slot 4, which the editor edits
    QTest::addColumn<QStringList>("fields"); // the editor's fields after the drop

    // untouched4 and editing hold the same texts; their names only say whether a row is about the
    // file's slot 4 or the editor's fields.
    const QStringList untouched1{"Name 1", ""};
    const QStringList untouched4{"Name 4", ""};
    // Of the two dropped paths, only the first takes effect, and its name drops the .exe.
    // Calculator.exe is never created, so a drop needs no existing file.
    const QStringList dropped{"Calculator", "%P/Calculator.exe"};
    const QStringList editing{"Name 4", ""};
    // A drop onto slot 1's group or label fills slot 1 directly, and its title changes before the
    // dialog is confirmed; a drop onto its Start or Set button changes nothing.
    QTest::newRow("slot group") << "grpCalculatorPlugin" << dropped << untouched4 << editing;
    QTest::newRow("slot label") << "lblCalculatorPlugin" << dropped << untouched4 << editing;
    QTest::newRow("slot's Start") << "btnStartCalculator" << untouched1 << untouched4 << editing;
    QTest::newRow("slot's Set") << "btnPathCalculator" << untouched1 << untouched4 << editing;
    // A drop onto the editor's path field, Target button or lblConfigPath fills the editor's
    // fields, and the editor's OK stores them into slot 4. A drop onto the name field or the tree
    // changes nothing.
    QTest::newRow("editor's path") << "edtPluginPath" << untouched1 << dropped << dropped;
    QTest::newRow("editor's Target") << "btnPluginTarget" << untouched1 << dropped << dropped;
    QTest::newRow("editor's group") << "lblConfigPath" << untouched1 << dropped << dropped;
    QTest::newRow("editor's name") << "edtPluginName" << untouched1 << untouched4 << editing;
    QTest::newRow("tree") << "TreeView1" << untouched1 << untouched4 << editing;
}

void ConfigPluginPageTest::drops()
{
    QFETCH(QString, onto);
    QFETCH(QStringList, slot1);
    QFETCH(QStringList, slot4);
    QFETCH(QStringList, fields);
    ConfigFixture f;
    f.writeConfig(fileWithTargets({}));
    const QString file = f.programDir() + QStringLiteral("Calculator.exe");
    QStringList seen;
    QString title;
    f.configIt(
        [&](QWidget *dialog) {
            button(dialog, "btnPathReminder")->click();
            // The editor lies over the middle slots; slot 1 stays in reach.
            dropOn(dialog, widget(dialog, onto.toLatin1()), {file, f.programDir() + QStringLiteral("zweite.exe")});
            seen << edit(dialog, "edtPluginName")->text() << edit(dialog, "edtPluginPath")->text();
            title = slotTitle(dialog, "grpCalculatorPlugin");
            // The editor's OK runs in every row. Where the drop missed the editor, OK stores the
            // unchanged Name 4 and the empty target, so slot 4 stays as it was.
            button(dialog, "btnPluginOk")->click();
            button(dialog, "OKButton")->click();
        },
        QStringLiteral("Plugins"));
    QCOMPARE(seen, f.placed(fields));
    QCOMPARE(title, f.placed(slot1).first());
    const QStringList lines = f.configLines();
    QCOMPARE((QStringList{lines.at(35), lines.at(37)}), f.placed(slot1));
    QCOMPARE((QStringList{lines.at(44), lines.at(46)}), f.placed(slot4));
}

void ConfigPluginPageTest::targetButton()
{
    ConfigFixture f;
    f.writeConfig(fileWithTargets({}));
    // The queued path is what the hooked file dialog returns when the dialog asks for a file.
    f.files.queueAnswer(f.programDir() + QStringLiteral("Notizblock.exe"));
    QStringList seen;
    f.configIt(
        [&](QWidget *dialog) {
            // Set on slot 8 opens the editor; its Target button shows one message box first and
            // then the file dialog.
            button(dialog, "btnPathPlugin8")->click();
            button(dialog, "btnPluginTarget")->click();
            seen << edit(dialog, "edtPluginName")->text() << edit(dialog, "edtPluginPath")->text();
            button(dialog, "CancelButton")->click();
        },
        QStringLiteral("Plugins"));
    QCOMPARE(f.boxes.asked().size(), 1);
    QVERIFY(f.boxes.texts().first().startsWith(QStringLiteral("Um ein Ziel für das Plugin auszuwählen")));
    // The box says that a file chooser comes next, and the chooser speaks the dialog's language.
    QVERIFY(f.boxes.texts().first().contains(QStringLiteral("Dateiauswahl")));
    QCOMPARE(f.files.asked().size(), 1);
    QCOMPARE(f.files.asked().first().title, QStringLiteral("Öffnen"));
    QCOMPARE(f.files.asked().first().language.language(), QLocale::German);
    // The name becomes the chosen file's name without its extension, and the path becomes the
    // whole file path.
    QCOMPARE(seen, (QStringList{"Notizblock", f.programDir() + "Notizblock.exe"}));
}

void ConfigPluginPageTest::escInTheEditorConfirmsTheDialog()
{
    ConfigFixture f;
    QStringList older = fileWithTargets({});
    older[34] = QStringLiteral("Start! V 1.00");
    f.writeConfig(older);
    f.configIt(
        [&](QWidget *dialog) {
            button(dialog, "btnPathCalculator")->click();
            QLineEdit *name = edit(dialog, "edtPluginName");
            name->setFocus();
            // Esc in the editor's name field ends the whole dialog as a confirmation while the
            // editor is still open on slot 1; no button is clicked.
            QTest::keyClick(name, Qt::Key_Escape);
        },
        QStringLiteral("Plugins"));
    // The dialog is confirmed and written; the editor's open slot is not stored.
    QCOMPARE(f.configLines().size(), 65);
    QCOMPARE(f.configLines().at(35), QStringLiteral("Name 1"));
    QCOMPARE(f.configLines().at(34), QStringLiteral("Start! V 1.55"));
}

void ConfigPluginPageTest::returnNeverClosesTheDialog_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stored");
    // Return and keypad Enter both count in the editor's fields; on the tree and on OK or Cancel,
    // neither key stores anything or closes the dialog.
    QTest::newRow("name field of the editor") << "edtPluginName" << int(Qt::Key_Return) << true;
    QTest::newRow("path field, keypad Enter") << "edtPluginPath" << int(Qt::Key_Enter) << true;
    QTest::newRow("the tree") << "TreeView1" << int(Qt::Key_Return) << false;
    QTest::newRow("OK button") << "OKButton" << int(Qt::Key_Return) << false;
    QTest::newRow("Cancel button") << "CancelButton" << int(Qt::Key_Enter) << false;
}

// Return stores the slot in the editor, as its OK does; anywhere else it neither confirms nor
// cancels the dialog, which only F12 and Esc confirm.
void ConfigPluginPageTest::returnNeverClosesTheDialog()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, stored);
    ConfigFixture f;
    f.writeConfig(fileWithTargets({}));
    bool open = false;
    bool editorOpen = false;
    const QString answer = f.configIt(
        [&](QWidget *dialog) {
            button(dialog, "btnPathReminder")->click();
            edit(dialog, "edtPluginName")->setText(QStringLiteral("Rechner"));
            edit(dialog, "edtPluginPath")->setText(QStringLiteral("/opt/rechner"));
            QWidget *target = widget(dialog, focus.toLatin1().constData());
            target->setFocus();
            QTest::keyClick(target, Qt::Key(key));
            open = dialog->isVisible();
            editorOpen = widget(dialog, "pnlConfigPlugin")->isVisible();
            QTest::keyClick(dialog, Qt::Key_F12);
        },
        QStringLiteral("Plugins"));
    QVERIFY(open);
    // The editor has closed exactly when the key stored the slot.
    QCOMPARE(editorOpen, !stored);
    QCOMPARE(answer, QString());
    QCOMPARE(f.configLines().at(44), stored ? QStringLiteral("Rechner") : QStringLiteral("Name 4"));
    QCOMPARE(f.configLines().at(46), stored ? QStringLiteral("/opt/rechner") : QString());
}

QTEST_MAIN(ConfigPluginPageTest)
#include "ConfigPluginPageTest.moc"
