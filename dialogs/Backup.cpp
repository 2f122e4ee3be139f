/*
 * The progress dialog of a backup or a recovery, and the C export that opens it. Backup() turns
 * the caller's texts into a BackupRequest, and backup() runs a TBackupForm modally with whatever
 * page is registered at that moment. The dialog's first show queues FormActivate, which calls
 * backupset::run in the requested direction with showStep as its per-file callback, reports the
 * result in message boxes, updates the page and starts the exit timer. Two pieces of state are
 * shared across calls: the registered page and the recovery question text, which the first German
 * dialog switches to German for every later call.
 */
#include "Backup.h"

#include "BackupPage.h"
#include "BoundaryText.h"
#include "DialogFrame.h"
#include "ConfigRules.h"
#include "MessageBox.h"
#include "FileErrorText.h"
#include "ProgramFolder.h"
#include "SetReport.h"
#include "TimeStamp.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace dialogs {

namespace {

// Set by BackupPageRegistration, which restores the page it replaced, so registrations must end in
// the reverse order of their start.
BackupPage *registeredPage = nullptr;

// The two parts around the folder; they turn German with the first German call.
struct RecoverQuestionText {
    QString first = QStringLiteral("Do You really want to recover your data from");
    QString second = QStringLiteral("? You will delete all newer data in your Sites!");
};

// Built on first use; the constructor overwrites both parts for a German request and nothing
// resets them.
RecoverQuestionText &recoverQuestionText()
{
    static RecoverQuestionText text;
    return text;
}

} // namespace

BackupPage *openBackupPage() { return registeredPage; }

// The replaced page is kept so the destructor can put it back; nested registrations therefore
// stack.
BackupPageRegistration::BackupPageRegistration(BackupPage *page) : m_previous(registeredPage)
{
    registeredPage = page;
}

BackupPageRegistration::~BackupPageRegistration() { registeredPage = m_previous; }

QString recoverQuestion(const QString &backupDir)
{
    const RecoverQuestionText &text = recoverQuestionText();
    return text.first + backupDir + text.second;
}

// A fixed 197 by 100 dialog laid out by hand; the title depends on language and mode, and a German
// request also switches the shared recovery question.
TBackupForm::TBackupForm(const BackupRequest &request, BackupPage *page, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_request(request),
      m_page(page)
{
    setObjectName(QStringLiteral("BackupForm"));
    setFont(designFont(10));
    setFixedSize(197, 100);

    lblSource = new QLabel(QStringLiteral("Source"), this);
    lblSource->setObjectName(QStringLiteral("lblSource"));
    lblSource->move(7, 13);

    GaugeProgress = new QProgressBar(this);
    GaugeProgress->setObjectName(QStringLiteral("GaugeProgress"));
    GaugeProgress->setGeometry(3, 43, 191, 13);
    // showStep moves the bar to each step's site number and resets it to 0 at site 0.
    GaugeProgress->setRange(0, backupset::SiteCount);
    GaugeProgress->setValue(0);
    GaugeProgress->setAlignment(Qt::AlignCenter);
    QPalette blue = GaugeProgress->palette();
    blue.setColor(QPalette::Highlight, Qt::blue);
    GaugeProgress->setPalette(blue);
    QFont percent(QStringLiteral("Arial"));
    percent.setPixelSize(10);
    percent.setBold(true);
    GaugeProgress->setFont(percent);

    lblTarget = new QLabel(QStringLiteral("Target"), this);
    lblTarget->setObjectName(QStringLiteral("lblTarget"));
    lblTarget->move(7, 71);

    Exit = new QPushButton(this);
    Exit->setObjectName(QStringLiteral("Exit"));
    // The button stays hidden and is never clicked by the user; it is wired to ExitClick, as the
    // timer is.
    Exit->setGeometry(0, 0, 13, 13);
    Exit->hide();
    connect(Exit, &QPushButton::clicked, this, &TBackupForm::ExitClick);

    TimerExit = new QTimer(this);
    TimerExit->setObjectName(QStringLiteral("TimerExit"));
    // The dialog closes 1000 ms after the operation; a declined recovery cuts this to 10 ms before
    // the timer starts.
    TimerExit->setInterval(1000);
    TimerExit->setSingleShot(true);
    connect(TimerExit, &QTimer::timeout, this, &TBackupForm::ExitClick);

    const QSize screen = platform::screenSize();
    // Centred on the whole screen, not on the parent.
    move(configrules::centred(screen.width(), width()), configrules::centred(screen.height(), height()));
    setFontFace(lblSource, request.fieldFontName);
    setFontFace(lblTarget, request.fieldFontName);

    // The comparison is case-sensitive; any other mode keeps the title "Backup", and FormActivate
    // then runs nothing.
    const bool recover = request.mode == QLatin1String("Recover");
    setWindowTitle(QStringLiteral("Backup"));
    // Other languages keep the English titles and leave the recovery question as it stands.
    switch (dialogLanguage(request.language)) {
    case DialogLanguage::English:
        if (recover)
            setWindowTitle(QStringLiteral("Recover"));
        break;
    case DialogLanguage::German:
        recoverQuestionText().first = QStringLiteral("Sollen die Daten wirklich mit den Daten aus dem Verzeichnis ");
        recoverQuestionText().second =
            QStringLiteral(" überschrieben werden? Die momentanen Daten werden dabei gelöscht!");
        if (recover)
            setWindowTitle(QStringLiteral("Datenwiederherstellung"));
        break;
    case DialogLanguage::Other:
        break;
    }
}

// Returns whatever interval ButtonRecoverClick left, so it only means something after FormActivate
// has run.
int TBackupForm::closingDelay() const { return TimerExit->interval(); }

bool TBackupForm::german() const { return dialogLanguage(m_request.language) == DialogLanguage::German; }

void TBackupForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The operation starts once the dialog is up, so that it shows while the files are copied.
    if (!m_activated) {
        // The guard stops a dialog that is shown again from running the operation twice.
        m_activated = true;
        // With a zero delay, the show finishes painting before the blocking copy starts.
        QTimer::singleShot(0, this, &TBackupForm::FormActivate);
    }
}

