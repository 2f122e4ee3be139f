#pragma once
// Folders that the system asks the platform for.

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform {

// The folder of the running program file with a trailing "/", found through the program's
// own path, never the current directory. Tests point it at a temporary folder.
QString programDir();
void setProgramDirForTest(const QString &folder);

// The Windows folder: $WINDIR; empty when it is not set.
QString windowsFolder();

// The primary screen's size in pixels; tests choose one.
QSize screenSize();
void setScreenSizeForTest(const QSize &size);
// Every screen's place on the desktop; the test's screen alone when a test chose one.
QList<QRect> screenRects();

} // namespace platform
