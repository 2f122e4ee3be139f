// The Rich Text Format writer and reader: what one writes the other reads back, with its
// characters and formatting, and the file goes through the atomic writer.
#include "AnsiTextFile.h"
#include "RtfText.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

namespace {

// One run of text in one format; zero points leaves the font size unset, and an invalid colour
// leaves the foreground unset. The data rows fill the fields by position, in their order here.
struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double points = 0;
    QColor colour;
};
using Paragraph = QPair<Qt::Alignment, QList<Run>>;

// Fills doc with one block per paragraph and one inserted fragment per run, each in its own
// character format.
void build(QTextDocument &doc, const QList<Paragraph> &paragraphs)
{
    // A fixed default font keeps the document from depending on the system's default font.
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans")));
    QTextCursor cursor(&doc);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        // The first paragraph uses the block that every document starts with; each later one
        // inserts its own.
        if (i > 0)
            cursor.insertBlock();
        QTextBlockFormat block;
        block.setAlignment(paragraphs[i].first);
        // The block format is replaced whole, so the block carries only its alignment.
        cursor.setBlockFormat(block);
        for (const Run &run : paragraphs[i].second) {
            QTextCharFormat f;
            // Bold is set only when wanted, while italic and underline are set either way.
            if (run.bold)
                f.setFontWeight(QFont::Bold);
            f.setFontItalic(run.italic);
            f.setFontUnderline(run.underline);
            if (run.points > 0)
                f.setFontPointSize(run.points);
            if (run.colour.isValid())
                f.setForeground(run.colour);
            cursor.insertText(run.text, f);
        }
    }
}

// Each paragraph as its alignment and its runs, so that two documents can be compared.
QStringList describe(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Only the horizontal part of the alignment is compared.
        QString line = QStringLiteral("align=%1:").arg(int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // A weight counts as bold from QFont::Bold up, and an unset size prints as 0. A colour
            // is shown only where the foreground property exists, else "auto", so the reader must
            // not add a colour that the writer never had. A paragraph without runs gives only its
            // alignment.
            line += QStringLiteral("[%1|b%2 i%3 u%4 %5pt %6]")
                        .arg(it.fragment().text())
                        .arg(f.fontWeight() >= QFont::Bold)
                        .arg(f.fontItalic())
                        .arg(f.fontUnderline())
                        .arg(f.fontPointSize())
                        .arg(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name()
                                                                         : QStringLiteral("auto"));
        }
        out << line;
    }
    return out;
}

} // namespace

// Lets QList<Paragraph> serve as a column type in the data tables.
Q_DECLARE_METATYPE(QList<Paragraph>)

class RtfTextTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QList<Paragraph>>("paragraphs");
        // A bold 16-point run for a centred heading.
        Run heading{QStringLiteral("Einkauf"), true, false, false, 16, QColor()};
        QTest::newRow("heading and text")
            << QList<Paragraph>{{Qt::AlignHCenter, {heading}}, {Qt::AlignLeft, {{QStringLiteral("Milch")}}}};
        QTest::newRow("umlauts and euro")
            << QList<Paragraph>{{Qt::AlignLeft, {{QStringLiteral("Äpfel, Öl, Süßes für 3 €")}}}};
        // Braces and backslashes that RTF uses for groups and control words, and the literal text
        // "\par", must come back as plain text.
        QTest::newRow("braces and backslashes")
            << QList<Paragraph>{{Qt::AlignLeft, {{QStringLiteral("C:\\Daten\\{neu} \\par {}")}}}};
        // Empty paragraphs both between text and at the very end.
        QTest::newRow("empty lines")
            << QList<Paragraph>{{Qt::AlignLeft, {{QStringLiteral("a")}}},
                                {Qt::AlignLeft, {}},
                                {Qt::AlignLeft, {}},
                                {Qt::AlignLeft, {{QStringLiteral("b")}}},
                                {Qt::AlignLeft, {}}};
        // Characters that the code page cannot hold, one of them outside the Basic Multilingual
        // Plane.
        QTest::newRow("outside the code page")
            << QList<Paragraph>{{Qt::AlignLeft, {{QStringLiteral("Ω ≠ ∑ 😀 ?")}}}};
        QTest::newRow("mixed formats in one line")
            << QList<Paragraph>{{Qt::AlignRight,
                                 {{QStringLiteral("fett "), true},
                                  {QStringLiteral("schräg "), false, true},
                                  {QStringLiteral("unten "), false, false, true},
                                  {QStringLiteral("rot"), false, false, false, 12, QColor(Qt::red)}}}};
        QTest::newRow("tab") << QList<Paragraph>{{Qt::AlignLeft, {{QStringLiteral("a\tb")}}}};
        // A document always has one block, so the emptiest document is one paragraph with no runs.
        QTest::newRow("empty document") << QList<Paragraph>{{Qt::AlignLeft, {}}};
    }

    void roundTrip()
    {
        QFETCH(QList<Paragraph>, paragraphs);
        QTextDocument original;
        build(original, paragraphs);
        // The document written out as lines of RTF text.
        const QStringList lines = platform::rtfLines(original);
        // Every written character must be ASCII, so all others need escapes; a failure prints the
        // offending line.
        for (const QString &line : lines) {
            for (const QChar c : line)
                QVERIFY2(c.unicode() < 0x80, qPrintable(line));
        }
        QTextDocument back;
        // The lines are joined with CR LF before reading, as a file holds them.
        QVERIFY(platform::readRtf(lines.join(QStringLiteral("\r\n")), &back));
        // Plain text is compared before formats, so a lost character shows apart from a lost
        // format.
        QCOMPARE(back.toPlainText(), original.toPlainText());
        QCOMPARE(describe(back), describe(original));
    }

    // Text from another writer: hex escapes, Unicode with its fallback, groups to skip.
    void foreignDocument()
    {
        const QString rtf = QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1 Courier New;}}\n"
            "{\\colortbl ;\\red0\\green0\\blue255;}\n{\\*\\generator Writer 1.0;}{\\info{\\title Geheim}}\n"
            "\\viewkind4\\uc1\\pard\\f0\\fs20 Gr\\'fc\\'dfe \\u8364?\\b  fett\\b0\\par\n"
            "\\pard\\qc\\cf1\\f1 mitte\\par\n}");
        QTextDocument doc;
        QVERIFY(platform::readRtf(rtf, &doc));
        // The last paragraph mark begins an empty last line.
        QCOMPARE(doc.toPlainText(), QStringLiteral("Grüße € fett\nmitte\n"));
        // \qc centres the second paragraph.
        QCOMPARE(doc.begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        const QTextCharFormat blue = doc.begin().next().begin().fragment().charFormat();
        // \cf1 picks the second colour table entry, because the first entry is empty.
        QCOMPARE(blue.foreground().color(), QColor(0, 0, 255));
        // \f1 picks Courier New from the font table.
        QCOMPARE(blue.fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
    }

    void notRtf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain text") << QStringLiteral("Hallo");
        // Empty input is not RTF either.
        QTest::newRow("empty") << QString();
    }

    void notRtf()
    {
        QFETCH(QString, text);
        QTextDocument doc;
        QVERIFY(!platform::readRtf(text, &doc));
    }

    // Broken documents read what they can and never run past their end.
    void damagedDocument_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("text");
        // An unclosed group still yields its text, text after stray closing braces is still read,
        // and an escape or backslash cut off by the end adds nothing.
        QTest::newRow("unclosed group") << QStringLiteral("{\\rtf1 abc{\\b def") << QStringLiteral("abcdef");
        QTest::newRow("extra closing") << QStringLiteral("{\\rtf1 a}}}b") << QStringLiteral("ab");
        QTest::newRow("cut hex escape") << QStringLiteral("{\\rtf1 a\\'") << QStringLiteral("a");
        QTest::newRow("backslash at the end") << QStringLiteral("{\\rtf1 a\\") << QStringLiteral("a");
    }

    void damagedDocument()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, text);
        QTextDocument doc;
        // Damaged input still counts as RTF, so the reader returns true.
        QVERIFY(platform::readRtf(rtf, &doc));
        QCOMPARE(doc.toPlainText(), text);
    }

    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OutText.QIV"));
        QTextDocument doc;
        build(doc, {{Qt::AlignLeft, {{QStringLiteral("Zeile mit € und ü")}}}});
        QString error;
        QVERIFY(platform::writeRtfFile(path, doc, &error));
        QByteArray bytes;
        {
            // The inner scope closes the file before it is read back through readRtfFile.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
        }
        // The file starts with the RTF header and ends with the closing brace and CR LF.
        QVERIFY(bytes.startsWith("{\\rtf1"));
        QVERIFY(bytes.endsWith("}\r\n"));
        QTextDocument back;
        QVERIFY(platform::readRtfFile(path, &back, &error));
        QCOMPARE(back.toPlainText(), doc.toPlainText());
    }

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OutText.QIV"));
        QTextDocument first;
        build(first, {{Qt::AlignLeft, {{QStringLiteral("alt")}}}});
        QVERIFY(platform::writeRtfFile(path, first));
        // The hook makes every write fail, whatever the path.
        platform::setWriteFailureForTest([](const QString &) { return true; });
        QTextDocument second;
        build(second, {{Qt::AlignLeft, {{QStringLiteral("neu")}}}});
        QString error;
        const bool written = platform::writeRtfFile(path, second, &error);
        // The hook is cleared before any check, because a failing QVERIFY returns from the test
        // and would leave the hook set for the cases after it.
        platform::setWriteFailureForTest(nullptr);
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QTextDocument back;
        QVERIFY(platform::readRtfFile(path, &back));
        // The failed write leaves the first file's text in place.
        QCOMPARE(back.toPlainText(), QStringLiteral("alt"));
    }

    void missingFile()
    {
        QTemporaryDir dir;
        QTextDocument doc;
        QString error;
        // A missing file reads as false and fills in the error.
        QVERIFY(!platform::readRtfFile(dir.filePath(QStringLiteral("none")), &doc, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(RtfTextTest)
#include "tst_rtftext.moc"
