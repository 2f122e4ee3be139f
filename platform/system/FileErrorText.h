#pragma once
// Why a file could not be read or written, in the short German words of the system's boxes.
// Every reason that a box may show comes from here, so that a German box never carries an
// English sentence of the C library or of Qt.

#include <QFileDevice>
#include <QString>

namespace platform {

// The reason for an errno value; an unknown code is named by its number.
QString fileErrorText(int code);
// A FIFO, a device or a folder where a file was expected.
QString notRegularFileText();
// A file of ours whose content makes no sense.
QString damagedFileText();
// A folder that another instance holds for a backup or a recovery.
QString folderBusyText();
// The reason for a failure that Qt reports for a file.
QString fileErrorText(QFileDevice::FileError error);

} // namespace platform
