// The window's controls and its start-up.
#include "Unit1.h"

#include "AnsiTextFile.h"
#include "HintStyle.h"
#include "MediaPlayer.h"
#include "PlayerButtons.h"
#include "ProgramFolder.h"
#include "TimerColours.h"
#include "TimerIcon.h"
#include "TimerMemory.h"
#include "TimerTexts.h"
#include "WindowControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace kesto {

namespace {
// The size is set in pixels, not points, so the text matches the pixel geometry of the fixed-size
// window; an empty family keeps the default font family.
QFont pixelFont(int pixels, const QString &family = QString())
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(pixels);
    return font;
}

// Sets the object name and returns the same pointer, so creating, naming and storing a control fit
// in one expression.
template <typename T>
T *named(T *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// The buttons take focus by Tab only, so clicking one leaves the focus where it was.
QPushButton *button(QWidget *parent, const char *name, const char *caption, const QRect &place)
{
    auto *b = named(new QPushButton(QString::fromUtf8(caption), parent), name);
    b->setGeometry(place);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}
} // namespace

// createControls must run before FormCreate, which sets texts, colours and the tray icon on the
// controls it creates, loads the note and starts the tick.
TForm1::TForm1(const WallClock &clock, QWidget *parent) : QWidget(parent), m_countdown(clock)
{
    createControls();
    FormCreate();
}

TForm1::~TForm1() = default;

// ProgramDir is used as a plain prefix; before FormCreate sets it, the result is the bare file
// name.
QString TForm1::timerMemoryPath() const
{
    return m_state.ProgramDir + QLatin1String(TimerMemoryFileName);
}

void TForm1::createControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(texts::WindowCaption));
    // There is no maximise button, and the size is fixed just below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(210, 193);
    setAutoFillBackground(true);
    setToolTip(QString::fromUtf8(texts::WindowHint));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    setPalette(palette);

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setGeometry(0, 0, 210, 72);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(pixelFont(30));

    Button1 = button(this, "Button1", "-", QRect(2, 76, 36, 40));
    Edit2 = named(new QLineEdit(QStringLiteral("min"), this), "Edit2");
    Edit2->setGeometry(40, 76, 64, 40);
    Edit1 = named(new QLineEdit(QStringLiteral("sec"), this), "Edit1");
    Edit1->setGeometry(106, 76, 64, 40);
    // Both time fields are read-only; only the tick writes them.
    for (QLineEdit *time : {Edit2, Edit1}) {
        time->setReadOnly(true);
        time->setFont(pixelFont(30));
        time->setAlignment(Qt::AlignCenter);
    }
    Button2 = button(this, "Button2", "+", QRect(172, 76, 36, 40));
    Button4 = button(this, "Button4", "- 5", QRect(2, 120, 36, 24));
    Button3 = button(this, "Button3", "+ 5", QRect(172, 120, 36, 24));

    Play = named(new QCheckBox(this), "Play");
    Play->setGeometry(46, 122, 122, 20);

    MediaFile = named(new QLineEdit(this), "MediaFile");
    MediaFile->setGeometry(0, 148, 210, 14);
    MediaFile->setFrame(false);
    MediaFile->setFont(pixelFont(10, QStringLiteral("Arial")));

    // The player is created before PlayerButtons, whose constructor connects its buttons to it.
    m_player = named(new platform::MediaPlayer(this), "MediaPlayerEngine");
    MediaPlayer1 = named(new PlayerButtons(m_player, this), "MediaPlayer1");
    MediaPlayer1->setGeometry(2, 166, 84, 25);
    btnAbout = button(this, "btnAbout", "?", QRect(184, 166, 24, 25));

    // Files are dropped onto the window as a whole, not into one of its fields.
    setAcceptDrops(true);
    // A drop on the note lands on its viewport, so both the edit and its viewport must refuse
    // drops for the drop to reach the window's dropEvent.
    for (QWidget *field : {static_cast<QWidget *>(Memo1), Memo1->viewport(), static_cast<QWidget *>(Edit1),
                           static_cast<QWidget *>(Edit2), static_cast<QWidget *>(MediaFile)})
        field->setAcceptDrops(false);

    TimerKesto = named(new QTimer(this), "TimerKesto");
    // With a 500 ms interval, the display is refreshed twice a second.
    TimerKesto->setInterval(500);

    PopupSymbol = named(new QMenu(this), "PopupSymbol");
    Schliessen1 = named(PopupSymbol->addAction(QString::fromUtf8(texts::CloseItem)), "Schliessen1");

    m_tray = named(new platform::TrayIcon(this), "TrayIcon");

    connect(TimerKesto, &QTimer::timeout, this, &TForm1::TimerKestoTimer);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    // clicked comes from the user only, so the program's own ticking never opens the dialog.
    connect(Play, &QCheckBox::clicked, this, &TForm1::PlayClick);
    connect(btnAbout, &QPushButton::clicked, this, &TForm1::btnAboutClick);
    connect(Schliessen1, &QAction::triggered, this, &TForm1::Schliessen1Click);
    connect(m_tray, &platform::TrayIcon::leftPressed, this, &TForm1::TrayIconLeftPressed);
    connect(m_tray, &platform::TrayIcon::rightPressed, this, &TForm1::TrayIconRightPressed);
    // Once the player reports the file open, pendingOpen goes back to None, so a later cannotPlay
    // while playing reaches alarmFileFailed with None and shows no message.
    connect(m_player, &platform::MediaPlayer::opened, this, [this] { m_state.pendingOpen = OpenOrigin::None; });
    connect(m_player, &platform::MediaPlayer::cannotPlay, this, &TForm1::alarmFileFailed);
    // The window sees every key before the control that has the focus.
    qApp->installEventFilter(this);
}

