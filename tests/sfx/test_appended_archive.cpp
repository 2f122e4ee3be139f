// The archive reader on bytes alone: the trailer, member headers, and which archives it
// unpacks or refuses.

#include "AppendedArchive.h"
#include "ArchiveBuilder.h"

#include <QTest>

#include <optional>

namespace {

// Serves an in-memory file to the reader through the same interface as the fuzz harness's source.
// A read succeeds only when the whole range lies inside the bytes, so a read of the trailer from a
// file shorter than one fails rather than returning a partial buffer.
class BytesSource : public sfx::ArchiveSource {
public:
    explicit BytesSource(const QByteArray &bytes) : m_bytes(bytes) {}
    int64_t size() const override { return m_bytes.size(); }
    bool readAt(int64_t offset, char *buffer, int64_t length) override
    {
        if (offset < 0 || length < 0 || offset + length > m_bytes.size())
            return false;
        std::copy_n(m_bytes.constData() + offset, length, buffer);
        return true;
    }

private:
    QByteArray m_bytes;
};

// The plan's members reduced to name, data offset and size, so that a whole expected list can be
// compared with one QCOMPARE.
struct Member {
    QByteArray name;
    qint64 dataOffset;
    qint64 size;
    bool operator==(const Member &o) const
    {
        return name == o.name && dataOffset == o.dataOffset && size == o.size;
    }
};

// QTest calls this overload to print a Member when a QCOMPARE on member lists fails; the string it
// returns is freed by QTest.
char *toString(const Member &m)
{
    return QTest::toString(QByteArray(m.name + " at " + QByteArray::number(m.dataOffset) + " size "
                                      + QByteArray::number(m.size)));
}

// Copies each planned member in the plan's order, so the comparison also checks the order the
// reader found them in.
QList<Member> planned(const sfx::ArchivePlan &plan)
{
    QList<Member> members;
    for (const sfx::PlannedMember &m : plan.members)
        members.append({QByteArray::fromStdString(m.memberName), m.dataOffset, m.memberSize});
    return members;
}

// L is 22, the launcher image's length; every expected offset in the plan rows is counted from it.
const QByteArray Launcher("launcher program image");
const qint64 L = Launcher.size();
constexpr qint64 H = sfx::MemberHeaderSize;

} // namespace

// Registers the row types so that addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(QList<Member>)
Q_DECLARE_METATYPE(sfx::PlanOutcome)

class TestAppendedArchive : public QObject {
    Q_OBJECT
private slots:
    void trailer_data()
    {
        QTest::addColumn<QByteArray>("trailer");
        QTest::addColumn<qint64>("offset"); // -1: no number
        QTest::newRow("nine digits") << QByteArray("\x09" "000001234") << qint64(1234);
        QTest::newRow("zero") << QByteArray("\x09" "000000000") << qint64(0);
        QTest::newRow("largest") << QByteArray("\x09" "999999999") << qint64(999999999);
        QTest::newRow("letter") << QByteArray("\x09" "00000123x") << qint64(-1);
        QTest::newRow("blank") << QByteArray("\x09" " 00001234") << qint64(-1);
        QTest::newRow("hex") << QByteArray("\x09" "$0000FFFF") << qint64(-1);
        QTest::newRow("sign alone") << QByteArray("\x01" "-00000000") << qint64(-1);
        QTest::newRow("empty short string") << QByteArray(1, '\0') + "000001234" << qint64(-1);
        // The length byte says how many of the nine characters count.
        QTest::newRow("shorter string") << QByteArray("\x05" "00012abcd") << qint64(12);
        QTest::newRow("longer than nine") << QByteArray("\x0A" "000001234") << qint64(-1);
    }
    void trailer()
    {
        QFETCH(QByteArray, trailer);
        QFETCH(qint64, offset);
        const std::optional<int64_t> parsed = sfx::parseTrailer(trailer.toStdString());
        QCOMPARE(parsed.value_or(-1), offset);
    }

