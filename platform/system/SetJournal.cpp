/*
 * compose writes a line-based journal: a header, a label line, one "file " line per entry with
 * five tab-separated fields, and "end"; parse accepts only exactly that shape. Paths directly
 * inside the folder are written by name and joined again with the folder given to parse. direction
 * and stepFor keep no state: direction tries the forward step for each file and turns the whole
 * set back when any one is impossible.
 */
#include "SetJournal.h"

namespace platform::setjournal {

namespace {

const QByteArray Header("QIV set journal 1");
const QByteArray LabelKey("label ");
const QByteArray FileKey("file ");
const QByteArray End("end");

// Percent-encoded, so that a tab or a line end in a name cannot break the line.
QByteArray encodePath(const QByteArray &path, const QByteArray &folder)
{
    QByteArray shown = path;
    const QByteArray inside = folder + '/';
    // Only direct children are shortened: with folder "/f", "/f/a" becomes "a" but "/f/sub/a"
    // stays whole.
    if (path.startsWith(inside) && !path.mid(inside.size()).contains('/'))
        shown = path.mid(inside.size());
    // Spaces and slashes stay readable; a tab, a line end or a "%" is percent-encoded, so "a\tb"
    // is written "a%09b".
    return shown.toPercentEncoding(" /");
}

QByteArray decodePath(const QByteArray &field, const QByteArray &folder)
{
    const QByteArray path = QByteArray::fromPercentEncoding(field);
    // An empty field, such as a kept path for a target without an old file, stays empty instead of
    // becoming the folder.
    if (path.isEmpty() || path.startsWith('/'))
        return path;
    return folder + '/' + path;
}

// Device 2049 and inode 131 give "2049:131".
QByteArray encodeId(const FileId &id) { return QByteArray::number(id.device) + ':' + QByteArray::number(id.inode); }

bool decodeId(const QByteArray &field, FileId *id)
{
    // Exactly two numbers: "1:2:3" or "1:" are refused.
    const QList<QByteArray> parts = field.split(':');
    bool deviceOk = false;
    bool inodeOk = false;
    if (parts.size() != 2)
        return false;
    id->device = parts[0].toULongLong(&deviceOk);
    id->inode = parts[1].toULongLong(&inodeOk);
    return deviceOk && inodeOk;
}

} // namespace

QByteArray journalPath(const QByteArray &folder) { return folder + "/.QIV.journal"; }

QByteArray compose(const Journal &journal, const QByteArray &folder)
{
    QByteArray bytes = Header + '\n' + LabelKey + journal.label.toPercentEncoding(" ") + '\n';
    for (const Entry &e : journal.entries) {
        bytes += FileKey + encodePath(e.staged, folder) + '\t' + encodePath(e.target, folder) + '\t'
            + encodePath(e.kept, folder) + '\t' + encodeId(e.stagedId) + '\t' + encodeId(e.oldId) + '\n';
    }
    return bytes + End + '\n';
}

std::optional<Journal> parse(const QByteArray &bytes, const QByteArray &folder)
{
    // A journal ending in "end\n" splits into a last empty part, so at least four parts are needed
    // and a set without entries is accepted; the checks take the empty part, the header and "end"
    // off in that order.
    QList<QByteArray> lines = bytes.split('\n');
    // Every line ends with a line end, the last one included.
    if (lines.size() < 4 || !lines.takeLast().isEmpty() || lines.takeFirst() != Header || lines.takeLast() != End)
        return std::nullopt;
    const QByteArray label = lines.takeFirst();
    if (!label.startsWith(LabelKey))
        return std::nullopt;
    Journal journal;
    journal.label = QByteArray::fromPercentEncoding(label.mid(LabelKey.size()));
    for (const QByteArray &line : std::as_const(lines)) {
        if (!line.startsWith(FileKey))
            return std::nullopt;
        const QList<QByteArray> fields = line.mid(FileKey.size()).split('\t');
        if (fields.size() != 5)
            return std::nullopt;
        Entry e;
        e.staged = decodePath(fields[0], folder);
        e.target = decodePath(fields[1], folder);
        e.kept = decodePath(fields[2], folder);
        // kept may be empty; staged, target and both ids may not.
        if (e.staged.isEmpty() || e.target.isEmpty() || !decodeId(fields[3], &e.stagedId)
            || !decodeId(fields[4], &e.oldId))
            return std::nullopt;
        journal.entries << e;
    }
    return journal;
}

Direction direction(const QList<Seen> &seen)
{
    // An empty list goes forward.
    for (const Seen &s : seen) {
        if (stepFor(Direction::Forward, s) == Step::Impossible)
            return Direction::Back;
    }
    return Direction::Forward;
}

Step stepFor(Direction direction, const Seen &seen)
{
    if (direction == Direction::Forward) {
        // Forward: New or Other needs nothing; Missing or Old needs the copy to still be there.
        if (seen.target == TargetIs::New || seen.target == TargetIs::Other)
            return Step::None;
        return seen.stagedThere ? Step::StagedOverTarget : Step::Impossible;
    }
    // Back: Old or Other needs nothing. A file that had an old one needs the kept copy; one
    // without an old file is removed when New and left alone when Missing.
    if (seen.target == TargetIs::Old || seen.target == TargetIs::Other)
        return Step::None;
    if (seen.hadOld)
        return seen.keptThere ? Step::KeptBack : Step::Impossible;
    return seen.target == TargetIs::New ? Step::RemoveTarget : Step::None;
}

} // namespace platform::setjournal