void TForm1::FormCreate()
{
    Play->setText(QString::fromUtf8(texts::PlayCaption));
    MediaFile->setText(QString::fromUtf8(texts::NoFileChosen));
    applyColours(ColourSet::Counting);

    platform::applyHintStyle({QColor(112, 176, 235), 400, 25000});

    // ProgramDir must be set before loadNote, which reads the note from timerMemoryPath; the
    // current directory is set to the same folder.
    m_state.ProgramDir = platform::programDir();
    QDir::setCurrent(m_state.ProgramDir);

    setWindowIcon(timerIcon());
    // The record is kept in a member because FormCloseQuery removes the tray icon with the same
    // record.
    TrayIconData = {texts::TrayIdentifier, texts::TrayCallbackMessage, windowIcon(),
                    QString::fromUtf8(texts::ApplicationTitle)};
    m_tray->add(TrayIconData);
    // Without a notification area the task-bar button is the only way back to a minimised window.
    if (m_tray->isReachable())
        platform::hideTaskbarButton(this);
    else
        qInfo("Kesto-Timer: no notification area; the window keeps its task-bar button.");

    // The note is loaded before the tick starts, so the first tick already sees ShowInfoOnStart.
    loadNote();
    TimerKesto->start();
}

void TForm1::loadNote()
{
    // On any failed read, fileLines stays empty, and ShowInfoOnStart makes the first tick show the
    // information boxes.
    const platform::ReadResult read = platform::readAnsiLines(timerMemoryPath());
    QStringList fileLines;
    if (read.status == platform::ReadStatus::Ok)
        fileLines = read.lines;
    else
        m_state.ShowInfoOnStart = true;
    MediaFile->setText(mediaPathFromFile(fileLines));
    Memo1->setPlainText(noteText(noteLinesFromFile(fileLines)));
    // The path from the file, even an empty one, is opened with the StartUp origin, so a failure
    // only clears Play and shows no message.
    openAlarmFile(MediaFile->text(), OpenOrigin::StartUp);
}

// The note and both time fields take the set's field colour as background, the window takes its
// window colour, and MediaFile takes its own colour.
void TForm1::applyColours(ColourSet set)
{
    const Colours colours = coloursFor(set);
    for (QWidget *field : {static_cast<QWidget *>(Memo1), static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Edit2)}) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, colours.fields);
        field->setPalette(palette);
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours.window);
    setPalette(palette);
    setMediaFileColour(colours.mediaFile);
}

// Only the background role is changed, so the colour of MediaFile's text stays as it is.
void TForm1::setMediaFileColour(const QColor &colour)
{
    QPalette palette = MediaFile->palette();
    palette.setColor(QPalette::Base, colour);
    MediaFile->setPalette(palette);
}

} // namespace kesto