void TBackupForm::FormActivate()
{
    if (m_request.mode == QLatin1String("Backup"))
        ButtonBackupClick();
    else if (m_request.mode == QLatin1String("Recover"))
        ButtonRecoverClick();
    // Both are set whatever the mode and the run's outcome, so the dialog always closes itself.
    m_done = true;
    TimerExit->start();
}

void TBackupForm::showStep(const backupset::FileStep &step)
{
    // Site 0 is the first step of a run, so the labels are written and the bar reset once per run;
    // later steps only move the bar.
    if (step.site == 0) {
        // A path wider than the small dialog is cut short of its edge, as far in as the label
        // starts; the tip holds it whole.
        for (const auto &[label, path] : {std::pair{lblSource, step.source}, std::pair{lblTarget, step.target}}) {
            label->setText(path);
            label->adjustSize();
            // A label at x 7 gets at most 197 - 2*7 = 183 pixels.
            label->resize(qMin(label->width(), width() - 2 * label->x()), label->height());
            label->setToolTip(path);
        }
        GaugeProgress->setValue(0);
    } else {
        GaugeProgress->setValue(step.site);
    }
}

namespace {

// The box texts of a run by direction and language; %1 is the backup folder.
struct RunTexts {
    const char *failed;   // nothing was replaced
    const char *mixed;    // a rename failed and not all could be put back
    const char *unsynced; // the whole set is in, but the folder could not be synced
};

// Indexed as [recover][german]; for example, a German recovery takes texts[1][1].
const RunTexts &runTexts(bool recover, bool german)
{
    static const RunTexts texts[2][2] = {
        {{"Backup was NOT created!", "Backup was NOT created, and the earlier backup could not be fully restored!",
          "Backup was created, but it could not be checked that it reached the disk:"},
         {"Die Datensicherung konnte n i c h t abgeschlossen werden! Möglicherweise ist der Sicherungspfad nicht "
          "mehr gültig.",
          "Die Datensicherung konnte n i c h t abgeschlossen werden, und die vorige Sicherung ließ sich nicht ganz "
          "wiederherstellen!",
          "Die Datensicherung ist abgeschlossen, aber ob sie schon ganz auf dem Datenträger steht, ließ sich nicht "
          "prüfen:"}},
        {{"QIV was NOT recovered from  %1 !", "QIV was only partly recovered from  %1 !",
          "QIV was recovered from  %1 , but it could not be checked that the files reached the disk:"},
         {"Die QIV Dateien wurden n i c h t aus %1 zurückgespielt! Möglicherweise ist der Sicherungspfad nicht mehr "
          "gültig.",
          "Die QIV Dateien wurden nur zum Teil aus %1 zurückgespielt, und der vorige Stand ließ sich nicht ganz "
          "wiederherstellen!",
          "Die QIV Dateien wurden aus %1 zurückgespielt, aber ob sie schon ganz auf dem Datenträger stehen, ließ sich "
          "nicht prüfen:"}},
    };
    return texts[recover][german];
}

} // namespace

