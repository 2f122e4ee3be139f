// The library as QIV binds it: its exports by name, the short-text boundary, and the frame
// every dialog export follows.
#include "BoundaryText.h"
#include "DialogFrame.h"
#include "GetInput.h"
#include "ModalDriver.h"
#include "ShowAbout.h"

#include <QtTest>
#include <cstddef>
#include <dlfcn.h>
#include <stdexcept>

// The exports take short texts by pointer, so this layout must match what QIV passes: a 256-byte
// block with the characters at offset 1. Any change to the struct breaks every export call, so it
// is caught at compile time rather than at run time.
static_assert(sizeof(QivShortText) == 256, "a short text is a length byte and 255 characters");
static_assert(offsetof(QivShortText, text) == 1, "the characters follow the length byte");

namespace {

// Runs one dialog export with the given OnTop; the driver looks at the dialog.
void callDialogExport(const QString &name, bool onTop)
{
    // The version, mode and font values are the same in every call; only the export chosen and
    // OnTop vary between test rows.
    const QivShortText version = boundary::toShort(QStringLiteral("V 1.55"));
    const QivShortText mode = boundary::toShort(QStringLiteral("1"));
    const QivShortText font = boundary::toShort(QStringLiteral("Arial"));
    // Zero-initialised so that GetInput writes into a defined buffer, even though this helper
    // never reads the result back.
    QivShortText result{};
    // Any name other than exactly "GetInput" falls through to ShowAbout, so data rows must use
    // these two spellings.
    if (name == QLatin1String("GetInput"))
        GetInput("Deutsch", &version, &font, onTop, &result);
    else
        ShowAbout("Deutsch", &version, &mode, onTop);
}

// Returns the dialog that the export's frame records as shown, or null when none is open. It picks
// the frame by the same name rule as callDialogExport.
QWidget *shownByItsUnit(const QString &name)
{
    if (name == QLatin1String("GetInput"))
        return dialogs::ModalFrame<dialogs::TInputForm>::shown();
    return dialogs::ModalFrame<dialogs::TAboutBox>::shown();
}

} // namespace

// QTest runs the slots in declaration order. Each slot ending in _data supplies the rows for the
// slot with the same stem.
class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void exportsByName();
    void shortTextConversions_data();
    void shortTextConversions();
    void dialogFrame_data();
    void dialogFrame();
    void topmostKeepsPlaceAndSize();
    void dialogsAreCentredOnTheScreen_data();
    void dialogsAreCentredOnTheScreen();
    void dialogFreedWhenAnExceptionLeaves();
};

// Loads the built library with dlopen rather than the linked code, so only its dynamic symbol
// table is checked. RTLD_NOW makes any unresolved symbol fail here, at load time.
void FrameTest::exportsByName()
{
    // The shipped library, as the loader binds it for QIV.
    void *library = dlopen(QIVDLL_PATH, RTLD_NOW | RTLD_LOCAL);
    // When the path or a dependency is wrong, dlerror() supplies the loader's reason as the
    // failure message.
    QVERIFY2(library, dlerror());
    // Each of the seven exports must resolve under its plain, unmangled name.
    for (const char *name : {"Backup", "StartHelp", "ConfigIt", "PrintIt", "StartWebAdress", "GetInput", "ShowAbout"})
        QVERIFY2(dlsym(library, name), name);
    // Our own code stays inside: no hook or helper of the dialogs is reachable by name.
    for (const char *name : {"_ZN7dialogs17ensureApplicationEv", "_ZN8platform12encodeAnsiERK7QString"})
        QVERIFY2(!dlsym(library, name), name);
    dlclose(library);
}

void FrameTest::shortTextConversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("back");
    QTest::addColumn<int>("length");

    const QString long300 = QString(300, QLatin1Char('a'));
    QTest::newRow("plain") << "Notes" << "Notes" << 5;
    QTest::newRow("empty") << "" << "" << 0;
    QTest::newRow("Windows-1252") << "Größe € – ß" << "Größe € – ß" << 11;
    QTest::newRow("cut to 255") << long300 << long300.left(255) << 255;
    QTest::newRow("outside the code page") << "a\u4e2db" << "a?b" << 3;
}

