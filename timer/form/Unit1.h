#pragma once
// The kitchen timer's window: the to-do note, the remaining time with its buttons, the alarm
// file and its player, the tray icon.

#include "Countdown.h"
#include "TrayIcon.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace platform {
class MediaPlayer;
}

namespace kesto {

class PlayerButtons;

// Who asked for the alarm file that the player is opening; a failure is reported to the user
// only for a file the user chose or dropped.
enum class OpenOrigin { None, StartUp, Chosen, Dropped };

struct Unit1State {
    QString ProgramDir;
    bool ShowInfoOnStart = false; // the note could not be read: the first tick explains the program
    QString ErrorText;            // first part of the media error message
    OpenOrigin pendingOpen = OpenOrigin::None;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(const WallClock &clock, QWidget *parent = nullptr);
    ~TForm1() override;

    QString timerMemoryPath() const;
    const CountdownState &countdown() const { return m_countdown.state(); }

    // Handlers, public so that tests can drive the tick.
    void TimerKestoTimer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void PlayClick(bool checked);
    void WMDropFiles(const QString &firstFile);
    void TrayIconLeftPressed();
    void TrayIconRightPressed();
    bool FormKeyDown(int key);
    void Schliessen1Click();
    void btnAboutClick();
    bool FormCloseQuery();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createControls();
    void FormCreate();
    void loadNote();
    void openAlarmFile(const QString &path, OpenOrigin origin);
    void alarmFileFailed(const QString &playerError);
    void rearm(int seconds);
    void applyColours(ColourSet set);
    void setMediaFileColour(const QColor &colour);
    void minimiseToTray();

    Countdown m_countdown;
    Unit1State m_state;
    platform::TrayIconRecord TrayIconData;
    platform::TrayIcon *m_tray = nullptr;
    platform::MediaPlayer *m_player = nullptr;

    QPlainTextEdit *Memo1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QCheckBox *Play = nullptr;
    QLineEdit *MediaFile = nullptr;
    PlayerButtons *MediaPlayer1 = nullptr;
    QPushButton *btnAbout = nullptr;
    QTimer *TimerKesto = nullptr;
    QMenu *PopupSymbol = nullptr;
    QAction *Schliessen1 = nullptr;
};

} // namespace kesto
