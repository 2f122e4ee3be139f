// Sfxpack: makes a setup program by appending files, as members, and the trailer to a copy
// of the launcher.
//   Sfxpack LAUNCHER OUTPUT FILE...
// Each member is named by its file's name; the members keep the order given.

#include "AnsiTextFile.h"
#include "AppendedArchive.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <limits>

namespace {

// Carries the text of a failure up to main, which prints it and exits with 1; every step throws
// this instead of returning an error.
struct PackError {
    QString message;
};

void append(QSaveFile &out, const QByteArray &bytes)
{
    // A short write counts as failure, so a full disk or a failing output stops the pack rather
    // than leaving a truncated member.
    if (out.write(bytes) != bytes.size())
        throw PackError{QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString())};
}

void appendFile(QSaveFile &out, const QString &path)
{
    QFile in(path);
    QString error;
    if (!platform::openRegularFile(in, path, &error))
        throw PackError{QStringLiteral("cannot open %1: %2").arg(path, error)};
    // Copies in chunks of 64 KiB, so no file is held whole in memory. An empty read while atEnd
    // still reports more is taken as a read error; without this check the loop would stop
    // advancing.
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(64 * 1024);
        if (chunk.isEmpty())
            throw PackError{QStringLiteral("cannot read %1: %2").arg(path, in.errorString())};
        append(out, chunk);
    }
}

QByteArray memberName(const QFileInfo &file)
{
    const QByteArray name = platform::encodeAnsi(file.fileName());
    // Round trip: a name whose Windows-1252 bytes do not decode back to the same text would be
    // stored under another name, so it is refused.
    if (platform::decodeAnsi(name) != file.fileName())
        throw PackError{QStringLiteral("%1: the name has characters outside Windows-1252").arg(file.filePath())};
    if (name.size() > sfx::MemberNameCapacity || !sfx::isPlainMemberName(name.toStdString()))
        throw PackError{QStringLiteral("%1: the name does not fit a member header").arg(file.filePath())};
    return name;
}

void pack(const QString &launcher, const QString &output, const QStringList &files)
{
    const QFileInfo launcherInfo(launcher);
    // The first header starts where the launcher ends, so the launcher's size bounds the offset
    // the trailer must hold; checking before the output is created means nothing is written for a
    // launcher that is too big.
    if (launcherInfo.size() > sfx::LargestFirstHeaderOffset)
        throw PackError{QStringLiteral("%1 is too big to carry an archive").arg(launcher)};
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly))
        throw PackError{QStringLiteral("cannot create %1: %2").arg(output, out.errorString())};
    appendFile(out, launcher);
    // Once the launcher is copied, the write position is the offset of the first member header,
    // which the trailer records.
    const qint64 firstHeader = out.pos();
    for (const QString &path : files) {
        const QFileInfo file(path);
        // A member's size is stored as int32_t, so larger files are refused and the cast below
        // loses nothing.
        if (!file.isFile() || file.size() > std::numeric_limits<int32_t>::max())
            throw PackError{QStringLiteral("%1 is no file of at most 2 GiB").arg(path)};
        const std::string header = sfx::memberHeaderBytes(memberName(file).toStdString(), int32_t(file.size()));
        append(out, QByteArray::fromStdString(header));
        appendFile(out, path);
    }
    append(out, QByteArray::fromStdString(sfx::trailerBytes(firstHeader)));
    // QSaveFile writes to a temporary file that only commit puts in place, so a throw at any
    // earlier step leaves an existing output untouched.
    if (!out.commit())
        throw PackError{QStringLiteral("cannot write %1: %2").arg(output, out.errorString())};
    // The output takes the launcher's permissions, so an executable launcher gives an executable
    // setup program.
    QFile::setPermissions(output, launcherInfo.permissions());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // The list of files may be empty: two arguments give the launcher followed only by the
    // trailer.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: Sfxpack LAUNCHER OUTPUT FILE...\n");
        return 2;
    }
    try {
        pack(args.at(0), args.at(1), args.mid(2));
    } catch (const PackError &error) {
        std::fprintf(stderr, "Sfxpack: %s\n", qPrintable(error.message));
        return 1;
    }
    return 0;
}
