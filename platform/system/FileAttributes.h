#pragma once
// File attributes as the programs know them. Linux has only one of them: read-only,
// which is a file without any write permission bit. Only regular files have attributes; the
// functions leave anything else (a folder, a FIFO) alone and report failure.

#include <QString>
#include <QtGlobal>

namespace platform {

bool fileExists(const QString &path);
bool folderExists(const QString &path);
bool isReadOnly(const QString &path);
// Sets read-only alone; false when the permissions could not be changed.
bool setReadOnly(const QString &path);
// Clears every attribute, which leaves the file writable.
bool clearAttributes(const QString &path);

// What the file system says of a file without reading it: enough to notice that another
// program replaced or rewrote it. Permissions are not part of it, so taking or releasing the
// read-only attribute changes nothing here.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp &other) const
    {
        return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs
            && device == other.device && inode == other.inode;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};
FileStamp fileStamp(const QString &path);

} // namespace platform
