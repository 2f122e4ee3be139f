#include "Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {
ShellTestHook *activeHook = nullptr;

// True means the call was recorded and the caller must not do the real work.
bool recorded(ShellAction action, const QString &target, const QString &folder = QString())
{
    if (!activeHook)
        return false;
    activeHook->record({action, target, folder});
    return true;
}

bool looksLikeUrl(const QString &target)
{
    const QUrl url(target, QUrl::StrictMode);
    // A one-letter scheme is a drive letter, not an address.
    return url.isValid() && url.scheme().size() > 1;
}

QUrl urlFor(const QString &target)
{
    if (QFileInfo::exists(target))
        return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    if (looksLikeUrl(target))
        return QUrl(target);
    if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + target);
    if (target.startsWith(QLatin1String("ftp."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("ftp://") + target);
    // Anything else becomes a local file address, even when the file does not exist.
    return QUrl::fromLocalFile(target);
}
} // namespace

ShellTestHook::ShellTestHook() { activeHook = this; }
ShellTestHook::~ShellTestHook()
{
    if (activeHook == this)
        activeHook = nullptr;
}

bool shellOpen(const QString &target)
{
    if (recorded(ShellAction::Open, target))
        return true;
    if (target.isEmpty())
        return false;
    const QFileInfo info(target);
    // An executable regular file is started, with its own folder as working folder, instead of
    // being opened.
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
    return QDesktopServices::openUrl(urlFor(target));
}

bool startDetached(const QString &program, const QString &workingFolder)
{
    if (recorded(ShellAction::StartDetached, program, workingFolder))
        return activeHook->detachedStarts;
    return QProcess::startDetached(program, {}, workingFolder);
}

int startAndWait(const QString &program, const QString &workingFolder, bool *started)
{
    bool ignored = false;
    // started may be null; the reference lets the code below write the flag without checking.
    bool &didStart = started ? *started : ignored;
    if (recorded(ShellAction::StartAndWait, program, workingFolder)) {
        // A hook exit code of -1 stands for a program that did not start.
        didStart = activeHook->waitExitCode != -1;
        return activeHook->waitExitCode;
    }
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    didStart = process.waitForStarted(-1);
    if (!didStart)
        return -1;
    process.waitForFinished(-1);
    // A crashed program also gives -1.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool browserNavigate(const QString &address)
{
    if (recorded(ShellAction::BrowserNavigate, address))
        return true;
    // The browser would take an address that begins with "-" for one of its options.
    if (address.startsWith(QLatin1Char('-')))
        return false;
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("x-www-browser"));
    // Without x-www-browser the desktop's default handler gets the address through urlFor.
    if (browser.isEmpty())
        return QDesktopServices::openUrl(urlFor(address));
    return QProcess::startDetached(browser, {address});
}

} // namespace platform
