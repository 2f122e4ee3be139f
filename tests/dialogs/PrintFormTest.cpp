// The print preview form through its export: size and place, content per mode, the page
// header switch, the language texts, the keys, and the files that cannot be read. This test
// runs without any printer.
#include "AnsiTextFile.h"
#include "MessageBox.h"
#include "PrintCall.h"
#include "PrintContent.h"
#include "ProgramFolder.h"
#include "NoteField.h"
#include "RtfText.h"
#include "SiteLines.h"
#include "WholeReadLimit.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

namespace {

// Both helpers look children up by object name, so every test here depends on the form naming its
// preview Preview and its buttons PrintButton, ButtonSetup, PrintAbort and btnPrintSwitch.
controls::NoteField *preview(QWidget *form) { return form->findChild<controls::NoteField *>(QStringLiteral("Preview")); }
QPushButton *button(QWidget *form, const char *name) { return form->findChild<QPushButton *>(QLatin1String(name)); }

// The page name Haus is what the page header line shows once the switch is on. The same lines
// serve as the content of the site file and as input for the expected preview in
// switchTwiceGivesBackTheFirstPreview.
SiteLines workSite()
{
    SiteLines site;
    site.headings[2] = QStringLiteral("Einkauf");
    site.fields[1] = {QStringLiteral("Milch"), QStringLiteral("Brot")};
    site.pageNames[1] = QStringLiteral("Haus");
    return site;
}

} // namespace

class PrintFormTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Records each message box the form asks for, with its kind and text, so the error and printer
    // tests can check the boxes without one appearing on screen.
    platform::BoxTestHook m_boxes;

    void writeSite(const QString &fileName, const QStringList &lines)
    {
        QVERIFY(platform::writeAnsiLines(m_dir.filePath(fileName), lines));
    }

    // Only the program folder is set. The other fields keep PrintCall's defaults, which the tests
    // expect to read site 3, use width 600 and give German texts.
    PrintCall call() const
    {
        PrintCall c;
        c.programDir = m_dir.path();
        return c;
    }

