// Config.QIV into the controls when the dialog opens, and the controls back into the file.
#include "ConfigForm.h"

#include "AnsiTextFile.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "RadioGroup.h"

#include <QCheckBox>
#include <QLabel>

namespace dialogs {

namespace {
QString configFileName() { return configfile::fileName(configUnit().ProgramDir); }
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
    const int screenWidth = platform::screenSize().width();
    for (int item = 0; item < configrules::ZoomItemCount; ++item)
        ZoomGroup->setItemEnabled(item, configrules::zoomItemEnabled(item, screenWidth));
    // Checking the box makes the dialog topmost through its handler.
    StayOnTop->setChecked(s.stayOnTop);
    if (read.reached(BackupDirLine)) {
        lblSetBackup->setText(s.backupDir);
        lblSetBackup->resize(GroupBackup->width() - lblSetBackup->x(), lblSetBackup->height());
    }
    TrayOrBar->setItemIndex(s.trayItem);
    RadioWordWrap->setItemIndex(s.wordWrapItem);
    if (read.reached(LastBackupTimeLine)) {
        lblBackup->setText(unit.LastBackupText + s.lastBackupTime);
        lblBackup->resize(GroupBackup->width() - lblBackup->x() - 5, lblBackup->height());
    }
    if (read.reached(SkinDirLine)) {
        LabelSkin->setText(configrules::skinCaption(s.skinDir, unit.ProgramDir));
        LabelSkin->adjustSize();
        MakeSkin(s.skinDir);
    }
    lblBackupPath->setText(s.backupPathCaption);
    lblBackupPath->resize(GroupBackup->width() - lblBackupPath->x() - 5, lblBackupPath->height());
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
    QString error;
    if (!platform::writeAnsiLines(configFileName(), configrules::compose(s, unit.VersionText), &error)) {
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
}

void TConfigForm::FontGroupClick()
{
    configUnit().values.fieldFontName = configrules::fontNameOfItem(FontGroup->itemIndex());
    MakeFonts();
}

void TConfigForm::MarkRestart() { configUnit().ConfigResult = QStringLiteral("Restart"); }

} // namespace dialogs