void TBackupForm::reportRun(const backupset::RunResult &result, bool recover)
{
    // Sets settled before the run get their boxes first, even when the run then completes.
    for (const platform::SettledSet &settled : result.settled)
        platform::informationBox(platform::settledSetText(settled), this);
    const RunTexts &texts = runTexts(recover, german());
    auto text = [this](const char *t) {
        const QString text = QString::fromUtf8(t);
        // Only the recovery texts hold %1; the backup texts are shown as they are.
        return text.contains(QLatin1String("%1")) ? text.arg(m_request.backupDir) : text;
    };
    QString details;
    switch (result.outcome) {
    case backupset::Outcome::Completed:
        // A completed run shows a box only when syncing the folder failed.
        if (!result.syncError.isEmpty())
            platform::informationBox(text(texts.unsynced) + QStringLiteral("\n\n") + result.unsyncedFolder
                                         + QLatin1Char('\n') + result.syncError,
                                     this);
        return;
    // The file at fault is named, on whichever side it lies, with the reason.
    case backupset::Outcome::CopyFailed:
    case backupset::Outcome::ReplaceFailed:
    case backupset::Outcome::Killed:
        details = QStringLiteral("\n\n") + platform::setFailureLines(result.failure);
        break;
    case backupset::Outcome::Mixed:
        platform::informationBox(text(texts.mixed) + QStringLiteral("\n\n") + platform::setFailureLines(result.failure)
                                     + QStringLiteral("\n\nDie nächste Datensicherung oder Wiederherstellung oder der "
                                                      "nächste Start von QIV führt den Vorgang zu Ende oder macht ihn "
                                                      "rückgängig."),
                                 this);
        return;
    case backupset::Outcome::FolderBusy:
        details = QStringLiteral("\n\n") + result.busyFolder + QLatin1Char('\n') + platform::folderBusyText();
        break;
    // These outcomes add no details; the failed text alone is shown.
    case backupset::Outcome::FolderUnusable:
    case backupset::Outcome::NoConfigInBackup:
    case backupset::Outcome::EarlierRunLeft:
        break;
    }
    // Every outcome that breaks out of the switch ends here; Completed and Mixed have already
    // returned.
    platform::informationBox(text(texts.failed) + details, this);
}

void TBackupForm::ButtonBackupClick()
{
    // The run blocks this thread until it ends; showStep is called from inside it for each file.
    const backupset::RunResult result = backupset::run(backupset::Direction::Backup, m_request.programDir,
                                                       m_request.backupDir,
                                                       [this](const backupset::FileStep &step) { showStep(step); });
    reportRun(result, false);
    // Settling a cut-off recovery changed the program folder: the caller reads it again.
    if (result.programFolderSettled && m_page)
        m_page->dataRecovered();
    // No time of a backup that is not whole.
    if (result.outcome != backupset::Outcome::Completed || !m_page)
        return;
    // The time is taken after the run and its boxes, so it marks when the backup ended.
    const QString time = platform::timeStamp(QDateTime::currentDateTime());
    m_page->setLastBackupTime(time);
    // The path line is the page's "Last Backup: " text followed by the folder.
    m_page->showBackupLabels(time, m_page->lastBackupText() + m_request.backupDir);
}

void TBackupForm::ButtonRecoverClick()
{
    // A declined recovery copies nothing and lets the dialog close 10 ms after FormActivate starts
    // the timer.
    if (!platform::confirmYesNo(recoverQuestion(m_request.backupDir), this)) {
        TimerExit->setInterval(10);
        return;
    }
    const backupset::RunResult result =
        backupset::run(backupset::Direction::Recover, m_request.programDir, m_request.backupDir,
                       [this](const backupset::FileStep &step) { showStep(step); });
    reportRun(result, true);
    const bool whole = result.outcome == backupset::Outcome::Completed;
    // Only a whole set: "Restart" must never bring QIV up on a mix of old and recovered files.
    if ((whole || result.programFolderSettled) && m_page)
        m_page->dataRecovered();
    // Labels change only for a whole set; a settled program folder alone just triggers
    // dataRecovered.
    if (whole && m_page) {
        const QString recovered = m_page->recoveredText();
        // With recoveredText "Recovered", the lines read "Recovered!" and "Recovered:  " followed
        // by the folder.
        m_page->showBackupLabels(recovered + QStringLiteral("!"), recovered + QStringLiteral(":  ") + m_request.backupDir);
    }
}

void TBackupForm::ExitClick() { close(); }

void backup(const BackupRequest &request, bool onTop)
{
    // Passes the page registered right now; with nullptr, none of the page updates above take
    // place.
    ModalFrame<TBackupForm> frame(request, openBackupPage());
    frame.exec(onTop);
}

} // namespace dialogs

// Language and ProgramDir arrive as plain C text and the others as short texts; prepareCall is
// given the language before anything else.
extern "C" void Backup(const char *Language, const char *ProgramDir, const QivShortText *BackupDir,
                       const QivShortText *FieldFontName, bool OnTop, const QivShortText *BackupMode)
{
    dialogs::prepareCall(boundary::fromText(Language));
    dialogs::BackupRequest request;
    // These two are capped at 255 characters, while the short-text fields are taken whole.
    request.language = boundary::fromText(Language).left(255);
    request.programDir = boundary::fromText(ProgramDir).left(255);
    request.backupDir = boundary::fromShort(BackupDir);
    request.fieldFontName = boundary::fromShort(FieldFontName);
    request.mode = boundary::fromShort(BackupMode);
    dialogs::backup(request, OnTop);
}