private slots:
    void initTestCase()
    {
        // A fixed screen makes the centred form position in sizeAndPlace and the button places
        // computable.
        platform::setScreenSizeForTest(QSize(1280, 1024));
        // Written once for all tests. A one-digit site number maps to a two-digit file name, as 9
        // and 09 Site.QIV show below.
        writeSite(QStringLiteral("03 Site.QIV"), workSite().lines());
    }

    // Each test starts with an empty box record, so the size checks on asked() count only that
    // test's own boxes.
    void init() { m_boxes.clear(); }

    // Runs first: the page texts are English until a German call.
    void englishTexts()
    {
        PrintCall c = call();
        c.language = QStringLiteral("English");
        QStringList captions;
        QString hint;
        QVERIFY(c.run([&](QWidget *form) {
            for (const char *name : {"PrintButton", "ButtonSetup", "PrintAbort", "btnPrintSwitch"})
                captions << button(form, name)->text();
            hint = button(form, "PrintButton")->toolTip();
            // The click turns page separation on, which changes the switch caption and adds the
            // page header lines to the preview.
            QTest::mouseClick(button(form, "btnPrintSwitch"), Qt::LeftButton);
            captions << button(form, "btnPrintSwitch")->text();
            // The header line is the bracketed page number, 56 spaces, then the page name of page
            // 1 from workSite.
            QVERIFY(preview(form)->lines().contains(QStringLiteral("[   Page  1   ]") + QString(56, ' ') + "Haus"));
        }));
        // Four captions are taken before the click; the fifth, Pages Off, is the switch caption
        // after it.
        QCOMPARE(captions, (QStringList{"Print", "Setup", "Abort", "Show Pages", "Pages Off"}));
        QCOMPARE(hint, QStringLiteral("Print the Preview"));
    }

    void sizeAndPlace_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("place");
        // Halves go to the even neighbour: 640 - 300.5 and 512 - 200.5.
        QTest::newRow("601 x 401") << 601 << 401 << QPoint(340, 312);
        // For 603 x 403, 640 - 301.5 = 338.5 goes to 338 and 512 - 201.5 = 310.5 goes to 310. Even
        // sizes such as 600 x 400 need no rounding.
        QTest::newRow("603 x 403") << 603 << 403 << QPoint(338, 310);
        QTest::newRow("600 x 400") << 600 << 400 << QPoint(340, 312);
    }

    void sizeAndPlace()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QPoint, place);
        PrintCall c = call();
        c.width = width;
        c.height = height;
        QRect previewRect;
        QSize formSize;
        QPoint formPlace;
        QVERIFY(c.run([&](QWidget *form) {
            previewRect = preview(form)->geometry();
            formSize = form->size();
            formPlace = form->pos();
        }));
        // The preview sits 5 pixels in from the top left and the form adds 5 on every side, so the
        // form is 10 wider and 10 taller than the preview.
        QCOMPARE(previewRect, QRect(5, 5, width, height));
        QCOMPARE(formSize, QSize(width + 10, height + 10));
        QCOMPARE(formPlace, place);
    }

    void buttonsForWidth600()
    {
        QList<QPoint> places;
        QVERIFY(call().run([&](QWidget *form) {
            for (const char *name : {"PrintButton", "ButtonSetup", "PrintAbort", "btnPrintSwitch"})
                places << button(form, name)->pos();
        }));
        // Print, Setup and Abort share one row at y 330. The switch sits below the setup button at
        // y 362, with the same x of 420.
        QCOMPARE(places, (QList<QPoint>{{339, 330}, {420, 330}, {502, 330}, {420, 362}}));
    }

    void germanTexts()
    {
        QStringList captions;
        QString hint;
        QVERIFY(call().run([&](QWidget *form) {
            for (const char *name : {"PrintButton", "ButtonSetup", "PrintAbort", "btnPrintSwitch"})
                captions << button(form, name)->text();
            hint = button(form, "ButtonSetup")->toolTip();
        }));
        QCOMPARE(captions, (QStringList{"Drucken", "Setup", "Abbruch", "Seiten trennen"}));
        QCOMPARE(hint, QStringLiteral("Die Drucker-Einstellungen öffnen"));
    }

    // Once German, the page texts stay German for the process, whatever the next call asks.
    void pageTextsStayGerman()
    {
        PrintCall c = call();
        c.language = QStringLiteral("English");
        QString caption;
        QStringList lines;
        QVERIFY(c.run([&](QWidget *form) {
            QTest::mouseClick(button(form, "btnPrintSwitch"), Qt::LeftButton);
            caption = button(form, "btnPrintSwitch")->text();
            lines = preview(form)->lines();
        }));
        QCOMPARE(caption, QStringLiteral("Seitentrennung aus"));
        QVERIFY(lines.contains(QStringLiteral("[   Seite  1   ]") + QString(56, ' ') + "Haus"));
    }

    void switchTwiceGivesBackTheFirstPreview()
    {
        // The expected preview comes from the same content function for site 3 named Work, with
        // page separation off and Seite as the page word.
        const QStringList expected = printcontent::inhaltGenerieren(workSite().lines(), "Work", "3", false, "Seite");
        QStringList first, on, off;
        QStringList captions;
        QVERIFY(call().run([&](QWidget *form) {
            first = preview(form)->lines();
            QTest::mouseClick(button(form, "btnPrintSwitch"), Qt::LeftButton);
            on = preview(form)->lines();
            captions << button(form, "btnPrintSwitch")->text();
            QTest::mouseClick(button(form, "btnPrintSwitch"), Qt::LeftButton);
            off = preview(form)->lines();
            captions << button(form, "btnPrintSwitch")->text();
        }));
        QCOMPARE(first, expected);
        QCOMPARE(on, printcontent::inhaltGenerieren(workSite().lines(), "Work", "3", true, "Seite"));
        QCOMPARE(off, expected);
        // The caption alternates between the two German texts, so two clicks leave it as it was.
        QCOMPARE(captions, (QStringList{"Seitentrennung aus", "Seiten trennen"}));
    }

    void memoShowsTheFieldFile()
    {
        platform::RtfContent content;
        // An empty line, braces and a euro sign check that the RTF round trip keeps blank lines
        // and characters that RTF has to escape.
        content.lines = QStringList{"Überschrift", "", "Text mit {Klammern} und 5 €"};
        content.fontFace = QStringLiteral("Times New Roman");
        content.pixelSize = 17;
        QVERIFY(platform::writeRtfFile(m_dir.filePath(QStringLiteral("OutText.QIV")), content));
        PrintCall c = call();
        c.mode = QStringLiteral("Memo");
        c.height = 500;
        QStringList lines;
        bool switchShown = true;
        QPoint setup;
        QString face;
        int pixels = 0;
        QVERIFY(c.run([&](QWidget *form) {
            lines = preview(form)->lines();
            // In Memo mode the page switch is hidden; isVisibleTo judges its visibility relative
            // to the form.
            switchShown = button(form, "btnPrintSwitch")->isVisibleTo(form);
            setup = button(form, "ButtonSetup")->pos();
            face = preview(form)->font().family();
            pixels = preview(form)->font().pixelSize();
        }));
        QCOMPARE(lines, (QStringList{"Überschrift", "", "Text mit {Klammern} und 5 €"}));
        QVERIFY(!switchShown);
        // With height 500 the setup button is at y 462, further down than the 330 it has in
        // buttonsForWidth600, so the buttons follow the preview's height.
        QCOMPARE(setup, QPoint(420, 462));
        // The field's size stays; its face gives way to the field font of the call.
        QCOMPARE(face, QStringLiteral("DejaVu Sans"));
        QCOMPARE(pixels, 17);
    }

    void otherModeLeavesThePreviewEmpty()
    {
        PrintCall c = call();
        c.mode = QStringLiteral("all");
        // The list starts non-empty so that an unchanged variable cannot pass. Lower-case all is
        // not the All mode used elsewhere, so the mode name is matched with case.
        QStringList lines{"x"};
        QVERIFY(c.run([&](QWidget *form) { lines = preview(form)->lines(); }));
        QVERIFY(lines.isEmpty());
    }

    // No preview can be built: a box says why and no dialog is left behind.
    void unreadableInput_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("siteNumber");
        QTest::addColumn<QString>("boxStart");
        // The box is German throughout, the system's reason included.
        QTest::addColumn<QString>("reason");
        // A file made that the machine cannot hold (sparse, 4 GB), or none.
        QTest::addColumn<QString>("bigFile");
        // The big file is 4 << 30 bytes, that is 4096 MB, which the box writes with the German
        // digit group as 4.096.
        const QString tooBig = QStringLiteral("Die Datei ist mit 4.096 MB zu groß für den Arbeitsspeicher dieses "
                                              "Rechners; gelesen werden höchstens 64 MB.");
        QTest::newRow("missing site file") << "All" << "7" << "Datei " << "Die Datei oder der Ordner ist nicht vorhanden." << "";
        // The reason is empty here, and every text ends with an empty string, so only the start of
        // the box is checked.
        QTest::newRow("site number not a number") << "All" << "x1" << "'x1' ist kein" << "" << "";
        QTest::newRow("missing field file") << "Memo" << "3" << "Datei " << "Die Datei oder der Ordner ist nicht vorhanden." << "";
        QTest::newRow("site file too big") << "All" << "9" << "Datei " << tooBig << "09 Site.QIV";
        QTest::newRow("field file too big") << "Memo" << "3" << "Datei " << tooBig << "OutText.QIV";
    }

    void unreadableInput()
    {
        QFETCH(QString, mode);
        QFETCH(QString, siteNumber);
        QFETCH(QString, boxStart);
        QFETCH(QString, reason);
        QFETCH(QString, bigFile);
        // Removes the field file left by memoShowsTheFieldFile, so the missing field file row
        // really finds none.
        QFile::remove(m_dir.filePath(QStringLiteral("OutText.QIV")));
        // A machine of 1 GB reads files of up to 64 MB whole.
        platform::setUsableMemoryForTest(quint64(1) << 30);
        // The guard runs on every return, including the early return of a failed QVERIFY, so
        // neither the memory setting nor the 4 GB file reaches the next row.
        const auto cleanUp = qScopeGuard([&] {
            platform::setUsableMemoryForTest(0);
            if (!bigFile.isEmpty())
                QFile::remove(m_dir.filePath(bigFile));
        });
        if (!bigFile.isEmpty()) {
            QFile big(m_dir.filePath(bigFile));
            // Opening and resizing must both succeed, or the row would test a missing file instead
            // of a big one.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(4) << 30));
        }
        PrintCall c = call();
        c.mode = mode;
        c.siteNumber = siteNumber;
        // run gives false when no preview can be built; the callback does nothing because no form
        // is expected.
        QVERIFY(!c.run([](QWidget *) {}));
        QCOMPARE(m_boxes.asked().size(), 1);
        QCOMPARE(m_boxes.asked().first().kind, platform::BoxKind::Error);
        QVERIFY2(m_boxes.asked().first().text.startsWith(boxStart), qPrintable(m_boxes.asked().first().text));
        QVERIFY(m_boxes.asked().first().text.endsWith(reason));
        // The check goes by object name over every top-level widget, so a hidden but still
        // existing form would fail it too.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(w->objectName() != QLatin1String("PrintForm"));
    }

    void fieldFileThatIsNotRtf()
    {
        // Plain ANSI text goes into the field file, and Memo mode must reject it as not RTF with
        // its own error text.
        QVERIFY(platform::writeAnsiLines(m_dir.filePath(QStringLiteral("OutText.QIV")), {"nur Text"}));
        PrintCall c = call();
        c.mode = QStringLiteral("Memo");
        QVERIFY(!c.run([](QWidget *) {}));
        QCOMPARE(m_boxes.asked().size(), 1);
        QVERIFY(m_boxes.asked().first().text.endsWith(
            QStringLiteral("kann nicht geöffnet werden. Die Datei enthält kein Dokument im Rich Text Format.")));
    }

    void escapeClosesWithoutPrinting_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::NoModifier);
        // Shift does not change the result: both rows close the form and ask no box.
        QTest::newRow("Shift+Esc") << int(Qt::ShiftModifier);
    }

    void escapeClosesWithoutPrinting()
    {
        QFETCH(int, modifiers);
        bool closed = false;
        QVERIFY(call().run([&](QWidget *form) {
            QTest::keyClick(preview(form), Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
            closed = !form->isVisible();
        }));
        QVERIFY(closed);
        QVERIFY(m_boxes.asked().isEmpty());
    }

    // Without any printer, printing and its setup say so and the preview stays open.
    void noPrinterKeepsThePreviewOpen_data()
    {
        QTest::addColumn<QString>("action");
        // The F5 row presses Ctrl+F5 on the preview; the other rows click the button of that name.
        QTest::newRow("Ctrl+F5") << "F5";
        QTest::newRow("print button") << "PrintButton";
        QTest::newRow("setup button") << "ButtonSetup";
    }

    void noPrinterKeepsThePreviewOpen()
    {
        QFETCH(QString, action);
        bool open = false;
        QVERIFY(call().run([&](QWidget *form) {
            if (action == QLatin1String("F5"))
                QTest::keyClick(preview(form), Qt::Key_F5, Qt::ControlModifier);
            else
                QTest::mouseClick(button(form, qPrintable(action)), Qt::LeftButton);
            open = form->isVisible();
        }));
        QVERIFY(open);
        // Exactly one box is allowed, and it gives the missing default printer as the reason,
        // whether printing or setup was asked.
        QCOMPARE(m_boxes.texts(), QStringList{QStringLiteral("Es ist kein Standarddrucker ausgewählt.")});
    }
};

QTEST_MAIN(PrintFormTest)
#include "PrintFormTest.moc"
