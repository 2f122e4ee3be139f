// The tick that counts down and raises the alarm, and the buttons that change the time.
#include "Unit1.h"

#include "MediaPlayer.h"
#include "WindowControl.h"

#include <QLineEdit>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTimer>

namespace kesto {

void TForm1::TimerKestoTimer()
{
    if (m_countdown.state().FirstTick) {
        if (m_state.ShowInfoOnStart)
            btnAboutClick(); // the count starts when the user has read it
        m_state.ShowInfoOnStart = false;
        Memo1->setFocus();
        Memo1->selectAll();
        platform::setStayOnTop(this, false);
    }
    const TickResult result = m_countdown.tick(Play->isChecked());
    if (result.alarm) {
        platform::setStayOnTop(this, true);
        platform::restoreWindow(this);
        if (result.startSound)
            m_player->play(); // a failure leaves the alarm silent
    }
    applyColours(result.colours);
    Edit2->setText(m_countdown.minutesText());
    Edit1->setText(m_countdown.secondsText());
}

void TForm1::Button1Click() { m_countdown.subtract(60); }

void TForm1::Button4Click() { m_countdown.subtract(300); }

void TForm1::Button2Click() { rearm(60); }

void TForm1::Button3Click() { rearm(300); }

void TForm1::rearm(int seconds)
{
    if (m_countdown.add(seconds))
        m_player->stop();
}

} // namespace kesto
