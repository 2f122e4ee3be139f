// The journal of a set of files and the rules that settle a set a cut-off run left: its
// format read back as written, anything else refused, and the way each file goes.
#include "SetJournal.h"

#include <QTest>

using namespace platform::setjournal;

// Declared as metatypes so that QTest data columns and QFETCH can carry journals, lists of seen
// files and directions.
Q_DECLARE_METATYPE(Journal)
Q_DECLARE_METATYPE(QList<Seen>)
Q_DECLARE_METATYPE(Direction)

namespace {

// Every id sits on device 2049; the staged copy's inode is the one given, and the old file's is
// that plus 1000, but only when a kept name is given. For example inode 5 with a kept name gives
// stagedId {2049, 5} and oldId {2049, 1005}; an empty kept name leaves oldId a default FileId.
Entry entry(const QByteArray &staged, const QByteArray &target, const QByteArray &kept, quint64 inode)
{
    Entry e;
    e.staged = staged;
    e.target = target;
    e.kept = kept;
    e.stagedId = {2049, inode};
    e.oldId = kept.isEmpty() ? FileId{} : FileId{2049, inode + 1000};
    return e;
}

// Entries are compared pairwise in order, so the same entries in another order count as a
// different journal; ids are compared only through ==.
bool sameJournal(const Journal &a, const Journal &b)
{
    // The size check comes first, so the loop below never indexes past the end of b.
    if (a.label != b.label || a.entries.size() != b.entries.size())
        return false;
    for (int i = 0; i < a.entries.size(); ++i) {
        const Entry &x = a.entries[i];
        const Entry &y = b.entries[i];
        if (x.staged != y.staged || x.target != y.target || x.kept != y.kept || !(x.stagedId == y.stagedId)
            || !(x.oldId == y.oldId))
            return false;
    }
    return true;
}

// The folder handed to compose and parse; the moved-folder check below shows names inside it are
// stored as bare names.
const QByteArray Folder("/home/u/QIV");

// The arguments follow the table's notes: what the target now is, whether the staged copy still
// lies there, whether the kept old file lies there, and whether there was an old file at all.
Seen seen(TargetIs target, bool staged, bool kept, bool hadOld)
{
    return Seen{target, staged, kept, hadOld};
}

} // namespace

class TestSetJournal : public QObject {
    Q_OBJECT
private slots:
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
    void refusesWhatIsNotAWholeJournal_data();
    void refusesWhatIsNotAWholeJournal();
    void settlingRules_data();
    void settlingRules();
};

void TestSetJournal::readsBackWhatItWrites_data()
{
    QTest::addColumn<Journal>("journal");

    Journal recovery{"Recover", {}};
    // 21 entries, n from 0 to 20: n == 0 names Config.QIV, the others a two-digit number, so n ==
    // 1 gives staged "/home/u/QIV/.01 Site.QIV.k3j9x.tmp". Entry 7 has no kept file, so the
    // journal mixes entries with and without an old id.
    for (int n = 0; n <= 20; ++n) {
        const QByteArray name = n == 0 ? QByteArray("Config.QIV") : QByteArray::number(n).rightJustified(2, '0') + " Site.QIV";
        recovery.entries << entry(Folder + "/." + name + ".k3j9x.tmp", Folder + '/' + name,
                                  n == 7 ? QByteArray() : Folder + "/." + name + ".a1b2.old", quint64(100 + n));
    }
    QTest::newRow("a recovery of 21 files") << recovery;
    QTest::newRow("no files") << Journal{"Backup", {}};
    // A link followed out of the folder, and names with every kind of byte.
    QTest::newRow("a target elsewhere") << Journal{"Backup", {entry("/mnt/b/.x.1.tmp", "/mnt/b/x", "/mnt/b/.x.2.old", 5)}};
    // Tab and line end are the bytes the format itself uses between fields and lines, so these
    // names only read back equal if the format can carry them inside a name.
    QTest::newRow("tab, line end, percent and Latin-1 in names")
        << Journal{"Backup", {entry(Folder + "/.a\tb\nc%d\xe4.1.tmp", Folder + "/a\tb\nc%d\xe4", Folder + "/.a.2.old", 9)}};
    QTest::newRow("a label with blanks") << Journal{"some set", {entry(Folder + "/.a.1.tmp", Folder + "/a", {}, 1)}};
}

void TestSetJournal::readsBackWhatItWrites()
{
    QFETCH(Journal, journal);
    const QByteArray bytes = compose(journal, Folder);
    // The end line marks a whole journal; the rows that cut it off or drop the last line end are
    // refused by parse.
    QVERIFY(bytes.endsWith("end\n"));
    const std::optional<Journal> read = parse(bytes, Folder);
    QVERIFY(read);
    QVERIFY(sameJournal(*read, journal));
    // Names in the folder are written as names: a folder that moved is still settled.
    if (journal.entries.size() == 21) {
        QVERIFY(bytes.contains("\t01 Site.QIV\t"));
        // The same bytes read against another folder give targets under that folder.
        const std::optional<Journal> moved = parse(bytes, "/media/stick/QIV");
        QVERIFY(moved);
        QCOMPARE(moved->entries[1].target, QByteArray("/media/stick/QIV/01 Site.QIV"));
    }
}

