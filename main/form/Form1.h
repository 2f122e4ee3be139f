#pragma once
// The main window of QIV: 20 sites of 6 pages of note fields, one open at a time.
// Its handlers are split over several files by concern; the rules and formats they use live
// in core/.

#include "ControlIndex.h"
#include "PendingLog.h"
#include "ProjektState.h"
#include "SiteDiskCheck.h"
#include "SiteSearch.h"
#include "Picture.h"
#include "TrayIcon.h"

#include <QSet>
#include <QWidget>

class QAction;
class QDate;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QStackedWidget;
class QTimer;
class TUxColorButton;

namespace windowconfig {
struct ConfigRead;
}
namespace platform {
struct AnsiStandIn;
class FolderLock;
}
namespace controls {
class MonthGrid;
class NoteField;
class TabSet;
}
namespace skinfiles {
struct SkinFile;
}

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the window from its design and runs FormCreate; the window stays hidden until
    // the start timer's first tick.
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    ProjektState st;

    // Controls reached by name, as the window's design names them.
    controls::NoteField *Rich(int n) const;
    controls::NoteField *de(int n) const;
    TUxColorButton *Site(int n) const;
    // An empty name matches no control (findChild would take it for any).
    template <typename T> T *control(const QString &name) const { return m_controls.find<T>(name); }

    // --- site store
    void Load(QObject *sender);
    // Writes the open site when it is modified; true when nothing is left unsaved. A failed
    // write is told with the box of the code given ("#4" on the saving exit).
    bool Save(QObject *sender, const QString &failureCode = QStringLiteral("#3"));
    void ClearSite();
    QString SiteFileName() const;

    // --- change tracking and the lock
    void ChangeSaveTest(controls::NoteField *sender);
    void ImageSaveButtonClick();
    void TimerSaveImageTimer();

    // --- clearing a site and dropped files
    void ClearClick(QObject *sender);
    void ClearAll(QObject *sender);
    void WMDropFiles(const QStringList &files, QWidget *underPointer);

    // --- messages and log
    void Msg(const QString &text);
    void Log(const QString &text);
    // A field replaced characters that the site file cannot keep: the user is told which.
    void FieldCharactersReplaced(const QList<platform::AnsiStandIn> &replaced, bool typed);
    void ViewErrorButtonClick();
    QStringList logLines() const;
    // Puts the lines written while the log was hidden into it.
    void showPendingLog();

    // --- start-up
    void TimerAnwendungTimer();

    // --- configuration file
    void LoadConfig(QObject *sender);
    // Writes Config.QIV; false when the write failed (configWriteError() says why).
    bool SaveConfig(QObject *sender);
    QString configWriteError() const { return m_configWriteError; }
    void reportConfigWriteFailure();
    void reportWriteFailure(const QString &fileName, const QString &error);
    void TestPlugins();

    // --- scaling and zoom
    void ScaleBoth();
    void ZoomGroupClick(QObject *sender);
    void mnuProzentClick(QAction *item);
    void FormResize();
    // The size that the layout gives the window.
    QSize layoutSize() const;

    // --- tray, minimise and restore
    void ShowIcon();
    void MakeTrayOrBar();
    void ImageMinClick();
    void MenueOpenClick();
    void OnRestore();
    void PopupSymbolPopup();
    void TrayIconLeftPressed();
    void TrayIconRightPressed();
    const platform::TrayIconRecord &trayIconData() const { return TrayIconData; }
    platform::TrayIcon *trayIcon() const { return m_trayIcon; }
    bool applicationMinimized() const { return m_appMinimized; }

    // --- exits and window handling
    void Exit1Click();
    // The open site and Config.QIV saved, then the program started again from its folder.
    // When the site cannot be saved or the new instance cannot be started, this one says so,
    // stays open and leaves Config.QIV as it was; returns whether the new instance started.
    // After the configuration dialog the files on disk are the dialog's own or what a
    // recovery brought back, so nothing of this instance is written over them.
    bool Restart(bool afterConfigDialog = false);
    void FormClose();
    void ExitButtonClick();
    void MenueStayOnTopClick();
    void AllSitesVisible();
    void ImageRightMouseDown(QWidget *sender, const platform::MouseInfo &mouse);
    void ImageLogoMouseDown(QWidget *sender, const platform::MouseInfo &mouse);
    void FakeClient(QWidget *sender, const platform::MouseInfo &mouse);
    bool exitRequested() const { return m_exitRequested; }

    // --- navigation
    void TabSet1Click();
    void ScrollBar1Change();
    void SiteClick(TUxColorButton *button);
    void TestSites();
    void NewPos();
    void aChange(QObject *sender);
    void EditFindChange();
    void TabSet1MouseDown(const platform::MouseInfo &mouse);
    void TabSet1MouseUp(const platform::MouseInfo &mouse);
    void Site1MouseDown(TUxColorButton *button, Qt::MouseButton mouseButton, QPoint pos);
    void Site1MouseUp(TUxColorButton *button, Qt::MouseButton mouseButton);
    void TimerDoubleClickTimer();

    // --- site and page management
    void RenamePage();
    void RenameSite(TUxColorButton *button);
    void DeletePage1Click();
    void ClearPage();
    void MoveSiteUpClick();
    void MoveSiteDownClick();
    void SiteTauschen(const QString &siteA, const QString &siteB);
    TUxColorButton *popupSiteButton() const;

    // --- plugin slots
    void PopupMenuePopup();
    void mnuPluginClick(QAction *item);

    // --- search
    void ButtonFindClick();
    void MenueFindClick();
    void EditFindClick();
    void EditFindExit();
    sitesearch::SearchState &searchState() { return m_search; }

    // --- links and the field popup
    void Memo1DblClick(controls::NoteField *field);
    void WarpToPage(controls::NoteField *field, const QString &linkText);
    void MenueLinkStartenClick();
    void MenueAllesSpielenClick();
    void PopupRichTextPopup();
    controls::NoteField *popupField() const;

    // --- printing
    void ButtonPreviewClick();
    void MenueFeldDruckenClick();
    void callPrintIt(const QString &printMode);

    // --- keys in the note fields
    // True when the key was handled and is not to reach the field.
    bool Memo1KeyDown(controls::NoteField *field, QKeyEvent *key);
    void ShiftReturn(controls::NoteField *target);
    // True when the character is discarded.
    bool Rich1KeyPress(controls::NoteField *field, QKeyEvent *key);

    // --- layout, word wrap and font
    void MakeDesign(QObject *sender);
    // DesignStandardClick and DesignBigFieldsClick.
    void designItemClick(QAction *item);
    void setDesignChecked(bool standard);
    void RadioWordWrapClick(QObject *sender);
    void WordWrap();
    void FontGroupClick(QObject *sender);
    void AttachFont();

    // --- skins and calendar
    void MakeSkin();
    void KalenderEin();
    void KalenderAus();
    // Whether the calendar panel is shown, whichever page is in front.
    bool calendarShown() const;
    void keepCalendarAboveScrollBar();
    void MonatClick();
    void MonatTime();
    void TimerMonatTimeTimer();
    void MonatLinksClick();
    void MonatRechtsClick();
    void YearUpClick();
    void YearDownClick();
    void TodayClick();
    // The sender is the field popup when its item asked; the date then goes into its field.
    void Calendar1DblClick(QObject *sender);
    void TodayMouseUp(Qt::MouseButton button);
    void MinimizeCalendarClick();

    // --- keys
    void FormKeyDown(QKeyEvent *event);
    // A character reaches the window: true when a handled key's KeyConsumed discards it.
    bool FormKeyPress();

    // --- the configuration dialog
    void LaunchConfigs(const QString &startPage);
    void ImageConfigUpClick();
    void MenueBackupClick();

    // Runs once the program's message loop has started; until then the window is hidden.
    QTimer *TimerAnwendung = nullptr;
    QTimer *TimerSaveImage = nullptr;
    QTimer *TimerDoubleClick = nullptr;
    QTimer *TimerMonatTime = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildDesign();
    void buildMenus();
    void showDesignPictures();
    void showSkinPicture(const skinfiles::SkinFile &file, const QImage &image);
    void bindEvents();
    void bindCalendar();
    void bindConfigLaunch();
    void setGermanTexts();
    void creationScaling();
    void scaleBy(int m, int d);
    void setZoomCheckMarks(const QString &zoomIndex);
    void stepCalendar(int kind);
    void showCalendarDate(const QDate &date);
    void calendarSelectionChanged();
    void applyStayOnTop(bool on);
    bool isSiteFieldVisible(int n) const;
    QString openSiteName() const;
    int pageIndex() const;
    // A page's tab caption, and the names that screen readers read for the fields of a page,
    // which tell its caption and headings.
    void setPageName(int page, const QString &name);
    void nameNoteFields(int page);
    void setSaveButtonShown(bool shown);
    // The open site's file exists but could not be read: the box that says so, and the fields
    // that take no typing while it is open.
    void reportUnreadableSite(const QString &fileName, const QString &error);
    void setNoteFieldsEnabled(bool enabled);
    // A change to a site whose file could not be read is not taken: true, and the user is told
    // once per load.
    bool refuseChangeToUnreadableSite();
    // Marks the open site modified; the first change takes the lock when no one holds it.
    void markModified();
    void lockSite();
    // "Die Site n (name)", the start of the questions about the open site.
    QString siteInQuestion() const;
    // The open site's file holds other text than this instance loaded or wrote (logged).
    bool siteFileChangedByOther();
    // Another instance saved the open site since it was loaded here: the user chooses between
    // its text (reloaded; false) and this one (true).
    bool keepTypingOverNewerFile();
    // Whether the site file may be written: asks when another instance saved it meanwhile.
    bool mayWriteSiteFile();
    // Text typed under another instance's lock: the user chooses to save or drop it.
    bool keepUntrackedChanges();
    bool writeSiteLines(const QStringList &lines);
    // A backup or recovery that was cut off in the folder is settled, and the copies that
    // cut-off writes left of the data files there go; the user is told in a box and the log.
    void settleCutOffSets(const QString &folder);
    // Holds the program folder for a write of Config.QIV or a site file, settling first what a
    // cut-off backup or recovery left there; false (logged) while another instance's backup
    // or recovery holds it past the wait.
    bool holdProgramFolder(platform::FolderLock &lock);
    void applyConfigRead(const windowconfig::ConfigRead &read, bool reload);
    void logConfigDamage();
    // The two halves of the saving exit: false when the open site could not be written.
    bool saveForExit();
    void finishExit();
    void endProgram();
    bool handleKey(QObject *watched, QKeyEvent *key);
    bool isNoteField(const QObject *object) const;
    bool isCalendarButton(const QObject *object) const;
    void selectButton(int site, bool selected);
    void walkSites(int step);
    class SearchSites;
    void minimizeApplication();
    bool trayHoldsTheWindow() const;
    void restoreApplication();
    void startDoubleClickWindow();
    QString pluginTargetOf(int slot) const;
    void applyPluginItems(const QList<QAction *> &items);

    QStackedWidget *Notebook1 = nullptr;
    controls::TabSet *TabSet1 = nullptr;
    QScrollBar *ScrollBar1 = nullptr;
    QPlainTextEdit *ErrorLog = nullptr;
    QWidget *SitePanel = nullptr;
    QWidget *PanelHide = nullptr;
    controls::MonthGrid *Calendar1 = nullptr;
    QLineEdit *EditFind = nullptr;
    QProgressBar *GaugeProgress = nullptr;
    QMenu *PopupMenue = nullptr;
    QMenu *PopupSymbol = nullptr;
    QMenu *PopupPages = nullptr;
    QMenu *PopupSites = nullptr;
    QMenu *PopupCalendar = nullptr;
    QMenu *PopupRichText = nullptr;
    QAction *MenueStayOnTop = nullptr;
    QAction *MenueDesign = nullptr;
    QAction *MenueDesignStandard = nullptr;
    QAction *MenueDesignBigFields = nullptr;

    sitesearch::SearchState m_search;
    // The open site's file as this instance loaded or last wrote it.
    sitedisk::Known m_siteOnDisk;
    bool m_reloadPending = false;
    // The site whose unreadable file the user was last told of, and whether a refused change
    // was told since the last load.
    QString m_unreadableSiteTold;
    bool m_changeRefusalTold = false;
    bool FindBoxClicked = false;
    const QEvent *m_lastKeyEvent = nullptr;
    platform::TrayIconRecord TrayIconData;
    platform::TrayIcon *m_trayIcon = nullptr;
    bool m_appMinimized = false;
    bool m_exitRequested = false;
    QString m_configWriteError;
    // Why Config.QIV could not be read at the last load.
    QString m_configReadError;
    bool m_closing = false;
    // The calendar is being moved by its own operations, which write the caption themselves.
    bool m_movingCalendar = false;
    ControlIndex m_controls {this};
    PendingLog m_pendingLog;
    // The characters replaced in typing that a box has told of already.
    QSet<QString> m_toldStandIns;
};
