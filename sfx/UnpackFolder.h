#pragma once
// The folder the launcher unpacks into. The installer runs from it with the rights of the
// user who started the launcher, so no other user may be able to prepare it or swap what
// lies in it: without a Windows folder it is a fresh folder of this run's own; below a
// Windows folder, an existing Sfx folder is used only when it is a real folder of the
// running user that no one else can write.

#include <QString>

namespace sfx {

struct PreparedFolder {
    QString path;    // empty when the folder cannot be used
    QString failure; // why, for the user
};

PreparedFolder prepareUnpackFolder(const QString &windowsFolder);

// Why an existing entry cannot serve as the unpack folder; empty when it can.
QString untrustedFolderReason(const QString &path);

} // namespace sfx
