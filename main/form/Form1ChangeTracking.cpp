// Change tracking and the lock between instances: the open site's file carries the
// read-only attribute while this instance holds unsaved changes to it.
#include "Form1.h"
#include "FileAttributes.h"
#include "MessageBox.h"
#include "RichEdit.h"
#include "SiteFile.h"
#include "UxColorButton.h"

#include <QTimer>

QString TForm1::openSiteName() const
{
    const TUxColorButton *button = Site(st.CurrentSite.toInt());
    return button ? button->caption() : QString();
}

void TForm1::ChangeSaveTest(platform::RichEdit *sender)
{
    if (st.Loading)
        return;
    Log(QStringLiteral("[T] Text Edit"));
    st.SiteFilePrefix = sitefile::siteFilePrefix(st.CurrentSite);
    const QString fileName = SiteFileName();
    auto takeLock = [&] {
        if (platform::setReadOnly(fileName))
            st.LockTaken = true;
        markModified();
    };

    bool heldByOther = false;
    if (!st.Modified) {
        if (platform::isReadOnly(fileName)) {
            heldByOther = true;
            const QString text = QStringLiteral("Die Site ") + st.CurrentSite + QStringLiteral(" (") + openSiteName()
                + QStringLiteral(") ist schreibgeschützt, weil ein anderer QIV Task darauf zugreift. Um diesen "
                                 "Schreibschutz aufzuheben, falls er z.B. auf einen Computerabsturz zurückzuführen "
                                 "ist, klicke auf 'Ignorieren'!");
            if (platform::confirmOkIgnore(text, this))
                platform::clearAttributes(fileName);
        } else {
            takeLock();
        }
    }

    if (sender && sender->maxLength() > 0 && sender->textLength() >= sender->maxLength()) {
        Msg(QStringLiteral("#5"));
        // A full field does not take a lock that another instance holds.
        if (!heldByOther)
            takeLock();
    }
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
