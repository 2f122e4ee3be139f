// The export ConfigIt: the dialog's call, its keys, its activation and how it closes.
#include "ConfigForm.h"

#include "BoundaryText.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "WindowControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace dialogs {

ConfigUnit &configUnit()
{
    static ConfigUnit unit;
    return unit;
}

void TConfigForm::centreOnScreen()
{
    const QSize screen = platform::screenSize();
    move(configrules::centred(screen.width(), width()), configrules::centred(screen.height(), height()));
}

void TConfigForm::fillInfo(const QString &siteName, const QString &siteDate, const QString &siteSize)
{
    LabelName2->setText(siteName);
    LabelNr2->setText(configUnit().values.currentSite);
    LabelGroesse2->setText(siteSize);
    LabelDatum2->setText(siteDate);
    for (QLabel *value : {LabelName2, LabelNr2, LabelGroesse2, LabelDatum2})
        value->adjustSize();
}

void TConfigForm::OKButtonClick() { confirm(); }

void TConfigForm::confirm()
{
    if (configUnit().DataRecovered) {
        accept();
        return;
    }
    if (m_readFailed) {
        // The controls hold what could be read and design values after it: writing them
        // would put half a configuration over the user's file. The user was told at the start.
        configUnit().ConfigResult = QStringLiteral("Cancel");
        accept();
        return;
    }
    // A file that could not be written keeps the dialog open.
    if (SaveConfig())
        accept();
}

void TConfigForm::tellReadFailure()
{
    if (m_readFailed)
        platform::informationBox(m_readFailedText, this);
}

void TConfigForm::CancelButtonClick()
{
    if (!configUnit().DataRecovered)
        configUnit().ConfigResult = QStringLiteral("Cancel");
    reject();
}

void TConfigForm::StayOnTopClick()
{
    // Unchecking does nothing: the dialog stays topmost until it closes.
    if (StayOnTop->isChecked())
        platform::setStayOnTop(this, true);
}

bool TConfigForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // A key reaches the filter once for each widget it passes; only its first stop counts.
    if (widget->window() != this || (QApplication::focusWidget() && widget != QApplication::focusWidget()
                                     && QApplication::focusWidget()->window() == this))
        return false;
    return FormKeyDown(static_cast<QKeyEvent *>(event));
}

bool TConfigForm::FormKeyDown(QKeyEvent *key)
{
    // F12 and Esc confirm, whatever the shift state and the focused control.
    if (key->key() == Qt::Key_F12 || key->key() == Qt::Key_Escape) {
        OKButtonClick();
        return true;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Return never confirms nor cancels the dialog: in the slot editor it stores the slot as the
    // editor's OK does, on another focused button it presses that button, elsewhere nothing.
    QWidget *focus = focusWidget();
    if (pnlConfigPlugin->isVisible() && (focus == edtPluginName || focus == edtPluginPath)) {
        btnPluginOkClick();
        return true;
    }
    auto *button = qobject_cast<QPushButton *>(focus);
    return !button || button == OKButton || button == CancelButton;
}

void TConfigForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TConfigForm::FormActivate()
{
    const int w = PanelSkins->width();
    ImageTop->setGeometry(0, 6, w, ImageTop->height());
    ImageLogo->setGeometry(w + 30, 6, 100, ImageLogo->height());
    ImageTopRight->setGeometry(w - 70, 6, 100, ImageTopRight->height());
    ImageRight->setGeometry(w, 6, 130, ImageRight->height());
    PanelSkins->move(0, 36);
    ImageQIV->setGeometry(GroupInfo->width() - 102, 6, 100, 89);
    fitBackupLabels();
}

QString configIt(const QString &language, const QString &versionText, const QString &programDir,
                 const QString &siteName, const QString &siteDate, const QString &siteSize,
                 const QString &startPage)
{
    ConfigUnit &unit = configUnit();
    unit.ConfigResult.clear();
    unit.DataRecovered = false;
    unit.ProgramDir = programDir.left(255);
    unit.Language = language.left(255);
    unit.VersionText = versionText;
    useStatusWords(unit.Language);
    ModalFrame<TConfigForm> frame;
    TConfigForm &form = frame.dialog();
    form.LoadConfig();
    form.selectStartPage(startPage);
    form.centreOnScreen();
    form.fillInfo(siteName, siteDate, siteSize);
    form.applyLanguage();
    form.TestPlugins();
    // The tree would take the focus and select its first node.
    form.control<QPushButton>(QStringLiteral("OKButton"))->setFocus();
    // Once the dialog is up, before the user changes anything.
    QTimer::singleShot(0, &form, &TConfigForm::tellReadFailure);
    // A checked stay-on-top box has already made the dialog topmost.
    frame.exec(false);
    return unit.ConfigResult;
}

} // namespace dialogs

extern "C" void ConfigIt(const char *Language, const QivShortText *VersionText, const char *ProgramDir,
                         const QivShortText *SiteName, const QivShortText *SiteDate, const QivShortText *SiteSize,
                         const QivShortText *StartPage, QivShortText *ConfigResult)
{
    dialogs::prepareCall(boundary::fromText(Language));
    boundary::writeShort(ConfigResult,
                         dialogs::configIt(boundary::fromText(Language), boundary::fromShort(VersionText),
                                           boundary::fromText(ProgramDir), boundary::fromShort(SiteName),
                                           boundary::fromShort(SiteDate), boundary::fromShort(SiteSize),
                                           boundary::fromShort(StartPage)));
}
