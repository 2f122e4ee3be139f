// Big notes in the window: a line of 20,000 characters and a field of 20,000 lines are edited
// and saved back unchanged around the edit, and search hits and links in them select exactly
// their own characters, with word wrap on and off.
#include "FileBytes.h"
#include "FormFixture.h"
#include "SiteFile.h"
#include "TabSet.h"

#include <QLineEdit>
#include <functional>

namespace {

enum class Kind { LineWithoutBlank, LineOfWords, LongField };
enum class Where { Start, Middle, End };

constexpr int LongSize = 20000;

// A text field that holds one big thing.
QStringList bigField(Kind kind)
{
    switch (kind) {
    case Kind::LineWithoutBlank: {
        QString line;
        line.reserve(LongSize);
        while (line.size() < LongSize)
            line += QStringLiteral("0123456789");
        return {QStringLiteral("davor"), line, QStringLiteral("danach")};
    }
    case Kind::LineOfWords: {
        QStringList words;
        for (int i = 0; i < LongSize / 10; ++i)
            words << QStringLiteral("Wort%1").arg(i, 5, 10, QLatin1Char('0'));
        return {QStringLiteral("davor"), words.join(QLatin1Char(' ')), QStringLiteral("danach")};
    }
    case Kind::LongField: {
        QStringList lines;
        lines.reserve(LongSize);
        for (int i = 0; i < LongSize; ++i)
            lines << QStringLiteral("Zeile %1").arg(i, 5, 10, QLatin1Char('0'));
        return lines;
    }
    }
    return {};
}

// A place in a field: its line and column.
struct Place {
    int line = 0;
    int column = 0;
};

// Where an edit goes: the first or last character of the long line, or its middle; the first
// line of the long field, a line in its middle, or the end of its last line.
Place editPlace(const QStringList &lines, Kind kind, Where where)
{
    const int line = kind != Kind::LongField ? 1 : where == Where::Start ? 0 : where == Where::Middle ? LongSize / 2 : LongSize - 1;
    const int column = where == Where::Start ? 0 : where == Where::Middle ? int(lines.at(line).size() / 2) : int(lines.at(line).size());
    return {line, column};
}

// Puts text into the field near its start, middle or end, so that it occurs once; a text
// without a blank stays glued to its neighbours in the line without blanks.
Place putInto(QStringList &lines, Kind kind, Where where, const QString &text)
{
    Place at = editPlace(lines, kind, where);
    QString &line = lines[at.line];
    if (kind == Kind::LineWithoutBlank) {
        at.column = qMin(at.column, int(line.size() - text.size()));
        line.replace(at.column, text.size(), text);
        return at;
    }
    // At a word boundary, with blanks around it.
    if (where == Where::Start) {
        line.prepend(text + QLatin1Char(' '));
        return {at.line, 0};
    }
    if (where == Where::End) {
        line.append(QLatin1Char(' ') + text);
        return {at.line, int(line.size() - text.size())};
    }
    const int blank = int(line.indexOf(QLatin1Char(' '), at.column));
    line.insert(blank, QLatin1Char(' ') + text);
    return {at.line, blank + 1};
}

// The position as the class library counts it: every line before counts its CR LF as two.
int positionOf(const QStringList &lines, const Place &at)
{
    int position = at.column;
    for (int i = 0; i < at.line; ++i)
        position += int(lines.at(i).size()) + 2;
    return position;
}

sitefile::SiteContent siteHolding(int fieldNumber, const QStringList &big)
{
    sitefile::SiteContent site;
    site.headings = QStringList(sitefile::HeadingCount);
    site.headings[0] = QStringLiteral("Titel");
    site.pageNames = QStringList(sitefile::PageCount, sitefile::unnamedPage());
    site.savedAt = QStringLiteral("Mo, 1.Jan 10:00 ");
    for (int k = 1; k <= sitefile::TextFieldCount; ++k)
        site.fields << QStringList{QStringLiteral("Feld %1").arg(k), QStringLiteral("zweite Zeile")};
    site.fields[fieldNumber - 1] = big;
    return site;
}

// The site file's bytes: every line ends with CR LF; the texts here are ASCII.
QByteArray fileBytesOf(const sitefile::SiteContent &site)
{
    return (sitefile::compose(site).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Starts the window on site 1 holding the site, with word wrap as given.
TForm1 *startOn(FormFixture &f, const sitefile::SiteContent &site, bool wordWrap)
{
    f.writeConfig();
    QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
    config[26] = wordWrap ? QStringLiteral("1") : QStringLiteral("0");
    if (!platform::writeAnsiLines(f.path(QStringLiteral("Config.QIV")), config))
        return nullptr;
    if (!platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")), sitefile::compose(site)))
        return nullptr;
    return f.start();
}

// The tab index of the page that holds Rich1 or Rich7.
int pageOf(int fieldNumber) { return fieldNumber == 1 ? 0 : 2; }

void addKindRows(const char *suffix, const std::function<void(const QByteArray &, Kind, Where)> &row)
{
    const std::pair<const char *, Kind> kinds[] = {{"line without blank", Kind::LineWithoutBlank},
                                                   {"line of words", Kind::LineOfWords},
                                                   {"long field", Kind::LongField}};
    const std::pair<const char *, Where> places[] = {{"start", Where::Start}, {"middle", Where::Middle}, {"end", Where::End}};
    for (const auto &[kindName, kind] : kinds) {
        for (const auto &[whereName, where] : places)
            row(QByteArray(kindName) + ", " + whereName + suffix, kind, where);
    }
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Where)

namespace {

// Every kind and place, with word wrap on and off.
void addWrapRows()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Where>("where");
    QTest::addColumn<bool>("wordWrap");
    for (bool wrap : {true, false}) {
        addKindRows(wrap ? ", word wrap on" : ", word wrap off", [wrap](const QByteArray &name, Kind kind, Where where) {
            QTest::newRow(name.constData()) << kind << where << wrap;
        });
    }
}

} // namespace

class TestBigNotes : public QObject {
    Q_OBJECT
private slots:
    void editAndSaveKeepEveryOtherByte_data();
    void editAndSaveKeepEveryOtherByte();
    void bigFieldsNotEditedSaveAsLoaded();
    void searchSelectsTheHit_data();
    void searchSelectsTheHit();
    void findNextInTheLongLine();
    void linkSelectsTheLink_data();
    void linkSelectsTheLink();
    void doubleClickOnALinkFarDownAWrappedLine_data();
    void doubleClickOnALinkFarDownAWrappedLine();
};

void TestBigNotes::editAndSaveKeepEveryOtherByte_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Where>("where");
    QTest::addColumn<int>("fieldNumber");
    QTest::addColumn<bool>("wordWrap");
    // Rich1 is shown when the site loads; Rich7 lies on a page that is shown only later.
    for (int fieldNumber : {1, 7}) {
        const bool wrap = fieldNumber == 1;
        addKindRows(wrap ? ", shown field, word wrap on" : ", field on a later page, word wrap off",
                    [fieldNumber, wrap](const QByteArray &name, Kind kind, Where where) {
                        QTest::newRow(name.constData()) << kind << where << fieldNumber << wrap;
                    });
    }
}

void TestBigNotes::editAndSaveKeepEveryOtherByte()
{
    QFETCH(Kind, kind);
    QFETCH(Where, where);
    QFETCH(int, fieldNumber);
    QFETCH(bool, wordWrap);
    FormFixture f;
    sitefile::SiteContent site = siteHolding(fieldNumber, bigField(kind));
    TForm1 *form = startOn(f, site, wordWrap);
    QVERIFY(form);
    form->control<platform::TabSet>(QStringLiteral("TabSet1"))->setTabIndex(pageOf(fieldNumber));
    platform::RichEdit *field = form->Rich(fieldNumber);
    QVERIFY(field->isVisible());
    QCOMPARE(field->wordWrap(), wordWrap);

    QStringList &lines = site.fields[fieldNumber - 1];
    const Place at = editPlace(lines, kind, where);
    const int position = positionOf(lines, at);
    field->setFocus();
    field->setSelection(position, 0);
    QTest::keyClicks(field, QStringLiteral("XY"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("Z"));
    QCOMPARE(field->selStart(), position + 2);
    QVERIFY(form->st.Modified);

    QVERIFY(form->Save(form));
    lines[at.line].insert(at.column, QStringLiteral("XZ"));
    site.savedAt = form->st.SiteSavedAt;
    QCOMPARE(testfiles::bytesOf(f.path(QStringLiteral("01 Site.QIV"))), fileBytesOf(site));
}

void TestBigNotes::bigFieldsNotEditedSaveAsLoaded()
{
    // Big fields that were shown or never shown, saved after an edit elsewhere.
    FormFixture f;
    sitefile::SiteContent site = siteHolding(2, bigField(Kind::LineWithoutBlank));
    site.fields[5] = bigField(Kind::LineOfWords);
    site.fields[11] = bigField(Kind::LongField);
    TForm1 *form = startOn(f, site, true);
    QVERIFY(form);
    form->Rich(1)->setFocus();
    form->Rich(1)->setSelection(0, 0);
    QTest::keyClicks(form->Rich(1), QStringLiteral("neu "));
    QVERIFY(form->Save(form));
    site.fields[0][0].prepend(QStringLiteral("neu "));
    site.savedAt = form->st.SiteSavedAt;
    QCOMPARE(testfiles::bytesOf(f.path(QStringLiteral("01 Site.QIV"))), fileBytesOf(site));
}

void TestBigNotes::searchSelectsTheHit_data()
{
    addWrapRows();
}

void TestBigNotes::searchSelectsTheHit()
{
    QFETCH(Kind, kind);
    QFETCH(Where, where);
    QFETCH(bool, wordWrap);
    FormFixture f;
    QStringList lines = bigField(kind);
    const Place at = putInto(lines, kind, where, QStringLiteral("Schatz"));
    // On a page that is not shown when the search begins.
    TForm1 *form = startOn(f, siteHolding(7, lines), wordWrap);
    QVERIFY(form);
    QCOMPARE(form->Rich(7)->wordWrap(), wordWrap);
    form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("schatz"));
    form->ButtonFindClick();
    QVERIFY(form->st.SearchHitActive);
    QCOMPARE(form->control<platform::TabSet>(QStringLiteral("TabSet1"))->tabIndex(), 2);
    QCOMPARE(form->Rich(7)->textCursor().selectedText(), QStringLiteral("Schatz"));
    QCOMPARE(form->Rich(7)->selStart(), positionOf(lines, at));
    QCOMPARE(form->Rich(7)->selLength(), 6);
}

void TestBigNotes::findNextInTheLongLine()
{
    // The next hit on the line of a hit, a few words on, in the middle of the long line.
    FormFixture f;
    QStringList lines = bigField(Kind::LineOfWords);
    const Place first = putInto(lines, Kind::LineOfWords, Where::Middle, QStringLiteral("Schatz"));
    const int second = first.column + 100;
    lines[first.line].replace(second, 6, QStringLiteral("SCHATZ"));
    TForm1 *form = startOn(f, siteHolding(1, lines), true);
    QVERIFY(form);
    form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("schatz"));
    form->ButtonFindClick();
    QCOMPARE(form->Rich(1)->selStart(), positionOf(lines, first));
    form->ButtonFindClick();
    QCOMPARE(form->Rich(1)->textCursor().selectedText(), QStringLiteral("SCHATZ"));
    QCOMPARE(form->Rich(1)->selStart(), positionOf(lines, {first.line, second}));
}

void TestBigNotes::linkSelectsTheLink_data()
{
    addWrapRows();
}

void TestBigNotes::linkSelectsTheLink()
{
    QFETCH(Kind, kind);
    QFETCH(Where, where);
    QFETCH(bool, wordWrap);
    FormFixture f;
    QStringList lines = bigField(kind);
    const QString address = QStringLiteral("www.example.org");
    const Place at = putInto(lines, kind, where, address);
    // Without a blank behind it, a link runs on to the end of its line.
    const QString link = kind == Kind::LineWithoutBlank ? lines.at(at.line).mid(at.column) : address;
    TForm1 *form = startOn(f, siteHolding(1, lines), wordWrap);
    QVERIFY(form);
    form->st.BrowserMode = QStringLiteral("0");
    platform::RichEdit *field = form->Rich(1);
    QCOMPARE(field->wordWrap(), wordWrap);
    // The caret in the link, behind its marker.
    field->setSelection(positionOf(lines, at) + 5, 0);
    form->Memo1DblClick(field);
    QCOMPARE(f.shell.calls().size(), 1);
    QCOMPARE(f.shell.calls().first().target, link);
    QCOMPARE(field->textCursor().selectedText(), link);
    QCOMPARE(field->selStart(), positionOf(lines, at));
    QCOMPARE(field->selLength(), int(link.size()));
}

void TestBigNotes::doubleClickOnALinkFarDownAWrappedLine_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("line without blank") << Kind::LineWithoutBlank;
    QTest::newRow("line of words") << Kind::LineOfWords;
}

void TestBigNotes::doubleClickOnALinkFarDownAWrappedLine()
{
    QFETCH(Kind, kind);
    FormFixture f;
    QStringList lines = bigField(kind);
    const QString address = QStringLiteral("www.example.org");
    const Place at = putInto(lines, kind, Where::End, address);
    TForm1 *form = startOn(f, siteHolding(1, lines), true);
    QVERIFY(form);
    form->st.BrowserMode = QStringLiteral("0");
    platform::RichEdit *field = form->Rich(1);
    // Scrolled to the link, as a user would, and double-clicked in its host name.
    field->setSelection(positionOf(lines, at) + 6, 0);
    field->ensureCursorVisible();
    QTest::mouseDClick(field->viewport(), Qt::LeftButton, Qt::NoModifier, field->cursorRect().center());
    QCOMPARE(f.shell.calls().size(), 1);
    QCOMPARE(f.shell.calls().first().target, address);
    QCOMPARE(field->textCursor().selectedText(), address);
    QCOMPARE(field->selStart(), positionOf(lines, at));
}

QTEST_MAIN(TestBigNotes)
#include "tst_bignotes.moc"
