/*
 * Keeps one process-wide test hook in a function-local static. fileFault decodes the byte paths
 * and asks the hook, and returns a zero fault, neither error nor kill, when no hook is set.
 */
#include "FileFaults.h"

#include <QFile>

namespace platform {

namespace {

std::function<FileFault(FileStep, const QString &, const QString &)> &faultHook()
{
    static std::function<FileFault(FileStep, const QString &, const QString &)> hook;
    return hook;
}

} // namespace

FileFault fileFault(FileStep step, const QByteArray &from, const QByteArray &to)
{
    if (!faultHook())
        return {};
    return faultHook()(step, QFile::decodeName(from), QFile::decodeName(to));
}

void setFileFaultForTest(std::function<FileFault(FileStep step, const QString &from, const QString &to)> fault)
{
    faultHook() = std::move(fault);
}

} // namespace platform
