// Lines written while the log is hidden: kept in order, and no more than the log keeps.
#include "PendingLog.h"

#include <QTest>

class TestPendingLog : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheNewestLines_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("firstKept");
        QTest::newRow("a few") << 3 << 5 << 0;
        QTest::newRow("up to the limit") << 0 << LogLineLimit << 0;
        QTest::newRow("past the limit") << 0 << LogLineLimit + 7 << 7;
        QTest::newRow("past a batch") << 0 << 2 * LogLineLimit + 5 << LogLineLimit + 5;
        QTest::newRow("shown lines go first") << 10 << LogLineLimit - 10 << 0;
        QTest::newRow("shown lines give way") << 10 << LogLineLimit << 10;
    }

    void keepsTheNewestLines()
    {
        QFETCH(int, shown);
        QFETCH(int, written);
        QFETCH(int, firstKept);
        QStringList all;
        for (int i = 0; i < shown + written; ++i)
            all << QString::number(i);
        PendingLog log;
        for (int i = shown; i < shown + written; ++i)
            log.add(all.at(i));
        const QStringList expected = all.mid(firstKept);
        QCOMPARE(log.after(all.mid(0, shown)), expected);
        // Taken, the waiting lines go after what the log shows, and none wait any more.
        const QStringList taken = log.take();
        QCOMPARE(taken, all.mid(std::max(shown, shown + written - LogLineLimit)));
        QVERIFY(log.isEmpty());
        QCOMPARE(log.after({QStringLiteral("x")}), QStringList{QStringLiteral("x")});
    }
};

QTEST_GUILESS_MAIN(TestPendingLog)
#include "tst_pendinglog.moc"
