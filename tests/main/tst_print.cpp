// The window's ways into the print preview: F5, the main menu, the site popup and the field
// popup, with what each hands to the preview.
#include "FormFixture.h"
#include "ModalDriver.h"
#include "RtfText.h"
#include "SiteFile.h"
#include "UxColorButton.h"

#include <QAction>
#include <QMenu>
#include <QStackedWidget>

namespace {

// Starts the form with site 1 current and two sites named "Haus" and "Arbeit". Their files share a
// heading and differ only in the first field, so a preview shows which site it came from.
TForm1 *startWithTwoSites(FormFixture &f)
{
    f.writeConfig(QStringLiteral("1"), {QStringLiteral("Haus"), QStringLiteral("Arbeit")});
    // There are 28 empty headings, and only index 1 is set. de(2) shows it in fieldPrint.
    QStringList headings(28);
    headings[1] = QStringLiteral("Einkauf");
    QList<QStringList> fields(24);
    fields[0] = {QStringLiteral("Milch")};
    platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")),
                             sitefile::compose({headings, QStringList(6, QStringLiteral(" - ")), {}, false, true, fields}));
    // The same lists are reused with only the first field changed, so site 2 differs from site 1
    // in that field alone.
    fields[0] = {QStringLiteral("Bericht schreiben")};
    platform::writeAnsiLines(f.path(QStringLiteral("02 Site.QIV")),
                             sitefile::compose({headings, QStringList(6, QStringLiteral(" - ")), {}, false, true, fields}));
    return f.start();
}

// shown stays false when no dialog opened during the trigger. lines and previewSize are taken from
// the dialog's "Preview" field while it is open.
struct Seen {
    bool shown = false;
    QStringList lines;
    QSize previewSize;
};

// Runs the trigger and records the preview it opens, then closes it.
Seen openPreview(const std::function<void()> &trigger)
{
    Seen seen;
    ModalDriver driver([&](QWidget *dialog) {
        seen.shown = true;
        auto *preview = dialog->findChild<controls::NoteField *>(QStringLiteral("Preview"));
        seen.lines = preview->lines();
        seen.previewSize = preview->size();
    });
    // The driver is built before the trigger runs, so its callback is in place when the preview
    // dialog opens inside the trigger.
    trigger();
    return seen;
}

