// Change tracking and the lock between instances: the open site's file carries the
// read-only attribute while this instance holds unsaved changes to it.
#include "Form1.h"
#include "AnsiTextFile.h"
#include "FileAttributes.h"
#include "MessageBox.h"
#include "NoteField.h"
#include "SiteFile.h"
#include "UxColorButton.h"

#include <QTimer>

QString TForm1::openSiteName() const
{
    const TUxColorButton *button = Site(st.CurrentSite.toInt());
    return button ? button->caption() : QString();
}

void TForm1::ChangeSaveTest(controls::NoteField *sender)
{
    if (st.Loading || m_reloadPending)
        return;
    // An edit by any way (a drop, a date put in) moves text under the last hit, as a typed key
    // does: the next search starts afresh rather than from a place that is no longer there.
    st.SearchHitActive = false;
    Log(QStringLiteral("[T] Text Edit"));
    if (refuseChangeToUnreadableSite())
        return;
    st.SiteFilePrefix = sitefile::siteFilePrefix(st.CurrentSite);
    const QString fileName = SiteFileName();

    bool heldByOther = false;
    if (!st.Modified) {
        if (platform::isReadOnly(fileName)) {
            heldByOther = true;
            // The change stays in the field without being tracked; a save asks about it.
            st.UntrackedChanges = true;
            const QString text = siteInQuestion()
                + QStringLiteral(" ist schreibgeschützt, weil ein anderer QIV Task darauf zugreift. Um diesen "
                                 "Schreibschutz aufzuheben, falls er z.B. auf einen Computerabsturz zurückzuführen "
                                 "ist, klicke auf 'Ignorieren'!");
            if (platform::confirmOkIgnore(text, this))
                platform::clearAttributes(fileName);
        } else if (!keepTypingOverNewerFile()) {
            return;
        } else {
            lockSite();
            markModified();
        }
    }

    if (sender && sender->maxLength() > 0 && sender->textLength() >= sender->maxLength()) {
        Msg(QStringLiteral("#5"));
        // A full field does not take a lock that another instance holds.
        if (!heldByOther) {
            lockSite();
            markModified();
        }
    }
}

QString TForm1::siteInQuestion() const
{
    return QStringLiteral("Die Site ") + st.CurrentSite + QStringLiteral(" (") + openSiteName() + QStringLiteral(")");
}

bool TForm1::siteFileChangedByOther()
{
    if (!sitedisk::changedSince(SiteFileName(), m_siteOnDisk))
        return false;
    Log(QStringLiteral("(Site file changed by another instance)"));
    return true;
}

bool TForm1::keepTypingOverNewerFile()
{
    if (!siteFileChangedByOther())
        return true;
    const QString text = siteInQuestion()
        + QStringLiteral(" wurde von einem anderen QIV Task gespeichert, nachdem sie hier geladen wurde. Soll sie "
                         "neu geladen werden? Die hier noch nicht gespeicherten Änderungen gehen dabei verloren. Bei "
                         "'Nein' bleibt der Text hier stehen und ersetzt beim nächsten Speichern den anderen.");
    if (!platform::confirmYesNo(text, this)) {
        // The user knows of the other text and keeps this one: the next save replaces it.
        m_siteOnDisk = sitedisk::knownAs(SiteFileName(), platform::readAnsiLines(SiteFileName()).lines);
        return true;
    }
    // Reloaded once the keystroke that led here is done with the field.
    m_reloadPending = true;
    const QString site = st.CurrentSite;
    QTimer::singleShot(0, this, [this, site] {
        m_reloadPending = false;
        if (st.CurrentSite != site || st.Modified)
            return;
        st.UntrackedChanges = false;
        Load(this);
    });
    return false;
}

bool TForm1::mayWriteSiteFile()
{
    if (!siteFileChangedByOther())
        return true;
    const QString text = siteInQuestion()
        + QStringLiteral(" wurde von einem anderen QIV Task gespeichert, nachdem sie hier geladen wurde. Soll sie "
                         "trotzdem mit dem hier angezeigten Text überschrieben werden? Bei 'Nein' wird nichts "
                         "gespeichert, und der Text bleibt hier stehen.");
    return platform::confirmYesNo(text, this);
}

bool TForm1::keepUntrackedChanges()
{
    if (!platform::isReadOnly(SiteFileName()))
        return true;
    const QString text = siteInQuestion()
        + QStringLiteral(" enthält Änderungen, die nicht gespeichert sind, weil ein anderer QIV Task die Site "
                         "gesperrt hält. Sollen sie trotzdem gespeichert werden? Bei 'Nein' gehen sie verloren.");
    if (platform::confirmYesNo(text, this))
        return true;
    Log(QStringLiteral("(Unsaved changes dropped)"));
    st.UntrackedChanges = false;
    return false;
}

void TForm1::lockSite()
{
    if (platform::setReadOnly(SiteFileName()))
        st.LockTaken = true;
}

bool TForm1::refuseChangeToUnreadableSite()
{
    if (!st.SiteFileUnreadable)
        return false;
    Log(QStringLiteral("(Change not kept: the site's file could not be read)"));
    if (!m_changeRefusalTold) {
        m_changeRefusalTold = true;
        platform::informationBox(siteInQuestion()
                                     + QStringLiteral(" ist schreibgeschützt, weil ihre Datei nicht gelesen werden "
                                                      "konnte. Änderungen an ihr werden nicht gespeichert."),
                                 this);
    }
    return true;
}

void TForm1::markModified()
{
    if (refuseChangeToUnreadableSite())
        return;
    // Every change of the site takes the lock, not only typing, unless another instance
    // holds it.
    if (!st.Modified && !platform::isReadOnly(SiteFileName()))
        lockSite();
    st.Modified = true;
    setSaveButtonShown(true);
}

void TForm1::ImageSaveButtonClick()
{
    Log(QStringLiteral("(Save Button)"));
    Save(this);
}

void TForm1::TimerSaveImageTimer()
{
    Log(QStringLiteral("(Save-Ausblenden-Timer)"));
    control<QWidget>(QStringLiteral("ImageSaving"))->hide();
    TimerSaveImage->stop();
}
