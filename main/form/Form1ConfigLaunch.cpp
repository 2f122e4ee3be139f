// Opening the configuration dialog and taking over what it answers.
#include "Form1.h"
#include "LibraryCalls.h"
#include "Picture.h"
#include "NoteField.h"
#include "SiteFile.h"
#include "UxColorButton.h"

#include <QAction>

// Both configuration pictures and the configuration menu entry open the dialog on its Info page;
// the backup entry opens it on the Backup page.
void TForm1::bindConfigLaunch()
{
    for (const char *name : {"ImageConfigUp", "ImageConfigUpMini"})
        connect(control<platform::Picture>(QLatin1String(name)), &platform::Picture::clicked, this,
                [this] { ImageConfigUpClick(); });
    connect(control<QAction>(QStringLiteral("MenueConfiguration")), &QAction::triggered, this,
            [this] { ImageConfigUpClick(); });
    connect(control<QAction>(QStringLiteral("MenueBackup")), &QAction::triggered, this,
            [this] { MenueBackupClick(); });
}

// Saves the site and then the configuration so the dialog sees what is stored; if the
// configuration cannot be written, the failure is reported and the dialog is not opened.
// st.Loading stays set while the answer is applied, so ChangeSaveTest ignores the field changes
// the reload makes. "Restart" reloads as a first load, "Draw" reloads and rebuilds the skin,
// "Cancel" changes nothing, and any other answer reloads.
void TForm1::LaunchConfigs(const QString &startPage)
{
    Log(QStringLiteral("(Launch Configs)"));
    Save(this);
    if (!SaveConfig(this)) {
        reportConfigWriteFailure();
        return;
    }
    const TUxColorButton *button = Site(st.CurrentSite.toInt());
    // The site name passed to the dialog is cut to 255 characters.
    const QString siteName = button ? button->caption().left(255) : QString();
    const QString answer = librarycalls::ConfigIt(sitefile::versionText(), st.ProgramDir, siteName, st.SiteSavedAt,
                                                  st.SiteTextLineCount, startPage);
    st.Loading = true;
    if (answer == QLatin1String("Restart")) {
        st.StartupPhase = true;
        LoadConfig(nullptr);
        Restart(true);
        st.StartupPhase = false;
    } else if (answer == QLatin1String("Draw")) {
        LoadConfig(Rich(1));
        MakeSkin();
    } else if (answer != QLatin1String("Cancel")) {
        LoadConfig(Rich(1));
    }
    st.Loading = false;
}

// The up pictures are hidden so the pressed ones beneath show while the dialog runs; afterwards
// each gets back the visibility it had before.
void TForm1::ImageConfigUpClick()
{
    Log(QStringLiteral("Config Down Click"));
    QWidget *up = control<QWidget>(QStringLiteral("ImageConfigUp"));
    QWidget *upMini = control<QWidget>(QStringLiteral("ImageConfigUpMini"));
    // The pressed pictures lie under these.
    const bool upShown = up->isVisibleTo(this);
    const bool upMiniShown = upMini->isVisibleTo(this);
    up->hide();
    upMini->hide();
    AllSitesVisible();
    LaunchConfigs(QStringLiteral("Info"));
    up->setVisible(upShown);
    upMini->setVisible(upMiniShown);
    Log(QStringLiteral("Config Down END"));
}

void TForm1::MenueBackupClick() { LaunchConfigs(QStringLiteral("Backup")); }
