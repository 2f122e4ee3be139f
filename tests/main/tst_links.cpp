// Links in the notes, double-clicked in the window as a user does: the link on the row that the
// field shows is opened.
#include "FieldRun.h"
#include "FormFixture.h"

namespace {

// A marker in a table's text: as many filler words go there as it takes for the text behind
// them to begin a row of its own.
const QChar RowBreak(0x00B6);

// Sets the text; a RowBreak becomes filler words so that what follows begins a new row.
bool setText(controls::NoteField *field, const QString &text)
{
    const qsizetype marker = text.indexOf(RowBreak);
    if (marker < 0) {
        field->setLines({text});
        return true;
    }
    for (int words = 0; words < 100; ++words) {
        const QString filler = QString(QStringLiteral("aa ")).repeated(words);
        field->setLines({text.left(marker) + filler + text.mid(marker + 1)});
        const int behind = int(marker + filler.size());
        if (field->layout().rowStart({0, behind}).column == behind)
            return true;
    }
    return false;
}

} // namespace

class TestLinks : public QObject {
    Q_OBJECT
private slots:
    void doubleClickOpensTheLinkOnItsRow_data();
    void doubleClickOpensTheLinkOnItsRow();
};

void TestLinks::doubleClickOpensTheLinkOnItsRow_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");   // a RowBreak starts a new row there
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("clicked"); // the double click goes on its last character
    QTest::addColumn<QString>("opened");  // what the shell is handed, empty for nothing
    QTest::addColumn<QString>("selected");

    const QString issueText = QStringLiteral("write to bob@example.org about the plan and also remember to look at "
                                             "the project page www.example.org later");
    QTest::newRow("a mail address on the first row, a web address on a later one")
        << "Rich1" << issueText << true << "bob@example" << "Mailto:bob@example.org" << "bob@example.org";
    QTest::newRow("the mail address alone on its line")
        << "Rich1" << "bob@example.org" << true << "bob@example" << "Mailto:bob@example.org" << "bob@example.org";
    QTest::newRow("the same line without word wrap")
        << "Rich1" << issueText << false << "bob@example" << "" << "example";
    QTest::newRow("a heading keeps its line")
        << "de2" << "bob@example.org und www.a.de" << false << "bob@example" << "" << "example";
    QTest::newRow("a link at the start of the second row")
        << "Rich1" << QStringLiteral("zuerst %1www.beispiel.de und mehr").arg(RowBreak) << true << "www.beispiel"
        << "www.beispiel.de" << "www.beispiel.de";
    QTest::newRow("a link on the row above is not this row's")
        << "Rich1" << QStringLiteral("www.a.de %1dann weiter").arg(RowBreak) << true << "weiter" << "" << "weiter";
    QTest::newRow("a web marker before the caret, a mail address at it")
        << "Rich1" << QStringLiteral("oben %1www.a.de oder an@b.de").arg(RowBreak) << true << "an@b"
        << "Mailto:an@b.de" << "an@b.de";
    QTest::newRow("a web marker before the caret, the caret behind its address")
        << "Rich1" << QStringLiteral("oben %1www.a.de und weiter").arg(RowBreak) << true << "weiter"
        << "www.a.de" << "www.a.de";
    QTest::newRow("a link longer than a row, clicked on its last row")
        << "Rich1" << "siehe www.example.org/ein-sehr-langer-pfad/der-nicht-in-eine-zeile-passt/ende" << true
        << "passt/ende" << "www.example.org/ein-sehr-langer-pfad/der-nicht-in-eine-zeile-passt/ende"
        << "www.example.org/ein-sehr-langer-pfad/der-nicht-in-eine-zeile-passt/ende";
}

void TestLinks::doubleClickOpensTheLinkOnItsRow()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    QFETCH(QString, clicked);
    QFETCH(QString, opened);
    QFETCH(QString, selected);
    FormFixture f;
    f.writeConfig();
    TForm1 *form = f.start();
    QVERIFY(form);
    form->st.BrowserMode = QStringLiteral("1");
    auto *edit = form->control<controls::NoteField>(field);
    QVERIFY(edit->isVisible());
    edit->setWordWrap(wrap);
    QVERIFY2(setText(edit, text), "no row begins behind the marker");
    const QString line = edit->firstLine();
    const int at = int(line.indexOf(clicked) + clicked.size() - 1);
    edit->ensureCursorVisible();
    const QPoint point = edit->layout().characterRect({0, at}).center();
    f.shell.clear();
    notemodel::doubleClick(edit->viewport(), point);
    QStringList targets;
    for (const platform::ShellCall &call : f.shell.calls())
        targets << call.target;
    QCOMPARE(targets, opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(edit->selectedText(), selected);
    QCOMPARE(edit->firstLine(), line);
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
