#include "Launcher.h"

#include "AnsiTextFile.h"
#include "AppendedArchive.h"
#include "HeldProgram.h"
#include "ProgramFolder.h"
#include "UnpackFolder.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

[[noreturn]] void refuseArchive(const QFile &archive, const QString &why)
{
    fail(QStringLiteral("refused the archive in %1: %2").arg(archive.fileName(), why));
}

QString memberFileName(const PlannedMember &member)
{
    return platform::decodeAnsi(QByteArray::fromStdString(member.memberName));
}

std::function<void(LauncherStep)> &stepHook()
{
    static std::function<void(LauncherStep)> hook;
    return hook;
}

void reached(LauncherStep step)
{
    if (stepHook())
        stepHook()(step);
}

WriteCall &writeCall()
{
    static WriteCall call;
    return call;
}

// Writes all the bytes; 0, or the error number (ENOSPC for a write that takes nothing).
int writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = writeCall() ? writeCall()(fd, data, size) : ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        data += written;
        size -= size_t(written);
    }
    return 0;
}

// Copies count bytes from the archive's position into fd; 0, or the error number of the write.
int copyBytes(QFile &from, int fd, int64_t count)
{
    constexpr int64_t chunk = 64 * 1024;
    QByteArray buffer;
    while (count > 0) {
        buffer = from.read(qMin(chunk, count));
        if (buffer.isEmpty())
            fail(QStringLiteral("cannot read %1: %2").arg(from.fileName(), from.errorString()));
        if (const int code = writeAll(fd, buffer.constData(), size_t(buffer.size())))
            return code;
        count -= buffer.size();
    }
    return 0;
}

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

} // namespace

void setStepHookForTest(std::function<void(LauncherStep)> hook) { stepHook() = std::move(hook); }

void setWriteForTest(WriteCall write) { writeCall() = std::move(write); }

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
    UnpackFolder folder = UnpackFolder::prepare(state.WindowsFolder, &error);
    if (!folder.isOpen())
        fail(error);
    reached(LauncherStep::FolderChecked);
    Descriptor installer = ExtractArchive(state, archive, plan, folder);
    archive.close();
    reached(LauncherStep::MembersWritten);
    QString why;
    const bool started = RunAndWait(folder, installer, &why);
    installer.reset();
    if (started) {
        for (const QString &name : std::as_const(state.ExtractedFiles))
            ::unlinkat(folder.fd(), QFile::encodeName(name).constData(), 0); // a failure is ignored
    }
    folder.removeIfEmpty();
    if (!started)
        fail(QStringLiteral("cannot start %1/%2: %3").arg(folder.path(), SetupProgram, why));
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

Descriptor ExtractArchive(LauncherState &state, QFile &archive, const ArchivePlan &plan, const UnpackFolder &folder)
{
    Descriptor installer;
    for (const PlannedMember &member : plan.members) {
        Descriptor written = ExtractMember(state, archive, member, folder);
        // A later member of the same name replaces the earlier one, as on disk.
        if (memberFileName(member) == SetupProgram)
            installer = std::move(written);
    }
    return installer;
}

Descriptor ExtractMember(LauncherState &state, QFile &archive, const PlannedMember &member,
                         const UnpackFolder &folder)
{
    const QString name = memberFileName(member);
    const QByteArray entry = QFile::encodeName(name);
    const QString path = folder.path() + QLatin1Char('/') + name;
    state.ExtractedFiles.append(name);
    // Replace by removing first: a link or a second name of another file loses only itself,
    // and the new file is created fresh, never through what stood there.
    const int removeError = ::unlinkat(folder.fd(), entry.constData(), 0) == 0 || errno == ENOENT ? 0 : errno;
    Descriptor file(::openat(folder.fd(), entry.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.isOpen())
        fail(QStringLiteral("cannot create %1: %2").arg(path, systemError(removeError ? removeError : errno)));
    struct stat written {};
    if (::fstat(file.get(), &written) != 0)
        fail(QStringLiteral("cannot create %1: %2").arg(path, systemError(errno)));
    if (!archive.seek(member.dataOffset))
        fail(QStringLiteral("cannot read %1: %2").arg(archive.fileName(), archive.errorString()));
    int code = copyBytes(archive, file.get(), member.memberSize);
    if (file.reset() != 0 && code == 0)
        code = errno;
    if (code != 0) {
        // Nothing is left half written.
        ::unlinkat(folder.fd(), entry.constData(), 0);
        fail(QStringLiteral("cannot write %1: %2").arg(path, systemError(code)));
    }
    // The folder is the running user's alone, and it is checked that the name still holds the
    // file just written.
    Descriptor readable(::openat(folder.fd(), entry.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened {};
    if (!readable.isOpen() || ::fstat(readable.get(), &opened) != 0 || !sameFile(written, opened))
        fail(QStringLiteral("cannot read back %1: %2")
                 .arg(path, readable.isOpen() ? QStringLiteral("another file took its place") : systemError(errno)));
    return readable;
}

bool RunAndWait(const UnpackFolder &folder, const Descriptor &installer, QString *why)
{
    struct stat info {};
    // Unpacked files carry no execute permission; the installer needs it to start.
    if (::fstat(installer.get(), &info) != 0 || ::fchmod(installer.get(), (info.st_mode & 07777) | S_IXUSR) != 0) {
        *why = systemError(errno);
        return false;
    }
    const platform::HeldRun run = platform::startHeldAndWait(
        installer.get(), folder.fd(), QFile::encodeName(folder.path() + QLatin1Char('/') + SetupProgram));
    if (!run.started)
        *why = systemError(run.error);
    return run.started;
}

} // namespace sfx
