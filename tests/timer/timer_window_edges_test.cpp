// The kitchen timer's window where the desktop or the files are not as expected: an alarm
// file that is no regular file, a desktop without a notification area, a first placement.
#include "TimerWindowFixture.h"

#include <sys/stat.h>

using platform::BoxAnswer;
using namespace timertest;

class TimerWindowEdgesTest : public QObject, TimerWindowFixture {
    Q_OBJECT

    // A FIFO that no one writes to: a plain open for reading would wait for ever.
    QString makeFifo()
    {
        const QString fifo = path(QStringLiteral("fifo.mp3"));
        if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
            return QString();
        return fifo;
    }

private slots:
    void init() { setUpWindowCase(); }
    void cleanup() { tearDownWindowCase(); }
    void cleanupTestCase() { verifyNoSoundSystem(); }

    void aFifoIsNoAlarmFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("reported"); // only a file the user gave is reported
        QTest::newRow("named in MediaFile.qiv") << "start" << false;
        QTest::newRow("chosen") << "chosen" << true;
        QTest::newRow("dropped") << "dropped" << true;
    }
    void aFifoIsNoAlarmFile()
    {
        QFETCH(QString, how);
        QFETCH(bool, reported);
        const QString fifo = makeFifo();
        QVERIFY(!fifo.isEmpty());
        if (how == QLatin1String("start"))
            writeMemory({fifo, "Eier"});
        startWindow(); // returns: the start does not wait on the FIFO
        tick();
        m_boxes->clear();
        if (how == QLatin1String("chosen")) {
            m_files->queueAnswer(fifo);
            play()->click();
        } else if (how == QLatin1String("dropped")) {
            drop({fifo});
        }

        QCOMPARE(mediaFile()->text(), fifo);
        QVERIFY(!play()->isChecked());
        QVERIFY(!m_form->countdown().MediaOpened || how == QLatin1String("start"));
        QCOMPARE(m_boxes->asked().size(), reported ? 1 : 0);
        if (reported) {
            QCOMPARE(m_boxes->asked().constFirst().kind, platform::BoxKind::Error);
            QCOMPARE(base("MediaFile"), Red);
        }
        QCOMPARE(memo()->toPlainText().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Kesto-ToDo"));
        QVERIFY(m_form->close());
        QCOMPARE(readMemory().constFirst(), fifo);
    }

    // Each character of the code page in the path and in the note: closing writes the bytes
    // back as they were read, a non-breaking space no less than a letter.
    void closingKeepsEveryCharacterOfTheCodePage_data()
    {
        QTest::addColumn<int>("byte");
        for (int byte = 0; byte < 256; ++byte) {
            if (byte != '\r' && byte != '\n')
                QTest::addRow("0x%02X", byte) << byte;
        }
    }
    void closingKeepsEveryCharacterOfTheCodePage()
    {
        QFETCH(int, byte);
        const QByteArray c(1, char(byte));
        const QByteArray file = "/m/Ton" + c + "1.wav\r\nK\xE4se" + c + "kaufen\r\n" + c + "\r\n" + c + c + "\r\n";
        QFile memory(memoryFile());
        QVERIFY(memory.open(QIODevice::WriteOnly) && memory.write(file) == file.size());
        memory.close();
        startWindow();
        tick();
        QVERIFY(m_form->close());
        QVERIFY(memory.open(QIODevice::ReadOnly));
        QCOMPARE(memory.readAll(), file);
    }

    void typedNoteKeepsItsCharacters()
    {
        writeMemory({"", "Brot"});
        startWindow();
        tick();
        memo()->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo(), QStringLiteral("Eier\u00A0\u00A0kochen"));
        QTest::keyClick(memo(), Qt::Key_Return, Qt::ShiftModifier); // a line break inside the paragraph
        QTest::keyClicks(memo(), QStringLiteral("Salz"));
        QVERIFY(memo()->document()->toRawText().contains(QChar::LineSeparator));
        QVERIFY(m_form->close());
        QCOMPARE(readMemory(), (QStringList{"", "Brot", QStringLiteral("Eier\u00A0\u00A0kochen"), "Salz"}));
    }

    void minimisedWindowCanComeBack_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("byKey"); // F12, else the minimise box
        QTest::newRow("F12 to the tray") << true << true;
        QTest::newRow("minimise box to the tray") << true << false;
        QTest::newRow("F12 without a tray") << false << true;
        QTest::newRow("minimise box without a tray") << false << false;
    }
    void minimisedWindowCanComeBack()
    {
        QFETCH(bool, tray);
        QFETCH(bool, byKey);
        m_tray->trayAvailable = tray;
        if (!tray)
            QTest::ignoreMessage(QtInfoMsg, "Kesto-Timer: no notification area; the window keeps its task-bar button.");
        startWindow();
        tick();
        QCOMPARE(platform::taskbarButtonShown(m_form), !tray);
        if (byKey)
            QTest::keyClick(memo(), Qt::Key_F12);
        else
            m_form->setWindowState(Qt::WindowMinimized);
        QTest::qWait(0); // the minimise box hides the window once its state has changed

        if (tray) {
            QVERIFY(!m_form->isVisible());
            QVERIFY(m_tray->pressLeft(100));
        } else {
            // Still there, minimised, with its button in the task bar to come back by.
            QVERIFY(m_form->isVisible());
            QVERIFY(m_form->isMinimized());
            QVERIFY(platform::taskbarButtonShown(m_form));
            m_form->showNormal();
        }
        QVERIFY(m_form->isVisible());
        QVERIFY(!m_form->isMinimized());
    }

    void theDesktopPlacesTheNewWindow()
    {
        // A position given before the first show is taken as the user's: the desktop then
        // puts the client area at 0,0 and the title bar above the screen.
        m_form = new kesto::TForm1(m_clock);
        QVERIFY(!m_form->testAttribute(Qt::WA_Moved));
        m_form->show();
        QVERIFY(!platform::taskbarButtonShown(m_form));
    }
};

QTEST_MAIN(TimerWindowEdgesTest)
#include "timer_window_edges_test.moc"
