// Config.QIV into the controls when the dialog opens, and the controls back into the file.
#include "ConfigForm.h"

#include "AnsiTextFile.h"
#include "FileErrorText.h"
#include "FileSet.h"
#include "FolderLock.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "RadioGroup.h"
#include "SetReport.h"
#include "ZoomSteps.h"

#include <QCheckBox>
#include <QLabel>

namespace dialogs {

namespace {

QString configFileName() { return configfile::fileName(configUnit().ProgramDir); }

// What the user is told when the dialog opens on a file it could not read: why, and that
// nothing of the dialog will be written. German boxes give the system's reason in German;
// English ones name only what went wrong.
QString readFailedText(DialogLanguage language, const platform::ReadResult &file, const configrules::ReadOutcome &read)
{
    const QString name = configFileName();
    const int line = read.failedAt + 1;
    if (language == DialogLanguage::German) {
        QString why = file.error;
        if (file.status == platform::ReadStatus::Ok)
            why = read.failure == configrules::ReadFailure::MissingLine
                      ? QStringLiteral("Ihr fehlt die Zeile %1.").arg(line)
                      : QStringLiteral("Ihre Zeile %1 enthält keine Zahl.").arg(line);
        return QStringLiteral("Die Datei ") + name + QStringLiteral(" kann nicht gelesen werden. ") + why
             + QStringLiteral(" Was Sie in diesem Dialog ändern, wird nicht gespeichert, damit Ihre bisherigen "
                              "Einstellungen erhalten bleiben.");
    }
    QString why = QStringLiteral("It cannot be opened.");
    if (file.status == platform::ReadStatus::Missing)
        why = QStringLiteral("It does not exist.");
    else if (file.status == platform::ReadStatus::Ok)
        why = read.failure == configrules::ReadFailure::MissingLine
                  ? QStringLiteral("Its line %1 is missing.").arg(line)
                  : QStringLiteral("Its line %1 holds no number.").arg(line);
    return QStringLiteral("The file ") + name + QStringLiteral(" cannot be read. ") + why
         + QStringLiteral(" What you change in this dialog is not saved, so that your previous settings are kept.");
}

} // namespace

void TConfigForm::LoadConfig()
{
    ConfigUnit &unit = configUnit();
    const platform::ReadResult file = platform::readAnsiLines(configFileName());
    const configrules::Settings start = configrules::carriedOver(unit.values);
    const configrules::ReadOutcome read = file.status == platform::ReadStatus::Ok
                                              ? configrules::read(file.lines, unit.ProgramDir, start)
                                              : configrules::unopenable(start);
    applyRead(read);
    m_readFailedText = read.ok() ? QString() : readFailedText(dialogLanguage(unit.Language), file, read);
}

void TConfigForm::applyRead(const configrules::ReadOutcome &read)
{
    using namespace configfile;
    ConfigUnit &unit = configUnit();
    const configrules::Settings &s = read.settings;
    unit.values = s;
    m_readFailed = !read.ok();
    if (m_readFailed)
        unit.ConfigResult = QStringLiteral("Cancel");

    // Lines that were not reached leave their controls at the design values, which the
    // settings still hold.
    ZoomGroup->setItemIndex(s.zoomItem);
    // The steps that the main window can show on this screen, by the main window's own rule.
    const QSize screen = platform::screenSize();
    for (int item = 0; item < zoomsteps::StepCount; ++item)
        ZoomGroup->setItemEnabled(item, zoomsteps::stepOffered(screen, item));
    // Checking the box makes the dialog topmost through its handler.
    StayOnTop->setChecked(s.stayOnTop);
    if (read.reached(BackupDirLine)) {
        lblSetBackup->setText(s.backupDir);
        reachGroupEdge(lblSetBackup, 0);
    }
    TrayOrBar->setItemIndex(s.trayItem);
    RadioWordWrap->setItemIndex(s.wordWrapItem);
    if (read.reached(LastBackupTimeLine)) {
        lblBackup->setText(unit.LastBackupText + s.lastBackupTime);
        reachGroupEdge(lblBackup, 5);
    }
    if (read.reached(SkinDirLine)) {
        LabelSkin->setText(configrules::skinCaption(s.skinDir, unit.ProgramDir));
        fitsItsText(LabelSkin);
        MakeSkin(s.skinDir);
    }
    lblBackupPath->setText(s.backupPathCaption);
    reachGroupEdge(lblBackupPath, 5);
    FontGroup->setItemIndex(s.fontItem);
    if (read.reached(FieldFontNameLine))
        MakeFonts();
    LaunchBrowserGroup->setItemIndex(s.browserItem);
}

bool TConfigForm::SaveConfig()
{
    ConfigUnit &unit = configUnit();
    configrules::Settings s = unit.values;
    s.zoomItem = ZoomGroup->itemIndex();
    s.stayOnTop = StayOnTop->isChecked();
    s.trayItem = TrayOrBar->itemIndex();
    s.wordWrapItem = RadioWordWrap->itemIndex();
    s.backupPathCaption = lblBackupPath->text();
    s.fontItem = FontGroup->itemIndex();
    s.browserItem = LaunchBrowserGroup->itemIndex();
    // As QIV's own writes: never between the files of a backup or a recovery.
    QString error = platform::folderBusyText();
    platform::FolderLock folderLock;
    std::optional<platform::SettledSet> settled;
    const bool held = platform::holdFolderForWrite(folderLock, unit.ProgramDir, &settled);
    if (settled)
        platform::informationBox(platform::settledSetText(*settled), this);
    if (!held || !platform::writeAnsiLines(configFileName(), configrules::compose(s, unit.VersionText), &error)) {
        platform::fileCreateErrorBox(configFileName(), error, this);
        return false;
    }
    return true;
}

void TConfigForm::MakeFonts()
{
    const QString family = configUnit().values.fieldFontName;
    if (family.isEmpty())
        return;
    auto apply = [&family](QWidget *widget) {
        QFont font = widget->font();
        font.setFamily(family);
        widget->setFont(font);
    };
    apply(StayOnTop);
    for (QWidget *container : {static_cast<QWidget *>(PanelInfo), static_cast<QWidget *>(GroupInfo), PanelSkins,
                               static_cast<QWidget *>(GroupBackup), static_cast<QWidget *>(GroupExtra),
                               static_cast<QWidget *>(GroupLayout), static_cast<QWidget *>(this)}) {
        for (QWidget *child : container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            apply(child);
    }
    // Controls sized to their texts are sized again in the new face.
    fitTexts();
}

void TConfigForm::FontGroupClick()
{
    configUnit().values.fieldFontName = configrules::fontNameOfItem(FontGroup->itemIndex());
    MakeFonts();
}

void TConfigForm::MarkRestart() { configUnit().ConfigResult = QStringLiteral("Restart"); }

} // namespace dialogs
