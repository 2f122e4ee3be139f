#pragma once
// The configuration dialog: six pages chosen by a tree, read from Config.QIV when it opens and
// written back when the user confirms. Its handlers are split over files by concern: the
// design (ConfigForm.cpp, ConfigPluginDesign.cpp), the texts (ConfigTexts.cpp), reading and
// writing (ConfigLoadSave.cpp), the plugin page (ConfigPlugins.cpp), the page actions of
// Info, Skins and Backup (ConfigActions.cpp) and the call itself (Config.cpp).

#include "ConfigRules.h"
#include "DialogFrame.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QCheckBox;
class QKeyEvent;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace controls {
class RadioGroup;
}

namespace dialogs {

// The unit-level values of the dialog: they live as long as the library is loaded, so a
// value survives from one call to the next unless a call sets it.
struct ConfigUnit {
    QString ProgramDir;
    QString Language;
    QString VersionText;
    // The values read from Config.QIV and written back (BackupDir, SkinDir, LastBackupTime,
    // FieldFontName, the kept lines and the plugin slots among them).
    configrules::Settings values;
    QString ConfigResult;
    // A recovery replaced Config.QIV and the site files during this call: the dialog writes
    // nothing over them and answers "Restart" however it closes.
    bool DataRecovered = false;
    int CurrentPluginSlot = 0;
    // Status words of the Backup and Plugins pages; German once a call asked for German.
    QString LastBackupText = QStringLiteral("Last Backup: ");
    QString RecoveredText = QStringLiteral("Recovered");
    QString InstalledText = QStringLiteral("Installed");
    QString NotInstalledText = QStringLiteral("Not Installed");
};
ConfigUnit &configUnit();

// Dynamic properties of the dialog's controls: a label or check box sized to its text (the
// class library's AutoSize), and the hint that the language gave a control.
inline constexpr char AutoSize[] = "autoSize";
inline constexpr char Hint[] = "hint";
// Marks a label or check box as sized to its text, and sizes it.
void fitsItsText(QWidget *control);
// A label of fixed width whose text is cut shows the whole text in its tip, after its hint.
void showCutTextInTip(QLabel *label);
// Widens a label to its group's right edge less the gap, and shows its text in its tip if cut.
void reachGroupEdge(QLabel *label, int gap);
// The status words of the Backup and Plugins pages turn German with the first German call and
// stay so; they are switched before the file is read, which writes them into the labels.
void useStatusWords(const QString &language);

class TConfigForm : public QDialog {
    Q_OBJECT
public:
    explicit TConfigForm(QWidget *parent = nullptr);
    ~TConfigForm() override;

    // The handlers of the design, by their names.
    void CancelButtonClick();
    void OKButtonClick();
    void TreeView1Change();
    void LoadConfig();
    // Writes the 65 lines; false (after the error box) when the file could not be written.
    bool SaveConfig();
    void MarkRestart();
    void FontGroupClick();
    void StayOnTopClick();
    void MakeFonts();
    // True when the form took the key: F12 and Esc confirm the dialog; Return stores the slot of
    // an open slot editor, goes on to a focused button other than OK and Cancel, else is taken.
    bool FormKeyDown(QKeyEvent *key);
    void FormActivate();

    // The page actions of Info, Skins and Backup.
    void AboutQIVClick();
    void ButtonPreviewClick();
    void ButtonManualClick();
    void ButtonBackupClick();
    void ButtonRecoverClick();
    void SetBackupPathClick();
    void SelectSkinClick();
    void FolderDialogSelChanged(const QString &highlighted);
    void MakeSkin(const QString &folder);

    // The plugin page.
    void TestPlugins();
    void btnStartPluginClick(int slot);
    void btnPathPluginClick(int slot);
    void btnPluginOkClick();
    void btnPluginCancelClick();
    void btnPluginTargetClick();
    // Files dropped at a point of the dialog.
    void WMDropFiles(const QStringList &files, QPoint pos);

    // The steps of the call that come after reading: the start page, the place, the Info page,
    // the texts.
    void selectStartPage(const QString &startPage);
    void centreOnScreen();
    void fillInfo(const QString &siteName, const QString &siteDate, const QString &siteSize);
    void applyLanguage();
    bool readFailed() const { return m_readFailed; }
    // Tells a failed read as soon as the dialog is up.
    void tellReadFailure();

    // Controls reached by name.
    template <typename T> T *control(const QString &name) const
    {
        return name.isEmpty() ? nullptr : findChild<T *>(name);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildFrame();
    void buildInfoPage(QWidget *page);
    void buildSkinsPage(QWidget *page);
    void buildBackupPage(QWidget *page);
    void buildExtraPage(QWidget *page);
    void buildLayoutPage(QWidget *page);
    void buildPluginPage(QWidget *page);
    void connectPageActions();
    QString browserModeText() const;
    void runBackup(const QString &mode);
    QString browseFolder(const QString &start, bool skin);
    void applyRead(const configrules::ReadOutcome &read);
    // Sizes again every control that is sized to its text, after a new text or font.
    void fitTexts();
    void fitBackupLabels();
    void confirm();
    int pluginSlotAt(QWidget *widget) const;

    QTreeWidget *TreeView1;
    QStackedWidget *ConfigNotebook;
    QPushButton *OKButton;
    QPushButton *CancelButton;

    QGroupBox *GroupInfo;
    QGroupBox *PanelInfo;
    QLabel *LabelName, *LabelName2, *LabelGroesse, *LabelGroesse2, *LabelDatum, *LabelDatum2, *LabelNR, *LabelNr2;
    QLabel *ImageQIV;
    QPushButton *ButtonPreview, *AboutButton, *ButtonManual;

    QGroupBox *GroupSkin;
    QLabel *ImageTop, *ImageRight, *ImageLogo, *ImageTopRight, *lblSchwarz;
    QWidget *PanelSkins;
    QLabel *LabelSkin;
    QPushButton *SelectSkin;

    QGroupBox *GroupBackup;
    QPushButton *SetBackupPath, *ButtonBackup, *ButtonRecover;
    QLabel *lblSetBackup, *lblBackup, *lblBackupPath;

    QGroupBox *GroupExtra;
    controls::RadioGroup *LaunchBrowserGroup;
    QGroupBox *PanelExtra;
    QCheckBox *StayOnTop;
    controls::RadioGroup *TrayOrBar;

    QGroupBox *GroupLayout;
    controls::RadioGroup *FontGroup;
    controls::RadioGroup *RadioWordWrap;
    controls::RadioGroup *ZoomGroup;

    QGroupBox *GroupPlugins;
    std::array<QGroupBox *, 10> slotGroups{};
    std::array<QLabel *, 10> slotLabels{};
    std::array<QPushButton *, 10> startButtons{};
    std::array<QPushButton *, 10> setButtons{};
    QLabel *lblPluginStatusText;
    QWidget *pnlConfigPlugin;
    QGroupBox *grpConfigPlugin;
    QLabel *lblPluginName, *lblConfigPath;
    QLineEdit *edtPluginName, *edtPluginPath;
    QPushButton *btnPluginTarget, *btnPluginOk, *btnPluginCancel;

    bool m_readFailed = false;
    QString m_readFailedText;
};

// Opens the dialog modally on the given page and returns its answer.
QString configIt(const QString &language, const QString &versionText, const QString &programDir,
                 const QString &siteName, const QString &siteDate, const QString &siteSize,
                 const QString &startPage);

} // namespace dialogs