void FrameTest::shortTextConversions()
{
    QFETCH(QString, text);
    QFETCH(QString, back);
    QFETCH(int, length);

    QivShortText buffer;
    std::memset(&buffer, 'x', sizeof buffer);
    boundary::writeShort(&buffer, text);
    QCOMPARE(int(buffer.length), length);
    QCOMPARE(boundary::fromShort(&buffer), back);
}

void FrameTest::dialogFrame_data()
{
    QTest::addColumn<QString>("dialogExport");
    QTest::addColumn<bool>("onTop");
    for (const char *name : {"GetInput", "ShowAbout"}) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, on top", name) << QString::fromLatin1(name) << true;
    }
}

// The driver's callback runs while the dialog is shown. A failed check inside the lambda returns
// only from the lambda, so driver.ran() is still verified afterwards.
void FrameTest::dialogFrame()
{
    QFETCH(QString, dialogExport);
    QFETCH(bool, onTop);

    // A visible caller window is open before the export runs. This lets the test show that OnTop
    // is set only on the dialog and never spreads to a window that was already open.
    QWidget callerWindow;
    callerWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&callerWindow));

    // QPointer clears itself when the dialog is destroyed, so the check after the call shows that
    // the dialog was freed.
    QPointer<QWidget> seen;
    ModalDriver driver([&](QWidget *dialog) {
        seen = dialog;
        QCOMPARE(shownByItsUnit(dialogExport), dialog);
        // With no parent and application modality, the dialog is a top-level window of its own and
        // blocks input to every other window, the caller's included.
        QVERIFY(!dialog->parentWidget());
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QVERIFY(QApplication::topLevelWidgets().contains(dialog));
        QCOMPARE(bool(dialog->windowFlags() & Qt::WindowStaysOnTopHint), onTop);
        QVERIFY(!(callerWindow.windowFlags() & Qt::WindowStaysOnTopHint));
    });
    callDialogExport(dialogExport, onTop);

    QVERIFY(driver.ran());
    // Nothing of the dialog stays between calls.
    QVERIFY(seen.isNull());
    // The frame's shown() is reset as well, so a later call cannot see a stale pointer.
    QVERIFY(!shownByItsUnit(dialogExport));
}

// placed is indexed by the bool, so placed[0] holds the run without OnTop and placed[1] the
// topmost run. Turning on the stay-on-top flag must neither move nor resize the about box.
void FrameTest::topmostKeepsPlaceAndSize()
{
    QRect placed[2];
    for (bool onTop : {false, true}) {
        ModalDriver driver([&](QWidget *dialog) { placed[onTop] = dialog->geometry(); });
        callDialogExport(QStringLiteral("ShowAbout"), onTop);
        QVERIFY(driver.ran());
    }
    QCOMPARE(placed[1], placed[0]);
    QCOMPARE(placed[1].size(), QSize(396, 478));
}

void FrameTest::dialogsAreCentredOnTheScreen_data()
{
    QTest::addColumn<QString>("dialogExport");
    QTest::newRow("GetInput") << "GetInput";
    QTest::newRow("ShowAbout") << "ShowAbout";
}

void FrameTest::dialogsAreCentredOnTheScreen()
{
    QFETCH(QString, dialogExport);
    QPoint offset;
    ModalDriver driver([&](QWidget *dialog) {
        // frameGeometry includes the window frame, so the whole window's centre is compared with
        // the centre of the usable screen area.
        offset = dialog->frameGeometry().center() - dialog->screen()->availableGeometry().center();
    });
    callDialogExport(dialogExport, true);
    QVERIFY(driver.ran());
    // The x and y differences together may be at most 2 pixels. For example, an offset of (1,1)
    // passes and (2,1) fails.
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

// Leaving the frame's scope through an exception must free its dialog and clear shown(), just as a
// normal return does.
void FrameTest::dialogFreedWhenAnExceptionLeaves()
{
    using Frame = dialogs::ModalFrame<QDialog>;
    QPointer<QDialog> seen;
    try {
        Frame frame;
        seen = &frame.dialog();
        QCOMPARE(Frame::shown(), seen.data());
        // The exception is caught right after the block, so only the frame's destructor runs
        // between the throw and the checks.
        throw std::runtime_error("filling failed");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(seen.isNull());
    QVERIFY(!Frame::shown());
}

QTEST_MAIN(FrameTest)
#include "FrameTest.moc"