void TestSetJournal::refusesWhatIsNotAWholeJournal_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Two entries, the second without a kept file; its ids are written as "2049:1" and "2049:2",
    // which the rows below break in place, one fault per row.
    const QByteArray whole = compose(Journal{"Recover", {entry(Folder + "/.a.1.tmp", Folder + "/a", Folder + "/.a.2.old", 1),
                                                          entry(Folder + "/.b.1.tmp", Folder + "/b", {}, 2)}},
                                     Folder);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut before its end line") << whole.left(whole.lastIndexOf("end"));
    // Keeps the first tab and the two bytes after it, so the journal stops in the middle of a
    // field.
    QTest::newRow("cut inside a line") << whole.left(whole.indexOf("\t") + 3);
    QTest::newRow("no last line end") << whole.chopped(1);
    QTest::newRow("another header") << QByteArray(whole).replace("journal 1", "journal 2");
    // Drops the second entry's staged id, leaving its line one field short.
    QTest::newRow("a field missing") << QByteArray(whole).replace("\t2049:2\t", "\t");
    // Matches only the first entry's staged id, because the old id "2049:1001" has no tab after
    // "2049:1".
    QTest::newRow("an id that is no number") << QByteArray(whole).replace("2049:1\t", "2049:x\t");
    QTest::newRow("a line of another kind") << QByteArray(whole).replace("file .b", "fill .b");
    // Leaves the second line's staged name empty.
    QTest::newRow("no copy named") << QByteArray(whole).replace("file .b.1.tmp", "file ");
}

void TestSetJournal::refusesWhatIsNotAWholeJournal()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!parse(bytes, Folder));
}

void TestSetJournal::settlingRules_data()
{
    QTest::addColumn<QList<Seen>>("files");
    QTest::addColumn<Direction>("way");
    // Steps are kept as int, so the expected list compares as a QList<int> without Step being
    // declared as a metatype.
    QTest::addColumn<QList<int>>("steps"); // Step for each file, as int

    const int none = int(Step::None), over = int(Step::StagedOverTarget), back = int(Step::KeptBack),
              remove = int(Step::RemoveTarget), impossible = int(Step::Impossible);
    const Seen notYet = seen(TargetIs::Old, true, true, true);       // kept by a link, copy waiting
    const Seen replaced = seen(TargetIs::New, false, true, true);    // copy in, old kept
    const Seen aside = seen(TargetIs::Missing, true, true, true);    // old renamed aside, copy waiting
    const Seen fresh = seen(TargetIs::Missing, true, false, false);  // no old file, copy waiting
    const Seen freshIn = seen(TargetIs::New, false, false, false);   // no old file, copy in
    const Seen lost = seen(TargetIs::Old, false, true, true);        // copy gone before its rename
    const Seen newer = seen(TargetIs::Other, false, true, true);     // written after the run

    // While every copy is either still waiting or already in, the set goes Forward, and each
    // waiting copy is renamed over its target.
    QTest::newRow("killed before the first rename") << QList<Seen>{notYet, notYet, notYet} << Direction::Forward
                                                    << QList<int>{over, over, over};
    QTest::newRow("killed at the second rename") << QList<Seen>{replaced, notYet, notYet} << Direction::Forward
                                                 << QList<int>{none, over, over};
    QTest::newRow("killed after the last rename") << QList<Seen>{replaced, replaced} << Direction::Forward
                                                  << QList<int>{none, none};
    QTest::newRow("killed between the renames aside") << QList<Seen>{replaced, aside, notYet} << Direction::Forward
                                                      << QList<int>{none, over, over};
    QTest::newRow("targets that did not exist") << QList<Seen>{freshIn, fresh} << Direction::Forward
                                                << QList<int>{none, over};
    // One lost copy turns the whole set Back: replaced and aside get their kept files back, lost
    // and fresh need nothing, and freshIn, which had no old file, has its target removed.
    QTest::newRow("a copy lost: back") << QList<Seen>{replaced, aside, lost, fresh, freshIn} << Direction::Back
                                       << QList<int>{back, back, none, none, remove};
    // A target that is neither the old nor the new file was written after the run, so it is left
    // alone in either direction.
    QTest::newRow("a newer file stays either way") << QList<Seen>{newer, notYet} << Direction::Forward
                                                   << QList<int>{none, over};
    QTest::newRow("a newer file stays when rolled back") << QList<Seen>{newer, lost} << Direction::Back
                                                         << QList<int>{none, none};
    // Going back, a new target whose old file is gone as well cannot be restored, so its step is
    // Impossible.
    QTest::newRow("old file gone as well") << QList<Seen>{seen(TargetIs::New, false, false, true), lost}
                                           << Direction::Back << QList<int>{impossible, none};
    QTest::newRow("target and copy gone") << QList<Seen>{seen(TargetIs::Missing, false, false, true)}
                                          << Direction::Back << QList<int>{impossible};
}

void TestSetJournal::settlingRules()
{
    QFETCH(QList<Seen>, files);
    QFETCH(Direction, way);
    QFETCH(QList<int>, steps);
    // The direction is decided once for the whole set; each file's step then comes from that one
    // direction.
    QCOMPARE(direction(files), way);
    QList<int> taken;
    for (const Seen &s : files)
        taken << int(stepFor(way, s));
    QCOMPARE(taken, steps);
}

QTEST_GUILESS_MAIN(TestSetJournal)
#include "tst_setjournal.moc"
