// The site store: moving the open site between the fields and its file.
#include "Form1.h"
#include "AnsiTextFile.h"
#include "ConfigFile.h"
#include "FileAttributes.h"
#include "FolderLock.h"
#include "FileErrorText.h"
#include "HeapPages.h"
#include "MessageBox.h"
#include "Messages.h"
#include "NoteField.h"
#include "SiteDiskCheck.h"
#include "SiteFile.h"
#include "TimeStamp.h"
#include "UxColorButton.h"
#include "WholeReadLimit.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QStackedWidget>
#include <QTimer>

#include "TabSet.h"

QString TForm1::SiteFileName() const { return sitefile::siteFileName(st.ProgramDir, st.CurrentSite); }

void TForm1::ClearSite()
{
    Log(QStringLiteral("(Clear Richs)"));
    const TUxColorButton *site1 = Site(1);
    const int pixels = site1 ? site1->font().pixelSize() : 0;
    // The text takes the colour that the window's design gives the field beside its white
    // face, never the desktop's, which under a dark scheme is light.
    for (int n = 1; controls::NoteField *field = Rich(n); ++n)
        field->clearAll(st.FieldFontName, pixels, field->palette().color(QPalette::Text));
}

void TForm1::Load(QObject *sender)
{
    Log(QStringLiteral("(Load Begin)"));
    st.Loading = true;
    const QString fileName = SiteFileName();
    // A big site is read, cut into fields and put into them in one go: room for all of it first,
    // where the memory that the site before gives back is used again. A file too big to be
    // read gets none.
    const qint64 fileSize = QFileInfo(fileName).size();
    const platform::HeapRoom room(
        fileSize <= platform::wholeReadLimit() ? std::size_t(fileSize) * platform::HeapPerFileByte : 0);
    ClearSite();
    st.SiteFilePrefix = sitefile::siteFilePrefix(st.CurrentSite);
    QStringList list;
    for (int i = 0; i < 41; ++i)
        list << QStringLiteral("1");

    const platform::ReadResult read = platform::readAnsiLines(fileName);
    st.SiteFileUnreadable = read.status == platform::ReadStatus::Unreadable;
    st.UntrackedChanges = false;
    m_siteOnDisk = sitedisk::Known();
    std::future<sitedisk::Known> known;
    if (read.status == platform::ReadStatus::Ok)
        known = sitedisk::knownAsLater(fileName, read.lines);
    if (read.status == platform::ReadStatus::Missing) {
        // A first start keeps the names that the new configuration gave the sites, and a
        // default site still under its default name keeps it when first opened later.
        const int siteNumber = st.CurrentSite.toInt();
        TUxColorButton *button = Site(siteNumber);
        const QString caption = button ? button->caption() : QString();
        const bool keepName = st.FirstRun || caption == configfile::defaultSiteName(siteNumber);
        // With the tag 77 ClearAll keeps the site's name, so the configuration it writes
        // carries it too.
        const QVariant tag = MenueDesign->property("tag");
        if (keepName && !caption.isEmpty())
            MenueDesign->setProperty("tag", 77);
        ClearAll(sender);
        MenueDesign->setProperty("tag", tag);
        for (int i = sitefile::FirstPageNameLine; i < sitefile::FirstPageNameLine + sitefile::PageCount; ++i)
            list[i] = sitefile::unnamedPage();
        TabSet1->setTabIndex(pageIndex());
        if (platform::FolderLock folderLock; holdProgramFolder(folderLock))
            writeSiteLines(list);
        Log(QStringLiteral("03 - ") + fileName + QStringLiteral(" not found. It'll be created!"));
        st.Modified = true;
        Save(sender);
    } else {
        if (read.status == platform::ReadStatus::Unreadable) {
            // Never replaced by an empty site: the file stays as it is until it can be read.
            Log(QStringLiteral("03 - ") + fileName + QStringLiteral(" could not be read: ") + read.error);
            reportUnreadableSite(fileName, read.error);
            list = QStringList();
            for (int i = 0; i < sitefile::DescriptionLineCount; ++i)
                list << QString();
            for (int i = sitefile::FirstPageNameLine; i < sitefile::FirstPageNameLine + sitefile::PageCount; ++i)
                list[i] = sitefile::unnamedPage();
        } else {
            list = read.lines;
            if (list.size() < sitefile::DescriptionLineCount)
                Log(QStringLiteral("03 - ") + fileName + QStringLiteral(" is incomplete: only ")
                    + QString::number(list.size()) + QStringLiteral(" lines could be read."));
        }
        for (int i = 0; i < sitefile::PageCount; ++i)
            setPageName(i, sitefile::lineAt(list, sitefile::FirstPageNameLine + i));
        st.SiteSavedAt = sitefile::lineAt(list, sitefile::SavedAtLine).left(255);

        const QString calendar = sitefile::lineAt(list, sitefile::CalendarShownLine);
        if (calendar == QLatin1String("0") && calendarShown())
            KalenderAus();
        else if (calendar == QLatin1String("1") && !calendarShown())
            KalenderEin();

        MenueDesign->setProperty("tag", 80);
        setDesignChecked(sitefile::lineAt(list, sitefile::SiteDesignLine) != QLatin1String("1"));
        MakeDesign(sender);
        MenueDesign->setProperty("tag", 0);

        st.Modified = false;
        TabSet1->setTabIndex(pageIndex());
        for (int i = 1; i <= sitefile::HeadingCount; ++i) {
            if (controls::NoteField *heading = de(i))
                heading->replaceFirstLine(sitefile::lineAt(list, i - 1));
        }

        const sitefile::CutSite cut = sitefile::cutSite(list);
        // Nothing of a damaged file is dropped: its lines are all in the fields, and the next
        // save writes them back in order.
        if (cut.damaged && read.status == platform::ReadStatus::Ok)
            Log(QStringLiteral("03 - ") + fileName
                + QStringLiteral(" is damaged: its markers are missing or out of place; every line was kept."));
        const QList<QStringList> &fields = cut.fields;
        const bool standard = MenueDesignStandard->isChecked();
        for (int n = 1; n <= sitefile::TextFieldCount; ++n) {
            controls::NoteField *field = Rich(n);
            if (!field)
                break;
            // The fields of the first page are hidden while they are filled; in the big-fields
            // design the four covered ones stay hidden.
            const bool pageOne = n <= 5;
            if (pageOne)
                field->hide();
            field->setLines(fields.value(n - 1));
            if (pageOne && (n == 1 || standard))
                field->show();
        }
    }

    st.SiteTextLineCount = sitefile::textLineCount(list.size());
    for (int n = 1; controls::NoteField *field = Rich(n); ++n)
        field->clearUndo();
    if (!st.SiteFileUnreadable)
        m_unreadableSiteTold.clear();
    m_changeRefusalTold = false;
    setNoteFieldsEnabled(!st.SiteFileUnreadable);

    // The missing-file path ends in a save; when that failed, the site stays modified.
    const bool unsaved = read.status == platform::ReadStatus::Missing && st.Modified;
    if (!unsaved) {
        st.Modified = false;
        setSaveButtonShown(false);
    }
    if (known.valid())
        m_siteOnDisk = known.get();
    TimerSaveImage->start();
    st.Loading = false;
    Notebook1->show();
    Log(QStringLiteral("(Load End)"));
}

