// The page actions of Info, Skins and Backup: the about box, the manual, the print preview,
// the skin and backup folder choices with the skin preview, backup and recovery. The buttons
// stand on their pages; their behaviour comes with these handlers.
#include "ConfigForm.h"

#include "BackupPage.h"
#include "BoundaryText.h"
#include "PictureFile.h"
#include "ConfigExportCalls.h"
#include "FileAttributes.h"
#include "FolderDialog.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "RadioGroup.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace dialogs {

ConfigExportCalls &configExportCalls()
{
    static ConfigExportCalls calls;
    return calls;
}

namespace {

// The arguments every export call shares, as the exports take them.
struct CallArguments {
    QByteArray language = boundary::toText(configUnit().Language);
    QByteArray programDir = boundary::toText(configUnit().ProgramDir);
    QivShortText fieldFontName = boundary::toShort(configUnit().values.fieldFontName);
};

// The Backup page as the backup dialog writes it.
class ConfigBackupPage : public BackupPage {
public:
    explicit ConfigBackupPage(TConfigForm &form) : m_form(form) {}

    QString lastBackupText() const override { return configUnit().LastBackupText; }
    QString recoveredText() const override { return configUnit().RecoveredText; }
    void showBackupLabels(const QString &backupLine, const QString &pathLine) override
    {
        for (const auto &[name, text] : {std::pair{"lblBackup", backupLine}, std::pair{"lblBackupPath", pathLine}}) {
            QLabel *label = m_form.control<QLabel>(QLatin1String(name));
            label->setText(text);
            reachGroupEdge(label, 5);
        }
    }
    void setLastBackupTime(const QString &time) override { configUnit().values.lastBackupTime = time; }
    void dataRecovered() override { configUnit().DataRecovered = true; }

private:
    TConfigForm &m_form;
};

QString browseTitle(bool skin)
{
    switch (dialogLanguage(configUnit().Language)) {
    case DialogLanguage::German:
        return skin ? QStringLiteral("Bitte Skin-Ordner auswählen!") : QStringLiteral("Bitte Sicherungsordner auswählen!");
    case DialogLanguage::English:
        return skin ? QStringLiteral("Please select Skin Folder!") : QStringLiteral("Please select Backup Folder!");
    case DialogLanguage::Other:
        break;
    }
    return QStringLiteral("Select Folder");
}

QString noSkinText()
{
    if (dialogLanguage(configUnit().Language) == DialogLanguage::German)
        return QStringLiteral("Kein Skin in diesem Verzeichnis! Bitte suche in einem Unterordner von \\QIV\\SKINS\\ "
                              "nach einem funktionierenden Skin. Das Verzeichnis muß mit einem Doppelklick ausgewählt "
                              "werden! Der Skin darf nicht als Zip vorliegen, sondern muss entpackt sein!");
    return QStringLiteral("No skin folder! Please select a sub folder of \\QIV\\SKINS\\ with a double click and "
                          "select OK!");
}

QString lastComponent(const QString &folder)
{
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.section(QLatin1Char('/'), -1);
}

// A click on a control that has no click of its own.
class ClickFilter : public QObject {
public:
    ClickFilter(std::function<void()> onClick, QObject *parent) : QObject(parent), m_onClick(std::move(onClick)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease
            || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        m_onClick();
        return true;
    }

private:
    std::function<void()> m_onClick;
};

// The skin's own reader: a damaged or oversized picture gives an empty preview.
QImage readPicture(const QString &path)
{
    return platform::readPictureFile(path).image;
}

} // namespace

void TConfigForm::connectPageActions()
{
    connect(AboutButton, &QPushButton::clicked, this, [this] { AboutQIVClick(); });
    ImageQIV->installEventFilter(new ClickFilter([this] { AboutQIVClick(); }, ImageQIV));
    connect(ButtonManual, &QPushButton::clicked, this, [this] { ButtonManualClick(); });
    connect(ButtonPreview, &QPushButton::clicked, this, [this] { ButtonPreviewClick(); });
    connect(ButtonBackup, &QPushButton::clicked, this, [this] { ButtonBackupClick(); });
    connect(ButtonRecover, &QPushButton::clicked, this, [this] { ButtonRecoverClick(); });
    connect(SetBackupPath, &QPushButton::clicked, this, [this] { SetBackupPathClick(); });
    connect(SelectSkin, &QPushButton::clicked, this, [this] { SelectSkinClick(); });
}

QString TConfigForm::browserModeText() const { return QString::number(LaunchBrowserGroup->itemIndex()); }

void TConfigForm::AboutQIVClick()
{
    // The logo stays grey while the modal about box is open.
    const QPixmap colour = ImageQIV->pixmap();
    ImageQIV->setPixmap(QPixmap::fromImage(colour.toImage().convertToFormat(QImage::Format_Grayscale8)));
    const CallArguments args;
    const QivShortText version = boundary::toShort(configUnit().VersionText);
    const QivShortText browserMode = boundary::toShort(browserModeText());
    configExportCalls().showAbout(args.language.constData(), &version, &browserMode, StayOnTop->isChecked());
    ImageQIV->setPixmap(colour);
}

