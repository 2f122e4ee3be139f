// The kitchen timer's window: start, note, alarm file, alarm, keys and tray.
#include "FileSizeLimit.h"
#include "TimerWindowFixture.h"

using platform::BoxAnswer;
using platform::MediaAction;
using namespace timertest;

// Drives the window through the fixture's fakes for boxes, tray, file dialog, shell, player and
// window moves, and through its controllable clock; init and cleanup set up and tear down a window
// for every slot.
class TimerWindowTest : public QObject, TimerWindowFixture {
    Q_OBJECT

private slots:
    void init() { setUpWindowCase(); }
    void cleanup() { tearDownWindowCase(); }
    void cleanupTestCase() { verifyNoSoundSystem(); }

    // Before the first tick the time fields hold placeholder texts; the first tick fills them and
    // shows the explanation boxes, once.
    void firstStartShowsTheHeadingAndExplainsItself()
    {
        startWindow();
        QCOMPARE(memo()->toPlainText(), QStringLiteral("Kesto-ToDo\n"));
        QCOMPARE(mediaFile()->text(), QString());
        QVERIFY(!play()->isChecked());
        QCOMPARE(play()->text(), QStringLiteral("MP3 spielen"));
        QCOMPARE(control<QLineEdit>("Edit2")->text(), QStringLiteral("min"));
        QCOMPARE(control<QLineEdit>("Edit1")->text(), QStringLiteral("sec"));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("MP3 Kesto Timer"));
        // Starting adds one tray icon, and tool tips get their colour and wake-up delay.
        QCOMPARE(m_tray->requests().size(), 1);
        const platform::TrayIconRecord tray = m_tray->requests().constFirst().record;
        QCOMPARE(tray.identifier, 100);
        QCOMPARE(tray.callbackMessage, 1025);
        QCOMPARE(tray.tip, QStringLiteral("QIV-Kesto-Timer"));
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(112, 176, 235));
        QCOMPARE(m_form->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 400);

        m_boxes->queueAnswer(BoxAnswer::Ok);
        m_boxes->queueAnswer(BoxAnswer::Ok);
        m_boxes->queueAnswer(BoxAnswer::Yes);
        m_clock.now += 20'000; // the boxes were open a while: the count starts after them
        // This first tick sets the count's start time, so 12:00 shows however long the boxes took;
        // it also raises the three boxes whose answers were queued above, and the Yes opens the
        // page.
        tick();
        const QString page = QString::fromLatin1(makers::KestoTimerPageUrl);
        QCOMPARE(m_boxes->texts(),
                 (QStringList{"Man kann mit Drag und Drop ein MP3 oder ein anderes Sound- oder sogar Videofile auf "
                              "den Kesto-Timer ziehen, um es zu spielen!",
                              "Kleine Anmerkung:  Kesto Timer kann als alleinstehendes Tool oder als Plugin für "
                              "das beliebte Tool \"QIV Freeware\" benutzt werden!",
                              "Soll die Webseite mit zusätzlichen Informationen gestartet werden? (" + page + ")"}));
        QCOMPARE(m_boxes->asked().constLast().kind, platform::BoxKind::Confirmation);
        QCOMPARE(m_shell->calls().size(), 1);
        QCOMPARE(m_shell->calls().constFirst().target, page);
        QCOMPARE(control<QLineEdit>("Edit2")->text(), QStringLiteral("12"));
        QCOMPARE(control<QLineEdit>("Edit1")->text(), QStringLiteral("00"));
        // After the first tick the heading line is selected, together with the paragraph separator
        // that Qt's selectedText reports for a paragraph end.
        QCOMPARE(memo()->textCursor().selectedText(), QStringLiteral("Kesto-ToDo\u2029"));

        // 2000 ms later TimeInSeconds gives 2, so 720 - 2 = 718 seconds remain, shown as 11 and
        // 58.
        tick(2000);
        QVERIFY(m_boxes->asked().size() == 3); // only the first tick explains
        QCOMPARE(control<QLineEdit>("Edit1")->text(), QStringLiteral("58"));
    }

    void startWithTheFileShowsTheNoteAndOpensThePath_data()
    {
        QTest::addColumn<QString>("alarmFile");
        QTest::addColumn<int>("playerReport"); // 0: refused at once, 1: opened, 2: cannot play
        QTest::addColumn<bool>("ticked");
        QTest::newRow("playable file") << "tone.wav" << 1 << true;
        QTest::newRow("missing file") << "gone.wav" << 0 << false;
        QTest::newRow("file that is no sound") << "nonsense.mp3" << 2 << false;
        QTest::newRow("no file") << "" << 0 << false;
    }
    void startWithTheFileShowsTheNoteAndOpensThePath()
    {
        QFETCH(QString, alarmFile);
        QFETCH(int, playerReport);
        QFETCH(bool, ticked);
        // An empty row leaves the file's first line empty.
        const QString alarmPath = alarmFile.isEmpty() ? QString() : path(alarmFile);
        writeMemory({alarmPath, QStringLiteral("Käse kaufen"), QString(), QStringLiteral("Herd aus")});
        startWindow();
        auto *player = m_form->findChild<platform::MediaPlayer *>();
        QSignalSpy opened(player, &platform::MediaPlayer::opened);
        QSignalSpy failed(player, &platform::MediaPlayer::cannotPlay);
        // The file's first line becomes the heading, and the empty third line survives as a blank
        // line.
        QCOMPARE(memo()->toPlainText(), QStringLiteral("Kesto-ToDo\nKäse kaufen\n\nHerd aus\n"));
        QCOMPARE(mediaFile()->text(), alarmPath);
        // The player is asked to open the path from the file's first line, even when that line is
        // empty.
        QCOMPARE(m_media->calls().constFirst().fileName, alarmPath);
        if (playerReport == 1)
            QVERIFY(opened.wait(10000));
        if (playerReport == 2)
            QVERIFY(failed.wait(10000));
        // Only a file the player opened ticks the play box.
        QCOMPARE(play()->isChecked(), ticked);
        tick();
        QVERIFY(m_boxes->asked().isEmpty()); // no message at start, no explanation
        // At start a failed file is neither reported nor shown red: after a tick the path field
        // has the counting colour.
        QCOMPARE(base("MediaFile"), CountingPath);
        QCOMPARE(mediaFile()->text(), alarmPath);
    }

    void closingWritesTheNoteAndThePath_data()
    {
        QTest::addColumn<QStringList>("fileAtStart");
        QTest::addColumn<QString>("typedNote");
        QTest::addColumn<QStringList>("fileAtClose");
        // With no memory file and no typing, the note is only the heading, so the file gets one
        // empty line.
        QTest::newRow("no file ever chosen") << QStringList() << QString() << QStringList{""};
        // The typed first line is dropped on writing, and the empty path from the start file takes
        // its place.
        QTest::newRow("first line changed by the user")
            << QStringList{"", "Brot"} << "Mein Kram\nBrot\nEier" << QStringList{"", "Brot", "Eier"};
        QTest::newRow("path kept") << QStringList{"/nowhere/alarm.mp3", "Brot"} << QString()
                                   << QStringList{"/nowhere/alarm.mp3", "Brot"};
    }
    void closingWritesTheNoteAndThePath()
    {
        QFETCH(QStringList, fileAtStart);
        QFETCH(QString, typedNote);
        QFETCH(QStringList, fileAtClose);
        if (!fileAtStart.isEmpty())
            writeMemory(fileAtStart);
        startWindow();
        tick();
        if (!typedNote.isEmpty())
            memo()->setPlainText(typedNote);
        // Clearing the tray fake leaves only the requests that closing makes.
        m_tray->clear();
        QVERIFY(m_form->close());
        QCOMPARE(readMemory(), fileAtClose);
        QCOMPARE(m_tray->requests().size(), 1);
        QCOMPARE(m_tray->requests().constFirst().kind, platform::TrayRequestKind::Delete);
        QVERIFY(m_tray->addedIdentifiers().isEmpty());
    }

    void closingWritesWindowsTextWithCrLf()
    {
        startWindow();
        memo()->setPlainText(QStringLiteral("Kesto-ToDo\nKäse"));
        QVERIFY(m_form->close());
        QFile file(memoryFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\r\nK\xe4se\r\n"));
    }

    void aFailedWriteAsksBeforeTheNoteIsLost_data()
    {
        QTest::addColumn<bool>("closes"); // the user's answer to closing without saving
        QTest::newRow("stays open") << false;
        QTest::newRow("closes without saving") << true;
    }
    void aFailedWriteAsksBeforeTheNoteIsLost()
    {
        QFETCH(bool, closes);
        writeMemory({"", "alt"});
        startWindow();
        memo()->setPlainText(QStringLiteral("Kesto-ToDo\nneu"));
        {
            // A full disk: the write comes back short.
            FileSizeLimit full(4);
            QVERIFY(full.active());
            // The first box reports the write error and takes Ok; the second asks whether to close
            // and lose the note.
            m_boxes->queueAnswer(BoxAnswer::Ok);
            m_boxes->queueAnswer(closes ? BoxAnswer::Yes : BoxAnswer::No);
            QCOMPARE(m_form->close(), closes);
        }
        // Only a Yes lets close succeed and hide the window.
        QCOMPARE(m_form->isVisible(), !closes);
        QCOMPARE(m_boxes->asked().size(), 2);
        QCOMPARE(m_boxes->asked().at(0).kind, platform::BoxKind::Error);
        QCOMPARE(m_boxes->asked().at(1).kind, platform::BoxKind::Confirmation);
        QVERIFY2(m_boxes->asked().at(1).text.contains(QStringLiteral("verloren")), "the box says what is lost");
        // In both rows the old lines remain after the short write.
        QCOMPARE(readMemory(), (QStringList{"", "alt"}));
        QCOMPARE(m_tray->addedIdentifiers(), closes ? QList<int>() : QList<int>{100});
        if (closes)
            return;

        // Once the disk has room again, closing keeps the note.
        QVERIFY(m_form->close());
        // The size limit ended with its scope, so this close writes the new note.
        QCOMPARE(readMemory(), (QStringList{"", "neu"}));
    }

    void droppedFileBecomesTheAlarmFile_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("playable");
        QTest::newRow("sound file") << QStringList{"tone.wav"} << true;
        // Only the first dropped file is taken, and the rest are ignored.
        QTest::newRow("several files: the first counts") << QStringList{"tone.wav", "nonsense.mp3"} << true;
        // An unplayable first file is not replaced by a playable one after it, so the box stays
        // unticked and the field turns red.
        QTest::newRow("no sound, then a sound") << QStringList{"nonsense.mp3", "tone.wav"} << false;
    }
    void droppedFileBecomesTheAlarmFile()
    {
        QFETCH(QStringList, dropped);
        QFETCH(bool, playable);
        startWindow();
        tick();
        m_boxes->clear();
        QStringList files;
        for (const QString &name : dropped)
            files << path(name);
        drop(files);
        QCOMPARE(mediaFile()->text(), files.constFirst());
        if (playable) {
            QVERIFY(play()->isChecked());
            // MediaOpened is set once the dropped file has been handed to the player.
            QVERIFY(m_form->countdown().MediaOpened);
            // Lets pending events run before the colour is read.
            QTest::qWait(0);
            QCOMPARE(base("MediaFile"), CountingPath);
        } else {
            QTRY_VERIFY(!play()->isChecked());
            QCOMPARE(base("MediaFile"), Red);
            QVERIFY(!m_form->countdown().MediaOpened);
            QCOMPARE(m_boxes->asked().size(), 1);
            QCOMPARE(m_boxes->asked().constFirst().kind, platform::BoxKind::Error);
            // The prefix is 14 characters long, which is why the length must exceed 14.
            QVERIFY(m_boxes->asked().constFirst().text.startsWith(QStringLiteral("ErrorCode: 0\r\n")));
            QVERIFY(m_boxes->asked().constFirst().text.size() > 14); // the player's reason follows
            tick();
            QCOMPARE(base("MediaFile"), CountingPath); // red until the next tick
        }
        QVERIFY(m_form->close());
        QCOMPARE(readMemory().constFirst(), files.constFirst());
    }

    void tickingPlayChoosesTheFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("confirmed") << "tone.wav" << true;
        QTest::newRow("cancelled") << "" << false;
    }
    void tickingPlayChoosesTheFile()
    {
        QFETCH(QString, answer);
        QFETCH(bool, ticked);
        startWindow();
        tick();
        // An empty answer stands for a cancelled file dialog.
        m_files->queueAnswer(answer.isEmpty() ? answer : path(answer));
        play()->click();
        QCOMPARE(m_files->asked().size(), 1);
        const platform::OpenFileRequest asked = m_files->asked().constFirst();
        QCOMPARE(asked.startFolder, m_dir->path() + QLatin1Char('/'));
        QCOMPARE(asked.fileName, QStringLiteral("*.mp3"));
        QCOMPARE(asked.filterDescription, QStringLiteral("Multimedia-Dateien (*.mp3, *.wav, *.midi, *.avi)"));
        QCOMPARE(asked.patterns, (QStringList{"*.mp3", "*.wav", "*.midi", "*.avi"}));
        QCOMPARE(play()->isChecked(), ticked);
        QCOMPARE(mediaFile()->text(), ticked ? path(answer) : QString());
        // A cancelled choice leaves the path field red and the box unticked.
        QCOMPARE(base("MediaFile"), ticked ? CountingPath : Red);
        QVERIFY(control<QTimer>("TimerKesto")->isActive()); // the count goes on

        // Unticking by the user asks nothing.
        if (ticked) {
            play()->click();
            QCOMPARE(m_files->asked().size(), 1);
        }
    }

    void alarmComesToTheFrontBlinksAndPlaysOnce()
    {
        startWindow();
        tick();
        chooseTone();
        QTest::keyClick(memo(), Qt::Key_F12); // to the tray
        QVERIFY(!m_form->isVisible());
        // 720000 ms more makes 720 whole seconds, so RemainingTime reaches 0 and shows as 0 and
        // 00; this tick still counted, because 720 was above 0 before the subtraction.
        tick(720'000);
        QCOMPARE(control<QLineEdit>("Edit2")->text(), QStringLiteral("0"));
        QCOMPARE(control<QLineEdit>("Edit1")->text(), QStringLiteral("00"));
        QVERIFY(!m_form->isVisible()); // the alarm begins with the next tick
        m_media->clear();

        // At 720500 ms the half rounds to the even 720, so no second passes; RemainingTime stays 0
        // and the alarm starts with the first colour set and one play.
        tick(500);
        QVERIFY(m_form->isVisible());
        QVERIFY(platform::staysOnTop(m_form));
        QCOMPARE(base("Memo1"), AlarmFirstField);
        QCOMPARE(m_media->count(MediaAction::Play), 1);
        // At 721000 ms the blink phase flips; this set keeps the counting field colour but changes
        // the window and path colours, and the sound is not started again.
        tick(500);
        QCOMPARE(base("Memo1"), CountingField); // the second set
        QCOMPARE(m_form->palette().color(QPalette::Window), QColor(41, 66, 103));
        QCOMPARE(base("MediaFile"), QColor(0, 64, 64));
        QCOMPARE(m_media->count(MediaAction::Play), 1);

        // "+" stops the sound and counts again; the next alarm plays again.
        control<QPushButton>("Button2")->click();
        // Button2 adds 60 seconds and, because a file was opened, stops the player and re-arms the
        // sound.
        QCOMPARE(m_media->count(MediaAction::Stop), 1);
        // At 721500 ms the half rounds up to the even 722, so one second passes and 60 - 1 = 59
        // shows as 0 and 59 in the counting colours.
        tick(500);
        QCOMPARE(control<QLineEdit>("Edit2")->text(), QStringLiteral("0"));
        QCOMPARE(control<QLineEdit>("Edit1")->text(), QStringLiteral("59"));
        QCOMPARE(m_form->palette().color(QPalette::Window), QColor(0, 64, 128));
        QVERIFY(platform::staysOnTop(m_form)); // once on top, for good
        // Another 60000 ms subtracts 60 from 59 and leaves -1; the next 500 ms passes no whole
        // second, and the alarm plays again because add cleared AlarmStarted.
        tick(60'000);
        tick(500);
        QCOMPARE(m_media->count(MediaAction::Play), 2);
    }

    // Without a ticked play box the alarm still comes to the front and blinks, but Countdown never
    // asks for the sound.
    void alarmWithoutPlayOnlyBlinks()
    {
        startWindow();
        tick();
        tick(720'000);
        tick(500);
        QVERIFY(platform::staysOnTop(m_form));
        QCOMPARE(base("Memo1"), AlarmFirstField);
        QCOMPARE(m_media->count(MediaAction::Play), 0);
    }

    void buttonsChangeTheTimeAtTheNextTick_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("minutes");
        // Each button acts on the 720 start seconds: minus 60, plus 60, minus 300 and plus 300.
        QTest::newRow("-") << "Button1" << "11";
        QTest::newRow("+") << "Button2" << "13";
        QTest::newRow("- 5") << "Button4" << "7";
        QTest::newRow("+ 5") << "Button3" << "17";
    }
    void buttonsChangeTheTimeAtTheNextTick()
    {
        QFETCH(QString, button);
        QFETCH(QString, minutes);
        startWindow();
        tick();
        control<QPushButton>(button.toLatin1().constData())->click();
        // 100 ms rounds to 0 seconds, so this tick subtracts nothing and shows only the button's
        // change.
        tick(100);
        QCOMPARE(control<QLineEdit>("Edit2")->text(), minutes);
        QCOMPARE(control<QLineEdit>("Edit1")->text(), QStringLiteral("00"));
    }

    void keysOfTheWindow()
    {
        startWindow();
        tick();
        m_boxes->clear();
        // F1 answers with a welcome box and leaves the note as it was.
        QTest::keyClick(memo(), Qt::Key_F1);
        QCOMPARE(m_boxes->texts(), QStringList{"Willkommen zum Kesto-Timer"});
        QCOMPARE(memo()->toPlainText(), QStringLiteral("Kesto-ToDo\n"));

        QTest::keyClick(memo(), Qt::Key_F12);
        QVERIFY(!m_form->isVisible());
        QVERIFY(m_tray->pressLeft(100));
        QVERIFY(m_form->isVisible());

        // Escape on a button closes the window as a close does: the memory file is written and no
        // tray icon is added.
        QTest::keyClick(control<QWidget>("Button1"), Qt::Key_Escape);
        QVERIFY(!m_form->isVisible());
        QVERIFY(QFile::exists(memoryFile()));
        QVERIFY(m_tray->addedIdentifiers().isEmpty());
    }

    void trayMenuCloses()
    {
        startWindow();
        tick();
        QTest::keyClick(memo(), Qt::Key_F12); // the menu also closes from the tray
        // A right press on the icon with identifier 100 opens the menu, which has a single entry.
        QVERIFY(m_tray->pressRight(100));
        auto *menu = control<QMenu>("PopupSymbol");
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().constFirst()->text(), QStringLiteral("Schliessen"));
        // Triggering that entry closes the window and writes the memory file.
        menu->actions().constFirst()->trigger();
        QVERIFY(!m_form->isVisible());
        QVERIFY(QFile::exists(memoryFile()));
    }

    void pressOnTheWindowDragsIt()
    {
        startWindow();
        // A left press on the window's own area starts a move of the whole window through the
        // window fake.
        QTest::mousePress(m_form, Qt::LeftButton, Qt::NoModifier, QPoint(100, 145));
        QCOMPARE(m_windows->movesStarted(), QList<QWidget *>{m_form});
        QTest::mousePress(memo()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(m_windows->movesStarted().size(), 1); // the note takes its own presses
    }
};

QTEST_MAIN(TimerWindowTest)
#include "timer_window_test.moc"
