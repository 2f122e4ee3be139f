// End, Home, selections and moves on rows that break inside a word, and select all, as Qt's own
// text field does them: the same keys on the same text in a QPlainTextEdit of the same size and
// font must end at the same places.
#include "NoteField.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using controls::NoteField;

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
};
using Keys = QList<Key>;

const QString Word = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitaensmuetzenabzeichen");

// Rows that break at a blank, then rows that break inside a long word, then a short row.
QString fieldText() { return QStringLiteral("ab ") + Word + Word + Word + QStringLiteral(" cd efg\nzweite Zeile\nende"); }

} // namespace

Q_DECLARE_METATYPE(Keys)

class TestFieldRows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keysAsInQtsField_data();
    void keysAsInQtsField();

private:
    NoteField *m_field = nullptr;
    QPlainTextEdit *m_qt = nullptr;
};

void TestFieldRows::initTestCase()
{
    m_field = new NoteField;
    m_qt = new QPlainTextEdit;
    for (QAbstractScrollArea *w : {static_cast<QAbstractScrollArea *>(m_field), static_cast<QAbstractScrollArea *>(m_qt)}) {
        w->resize(300, 200);
        w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    m_qt->setFont(m_field->font());
    m_qt->setPlainText(fieldText());
    m_field->setLines(fieldText().split(QLatin1Char('\n')));
    // Both break the long line into the same rows: the comparisons below mean something.
    const QTextLayout *rows = m_qt->document()->firstBlock().layout();
    QVERIFY(rows->lineCount() > 3);
    for (int i = 0; i < rows->lineCount(); ++i) {
        const int start = rows->lineAt(i).textStart();
        QCOMPARE(m_field->layout().rowStart({0, start}).column, start);
    }
}

void TestFieldRows::keysAsInQtsField_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("typed");
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // Column 10 lies in the second row, which breaks inside the word.
    QTest::newRow("End, then typing") << 10 << Keys{{Qt::Key_End, {}}} << QStringLiteral("X");
    QTest::newRow("End twice") << 10 << Keys{{Qt::Key_End, {}}, {Qt::Key_End, {}}} << QString();
    QTest::newRow("Shift+End") << 10 << Keys{{Qt::Key_End, shift}} << QString();
    QTest::newRow("End, then Home") << 10 << Keys{{Qt::Key_End, {}}, {Qt::Key_Home, {}}} << QString();
    QTest::newRow("End, then Shift+Home") << 10 << Keys{{Qt::Key_End, {}}, {Qt::Key_Home, shift}} << QString();
    QTest::newRow("End on a row that breaks at a blank") << 1 << Keys{{Qt::Key_End, {}}} << QStringLiteral("X");
    QTest::newRow("Down to such a row, then End") << 1 << Keys{{Qt::Key_Down, {}}, {Qt::Key_End, {}}} << QStringLiteral("X");
    QTest::newRow("End, then Down") << 10 << Keys{{Qt::Key_End, {}}, {Qt::Key_Down, {}}} << QStringLiteral("X");
    // Select all starts Up and Down afresh from the caret's new place.
    QTest::newRow("Down, select all, Up") << 8 << Keys{{Qt::Key_Down, {}}, {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Up, {}}}
                                          << QString();
    QTest::newRow("Down, select all, Up, Up")
        << 40 << Keys{{Qt::Key_Down, {}}, {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Up, {}}, {Qt::Key_Up, {}}} << QString();
}

void TestFieldRows::keysAsInQtsField()
{
    QFETCH(int, start);
    QFETCH(Keys, keys);
    QFETCH(QString, typed);
    m_qt->setPlainText(fieldText());
    m_field->setLines(fieldText().split(QLatin1Char('\n')));
    QTextCursor cursor = m_qt->textCursor();
    cursor.setPosition(start);
    m_qt->setTextCursor(cursor);
    m_field->setSelection(start, 0);
    for (const Key &k : keys) {
        QTest::keyClick(m_qt, k.key, k.mods);
        QTest::keyClick(m_field, k.key, k.mods);
    }
    QTest::keyClicks(m_qt, typed);
    QTest::keyClicks(m_field, typed);
    QCOMPARE(m_field->storedText(), m_qt->toPlainText());
    QCOMPARE(int(m_field->text().offset(m_field->caret())), m_qt->textCursor().position());
    QCOMPARE(int(m_field->text().offset(m_field->anchor())), m_qt->textCursor().anchor());
}

QTEST_MAIN(TestFieldRows)
#include "tst_fieldrows.moc"
