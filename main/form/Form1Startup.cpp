// Start-up: the window's creation handler and the one-shot start timer.
#include "Form1.h"
#include "ConfigFile.h"
#include "FieldPlaces.h"
#include "HintStyle.h"
#include "MonthGrid.h"
#include "ProgramFolder.h"
#include "NoteField.h"
#include "SiteFile.h"
#include "UxColorButton.h"
#include "WholeFile.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    // The hint style belongs to the creation handler, but it changes the application's style,
    // and a style changed once the controls exist polishes every one of them again.
    platform::applyHintStyle({QColor(0x70, 0xB0, 0xEB), 400, 25000});
    buildDesign();
    FormCreate();
}

TForm1::~TForm1()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

// The design's numbered controls: a number past the last one is missing without a search.
controls::NoteField *TForm1::Rich(int n) const
{
    const bool designed = n >= 1 && n <= fieldplaces::texts().size();
    return designed ? control<controls::NoteField>(QStringLiteral("Rich%1").arg(n)) : nullptr;
}

controls::NoteField *TForm1::de(int n) const
{
    const bool designed = n >= 1 && n <= fieldplaces::headings().size();
    return designed ? control<controls::NoteField>(QStringLiteral("de%1").arg(n)) : nullptr;
}

TUxColorButton *TForm1::Site(int n) const
{
    return n >= 1 && n <= configfile::SiteCount ? control<TUxColorButton>(QStringLiteral("Site%1").arg(n)) : nullptr;
}

void TForm1::FormCreate()
{
    const QSize screen = platform::screenSize();
    Log(QStringLiteral("[Form Create]"));
    Log(QStringLiteral("Version: ") + sitefile::versionText());
    Log(QStringLiteral("Screen Width: ") + QString::number(screen.width()));
    Log(QStringLiteral("Screen Height: ") + QString::number(screen.height()));
    Log(QStringLiteral(" "));

    st.MinimizedToTray = false;
    st.Loading = true;
    st.Starting = true;
    st.StartupPhase = true;

    // Files dropped anywhere on the window arrive at WMDropFiles.
    setAcceptDrops(true);
    qApp->installEventFilter(this);
    bindEvents();
    // Temporary files that a killed write left behind go with the next write of their file.
    platform::setStaleTemporaryReport([form = QPointer<TForm1>(this)](const QString &path) {
        if (form)
            form->Log(QStringLiteral("(Stale temporary file removed: ") + path + QLatin1Char(')'));
    });

    st.ProgramDir = platform::programDir();
    QDir::setCurrent(st.ProgramDir);

    setGermanTexts();

    Log(QStringLiteral("(Creation Scale)"));
    creationScaling();
    Log(QStringLiteral("(Creation Scale End)"));

    // A recovery cut off in the program folder is settled before Config.QIV is read from it,
    // a backup cut off in the backup folder once Config.QIV has named that folder.
    settleCutOffSets(st.ProgramDir);
    LoadConfig(this);
    if (QDir(st.BackupDir).canonicalPath() != QDir(st.ProgramDir).canonicalPath())
        settleCutOffSets(st.BackupDir);
    if (st.TrayMode == QLatin1String("1"))
        ShowIcon();
    TimerAnwendung->start();

    const QDate today = Calendar1->selectedDate();
    st.TodayDay = today.day();
    st.TodayMonth = today.month();
    st.TodayYear = today.year();
    MonatClick();
    Log(QStringLiteral("(Creation End)"));
    Log(QStringLiteral(" "));
}

void TForm1::TimerAnwendungTimer()
{
    Log(QStringLiteral("(Timer 1 Start der Anwendung)"));
    move(st.WindowLeft, st.WindowTop);
    NewPos();
    Load(this);
    FontGroupClick(this);
    TimerAnwendung->stop();
    st.Starting = false;
    aChange(this);
    show();
    MakeTrayOrBar();
    if (st.FirstRun) {
        Msg(QString());
        Msg(QStringLiteral("Hier kannst Du endlich alle Notizen und Bookmark's, die Du brauchst, an einem einzigen Ort "
                           "speichern und alles blitzschnell wiederfinden!"));
        Msg(QStringLiteral("Kleine Anmerkung:  QIV speichert beim Beenden alle Änderungen automatisch!"));
        Msg(QStringLiteral("Vielen Dank, dass Du QIV ausprobierst! Es wird Dir sicher sehr nützlich sein!  ;-)"));
        TestPlugins();
    }
    Log(QStringLiteral("(Timer 1 End)"));
    Log(QStringLiteral(" "));
    st.StartupPhase = false;
}
