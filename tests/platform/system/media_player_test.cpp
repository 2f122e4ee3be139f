// The platform's media player on the real back end.
#include "MediaPlayer.h"
#include "TestMedia.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using platform::MediaAction;
using platform::MediaPlayer;

// Runs against the real playback back end; the temporary folder and its fixtures are made once in
// initTestCase and shared by every test.
class MediaPlayerTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(testmedia::writeWav(path("tone.wav"), 300));
        QVERIFY(testmedia::writeNonsense(path("nonsense.mp3")));
        // The folder carries a media file's extension, so refusing it must depend on what kind of
        // entry it is and not on its name.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.wav")));
        // No one ever writes to it: opening it for reading the usual way would wait for ever.
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo.mp3")).constData(), 0600), 0);
        // The symbolic link checks that the kind of entry is judged after the link is followed.
        QVERIFY(QFile::link(path("fifo.mp3"), path("link-to-fifo.mp3")));
    }

    void playsAWavFileOnceToTheEnd()
    {
        // The hook records the player's calls while it is alive; it is used here to count Play and
        // to read the file name of the first call.
        platform::MediaPlayerTestHook hook;
        MediaPlayer player;
        QSignalSpy opened(&player, &MediaPlayer::opened);
        QSignalSpy ended(&player, &MediaPlayer::ended);
        QSignalSpy failed(&player, &MediaPlayer::cannotPlay);
        QVERIFY(player.open(path("tone.wav")));
        // open returns at once, and the opened signal arrives later, so play is only called after
        // that signal; each wait allows up to ten seconds.
        QVERIFY(opened.wait(10000));
        QVERIFY(player.play());
        QVERIFY(ended.wait(10000));
        QCOMPARE(failed.count(), 0);
        QVERIFY(!player.isPlaying());
        QCOMPARE(hook.count(MediaAction::Play), 1);
        QCOMPARE(hook.calls().constFirst().fileName, path("tone.wav"));
        // What the tests of the timer's window check to stay away from.
        QVERIFY(testmedia::gstreamerLoaded());

        // Played to the end, it starts again from the beginning.
        QVERIFY(player.play());
        QVERIFY(ended.wait(10000));
        // The spy keeps the first end as well, so a second full playback makes the count two.
        QCOMPARE(ended.count(), 2);
    }

    void refusesWhatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << QString();
        QTest::newRow("missing file") << "missing.wav";
        QTest::newRow("a folder") << "folder.wav";
        QTest::newRow("a FIFO") << "fifo.mp3";
        QTest::newRow("a link to a FIFO") << "link-to-fifo.mp3";
        // An absolute path is passed unchanged, because the test only resolves relative names
        // inside the temporary folder.
        QTest::newRow("a device") << "/dev/zero";
    }
    void refusesWhatCannotBeOpened()
    {
        QFETCH(QString, name);
        MediaPlayer player;
        // An empty name and an absolute path go to open as they are; every other name is resolved
        // inside the temporary folder.
        QVERIFY(!player.open(name.isEmpty() || name.startsWith(QLatin1Char('/')) ? name : m_dir.filePath(name)));
        QVERIFY(!player.errorText().isEmpty());
        QVERIFY(!player.isOpen());
        QVERIFY(!player.play());
        // After a refused open the player holds nothing, so stop fails just as play does.
        QVERIFY(!player.stop());
    }

    void reportsAFileItCannotPlay()
    {
        MediaPlayer player;
        QSignalSpy failed(&player, &MediaPlayer::cannotPlay);
        // The file's contents are not checked at open: the failure comes later through cannotPlay,
        // and the player then counts as not open.
        QVERIFY(player.open(path("nonsense.mp3"))); // the back end finds out later
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.count(), 1);
        // The first argument of the first emission must equal errorText, so the signal and the
        // getter report the same text.
        QCOMPARE(failed.constFirst().constFirst().toString(), player.errorText());
        QVERIFY(!player.isOpen());
        QVERIFY(!player.play());
    }

    void stopKeepsThePlayerReadyAndCloseLetsGo()
    {
        MediaPlayer player;
        QSignalSpy opened(&player, &MediaPlayer::opened);
        QVERIFY(player.open(path("tone.wav")));
        QVERIFY(opened.wait(10000));
        // stop keeps the file open and ready, while close releases it, so a later play fails.
        QVERIFY(player.stop());
        QVERIFY(player.isOpen());
        player.close();
        QVERIFY(!player.isOpen());
        QVERIFY(!player.play());
    }
};

QTEST_MAIN(MediaPlayerTest)
#include "media_player_test.moc"
