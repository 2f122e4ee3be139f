#pragma once
// The kitchen timer's count by the wall clock, its alarm and re-arming, without a window.
// Each tick subtracts the whole seconds that have passed since the previous one, so that late
// or skipped ticks do not slow the count.

#include "WallClock.h"

#include <QString>

namespace kesto {

// Elapsed time in whole seconds, rounded to the nearest, halves to the even neighbour.
int TimeInSeconds(qint64 elapsedMs);

// The display of a remaining time: whole minutes, and seconds in two digits. A time below 0
// (a late tick at the start of the alarm) shows as "0" and "00".
QString minutesText(int remaining);
QString secondsText(int remaining);

enum class ColourSet { Counting, AlarmFirst, AlarmSecond };

struct TickResult {
    bool alarm = false;      // the window comes to the front and stays on top
    bool startSound = false; // the alarm file is to be played now
    ColourSet colours = ColourSet::Counting;
};

struct CountdownState {
    int RemainingTime = 720; // seconds; at or below 0 the alarm is on
    bool FirstTick = true;
    bool MediaOpened = false; // a file has been handed to the player
    bool AlarmStarted = false; // the sound was started since the last re-arm
    bool BlinkPhase = false;   // the second alarm colour set comes next
    qint64 StartTime = 0;      // wall-clock milliseconds of the first tick
    qint64 Elapsed = 0;
    int CurrentSecond = 0;
    int PreviousSecond = 0;
    int DeltaSeconds = 0;
};

class Countdown {
public:
    static constexpr int StartSeconds = 720;

    explicit Countdown(const WallClock &clock) : m_clock(clock) {}

    // playTicked: the user wants the alarm file played.
    TickResult tick(bool playTicked);

    // "-" and "- 5": only while more than that is left.
    void subtract(int seconds);
    // "+" and "+ 5". True when the player is to be stopped (a file was handed to it); the
    // next alarm plays the sound again.
    bool add(int seconds);

    QString minutesText() const { return kesto::minutesText(m_state.RemainingTime); }
    QString secondsText() const { return kesto::secondsText(m_state.RemainingTime); }

    CountdownState &state() { return m_state; }
    const CountdownState &state() const { return m_state; }

private:
    const WallClock &m_clock;
    CountdownState m_state;
};

} // namespace kesto