bool TForm1::writeSiteLines(const QStringList &lines)
{
    QString error;
    if (platform::writeAnsiLines(SiteFileName(), lines, &error)) {
        m_siteOnDisk = sitedisk::knownAs(SiteFileName(), lines);
        return true;
    }
    Log(QStringLiteral("(Write failed: ") + error + QLatin1Char(')'));
    return false;
}

bool TForm1::Save(QObject *, const QString &failureCode)
{
    if (!st.Modified) {
        // Text typed while another instance held the lock is not dropped without a word.
        if (!st.UntrackedChanges || !keepUntrackedChanges())
            return true;
        st.Modified = true;
    }
    if (st.SiteFileUnreadable) {
        // The site took no change (see refuseChangeToUnreadableSite), so nothing is lost; the
        // file stays as it is, and the way to the other sites stays open.
        Log(QStringLiteral("(Save refused: the file on disk could not be read)"));
        st.Modified = false;
        st.UntrackedChanges = false;
        setSaveButtonShown(false);
        return true;
    }
    Log(QStringLiteral("(Save Begin)"));
    setSaveButtonShown(false);
    control<QWidget>(QStringLiteral("ImageSaving"))->show();

    sitefile::SiteContent site;
    for (int i = 1; i <= sitefile::HeadingCount; ++i)
        site.headings << (de(i) ? de(i)->firstLine() : QString());
    for (int i = 0; i < sitefile::PageCount; ++i)
        site.pageNames << TabSet1->tabText(i);
    const QString savedAt = platform::timeStamp(QDateTime::currentDateTime());
    site.savedAt = savedAt;
    site.calendarShown = calendarShown();
    site.standardDesign = MenueDesignStandard->isChecked();
    for (int n = 1; n <= sitefile::TextFieldCount; ++n)
        site.fields << (Rich(n) ? Rich(n)->lines() : QStringList());

    st.SiteFilePrefix = sitefile::siteFilePrefix(st.CurrentSite);
    const QString fileName = SiteFileName();
    bool saved = false;
    bool declined = false;
    bool held = true;
    // Held from the look at the file to its write: no backup or recovery comes between them.
    platform::FolderLock folderLock;
    if (!(held = holdProgramFolder(folderLock))) {
        Log(QStringLiteral("(Save refused: a backup or recovery holds the program folder)"));
    } else if (!mayWriteSiteFile()) {
        declined = true;
        Log(QStringLiteral("(Save declined: the file keeps the other instance's text)"));
    } else {
        platform::clearAttributes(fileName);
        saved = writeSiteLines(sitefile::compose(site));
    }
    if (saved) {
        st.SiteSavedAt = savedAt;
        st.Modified = false;
        st.UntrackedChanges = false;
        st.LockTaken = false;
        setSaveButtonShown(false);
    } else {
        // A backup or recovery that keeps the write off is named.
        if (!held)
            Msg(messages::expand(failureCode, fileName, st.SkinDir) + QStringLiteral("\n\n")
                + platform::folderBusyText());
        else if (!declined)
            Msg(failureCode);
        // The text stays in the fields and the site stays modified and locked.
        st.Modified = true;
        if (platform::fileExists(fileName) && platform::setReadOnly(fileName))
            st.LockTaken = true;
        setSaveButtonShown(true);
    }
    TimerSaveImage->start();
    Log(QStringLiteral("(Save End)"));
    return saved;
}

void TForm1::reportUnreadableSite(const QString &fileName, const QString &error)
{
    // Told once for each time the site is opened, not again when it is only loaded anew.
    if (m_unreadableSiteTold == st.CurrentSite)
        return;
    m_unreadableSiteTold = st.CurrentSite;
    platform::fileReadErrorBox(
        fileName,
        error + QStringLiteral(" Die Site bleibt leer und schreibgeschützt; die Datei bleibt, wie sie ist."), this);
}

void TForm1::setNoteFieldsEnabled(bool enabled)
{
    for (int n = 1; controls::NoteField *heading = de(n); ++n)
        heading->setEnabled(enabled);
    for (int n = 1; controls::NoteField *field = Rich(n); ++n)
        field->setEnabled(enabled);
}

void TForm1::setSaveButtonShown(bool shown)
{
    control<QWidget>(QStringLiteral("ImageSaveButton"))->setVisible(shown);
}

int TForm1::pageIndex() const { return Notebook1->currentIndex(); }
