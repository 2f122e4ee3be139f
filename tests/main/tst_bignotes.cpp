// Big notes in the window: a line of 20,000 characters and a field of 20,000 lines are edited
// and saved back unchanged around the edits, and search hits and links in them select exactly
// their own characters, with word wrap on and off. Each case edits, finds or follows at the
// start, the middle and the end of the big text in one window.
#include "FileBytes.h"
#include "FormFixture.h"
#include "SiteFile.h"
#include "TabSet.h"

#include <QLineEdit>
#include <QMap>
#include <tuple>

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

// The first or last character of the long line, or its middle; the first line of the long
// field, a line in its middle, or the end of its last line.
Place placeIn(const QStringList &lines, Kind kind, Where where)
{
    const int line = kind != Kind::LongField ? 1 : where == Where::Start ? 0 : where == Where::Middle ? LongSize / 2 : LongSize - 1;
    const int column = where == Where::Start ? 0 : where == Where::Middle ? int(lines.at(line).size() / 2) : int(lines.at(line).size());
    return {line, column};
}

// Puts text into the field at the start, middle or end. In the line without blanks it takes
// the place of as many characters and stays glued to its neighbours; elsewhere it is a word
// of its own.
void putInto(QStringList &lines, Kind kind, Where where, const QString &text)
{
    const Place at = placeIn(lines, kind, where);
    QString &line = lines[at.line];
    if (kind == Kind::LineWithoutBlank)
        line.replace(qMin(at.column, int(line.size() - text.size())), text.size(), text);
    else if (where == Where::Start)
        line.prepend(text + QLatin1Char(' '));
    else if (where == Where::End)
        line.append(QLatin1Char(' ') + text);
    else
        line.insert(line.indexOf(QLatin1Char(' '), at.column), QLatin1Char(' ') + text);
}

// Where a text that occurs once stands.
Place placeOf(const QStringList &lines, const QString &text)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (const qsizetype column = lines.at(i).indexOf(text); column >= 0)
            return {i, int(column)};
    }
    return {-1, -1};
}

// The position as the class library counts it: every line before counts its CR LF as two.
int positionOf(const QStringList &lines, const Place &at)
{
    int position = at.column;
    for (int i = 0; i < at.line; ++i)
        position += int(lines.at(i).size()) + 2;
    return position;
}

sitefile::SiteContent siteHolding(const QMap<int, QStringList> &big)
{
    sitefile::SiteContent site;
    site.headings = QStringList(sitefile::HeadingCount);
    site.headings[0] = QStringLiteral("Titel");
    site.pageNames = QStringList(sitefile::PageCount, sitefile::unnamedPage());
    site.savedAt = QStringLiteral("Mo, 1.Jan 10:00 ");
    for (int k = 1; k <= sitefile::TextFieldCount; ++k)
        site.fields << big.value(k, {QStringLiteral("Feld %1").arg(k), QStringLiteral("zweite Zeile")});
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

// Types a word at the start of the first field and saves; the site then holds what the file should.
bool typedAtTheStartAndSaved(TForm1 *form, sitefile::SiteContent &site)
{
    form->Rich(1)->setFocus();
    form->Rich(1)->setSelection(0, 0);
    QTest::keyClicks(form->Rich(1), QStringLiteral("neu "));
    if (!form->Save(form))
        return false;
    site.fields[0][0].prepend(QStringLiteral("neu "));
    site.savedAt = form->st.SiteSavedAt;
    return true;
}

const std::pair<const char *, Kind> Kinds[] = {{"line without blank", Kind::LineWithoutBlank},
                                               {"line of words", Kind::LineOfWords},
                                               {"long field", Kind::LongField}};

} // namespace

Q_DECLARE_METATYPE(Kind)

namespace {

// Every kind, with word wrap on and off.
void addWrapRows()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("wordWrap");
    for (bool wrap : {true, false}) {
        for (const auto &[name, kind] : Kinds)
            QTest::addRow("%s, word wrap %s", name, wrap ? "on" : "off") << kind << wrap;
    }
}

} // namespace

class TestBigNotes : public QObject {
    Q_OBJECT
private slots:
    void editsSaveEveryOtherByteUnchanged_data();
    void editsSaveEveryOtherByteUnchanged();
    void bigFieldsNotEditedSaveAsLoaded();
    void siteOfManyMegabytesReloadsAndSavesAsLoaded();
    void searchSelectsTheHit_data();
    void searchSelectsTheHit();
    void findNextInTheLongLine();
    void linkSelectsTheLink_data();
    void linkSelectsTheLink();
    void doubleClickOnALinkFarDownAWrappedLine_data();
    void doubleClickOnALinkFarDownAWrappedLine();
};