void TConfigForm::ButtonManualClick()
{
    const QivShortText language = boundary::toShort(configUnit().Language);
    const QivShortText browserMode = boundary::toShort(browserModeText());
    configExportCalls().startHelp(&language, &browserMode, QivWindowHandle(winId()));
}

void TConfigForm::ButtonPreviewClick()
{
    const CallArguments args;
    const QSize screen = platform::screenSize();
    const QivShortText siteNumber = boundary::toShort(LabelNr2->text().left(255));
    const QivShortText siteName = boundary::toShort(LabelName2->text().left(255));
    const QivShortText printMode = boundary::toShort(QStringLiteral("All"));
    configExportCalls().printIt(args.language.constData(), screen.width() - 200, screen.height() - 200,
                                args.programDir.constData(), &siteNumber, &siteName, &printMode, &args.fieldFontName,
                                StayOnTop->isChecked());
}

void TConfigForm::ButtonBackupClick() { runBackup(QStringLiteral("Backup")); }

void TConfigForm::ButtonRecoverClick() { runBackup(QStringLiteral("Recover")); }

void TConfigForm::runBackup(const QString &mode)
{
    ConfigBackupPage page(*this);
    BackupPageRegistration registration(&page);
    const CallArguments args;
    const QivShortText backupDir = boundary::toShort(configUnit().values.backupDir);
    const QivShortText backupMode = boundary::toShort(mode);
    configExportCalls().backup(args.language.constData(), args.programDir.constData(), &backupDir,
                               &args.fieldFontName, StayOnTop->isChecked(), &backupMode);
    // QIV starts again on the program folder's files only when they are a whole set that it
    // has not read: after a recovery that brought the whole set back, or after one that an
    // earlier run had left cut off was settled. Not after a declined or failed one.
    if (configUnit().DataRecovered)
        configUnit().ConfigResult = QStringLiteral("Restart");
}

QString TConfigForm::browseFolder(const QString &start, bool skin)
{
    platform::BrowseForFolderDialog FolderDialog;
    FolderDialog.Title = browseTitle(skin);
    FolderDialog.Language = platform::languageLocale(dialogLanguage(configUnit().Language) == DialogLanguage::German);
    FolderDialog.SelectedPath = start;
    FolderDialog.OnSelChanged = [this, &FolderDialog] { FolderDialogSelChanged(FolderDialog.SelectedPath); };
    FolderDialog.Execute(this);
    return FolderDialog.SelectedPath;
}

void TConfigForm::FolderDialogSelChanged(const QString &highlighted)
{
    MakeSkin(highlighted.left(255));
    if (configUnit().ConfigResult.isEmpty())
        configUnit().ConfigResult = QStringLiteral("Draw");
}

void TConfigForm::SetBackupPathClick()
{
    ConfigUnit &unit = configUnit();
    const QString chosen = browseFolder(unit.values.backupDir, false);
    if (chosen == unit.values.backupDir)
        return;
    unit.values.backupDir = chosen.left(255);
    // The program folder itself holds the data: its Backup folder is meant.
    if (unit.values.backupDir + QLatin1Char('/') == unit.ProgramDir)
        unit.values.backupDir = unit.ProgramDir + QStringLiteral("Backup");
    lblSetBackup->setText(unit.values.backupDir);
    reachGroupEdge(lblSetBackup, 0);
}

void TConfigForm::SelectSkinClick()
{
    ConfigUnit &unit = configUnit();
    QString &skinDir = unit.values.skinDir;
    if (!platform::folderExists(skinDir)) {
        if (dialogLanguage(unit.Language) != DialogLanguage::Other)
            skinDir = unit.ProgramDir + QStringLiteral("Skins");
        if (!platform::folderExists(skinDir))
            skinDir = QDir::homePath();
    }
    const QString chosen = browseFolder(skinDir, true);
    if (chosen != skinDir) {
        skinDir = chosen.left(255);
        if (skinDir == unit.ProgramDir + QStringLiteral("Skins") || skinDir + QLatin1Char('/') == unit.ProgramDir)
            platform::informationBox(noSkinText(), this);
        LabelSkin->setText(QStringLiteral("Skin: ") + lastComponent(skinDir));
        LabelSkin->adjustSize();
    }
    // The preview shows the skin that stays chosen, whatever the browse showed last.
    MakeSkin(skinDir);
}

void TConfigForm::MakeSkin(const QString &folder)
{
    lblSchwarz->resize(120, 450);
    for (const auto &[file, image] : {std::pair{"Logo.JPG", ImageLogo}, std::pair{"Right.JPG", ImageRight},
                                      std::pair{"Top.JPG", ImageTop}, std::pair{"TopRight.JPG", ImageTopRight}}) {
        const QImage picture = readPicture(folder + QLatin1Char('/') + QLatin1String(file));
        // The first picture that cannot be read ends the load; the rest keep what they show.
        if (picture.isNull())
            return;
        image->setPixmap(QPixmap::fromImage(picture));
        // Each picture shows as high as it is, also where the control had no picture before and
        // took the size of an empty one; the logo sizes itself, up to 200 x 200. The widths of
        // the others are the activation's.
        if (image == ImageLogo)
            image->resize(picture.size().boundedTo(QSize(200, 200)));
        else
            image->resize(image->width(), picture.height());
    }
}

} // namespace dialogs