    // The parser accepts a leading minus sign, so "-00000012" reads as -12; value_or(0) makes a
    // parse failure show up as 0. Such a negative offset is then refused by the plan as outside
    // the file (see "negative offset").
    void signedOffsetIsANumber()
    {
        QCOMPARE(sfx::parseTrailer(std::string("\x09-00000012")).value_or(0), -12);
    }

    void headerFields()
    {
        // Filler after the name is no part of it; the size is little-endian.
        QByteArray header = QByteArray::fromStdString(sfx::memberHeaderBytes("ab", 0x01020304));
        QCOMPARE(header.size(), qsizetype(H));
        // The size sits at bytes 256 to 259, after the name field, with 0x01020304 stored lowest
        // byte first.
        QCOMPARE(header.mid(256, 4), QByteArray("\x04\x03\x02\x01"));
        // Overwrites bytes 3 through 255, which follow the two-character name, so the parse must
        // take the name's length from the header and not from what follows it.
        header.replace(3, 253, QByteArray(253, 'z'));
        const sfx::MemberHeader parsed = sfx::parseMemberHeader(header.toStdString());
        QCOMPARE(QByteArray::fromStdString(parsed.memberName), QByteArray("ab"));
        QCOMPARE(parsed.memberSize, 0x01020304);

        // Setting the top byte of the size to 0xFF makes it negative as a signed 32-bit value, and
        // the parser passes that sign on.
        header[259] = char(0xFF);
        QVERIFY(sfx::parseMemberHeader(header.toStdString()).memberSize < 0);
    }