void TestBigNotes::editsSaveEveryOtherByteUnchanged_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("fieldNumber");
    QTest::addColumn<bool>("wordWrap");
    // Rich1 is shown when the site loads; Rich7 lies on a page that is shown only later.
    for (const auto &[name, kind] : Kinds) {
        QTest::addRow("%s, shown field, word wrap on", name) << kind << 1 << true;
        QTest::addRow("%s, field on a later page, word wrap off", name) << kind << 7 << false;
    }
}

void TestBigNotes::editsSaveEveryOtherByteUnchanged()
{
    QFETCH(Kind, kind);
    QFETCH(int, fieldNumber);
    QFETCH(bool, wordWrap);
    FormFixture f;
    const QStringList loaded = bigField(kind);
    sitefile::SiteContent site = siteHolding({{fieldNumber, loaded}});
    TForm1 *form = startOn(f, site, wordWrap);
    QVERIFY(form);
    form->control<controls::TabSet>(QStringLiteral("TabSet1"))->setTabIndex(fieldNumber == 1 ? 0 : 2);
    controls::NoteField *field = form->Rich(fieldNumber);
    QVERIFY(field->isVisible());
    QCOMPARE(field->wordWrap(), wordWrap);

    // From the end back to the start, so that each place stands where the loaded text has it.
    field->setFocus();
    QStringList &edited = site.fields[fieldNumber - 1];
    for (Where where : {Where::End, Where::Middle, Where::Start}) {
        const Place at = placeIn(loaded, kind, where);
        const int position = positionOf(loaded, at);
        field->setSelection(position, 0);
        QTest::keyClicks(field, QStringLiteral("XY"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QStringLiteral("Z"));
        QCOMPARE(field->selStart(), position + 2);
        edited[at.line].insert(at.column, QStringLiteral("XZ"));
    }
    QVERIFY(form->st.Modified);

    QVERIFY(form->Save(form));
    site.savedAt = form->st.SiteSavedAt;
    QCOMPARE(testfiles::bytesOf(f.path(QStringLiteral("01 Site.QIV"))), fileBytesOf(site));
}

void TestBigNotes::bigFieldsNotEditedSaveAsLoaded()
{
    // Big fields that were shown or never shown, saved after an edit elsewhere.
    FormFixture f;
    sitefile::SiteContent site = siteHolding(
        {{2, bigField(Kind::LineWithoutBlank)}, {6, bigField(Kind::LineOfWords)}, {12, bigField(Kind::LongField)}});
    TForm1 *form = startOn(f, site, true);
    QVERIFY(form);
    QVERIFY(typedAtTheStartAndSaved(form, site));
    QCOMPARE(testfiles::bytesOf(f.path(QStringLiteral("01 Site.QIV"))), fileBytesOf(site));
}

void TestBigNotes::siteOfManyMegabytesReloadsAndSavesAsLoaded()
{
    // Big enough that loading the site and filling its field each make room on the heap for
    // it first; loaded again while the field is shown, the one room lies within the other.
    FormFixture f;
    QStringList many;
    for (int i = 0; i < 600000; ++i)
        many << QStringLiteral("Zeile %1 von vielen").arg(i);
    sitefile::SiteContent site = siteHolding({{1, many}, {12, bigField(Kind::LongField)}});
    TForm1 *form = startOn(f, site, true);
    QVERIFY(form);
    form->Load(form);
    QVERIFY(form->Rich(1)->isVisible());
    QCOMPARE(form->Rich(1)->lines(), many);
    QVERIFY(typedAtTheStartAndSaved(form, site));
    QCOMPARE(testfiles::bytesOf(f.path(QStringLiteral("01 Site.QIV"))), fileBytesOf(site));
}

void TestBigNotes::searchSelectsTheHit_data() { addWrapRows(); }

void TestBigNotes::searchSelectsTheHit()
{
    QFETCH(Kind, kind);
    QFETCH(bool, wordWrap);
    FormFixture f;
    const std::pair<Where, QString> words[] = {
        {Where::Start, QStringLiteral("Anfang")}, {Where::Middle, QStringLiteral("Mitte")}, {Where::End, QStringLiteral("Schluss")}};
    QStringList lines = bigField(kind);
    for (const auto &[where, word] : words)
        putInto(lines, kind, where, word);
    // On a page that is not shown when the site loads.
    TForm1 *form = startOn(f, siteHolding({{7, lines}}), wordWrap);
    QVERIFY(form);
    controls::NoteField *field = form->Rich(7);
    QCOMPARE(field->wordWrap(), wordWrap);
    for (const auto &[where, word] : words) {
        // A new search text starts a new pass, from the first field of the open site.
        form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(word.toLower());
        form->ButtonFindClick();
        QVERIFY(form->st.SearchHitActive);
        QCOMPARE(form->control<controls::TabSet>(QStringLiteral("TabSet1"))->tabIndex(), 2);
        QCOMPARE(field->selectedText(), word);
        QCOMPARE(field->selStart(), positionOf(lines, placeOf(lines, word)));
        QCOMPARE(field->selLength(), int(word.size()));
    }
}

void TestBigNotes::findNextInTheLongLine()
{
    // The next hit on the line of a hit, a few words on, in the middle of the long line.
    FormFixture f;
    QStringList lines = bigField(Kind::LineOfWords);
    putInto(lines, Kind::LineOfWords, Where::Middle, QStringLiteral("Schatz"));
    const Place first = placeOf(lines, QStringLiteral("Schatz"));
    const Place second{first.line, first.column + 100};
    lines[second.line].replace(second.column, 6, QStringLiteral("SCHATZ"));
    TForm1 *form = startOn(f, siteHolding({{1, lines}}), true);
    QVERIFY(form);
    form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("schatz"));
    form->ButtonFindClick();
    QCOMPARE(form->Rich(1)->selStart(), positionOf(lines, first));
    form->ButtonFindClick();
    QCOMPARE(form->Rich(1)->selectedText(), QStringLiteral("SCHATZ"));
    QCOMPARE(form->Rich(1)->selStart(), positionOf(lines, second));
}

