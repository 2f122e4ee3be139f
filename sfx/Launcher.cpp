#include "Launcher.h"

#include "AnsiTextFile.h"
#include "AppendedArchive.h"
#include "ProgramFolder.h"
#include "Shell.h"
#include "UnpackFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>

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

[[noreturn]] void refuseArchive(const QFile &archive, const QString &why)
{
    fail(QStringLiteral("refused the archive in %1: %2").arg(archive.fileName(), why));
}

QString memberFileName(const PlannedMember &member)
{
    return platform::decodeAnsi(QByteArray::fromStdString(member.memberName));
}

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

int runLauncher(LauncherState &state, const QString &programFile)
{
    state.WindowsFolder = platform::windowsFolder();
    state.ExtractedFiles.clear();
    // The whole archive is judged before anything is made on disk, so a refused one leaves
    // nothing behind.
    QFile archive;
    QString error;
    if (!platform::openRegularFile(archive, programFile, &error))
        fail(QStringLiteral("cannot open %1: %2").arg(programFile, error));
    const ArchivePlan plan = checkedPlan(archive);
    const PreparedFolder prepared = prepareUnpackFolder(state.WindowsFolder);
    if (prepared.path.isEmpty())
        fail(prepared.failure);
    const QString folder = prepared.path;
    ExtractArchive(state, archive, plan, folder);
    archive.close();
    if (RunAndWait(folder + QLatin1Char('/') + SetupProgram)) {
        for (const QString &name : std::as_const(state.ExtractedFiles))
            QFile::remove(folder + QLatin1Char('/') + name);
    }
    // Fails, as meant, while the folder still holds anything.
    QDir().rmdir(folder);
    return 0;
}

ArchivePlan checkedPlan(QFile &archive)
{
    FileSource source(archive);
    const ArchivePlan plan = planArchive(source);
    switch (plan.outcome) {
    case PlanOutcome::NotANumber:
        refuseArchive(archive, QStringLiteral("its trailer holds no first-header offset (the file is damaged or cut short)"));
    case PlanOutcome::Refused:
        refuseArchive(archive, QString::fromStdString(plan.refusal));
    case PlanOutcome::Unpack:
        break;
    }
    bool bringsInstaller = false;
    for (const PlannedMember &member : plan.members) {
        const QString name = memberFileName(member);
        // Characters above 0x7F take two or three bytes here, so a name that fits the
        // header may still not fit a folder entry.
        if (QFile::encodeName(name).size() > NAME_MAX)
            refuseArchive(archive, QStringLiteral("the member name %1 is too long for a file name")
                       .arg(name.left(40) + QStringLiteral("...")));
        bringsInstaller = bringsInstaller || name == SetupProgram;
    }
    // Only an installer that this archive brings is run, never one that an earlier run left.
    if (!bringsInstaller)
        refuseArchive(archive, QStringLiteral("it holds no %1").arg(SetupProgram));
    return plan;
}

void ExtractArchive(LauncherState &state, QFile &archive, const ArchivePlan &plan, QString targetFolder)
{
    if (!targetFolder.endsWith(QLatin1Char('/')))
        targetFolder += QLatin1Char('/');
    for (const PlannedMember &member : plan.members)
        ExtractMember(state, archive, member, targetFolder);
}

void ExtractMember(LauncherState &state, QFile &archive, const PlannedMember &member,
                   const QString &targetFolder)
{
    const QString name = memberFileName(member);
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


} // namespace sfx
