// Config.QIV: read and applied line by line, written whole.
#include "Form1.h"
#include "AnsiTextFile.h"
#include "ConfigFile.h"
#include "FileErrorText.h"
#include "FolderLock.h"
#include "Makers.h"
#include "MessageBox.h"
#include "PluginSlots.h"
#include "NoteField.h"
#include "ProgramFolder.h"
#include "ScreenScaling.h"
#include "TabSet.h"
#include "UxColorButton.h"
#include "WindowConfig.h"

#include <QAction>
#include <QStackedWidget>

// Reads Config.QIV in one of three ways. A readable file supplies the lines. A missing file is
// replaced by a new one with default lines, written only if the program folder can be held. An
// unreadable file is left untouched and the defaults are used. The unreadable state and its error
// are kept so SaveConfig refuses to write over that file later.
void TForm1::LoadConfig(QObject *sender)
{
    Log(QStringLiteral("(Creation Load From Config)"));
    const QString fileName = configfile::fileName(st.ProgramDir);
    QStringList lines;
    const platform::ReadResult read = platform::readAnsiLines(fileName);
    // Only the unreadable case is flagged; a missing file may be written, since it holds no names
    // or settings to lose.
    st.ConfigUnreadable = read.status == platform::ReadStatus::Unreadable;
    m_configReadError = st.ConfigUnreadable ? read.error : QString();
    if (read.status == platform::ReadStatus::Ok) {
        lines = read.lines;
    } else {
        lines = configfile::newFileLines();
        // A file that exists but cannot be read is not replaced.
        if (read.status == platform::ReadStatus::Missing) {
            // The folder-busy text is set first so the log shows it when holdProgramFolder fails
            // and writeAnsiLines never runs.
            QString error = platform::folderBusyText();
            platform::FolderLock folderLock;
            if (!holdProgramFolder(folderLock) || !platform::writeAnsiLines(fileName, lines, &error))
                Log(QStringLiteral("(Write failed: ") + error + QLatin1Char(')'));
            // Logged whether or not the write succeeded.
            Log(QStringLiteral("01 - Config.QIV not found in ") + st.ProgramDir
                + QStringLiteral(" . It'll be created!"));
        } else {
            Log(QStringLiteral("01 - Config.QIV in ") + st.ProgramDir + QStringLiteral(" could not be read: ")
                + read.error + QStringLiteral(". It is kept as it is."));
        }
    }
    // A reload after the configuration dialog passes the first text field as sender.
    const bool reload = sender && sender == static_cast<QObject *>(Rich(1));
    applyConfigRead(windowconfig::read(lines, st.ProgramDir), reload);
}

// Applies the read values in file order, each section behind damaged() for its line. At the first
// line the read did not reach, it resets the site to "1" and the page to 0, shows Sys#1 and stops.
// Settings applied before that point stay, and later ones keep their previous values.
void TForm1::applyConfigRead(const windowconfig::ConfigRead &r, bool reload)
{
    using namespace configfile;
    using windowconfig::StayOnTopRequest;
    auto damaged = [&](int line) {
        if (r.reached(line))
            return false;
        st.CurrentSite = QStringLiteral("1");
        Notebook1->setCurrentIndex(0);
        Msg(QStringLiteral("Sys#1"));
        return true;
    };

    if (damaged(CurrentSiteLine))
        return;
    if (r.currentSite)
        st.CurrentSite = *r.currentSite;
    if (damaged(CurrentPageLine))
        return;
    // Only indexes below 6 are taken; the tab is then set from the notebook, so tab and page stay
    // in step even when the stored index is refused.
    if (r.pageIndex && *r.pageIndex < 6)
        Notebook1->setCurrentIndex(*r.pageIndex);
    TabSet1->setTabIndex(Notebook1->currentIndex());

    // One line per site button; value() gives an empty caption when the read holds fewer names
    // than there are buttons.
    for (int n = 1; TUxColorButton *button = Site(n); ++n) {
        if (damaged(FirstSiteNameLine + n - 1))
            return;
        button->setCaption(r.siteNames.value(n - 1));
    }

    if (damaged(ZoomIndexLine))
        return;
    if (r.zoomIndex)
        st.ZoomIndex = *r.zoomIndex;
    // On a reload st.ZoomIndex is updated but not applied, so the window keeps its present size.
    if (!reload)
        ZoomGroupClick(this);

    if (damaged(StayOnTopLine))
        return;
    // The check mark is set opposite to the request before MenueStayOnTopClick runs; with no
    // request it runs on the current mark.
    if (r.stayOnTop == StayOnTopRequest::Off)
        MenueStayOnTop->setChecked(true);
    else if (r.stayOnTop == StayOnTopRequest::On)
        MenueStayOnTop->setChecked(false);
    MenueStayOnTopClick();

    if (damaged(BackupDirLine))
        return;
    st.BackupDir = r.backupDir;
    if (damaged(TrayModeLine))
        return;
    if (r.trayMode)
        st.TrayMode = *r.trayMode;
    MakeTrayOrBar();
    if (damaged(WordWrapModeLine))
        return;
    if (r.wordWrapMode)
        st.WordWrapMode = *r.wordWrapMode;
    RadioWordWrapClick(this);
    if (damaged(LastBackupTimeLine))
        return;
    st.LastBackupTime = r.lastBackupTime;

    if (damaged(SkinDirLine))
        return;
    Log(QStringLiteral("Skin(TempStringList[28]): ") + r.skinDirLine);
    st.SkinDir = r.skinDir;
    // On a reload the skin is not built here; LaunchConfigs calls MakeSkin itself after a "Draw"
    // answer.
    if (r.skinTaken && !reload)
        MakeSkin();
    Log(QStringLiteral("SkinDir: ") + st.SkinDir);

    if (damaged(WindowLeftLine))
        return;
    if (damaged(WindowTopLine))
        return;
    const QSize screen = platform::screenSize();
    int left = r.windowLeft;
    int top = r.windowTop;
    // A stored position beyond the screen falls back to 20. For example, left 2000 on a screen
    // 1920 wide becomes 20.
    if (screen.width() < left)
        left = 20;
    if (screen.height() < top)
        top = 20;
    move(left, top);
    if (st.ZoomIndex == QLatin1String("6")) {
        move(0, 0);
        SitePanel->move(SitePanel->x() + 5, SitePanel->y());
    }
    // A position from another screen must not leave the title row or the exit button off
    // every screen.
    move(screenscaling::keepOnScreen(pos(), size(), control<QWidget>(QStringLiteral("ImageX"))->geometry(),
                                     platform::screenRects()));
    // Taken after keepOnScreen, so the stored values are where the window really is.
    st.WindowLeft = x();
    st.WindowTop = y();

    if (damaged(BackupPathCaptionLine))
        return;
    st.BackupPathCaption = r.backupPathCaption;
    if (damaged(FieldFontNameLine))
        return;
    // Captured before the read overwrites it. FontGroupClick runs only if a font index was already
    // set before this read.
    const bool fontKnown = !st.FontIndex.isEmpty();
    if (r.fontIndex)
        st.FontIndex = *r.fontIndex;
    if (fontKnown)
        FontGroupClick(this);

    if (damaged(BrowserModeLine))
        return;
    if (r.browserMode)
        st.BrowserMode = *r.browserMode;
    if (damaged(StartMarkerLine))
        return;
    // The flag is only ever set here, never cleared.
    if (r.firstRun)
        st.FirstRun = true;

    // Each plugin slot takes three lines: name, flag and target. For example, line
    // FirstPluginLine+4 gives slot 4/3 = 1, part 4%3 = 1, the flag. A damaged line in the middle
    // of a slot leaves that slot partly updated.
    for (int line = FirstPluginLine; line < LineCount; ++line) {
        if (damaged(line))
            return;
        PluginSlot &slot = st.Plugins[(line - FirstPluginLine) / 3];
        const PluginSlot &read = r.plugins[(line - FirstPluginLine) / 3];
        switch ((line - FirstPluginLine) % 3) {
        case 0:
            slot.name = read.name;
            break;
        case 1:
            slot.flag = read.flag;
            break;
        default:
            slot.target = read.target;
            break;
        }
    }
}