void TestBigNotes::linkSelectsTheLink_data() { addWrapRows(); }

void TestBigNotes::linkSelectsTheLink()
{
    QFETCH(Kind, kind);
    QFETCH(bool, wordWrap);
    FormFixture f;
    // One field for each place: the first link marker of a line decides its link.
    const std::tuple<int, Where, QString> links[] = {{1, Where::Start, QStringLiteral("www.anfang.de")},
                                                     {2, Where::Middle, QStringLiteral("www.mitte.de")},
                                                     {3, Where::End, QStringLiteral("www.schluss.de")}};
    QMap<int, QStringList> fields;
    for (const auto &[fieldNumber, where, address] : links) {
        fields[fieldNumber] = bigField(kind);
        putInto(fields[fieldNumber], kind, where, address);
    }
    TForm1 *form = startOn(f, siteHolding(fields), wordWrap);
    QVERIFY(form);
    form->st.BrowserMode = QStringLiteral("0");
    for (const auto &[fieldNumber, where, address] : links) {
        const QStringList &lines = fields[fieldNumber];
        const Place at = placeOf(lines, address);
        // Without a blank behind it, a link runs on to the end of its line.
        const QString link = kind == Kind::LineWithoutBlank ? lines.at(at.line).mid(at.column) : address;
        controls::NoteField *field = form->Rich(fieldNumber);
        QCOMPARE(field->wordWrap(), wordWrap);
        // The caret in the link, behind its marker.
        field->setSelection(positionOf(lines, at) + 5, 0);
        f.shell.clear();
        form->Memo1DblClick(field);
        QCOMPARE(f.shell.calls().size(), 1);
        QCOMPARE(f.shell.calls().first().target, link);
        QCOMPARE(field->selectedText(), link);
        QCOMPARE(field->selStart(), positionOf(lines, at));
        QCOMPARE(field->selLength(), int(link.size()));
    }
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
    const QString address = QStringLiteral("www.example.org");
    QStringList lines = bigField(kind);
    putInto(lines, kind, Where::End, address);
    const Place at = placeOf(lines, address);
    TForm1 *form = startOn(f, siteHolding({{1, lines}}), true);
    QVERIFY(form);
    form->st.BrowserMode = QStringLiteral("0");
    controls::NoteField *field = form->Rich(1);
    // Scrolled to the link, as a user would, and double-clicked in its host name.
    field->setSelection(positionOf(lines, at) + 6, 0);
    field->ensureCursorVisible();
    QTest::mouseDClick(field->viewport(), Qt::LeftButton, Qt::NoModifier, field->cursorRect().center());
    QCOMPARE(f.shell.calls().size(), 1);
    QCOMPARE(f.shell.calls().first().target, address);
    QCOMPARE(field->selectedText(), address);
    QCOMPARE(field->selStart(), positionOf(lines, at));
}

QTEST_MAIN(TestBigNotes)
#include "tst_bignotes.moc"
