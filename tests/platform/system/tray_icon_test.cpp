// The platform's tray icon where the desktop has no tray.
#include "TrayIcon.h"

#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest>

using platform::TrayIcon;
using platform::TrayIconRecord;
using platform::TrayRequestKind;

// Runs on the offscreen platform, where no tray exists, so the icon keeps the add and delete
// requests instead of showing anything.
class TrayIconTest : public QObject {
    Q_OBJECT

    static TrayIconRecord record(int identifier, const QString &tip = QStringLiteral("Tip"))
    {
        // The fields go in the order identifier, callback message, icon, tip, as the later checks
        // of identifier and callbackMessage read them back.
        return {identifier, 1025, QIcon(), tip};
    }

private slots:
    void requestsAreKeptWhereNoTrayShows()
    {
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable()); // offscreen
        TrayIcon icon;
        QVERIFY(icon.add(record(100)));
        QVERIFY(icon.isAdded());
        QVERIFY(!icon.isShown());
        QCOMPARE(icon.record().identifier, 100);
        QCOMPARE(icon.record().callbackMessage, 1025);
        QVERIFY(icon.deleteIcon(record(100)));
        QVERIFY(!icon.isAdded());
        // A delete that went through is recorded next to the add, even though nothing was ever
        // shown.
        QCOMPARE(icon.requests().size(), 2);
        QCOMPARE(icon.requests().at(0).kind, TrayRequestKind::Add);
        QCOMPARE(icon.requests().at(1).kind, TrayRequestKind::Delete);
    }

    void tipKeepsAtMost63Characters_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("kept");
        QTest::newRow("short") << 15 << 15;
        QTest::newRow("63") << 63 << 63;
        // A tip one character over the limit is cut to 63 characters, just as a much longer one
        // is.
        QTest::newRow("64") << 64 << 63;
        QTest::newRow("200") << 200 << 63;
    }
    void tipKeepsAtMost63Characters()
    {
        QFETCH(int, length);
        QFETCH(int, kept);
        TrayIcon icon;
        icon.add(record(1, QString(length, QLatin1Char('x'))));
        QCOMPARE(icon.record().tip.size(), kept);
    }

    void refusesASecondAddAndAForeignDelete()
    {
        TrayIcon icon;
        // Deleting before anything was added is refused.
        QVERIFY(!icon.deleteIcon(record(100)));
        QVERIFY(icon.add(record(100)));
        // Only one icon can be added at a time: a second add with another identifier fails and
        // leaves the first record in place.
        QVERIFY(!icon.add(record(101)));
        QCOMPARE(icon.record().identifier, 100);
        // A delete carrying another identifier is refused and leaves the icon added.
        QVERIFY(!icon.deleteIcon(record(101)));
        QVERIFY(icon.isAdded());
    }

    void hookRecordsAndPressesAddedIcons()
    {
        // The hook lists the added identifiers and can press an icon; a press on an identifier
        // that is not added returns false and emits nothing.
        platform::TrayTestHook hook;
        TrayIcon icon;
        QSignalSpy left(&icon, &TrayIcon::leftPressed);
        QSignalSpy right(&icon, &TrayIcon::rightPressed);
        QVERIFY(!hook.pressLeft(100)); // not added yet
        icon.add(record(100));
        QCOMPARE(hook.addedIdentifiers(), QList<int>{100});
        QVERIFY(hook.pressLeft(100));
        QVERIFY(hook.pressRight(100));
        QVERIFY(!hook.pressRight(7));
        QCOMPARE(left.count(), 1);
        QCOMPARE(right.count(), 1);
        icon.deleteIcon(record(100));
        QVERIFY(!hook.pressLeft(100));
        // The hook's requests show exactly the add and the delete.
        QCOMPARE(hook.requests().size(), 2);
    }

    void destroyingAnAddedIconDeletesIt()
    {
        platform::TrayTestHook hook;
        {
            TrayIcon icon;
            icon.add(record(5));
        }
        // Leaving the scope destroyed the icon, which sent a delete and removed its identifier
        // from the hook.
        QVERIFY(hook.addedIdentifiers().isEmpty());
        QCOMPARE(hook.requests().constLast().kind, TrayRequestKind::Delete);
    }
};

QTEST_MAIN(TrayIconTest)
#include "tray_icon_test.moc"
