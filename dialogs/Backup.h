#pragma once
// The small progress dialog of a backup or a recovery: it runs the operation once it is shown
// and closes itself by its timer.

#include "BackupSet.h"
#include "DialogFrame.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace dialogs {

class BackupPage;

// The recovery question, English until the first call in German, then German for good.
QString recoverQuestion(const QString &backupDir);

struct BackupRequest {
    QString language;
    QString programDir;
    QString backupDir;
    QString fieldFontName;
    QString mode; // "Backup" or "Recover"; anything else copies nothing
};

class TBackupForm : public QDialog {
    Q_OBJECT
public:
    TBackupForm(const BackupRequest &request, BackupPage *page, QWidget *parent = nullptr);

    // Closing delay after the operation: 1000 ms, 10 ms after a declined recovery.
    int closingDelay() const;
    bool operationDone() const { return m_done; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();
    void ButtonBackupClick();
    void ButtonRecoverClick();
    void ExitClick();

    void showStep(const backupset::FileStep &step);
    // Boxes for what the run found and settled first, and for what it did unless it was whole.
    void reportRun(const backupset::RunResult &result, bool recover);
    bool german() const;

    QLabel *lblSource;
    QProgressBar *GaugeProgress;
    QLabel *lblTarget;
    QPushButton *Exit;
    QTimer *TimerExit;

    BackupRequest m_request;
    BackupPage *m_page;
    bool m_activated = false;
    bool m_done = false;
};

void backup(const BackupRequest &request, bool onTop);

} // namespace dialogs
