// The names that a screen reader reads for the 52 note fields: the rule alone, and the window
// that keeps them in step with the site's headings and page names.
#include "FieldNames.h"
#include "FormFixture.h"
#include "NoteFields.h"
#include "TabSet.h"

#include <QAccessible>
#include <QHash>

// Each row of accessibleName_data gives a field name, the tab caption of its page and the name
// expected back. The other slots check that names are unique on a blank site, and that names in
// the running window follow edits and site changes.
class TestFieldNames : public QObject {
    Q_OBJECT
private slots:
    void accessibleName_data();
    void accessibleName();
    void everyFieldHasAName();
    void windowNamesFollowTheSite();
};

// Page and field positions follow the expected names. Rich2 has no heading in the table, so its
// name starts at "Textfeld". Rich6 is alone on page 2, so it gets no "n von m". Page 3's title de8
// is empty, so the caption "Reisen" names the page. A caption of " - " adds no page name at all.
// Site1 is not a note field and gets an empty name.
void TestFieldNames::accessibleName_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    // Headings: de1 "Woche" (page 1's title), de2 "Einkaufen" (over Rich1); de8 (page 3's
    // title) is empty, de27 "Ideen" over Rich23.
    QTest::newRow("page title") << "de1" << "ToDo" << "Seitentitel, Seite 1: ToDo";
    QTest::newRow("page title of an unnamed page") << "de8" << " - " << "Seitentitel, Seite 3";
    QTest::newRow("text field under a heading") << "Rich1" << "ToDo" << "Einkaufen, Textfeld 1 von 5, Seite 1: Woche";
    QTest::newRow("text field under an empty heading") << "Rich2" << "ToDo" << "Textfeld 2 von 5, Seite 1: Woche";
    QTest::newRow("heading") << "de2" << "ToDo" << "Überschrift zu Textfeld 1 von 5, Seite 1: Woche";
    QTest::newRow("bottom right of page 1") << "Rich5" << "ToDo" << "Textfeld 5 von 5, Seite 1: Woche";
    QTest::newRow("the one field of page 2") << "Rich6" << "Notizen" << "Textfeld, Seite 2: Notizen";
    QTest::newRow("page without a title: its caption") << "Rich9" << "Reisen" << "Textfeld 3 von 5, Seite 3: Reisen";
    QTest::newRow("page without title or caption") << "de13" << " - " << "Überschrift zu Textfeld 5 von 5, Seite 3";
    QTest::newRow("page 6, under its title only") << "Rich22" << " - " << "Textfeld 1 von 3, Seite 6";
    QTest::newRow("page 6, under a heading") << "Rich23" << " - " << "Ideen, Textfeld 2 von 3, Seite 6";
    QTest::newRow("no note field") << "Site1" << "ToDo" << "";
}

void TestFieldNames::accessibleName()
{
    QFETCH(QString, field);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    // value() returns an empty string for every field not listed here. de2's padded " Einkaufen "
    // is expected back as "Einkaufen" in the rows.
    const QHash<QString, QString> headings{{"de1", "Woche"}, {"de2", " Einkaufen "}, {"de27", "Ideen"}};
    // The lambda answers accessibleName's request for a heading's text by field name.
    QCOMPARE(fieldnames::accessibleName(field, [&](const QString &h) { return headings.value(h); }, caption), name);
}

void TestFieldNames::everyFieldHasAName()
{
    // Every field of an empty, unnamed site has a name of its own.
    QStringList names;
    // Headings are all empty and the caption is " - ", so names can differ only by role, number
    // and page. The list catches any two fields that would be read alike.
    for (int position = 1; position <= notefields::FieldCount; ++position) {
        const QString field = notefields::searchOrderField(position);
        const QString name = fieldnames::accessibleName(field, [](const QString &) { return QString(); }, QStringLiteral(" - "));
        QVERIFY2(!name.isEmpty(), qPrintable(field));
        QVERIFY2(!names.contains(name), qPrintable(field + QStringLiteral(": ") + name));
        names << name;
    }
}

void TestFieldNames::windowNamesFollowTheSite()
{
    FormFixture f;
    f.writeConfig();
    // Twenty-eight empty headings and six " - " page names; headings[i] fills de(i+1), so index 0
    // is page 1's title and index 1 is the heading over Rich1.
    sitefile::SiteContent site{QStringList(28), QStringList(6, QStringLiteral(" - ")), {}, false, true, QList<QStringList>(24)};
    site.headings[0] = QStringLiteral("Woche");
    site.headings[1] = QStringLiteral("Einkaufen");
    site.pageNames[1] = QStringLiteral("Notizen");
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")), sitefile::compose(site)));
    // The second site holds no headings or page names, so switching to it at the end should drop
    // them from every name.
    f.writePlainSite(2);
    TForm1 *form = f.start();
    QVERIFY(form);
    // Empty when Qt has no accessibility interface for the control, which fails the comparisons
    // below rather than crashing.
    const auto nameOf = [form](const char *field) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(form->control<controls::NoteField>(QLatin1String(field)));
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    // As loaded.
    QCOMPARE(nameOf("Rich1"), QStringLiteral("Einkaufen, Textfeld 1 von 5, Seite 1: Woche"));
    // de7's own heading is empty, so page 2's name "Notizen" is what it reads.
    QCOMPARE(nameOf("de7"), QStringLiteral("Seitentitel, Seite 2: Notizen"));
    QCOMPARE(nameOf("Rich6"), QStringLiteral("Textfeld, Seite 2: Notizen"));
    // A heading typed into, and the page's title.
    auto *de2 = form->control<controls::NoteField>(QStringLiteral("de2"));
    // Keys go to the end of de2's text, so its first line becomes "Einkaufen heute" without a
    // reload.
    de2->setFocus();
    QTest::keyClick(de2, Qt::Key_End);
    QTest::keyClicks(de2, QStringLiteral(" heute"));
    QCOMPARE(nameOf("Rich1"), QStringLiteral("Einkaufen heute, Textfeld 1 von 5, Seite 1: Woche"));
    // Rich3 has no heading, so only the page part of its name shows the new title.
    form->control<controls::NoteField>(QStringLiteral("de1"))->replaceFirstLine(QStringLiteral("Monat"));
    QCOMPARE(nameOf("Rich3"), QStringLiteral("Textfeld 3 von 5, Seite 1: Monat"));
    // Another site: its headings and page names.
    form->SiteClick(form->Site(2));
    QCOMPARE(nameOf("Rich1"), QStringLiteral("Textfeld 1 von 5, Seite 1"));
    QCOMPARE(nameOf("de7"), QStringLiteral("Seitentitel, Seite 2"));
}

QTEST_MAIN(TestFieldNames)
#include "tst_fieldnames.moc"