    void writerRefusesWhatTheFormatCannotHold()
    {
        // A name of 255 characters is the longest that fits, and its header is exactly H bytes.
        // One more character and the writer returns nothing. Offsets must fit in nine digits, so
        // 1'000'000'000 and any negative value also give an empty trailer.
        QVERIFY(sfx::memberHeaderBytes(std::string(255, 'n'), 1).size() == size_t(H));
        QVERIFY(sfx::memberHeaderBytes(std::string(256, 'n'), 1).empty());
        QCOMPARE(QByteArray::fromStdString(sfx::trailerBytes(42)), QByteArray("\x09" "000000042"));
        QVERIFY(sfx::trailerBytes(1'000'000'000).empty());
        QVERIFY(sfx::trailerBytes(-1).empty());
    }

    void plan_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<sfx::PlanOutcome>("outcome");
        QTest::addColumn<QList<Member>>("members");
        QTest::addColumn<QString>("reason"); // part of the refusal
        using sfx::PlanOutcome;
        const QList<Member> none;

        // Each member costs a header of H bytes and then its data. So "data.cab" starts at L + H
        // (first header) + 2 (first data) + H (its own header). "logo.bmp" adds another H and the
        // 1000 data bytes: L + 3H + 1002.
        QTest::newRow("several members up to the trailer")
            << ArchiveBuilder(Launcher).member("setup.exe", "#!").member("data.cab", QByteArray(1000, 'x'))
                   .member("logo.bmp", "BM").withTrailer()
            << PlanOutcome::Unpack
            << QList<Member>{{"setup.exe", L + H, 2}, {"data.cab", L + 2 * H + 2, 1000},
                             {"logo.bmp", L + 3 * H + 1002, 2}} << QString();
        QTest::newRow("member of size 0")
            << ArchiveBuilder(Launcher).member("empty", "").member("next", "n").withTrailer()
            << PlanOutcome::Unpack << QList<Member>{{"empty", L + H, 0}, {"next", L + 2 * H, 1}} << QString();
        QTest::newRow("one name twice")
            << ArchiveBuilder(Launcher).member("same", "1").member("same", "2").withTrailer()
            << PlanOutcome::Unpack << QList<Member>{{"same", L + H, 1}, {"same", L + 2 * H + 1, 1}} << QString();
        QTest::newRow("longest name")
            << ArchiveBuilder(Launcher).member(QByteArray(255, 'n'), "d").withTrailer() << PlanOutcome::Unpack
            << QList<Member>{{QByteArray(255, 'n'), L + H, 1}} << QString();
        QTest::newRow("name in the ANSI code page")
            << ArchiveBuilder(Launcher).member("Gr\xF6\xDF" "e", "d").withTrailer() << PlanOutcome::Unpack
            << QList<Member>{{"Gr\xF6\xDF" "e", L + H, 1}} << QString();
        QTest::newRow("empty archive")
            << ArchiveBuilder(Launcher).withTrailer() << PlanOutcome::Unpack << none << QString();
        // With no launcher image the first header starts at offset 0, so the first data lies at H.
        QTest::newRow("archive at the start of the file")
            << ArchiveBuilder().member("a", "b").withTrailer() << PlanOutcome::Unpack
            << QList<Member>{{"a", H, 1}} << QString();

        // An unreadable offset is its own outcome, not a refusal, and it carries no refusal text.
        QTest::newRow("digits no number")
            << ArchiveBuilder(Launcher).member("a", "b").withRawTrailer("\x09" "0000002x4")
            << PlanOutcome::NotANumber << none << QString();

        const auto refuse = [&](const char *row, const QByteArray &file, const char *reason) {
            QTest::newRow(row) << file << PlanOutcome::Refused << none << QString::fromLatin1(reason);
        };
        const auto withSetup = [] { return ArchiveBuilder(Launcher).member("setup.exe", "#!"); };
        const auto refuseName = [&](const char *row, const QByteArray &name) {
            refuse(row, withSetup().member(name, "evil").withTrailer(), "folder parts");
        };
        refuseName("empty name", "");
        refuseName("parent folder", "..");
        refuseName("this folder", ".");
        refuseName("up through slash", "../escaped");
        refuseName("up through backslash", "..\\escaped");
        refuseName("subfolder", "sub/file");
        refuseName("absolute path", "/tmp/escaped");
        refuseName("drive letter", "C:escaped");
        refuseName("NUL in name", QByteArray("a\0/x", 4));
        refuse("negative size", withSetup().header("a", -1).raw("data").withTrailer(), "negative");
        refuse("member runs past the trailer", withSetup().header("a", 5).raw("data").withTrailer(),
               "member runs past");
        // The size is the largest positive 32-bit value, so the member's end lies far past both
        // the trailer and the file.
        refuse("member runs far past the file",
               ArchiveBuilder(Launcher).header("a", 0x7FFFFFFF).raw("data").withTrailer(), "member runs past");
        // H - 1 bytes remain between the last member and the trailer: one short of a whole header.
        refuse("header runs past the trailer", withSetup().raw(QByteArray(H - 1, '\0')).withTrailer(),
               "header runs past");
        refuse("offset beyond the file", ArchiveBuilder(Launcher).member("a", "b").withTrailer(999'999'999), "outside");
        // With no members the archive and the trailer both start at L. An offset of L + 1 points
        // into the trailer itself.
        refuse("offset inside the trailer", ArchiveBuilder(Launcher).withTrailer(L + 1), "outside");
        refuse("negative offset",
               ArchiveBuilder(Launcher).member("a", "b").withRawTrailer("\x09" "-00000001"), "outside");
        refuse("shorter than a trailer", "\x01" "0", "too short");
    }
    void plan()
    {
        QFETCH(QByteArray, file);
        QFETCH(sfx::PlanOutcome, outcome);
        QFETCH(QList<Member>, members);
        BytesSource source(file);
        const sfx::ArchivePlan plan = sfx::planArchive(source);
        QCOMPARE(plan.outcome, outcome);
        QCOMPARE(planned(plan), members);
        QFETCH(QString, reason);
        // An empty reason is contained in any text, so the next line is what ties an empty refusal
        // to rows that expect none.
        QCOMPARE(QString::fromStdString(plan.refusal).contains(reason), true);
        QCOMPARE(plan.refusal.empty(), reason.isEmpty());
    }
};

// Builds a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestAppendedArchive)
#include "test_appended_archive.moc"
