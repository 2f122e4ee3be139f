/*
 * Each query first looks at a test override held in a function-local static and asks Qt only when
 * none is set. Folders are returned with a trailing "/".
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
QString &programDirOverride()
{
    static QString folder;
    return folder;
}
QSize &screenOverride()
{
    static QSize size;
    return size;
}
// "/opt/qiv" becomes "/opt/qiv/"; "/" stays as it is.
QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

QString programDir()
{
    if (!programDirOverride().isEmpty())
        return programDirOverride();
    return withSlash(QCoreApplication::applicationDirPath());
}

void setProgramDirForTest(const QString &folder)
{
    // An empty folder clears the override; a relative one is resolved against the current
    // directory at the time of this call.
    programDirOverride() = folder.isEmpty() ? QString() : withSlash(QDir(folder).absolutePath());
}

QString windowsFolder()
{
    const QByteArray windir = qgetenv("WINDIR");
    // No stand-in such as /tmp: a folder that every user can write is no Windows folder.
    return QString::fromLocal8Bit(windir);
}

QSize screenSize()
{
    // A default QSize is invalid, so setting it clears the override; QSize(0, 0) is valid and is
    // returned as it is.
    if (screenOverride().isValid())
        return screenOverride();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    // A fixed size when Qt reports no primary screen.
    return QSize(1280, 1024);
}

void setScreenSizeForTest(const QSize &size) { screenOverride() = size; }

QList<QRect> screenRects()
{
    if (screenOverride().isValid())
        return {QRect(QPoint(0, 0), screenOverride())};
    QList<QRect> rects;
    for (const QScreen *screen : QGuiApplication::screens())
        rects << screen->geometry();
    // Without any screen, one rectangle at the origin with screenSize(), which itself may be the
    // fixed fallback.
    if (rects.isEmpty())
        rects << QRect(QPoint(0, 0), screenSize());
    return rects;
}

} // namespace platform
