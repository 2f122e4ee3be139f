/*
 * Counts down by the wall clock: each tick rounds the time since the first tick to whole seconds
 * and subtracts only the change since the previous tick. Once nothing is left, it reports an
 * alarm, starts the sound at most once per arming and alternates the blink colours.
 */
#include "Countdown.h"

namespace kesto {

int TimeInSeconds(qint64 elapsedMs)
{
    const bool negative = elapsedMs < 0;
    const qint64 ms = negative ? -elapsedMs : elapsedMs;
    qint64 seconds = ms / 1000;
    const qint64 rest = ms % 1000;
    // For example, 720500 ms gives 720 because 720 is even, 721500 ms gives 722, and 1499 ms gives
    // 1.
    if (rest > 500 || (rest == 500 && seconds % 2 == 1))
        ++seconds;
    return int(negative ? -seconds : seconds);
}

QString minutesText(int remaining)
{
    // Negative remaining times show as zero.
    return QString::number(remaining > 0 ? remaining / 60 : 0);
}

QString secondsText(int remaining)
{
    const int seconds = remaining > 0 ? remaining % 60 : 0;
    return seconds < 10 ? QStringLiteral("0") + QString::number(seconds) : QString::number(seconds);
}

TickResult Countdown::tick(bool playTicked)
{
    CountdownState &s = m_state;
    if (s.FirstTick) {
        s.FirstTick = false;
        s.StartTime = m_clock.nowMs();
        s.CurrentSecond = s.PreviousSecond = s.DeltaSeconds = 0;
    }
    s.Elapsed = m_clock.nowMs() - s.StartTime;
    s.PreviousSecond = s.CurrentSecond;
    s.CurrentSecond = TimeInSeconds(s.Elapsed);
    s.DeltaSeconds = s.CurrentSecond - s.PreviousSecond;

    TickResult result;
    if (s.RemainingTime > 0) {
        result.colours = ColourSet::Counting;
        s.RemainingTime -= s.DeltaSeconds;
        return result;
    }
    result.alarm = true;
    // add() clears AlarmStarted, which allows one more start.
    if (playTicked && !s.AlarmStarted && s.MediaOpened) {
        s.AlarmStarted = true;
        result.startSound = true;
    }
    result.colours = s.BlinkPhase ? ColourSet::AlarmSecond : ColourSet::AlarmFirst;
    s.BlinkPhase = !s.BlinkPhase;
    return result;
}

void Countdown::subtract(int seconds)
{
    // A subtraction that would reach 0 or below is ignored: with 60 left, 300 keeps 60.
    if (m_state.RemainingTime > seconds)
        m_state.RemainingTime -= seconds;
}

bool Countdown::add(int seconds)
{
    // During an alarm this makes RemainingTime positive again, so the next tick counts.
    m_state.RemainingTime += seconds;
    if (!m_state.MediaOpened)
        return false;
    m_state.AlarmStarted = false;
    return true;
}

} // namespace kesto