// Stores the component in the menu's "popupComponent" property, as if the popup had been opened on
// it, so that a triggered action of that menu acts on that component.
void popupOn(TForm1 *form, const char *menu, QObject *component)
{
    form->control<QMenu>(QLatin1String(menu))->setProperty("popupComponent", QVariant::fromValue(component));
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void siteEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("titleLine");
        QTest::addColumn<QString>("text");
        // The title line gives the site name and number, and the three entries differ only in
        // which site they print.
        QTest::newRow("F5") << "F5" << "    Haus     [Site 1]" << "Milch";
        QTest::newRow("main menu") << "MenuePrint" << "    Haus     [Site 1]" << "Milch";
        QTest::newRow("site popup switches first") << "Print1" << "    Arbeit     [Site 2]" << "Bericht schreiben";
    }

    void siteEntries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, titleLine);
        QFETCH(QString, text);
        FormFixture f;
        TForm1 *form = startWithTwoSites(f);
        QVERIFY(form);
        const Seen seen = openPreview([&] {
            if (entry == QLatin1String("F5")) {
                form->Rich(3)->setFocus();
                QTest::keyClick(form->Rich(3), Qt::Key_F5);
            } else {
                // The popup is set on site 2 for both menu entries. Only the site popup's Print1
                // uses it, so the main-menu entry still previews site 1.
                popupOn(form, "PopupSites", form->Site(2));
                form->control<QAction>(entry)->trigger();
            }
        });
        QVERIFY(seen.shown);
        QCOMPARE(seen.lines.value(0), titleLine);
        QVERIFY(seen.lines.contains(QStringLiteral("Einkauf")));
        QVERIFY(seen.lines.contains(text));
        // The preview has the notebook's size.
        QCOMPARE(seen.previewSize, form->control<QStackedWidget>(QStringLiteral("Notebook1"))->size());
        // Each way into the preview writes "(Print)" to the log.
        QVERIFY(form->logLines().contains(QStringLiteral("(Print)")));
    }

    // What the user typed is saved first, so the preview shows it.
    void unsavedTextIsPreviewed()
    {
        FormFixture f;
        TForm1 *form = startWithTwoSites(f);
        QVERIFY(form);
        form->Rich(2)->setFocus();
        QTest::keyClicks(form->Rich(2), QStringLiteral("Neu getippt"));
        QVERIFY(form->st.Modified);
        const Seen seen = openPreview([&] { QTest::keyClick(form->Rich(2), Qt::Key_F5); });
        QVERIFY(seen.shown);
        QVERIFY(seen.lines.contains(QStringLiteral("Neu getippt")));
        // Opening the preview saved the typed text, so the form no longer counts as modified.
        QVERIFY(!form->st.Modified);
    }

    // When that save fails the box says so and no preview of older text opens.
    void failedSaveOpensNoPreview()
    {
        FormFixture f;
        TForm1 *form = startWithTwoSites(f);
        QVERIFY(form);
        form->Rich(2)->setFocus();
        QTest::keyClicks(form->Rich(2), QStringLiteral("Neu"));
        // Only writes to site files fail here, so the save before the preview fails while other
        // writes go through.
        platform::setWriteFailureForTest([](const QString &path) { return path.endsWith(QLatin1String("Site.QIV")); });
        f.boxes.clear();
        const Seen seen = openPreview([&] { QTest::keyClick(form->Rich(2), Qt::Key_F5); });
        // The hook is cleared right after the trigger, so the failure stays confined to this test
        // even if a check below fails.
        platform::setWriteFailureForTest(nullptr);
        QVERIFY(!seen.shown);
        QVERIFY2(f.boxes.texts().join(' ').contains(QLatin1String("n i c h t gespeichert")),
                 qPrintable(f.boxes.texts().join('|')));
    }

    // A heading field goes to the preview through OutText.QIV as a Rich Text Format document.
    void fieldPrint()
    {
        FormFixture f;
        TForm1 *form = startWithTwoSites(f);
        QVERIFY(form);
        popupOn(form, "PopupRichText", form->de(2));
        const Seen seen = openPreview([&] { form->control<QAction>(QStringLiteral("MenueFeldDrucken"))->trigger(); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.lines, QStringList{QStringLiteral("Einkauf")});
        platform::RtfContent content;
        // The file is read back to check that the field's text and font were written there.
        QVERIFY(platform::readRtfFile(f.path(QStringLiteral("OutText.QIV")), &content));
        QCOMPARE(content.lines, QStringList{QStringLiteral("Einkauf")});
        QCOMPARE(content.fontFace, form->de(2)->font().family());
        QCOMPARE(content.pixelSize, form->de(2)->font().pixelSize());
        QVERIFY(f.fileLines(QStringLiteral("OutText.QIV")).value(0).startsWith(QLatin1String("{\\rtf1")));
    }

    void failedFieldWriteOpensNoPreview()
    {
        FormFixture f;
        TForm1 *form = startWithTwoSites(f);
        QVERIFY(form);
        // The file is first given a known line, so a write that never happened can be checked
        // afterwards.
        QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("OutText.QIV")), {QStringLiteral("alt")}));
        popupOn(form, "PopupRichText", form->Rich(1));
        platform::setWriteFailureForTest([](const QString &path) { return path.endsWith(QLatin1String("OutText.QIV")); });
        f.boxes.clear();
        const Seen seen = openPreview([&] { form->control<QAction>(QStringLiteral("MenueFeldDrucken"))->trigger(); });
        platform::setWriteFailureForTest(nullptr);
        QVERIFY(!seen.shown);
        QCOMPARE(f.boxes.asked().size(), 1);
        QCOMPARE(f.boxes.asked().first().kind, platform::BoxKind::Error);
        // The failed write left the earlier content in place.
        QCOMPARE(f.fileLines(QStringLiteral("OutText.QIV")), QStringList{QStringLiteral("alt")});
    }
};

// The form's widgets need a full GUI application, unlike the guiless notelinks tests.
QTEST_MAIN(TestPrint)
#include "tst_print.moc"
