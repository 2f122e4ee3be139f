#include "Backup.h"

#include "BackupPage.h"
#include "BoundaryText.h"
#include "DialogFrame.h"
#include "ConfigRules.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "TimeStamp.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace dialogs {

namespace {

BackupPage *registeredPage = nullptr;

// The two parts around the folder; they turn German with the first German call.
struct RecoverQuestionText {
    QString first = QStringLiteral("Do You really want to recover your data from");
    QString second = QStringLiteral("? You will delete all newer data in your Sites!");
};

RecoverQuestionText &recoverQuestionText()
{
    static RecoverQuestionText text;
    return text;
}

} // namespace

BackupPage *openBackupPage() { return registeredPage; }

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
    Exit->setGeometry(0, 0, 13, 13);
    Exit->hide();
    connect(Exit, &QPushButton::clicked, this, &TBackupForm::ExitClick);

    TimerExit = new QTimer(this);
    TimerExit->setObjectName(QStringLiteral("TimerExit"));
    TimerExit->setInterval(1000);
    TimerExit->setSingleShot(true);
    connect(TimerExit, &QTimer::timeout, this, &TBackupForm::ExitClick);

    const QSize screen = platform::screenSize();
    move(configrules::centred(screen.width(), width()), configrules::centred(screen.height(), height()));
    setFontFace(lblSource, request.fieldFontName);
    setFontFace(lblTarget, request.fieldFontName);

    const bool recover = request.mode == QLatin1String("Recover");
    setWindowTitle(QStringLiteral("Backup"));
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

int TBackupForm::closingDelay() const { return TimerExit->interval(); }

bool TBackupForm::german() const { return dialogLanguage(m_request.language) == DialogLanguage::German; }

void TBackupForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The operation starts once the dialog is up, so that it shows while the files are copied.
    if (!m_activated) {
        m_activated = true;
        QTimer::singleShot(0, this, &TBackupForm::FormActivate);
    }
}

void TBackupForm::FormActivate()
{
    if (m_request.mode == QLatin1String("Backup"))
        ButtonBackupClick();
    else if (m_request.mode == QLatin1String("Recover"))
        ButtonRecoverClick();
    m_done = true;
    TimerExit->start();
}

void TBackupForm::showStep(const backupset::FileStep &step)
{
    if (step.site == 0) {
        // A path wider than the small dialog is cut at its edge; the tip holds it whole.
        for (const auto &[label, path] : {std::pair{lblSource, step.source}, std::pair{lblTarget, step.target}}) {
            label->setText(path);
            label->adjustSize();
            label->setToolTip(path);
        }
        GaugeProgress->setValue(0);
    } else {
        GaugeProgress->setValue(step.site);
    }
}

void TBackupForm::reportFailure(const backupset::RunResult &result, const QString &message)
{
    QString text = message;
    // The file that could not be copied or replaced is named, so that the user knows what is not saved.
    if (result.outcome == backupset::Outcome::CopyFailed || result.outcome == backupset::Outcome::ReplaceFailed)
        text += QStringLiteral("\n\n") + result.failedFile;
    platform::informationBox(text, this);
}

void TBackupForm::ButtonBackupClick()
{
    const backupset::RunResult result = backupset::run(backupset::Direction::Backup, m_request.programDir,
                                                       m_request.backupDir,
                                                       [this](const backupset::FileStep &step) { showStep(step); });
    if (result.outcome != backupset::Outcome::Completed) {
        // No time of a backup that is not whole.
        reportFailure(result, german() ? QStringLiteral("Die Datensicherung konnte n i c h t abgeschlossen werden! "
                                                        "Möglicherweise ist der Sicherungspfad nicht mehr gültig.")
                                       : QStringLiteral("Backup was NOT created!"));
        return;
    }
    if (!m_page)
        return;
    const QString time = platform::timeStamp(QDateTime::currentDateTime());
    m_page->setLastBackupTime(time);
    m_page->showBackupLabels(time, m_page->lastBackupText() + m_request.backupDir);
}

void TBackupForm::ButtonRecoverClick()
{
    if (!platform::confirmYesNo(recoverQuestion(m_request.backupDir), this)) {
        TimerExit->setInterval(10);
        return;
    }
    const backupset::RunResult result =
        backupset::run(backupset::Direction::Recover, m_request.programDir, m_request.backupDir,
                       [this](const backupset::FileStep &step) { showStep(step); });
    // Once a file was replaced the program folder holds recovered data.
    if (result.replaced > 0 && m_page)
        m_page->dataRecovered();
    if (result.outcome != backupset::Outcome::Completed) {
        reportFailure(result, german() ? QStringLiteral("Die QIV Dateien wurden n i c h t aus ") + m_request.backupDir
                                             + QStringLiteral(" zurückgespielt! Möglicherweise ist der "
                                                              "Sicherungspfad nicht mehr gültig.")
                                       : QStringLiteral("QIV was NOT recovered from  ") + m_request.backupDir
                                             + QStringLiteral(" !"));
        return;
    }
    if (m_page) {
        const QString recovered = m_page->recoveredText();
        m_page->showBackupLabels(recovered + QStringLiteral("!"), recovered + QStringLiteral(":  ") + m_request.backupDir);
    }
}

void TBackupForm::ExitClick() { close(); }

void backup(const BackupRequest &request, bool onTop)
{
    ModalFrame<TBackupForm> frame(request, openBackupPage());
    frame.exec(onTop);
}

} // namespace dialogs

extern "C" void Backup(const char *Language, const char *ProgramDir, const QivShortText *BackupDir,
                       const QivShortText *FieldFontName, bool OnTop, const QivShortText *BackupMode)
{
    dialogs::prepareCall(boundary::fromText(Language));
    dialogs::BackupRequest request;
    request.language = boundary::fromText(Language).left(255);
    request.programDir = boundary::fromText(ProgramDir).left(255);
    request.backupDir = boundary::fromShort(BackupDir);
    request.fieldFontName = boundary::fromShort(FieldFontName);
    request.mode = boundary::fromShort(BackupMode);
    dialogs::backup(request, OnTop);
}
