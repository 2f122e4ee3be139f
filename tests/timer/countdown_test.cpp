// The count by the wall clock, the buttons and the alarm, without a window.
#include "Countdown.h"
#include "TestClock.h"

#include <QtTest>

using kesto::ColourSet;
using kesto::Countdown;

// Registers the list type so QTest can keep it in a data column.
Q_DECLARE_METATYPE(QList<qint64>)

class CountdownTest : public QObject {
    Q_OBJECT

private:
    // A countdown whose first tick has been handled, with the given time left.
    struct Started {
        // The countdown reads this clock, so tickAfter() steers it through now.
        TestClock clock;
        Countdown countdown{clock};
        explicit Started(int remaining)
        {
            // The first tick fixes the point that the count is measured from. The time left is set
            // only after it, because this tick leaves the starting 720.
            countdown.tick(false);
            countdown.state().RemainingTime = remaining;
        }
        kesto::TickResult tickAfter(qint64 ms, bool playTicked)
        {
            // The clock moves before the tick, so each tick sees ms more than the one before.
            clock.now += ms;
            return countdown.tick(playTicked);
        }
    };

    static void timeChangeColumns()
    {
        // Columns shared by the subtract and add tables: time left, seconds given, time left
        // afterwards.
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("expected");
    }

private slots:
    void roundsToNearestSecondHalvesToEven_data()
    {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<int>("seconds");
        // Exact halves round to the even second: 500 ms gives 0, 1500 and 2500 both give 2, 3500
        // gives 4; just past a half rounds up.
        QTest::newRow("zero") << qint64(0) << 0;
        QTest::newRow("just below half") << qint64(499) << 0;
        QTest::newRow("half to even 0") << qint64(500) << 0;
        QTest::newRow("just above half") << qint64(501) << 1;
        QTest::newRow("one and a half to 2") << qint64(1500) << 2;
        QTest::newRow("two and a half to 2") << qint64(2500) << 2;
        QTest::newRow("three and a half to 4") << qint64(3500) << 4;
        QTest::newRow("twelve minutes") << qint64(720000) << 720;
        QTest::newRow("a day") << qint64(86'400'000) << 86400;
    }
    void roundsToNearestSecondHalvesToEven()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(int, seconds);
        QCOMPARE(kesto::TimeInSeconds(elapsedMs), seconds);
    }

    void showsMinutesAndTwoDigitSeconds_data()
    {
        QTest::addColumn<int>("remaining");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::newRow("start") << 720 << "12" << "00";
        QTest::newRow("1:01") << 61 << "1" << "01";
        QTest::newRow("9:59") << 599 << "9" << "59";
        QTest::newRow("0:09") << 9 << "0" << "09";
        QTest::newRow("0:10") << 10 << "0" << "10";
        QTest::newRow("zero") << 0 << "0" << "00";
        // Time below zero shows as 0:00 whatever its size; minutes have no width limit, so 6000 s
        // shows as 100.
        QTest::newRow("below zero, no minus sign") << -5 << "0" << "00";
        QTest::newRow("more than a minute below zero") << -65 << "0" << "00";
        QTest::newRow("long") << 6000 << "100" << "00";
    }
    void showsMinutesAndTwoDigitSeconds()
    {
        QFETCH(int, remaining);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QCOMPARE(kesto::minutesText(remaining), minutes);
        QCOMPARE(kesto::secondsText(remaining), seconds);
    }

    void subtractsWholeSecondsPassedSincePreviousTick_data()
    {
        QTest::addColumn<QList<qint64>>("tickAtMs"); // after the first tick
        QTest::addColumn<QList<int>>("remainingAfter");
        // Each expected value is 720 less the time since the first tick, rounded as TimeInSeconds
        // does. At 1500 ms that is 2 s, giving 718, while 1400 ms is 1 s, giving 719. In the last
        // row 800500 ms rounds to 800, giving -80.
        QTest::newRow("on time") << QList<qint64>{0, 500, 1000, 1500, 2000} << QList<int>{720, 720, 719, 718, 718};
        QTest::newRow("twice within a second") << QList<qint64>{0, 1000, 1100, 1400, 2000}
                                               << QList<int>{720, 719, 719, 719, 718};
        QTest::newRow("late ticks do not slow it") << QList<qint64>{0, 900, 2700, 3100} << QList<int>{720, 719, 717, 717};
        QTest::newRow("after a suspend") << QList<qint64>{0, 600'000} << QList<int>{720, 120};
        QTest::newRow("a suspend past the end") << QList<qint64>{0, 800'000, 800'500} << QList<int>{720, -80, -80};
    }
    void subtractsWholeSecondsPassedSincePreviousTick()
    {
        QFETCH(QList<qint64>, tickAtMs);
        QFETCH(QList<int>, remainingAfter);
        TestClock clock;
        Countdown countdown(clock);
        const qint64 start = clock.now;
        for (int i = 0; i < tickAtMs.size(); ++i) {
            // Times are set from the same start, not added up, so each entry is the distance from
            // the first tick.
            clock.now = start + tickAtMs[i];
            countdown.tick(false);
            QCOMPARE(countdown.state().RemainingTime, remainingAfter[i]);
        }
    }

    void countsFromTheFirstTickNotFromCreation()
    {
        TestClock clock;
        Countdown countdown(clock);
        clock.now += 30'000; // the information dialogs were open
        countdown.tick(false);
        // Time before the first tick does not count: the countdown still shows the starting 720 s
        // as 12:00.
        QCOMPARE(countdown.state().RemainingTime, 720);
        QCOMPARE(countdown.minutesText(), QStringLiteral("12"));
        QCOMPARE(countdown.secondsText(), QStringLiteral("00"));
    }

    void subtractsOnlyWhileMoreIsLeft_data()
    {
        timeChangeColumns();
        // Seconds come off only when more than them is left: 61 - 60 leaves 1, but 60 stays 60,
        // 300 stays for - 5 at 5:00, and -5 stays during the alarm.
        QTest::newRow("- at 1:01") << 61 << 60 << 1;
        QTest::newRow("- at 1:00") << 60 << 60 << 60;
        QTest::newRow("- at 0:30") << 30 << 60 << 30;
        QTest::newRow("- 5 at 5:00") << 300 << 300 << 300;
        QTest::newRow("- 5 at 5:01") << 301 << 300 << 1;
        QTest::newRow("- 5 at 12:00") << 720 << 300 << 420;
        QTest::newRow("- during the alarm") << -5 << 60 << -5;
    }
    void subtractsOnlyWhileMoreIsLeft()
    {
        QFETCH(int, remaining);
        QFETCH(int, seconds);
        QFETCH(int, expected);
        Started t(remaining);
        t.countdown.subtract(seconds);
        QCOMPARE(t.countdown.state().RemainingTime, expected);
    }

    void alarmBlinksAndKeepsTheTime()
    {
        // One second left: the tick that takes it raises no alarm yet. The three half-second ticks
        // after it alternate AlarmFirst and AlarmSecond while the time stays at 0.
        Started t(1);
        kesto::TickResult result = t.tickAfter(1000, false);
        QVERIFY(!result.alarm); // this tick takes the last second
        QCOMPARE(result.colours, ColourSet::Counting);
        const QList<ColourSet> blink{ColourSet::AlarmFirst, ColourSet::AlarmSecond, ColourSet::AlarmFirst};
        for (ColourSet expected : blink) {
            result = t.tickAfter(500, false);
            QVERIFY(result.alarm);
            QVERIFY(!result.startSound); // "MP3 spielen" is unticked
            QCOMPARE(result.colours, expected);
            QCOMPARE(t.countdown.state().RemainingTime, 0);
        }
    }

    void alarmStartsTheSoundOnce_data()
    {
        QTest::addColumn<bool>("mediaOpened");
        QTest::addColumn<QList<bool>>("playTicked"); // at each alarm tick
        QTest::addColumn<QList<bool>>("startSound");
        // startSound is true on one tick only, the first alarm tick with a file opened and the box
        // ticked. Unticking and ticking again after that start does not repeat it.
        QTest::newRow("ticked") << true << QList<bool>{true, true, true} << QList<bool>{true, false, false};
        QTest::newRow("no file handed to the player") << false << QList<bool>{true, true} << QList<bool>{false, false};
        QTest::newRow("ticked during the alarm") << true << QList<bool>{false, true, true}
                                                 << QList<bool>{false, true, false};
        QTest::newRow("unticked and ticked again after the start") << true << QList<bool>{true, false, true}
                                                                   << QList<bool>{true, false, false};
    }
    void alarmStartsTheSoundOnce()
    {
        QFETCH(bool, mediaOpened);
        QFETCH(QList<bool>, playTicked);
        QFETCH(QList<bool>, startSound);
        // With 0 left, the very first tickAfter is already an alarm tick.
        Started t(0);
        t.countdown.state().MediaOpened = mediaOpened;
        for (int i = 0; i < playTicked.size(); ++i)
            QCOMPARE(t.tickAfter(500, playTicked[i]).startSound, startSound[i]);
    }

    void rearmDuringTheAlarm_data()
    {
        timeChangeColumns();
        // add() counts from the value below zero: -30 + 60 gives 30, and -90 + 60 gives -30, which
        // keeps the alarm going.
        QTest::newRow("+ at 0:00") << 0 << 60 << 60;
        QTest::newRow("+ below zero") << -30 << 60 << 30;
        QTest::newRow("+ far below zero stays in the alarm") << -90 << 60 << -30;
        QTest::newRow("+ 5") << -10 << 300 << 290;
    }
    void rearmDuringTheAlarm()
    {
        QFETCH(int, remaining);
        QFETCH(int, seconds);
        QFETCH(int, expected);
        Started t(remaining);
        t.countdown.state().MediaOpened = true;
        // The sound must have started so that add() has a player to stop.
        QVERIFY(t.tickAfter(500, true).startSound);

        QVERIFY(t.countdown.add(seconds)); // the player is to stop
        QCOMPARE(t.countdown.state().RemainingTime, expected);
        // With AlarmStarted cleared, the next alarm may start the sound again.
        QVERIFY(!t.countdown.state().AlarmStarted);
        const kesto::TickResult next = t.tickAfter(500, true);
        QCOMPARE(next.alarm, expected <= 0);
        QCOMPARE(next.startSound, expected <= 0); // the next alarm plays again
        if (expected > 0) {
            QCOMPARE(next.colours, ColourSet::Counting);
            // As in alarmBlinksAndKeepsTheTime, the tick that takes the last second raises no
            // alarm, so the sound comes on the zero-millisecond tick after it.
            t.tickAfter(qint64(expected) * 1000, true);
            QVERIFY(t.tickAfter(0, true).startSound);
        }
    }

    void rearmWithoutAFileLeavesThePlayerAlone()
    {
        Started t(100);
        // MediaOpened keeps the value the countdown starts with. add() reports no player to stop
        // and still adds: 100 + 60 gives 160.
        QVERIFY(!t.countdown.add(60));
        QCOMPARE(t.countdown.state().RemainingTime, 160);
    }
};

// Runs on a core application only, since no widget is built.
QTEST_GUILESS_MAIN(CountdownTest)
#include "countdown_test.moc"
