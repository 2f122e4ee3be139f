#pragma once
// What a backup or a recovery reports to the configuration dialog that started it: the two
// labels of its Backup page, the time of the last backup, and that the program folder now
// holds recovered data. The open configuration dialog registers itself here.

#include <QString>

namespace dialogs {

class BackupPage {
public:
    virtual ~BackupPage() = default;
    // "Last Backup: " and "Recovered" in the dialog's language.
    virtual QString lastBackupText() const = 0;
    virtual QString recoveredText() const = 0;
    // Writes lblBackup and lblBackupPath.
    virtual void showBackupLabels(const QString &backupLine, const QString &pathLine) = 0;
    virtual void setLastBackupTime(const QString &time) = 0;
    // Config.QIV and the site files of the program folder were replaced from the backup.
    virtual void dataRecovered() = 0;
};

// The page of the open configuration dialog, or nullptr.
BackupPage *openBackupPage();

// Registers a page for the life of this object.
class BackupPageRegistration {
public:
    explicit BackupPageRegistration(BackupPage *page);
    ~BackupPageRegistration();
    BackupPageRegistration(const BackupPageRegistration &) = delete;
    BackupPageRegistration &operator=(const BackupPageRegistration &) = delete;

private:
    BackupPage *m_previous;
};

} // namespace dialogs