// Builds the whole file from the current state and writes it. It returns false without writing
// when the file was unreadable at load or the program folder is busy. m_configWriteError keeps the
// reason for reportConfigWriteFailure.
bool TForm1::SaveConfig(QObject *)
{
    windowconfig::ConfigValues v;
    v.currentSite = st.CurrentSite;
    v.pageIndex = Notebook1->currentIndex();
    for (int n = 1; TUxColorButton *button = Site(n); ++n)
        v.siteNames << button->caption();
    v.zoomIndex = st.ZoomIndex;
    v.stayOnTop = MenueStayOnTop->isChecked();
    v.backupDir = st.BackupDir;
    v.trayMode = st.TrayMode;
    v.wordWrapMode = st.WordWrapMode;
    v.lastBackupTime = st.LastBackupTime;
    v.skinDir = st.SkinDir;
    v.windowLeft = x();
    v.windowTop = y();
    v.backupPathCaption = st.BackupPathCaption;
    v.fieldFontName = st.FieldFontName;
    v.browserMode = st.BrowserMode;
    v.plugins = st.Plugins;
    const QStringList lines = windowconfig::compose(v);
    // The defaults reach the file with the next write.
    TestPlugins();
    m_configWriteError.clear();
    // The names and settings in an unreadable file would be lost for this run's defaults.
    if (st.ConfigUnreadable) {
        m_configWriteError = m_configReadError;
        return false;
    }
    platform::FolderLock folderLock;
    if (!holdProgramFolder(folderLock)) {
        m_configWriteError = platform::folderBusyText();
        return false;
    }
    // Every start and every site switch saves the configuration, mostly unchanged.
    return platform::writeAnsiLinesIfChanged(configfile::fileName(st.ProgramDir), lines, &m_configWriteError);
}

// Call after SaveConfig fails. An unreadable file gets the read-error box with its read error;
// otherwise the create-error box shows the write error.
void TForm1::reportConfigWriteFailure()
{
    const QString fileName = configfile::fileName(st.ProgramDir);
    if (st.ConfigUnreadable)
        platform::fileReadErrorBox(fileName,
                                   m_configReadError
                                       + QStringLiteral(" Die Datei bleibt, wie sie ist; die Einstellungen werden "
                                                        "nicht gespeichert."),
                                   this);
    else
        reportWriteFailure(fileName, m_configWriteError);
}

void TForm1::reportWriteFailure(const QString &fileName, const QString &error)
{
    platform::fileCreateErrorBox(fileName, error, this);
}

// Checks the plugin slots against the program and Windows folders, passing the makers' contact
// constants along.
void TForm1::TestPlugins()
{
    pluginslots::TestPlugins(st.Plugins, st.ProgramDir, platform::windowsFolder(),
                             QString::fromLatin1(makers::SupportMailAddress),
                             QString::fromLatin1(makers::HomePageAddress));
}
