#pragma once
// The folder the launcher unpacks into, held open from the moment it is checked: every later
// step works inside the open folder and never goes through its path again, so a folder
// renamed or put in its place afterwards changes nothing that is written, run or removed.
// The installer runs from it with the rights of the user who started the launcher, so no
// other user may be able to prepare it: without a Windows folder it is a fresh folder of this
// run's own; below a Windows folder, an existing Sfx folder is used only when it is a real
// folder of the running user that no one else can write. The folder that holds it, and that
// folder's parent, must not let others rename what lies in them. A Windows folder's Sfx is
// held by one launcher at a time.

#include "Descriptor.h"

#include <QByteArray>
#include <QString>

namespace sfx {

class UnpackFolder {
public:
    // Opens, checks and locks the folder, making it when needed. Not open when it cannot be
    // used; failure then says why.
    static UnpackFolder prepare(const QString &windowsFolder, QString *failure);

    bool isOpen() const { return m_folder.isOpen(); }
    int fd() const { return m_folder.get(); }
    // Where it was when it was checked; for messages and names only.
    const QString &path() const { return m_path; }

    // Removes the folder when it is empty and its name in the folder that holds it still
    // names it; a folder put in its place is left alone.
    void removeIfEmpty();

private:
    Descriptor m_holder; // the folder it lies in; locked below a Windows folder
    Descriptor m_folder;
    QByteArray m_name;   // its name in m_holder
    QString m_path;
};

} // namespace sfx
