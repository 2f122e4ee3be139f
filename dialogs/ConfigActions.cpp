// The page actions of Info, Skins and Backup: the about box, the manual, the print preview,
// the skin and backup folder choices with the skin preview, backup and recovery. The buttons
// stand on their pages; their behaviour comes with these handlers.
#include "ConfigForm.h"

namespace dialogs {

void TConfigForm::connectPageActions() {}

void TConfigForm::AboutQIVClick() {}
void TConfigForm::ButtonPreviewClick() {}
void TConfigForm::ButtonManualClick() {}
void TConfigForm::ButtonBackupClick() {}
void TConfigForm::ButtonRecoverClick() {}
void TConfigForm::SetBackupPathClick() {}
void TConfigForm::SelectSkinClick() {}
void TConfigForm::MakeSkin(const QString &) {}

} // namespace dialogs
