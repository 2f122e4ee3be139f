#include "Launcher.h"

#include "AnsiTextFile.h"
#include "AppendedArchive.h"
#include "ProgramFolder.h"
#include "Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sfx {

namespace {

const QString SetupProgram = QStringLiteral("setup.exe");

class FileSource : public ArchiveSource {
public:
    explicit FileSource(QFile &file) : m_file(file) {}
    int64_t size() const override { return m_file.size(); }
    bool readAt(int64_t offset, char *buffer, int64_t length) override
    {
        return m_file.seek(offset) && m_file.read(buffer, length) == length;
    }

private:
    QFile &m_file;
};

[[noreturn]] void fail(const QString &message) { throw ProgramEnd{1, message}; }

void copyBytes(QFile &from, QFile &to, int64_t count)
{
    constexpr int64_t chunk = 64 * 1024;
    QByteArray buffer;
    while (count > 0) {
        buffer = from.read(qMin(chunk, count));
        if (buffer.isEmpty())
            fail(QStringLiteral("cannot read %1: %2").arg(from.fileName(), from.errorString()));
        if (to.write(buffer) != buffer.size())
            fail(QStringLiteral("cannot write %1: %2").arg(to.fileName(), to.errorString()));
        count -= buffer.size();
    }
}

} // namespace

QString unpackFolder(const LauncherState &state) { return state.WindowsFolder + QStringLiteral("/Sfx"); }

int runLauncher(LauncherState &state, const QString &programFile)
{
    state.WindowsFolder = platform::windowsFolder();
    const QString folder = unpackFolder(state);
    if (!FolderExists(folder) && !QDir().mkdir(folder))
        fail(QStringLiteral("cannot create the folder %1").arg(folder));
    state.ExtractedFiles.clear();
    ExtractArchive(state, programFile, folder);
    if (RunAndWait(folder + QLatin1Char('/') + SetupProgram)) {
        for (const QString &name : std::as_const(state.ExtractedFiles))
            QFile::remove(folder + QLatin1Char('/') + name);
    }
    // Fails, as meant, while the folder still holds anything.
    QDir().rmdir(folder);
    return 0;
}

void ExtractArchive(LauncherState &state, const QString &programFile, QString targetFolder)
{
    if (!targetFolder.endsWith(QLatin1Char('/')))
        targetFolder += QLatin1Char('/');
    QFile archive(programFile);
    QString error;
    if (!platform::openRegularFile(archive, programFile, &error))
        fail(QStringLiteral("cannot open %1: %2").arg(programFile, error));
    FileSource source(archive);
    const ArchivePlan plan = planArchive(source);
    switch (plan.outcome) {
    case PlanOutcome::NotANumber:
        throw ProgramEnd{0, QString()};
    case PlanOutcome::Refused:
        fail(QStringLiteral("refused the archive in %1: %2")
                 .arg(programFile, QString::fromStdString(plan.refusal)));
    case PlanOutcome::Unpack:
        break;
    }
    for (const PlannedMember &member : plan.members)
        ExtractMember(state, archive, member, targetFolder);
}

void ExtractMember(LauncherState &state, QFile &archive, const PlannedMember &member,
                   const QString &targetFolder)
{
    const QString name = platform::decodeAnsi(QByteArray::fromStdString(member.memberName));
    state.ExtractedFiles.append(name);
    const QString path = targetFolder + name;
    // Replace by removing first: a link or a second name of another file loses only itself,
    // and the new file is created fresh, never through what stood there.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        fail(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
    if (!archive.seek(member.dataOffset))
        fail(QStringLiteral("cannot read %1: %2").arg(archive.fileName(), archive.errorString()));
    copyBytes(archive, file, member.memberSize);
    const bool flushed = file.flush();
    file.close();
    if (!flushed || file.error() != QFileDevice::NoError)
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

bool RunAndWait(const QString &program)
{
    const QFileInfo info(program);
    // Unpacked files carry no execute permission; the installer needs it to start.
    if (info.isFile() && !info.isSymLink())
        QFile::setPermissions(program, info.permissions() | QFile::ExeOwner | QFile::ExeUser);
    bool started = false;
    platform::startAndWait(info.absoluteFilePath(), info.absolutePath() + QLatin1Char('/'), &started);
    return started;
}

bool FolderExists(const QString &path) { return QFileInfo(path).isDir(); }

} // namespace sfx
