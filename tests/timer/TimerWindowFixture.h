/*
 * setUpWindowCase makes the temporary folder with a tone and a nonsense file, turns it into the
 * program folder and installs every test hook. startWindow then builds the form on the fixture's
 * TestClock. tick() moves that clock and runs the timer handler by hand. Controls are found by
 * object name, and the memory file is read and written as ANSI lines. tearDownWindowCase undoes
 * setUpWindowCase, form first, and each case needs the pair because the hooks and the folder are
 * plain heap objects owned here.
 */
#pragma once
// The kitchen timer's window on a temporary program folder, with every box, dialog, tray
// request and player call answered or recorded by the platform's test hooks; the player plays
// through the silent back end, never through the sound system.
#include "AnsiTextFile.h"
#include "Makers.h"
#include "MediaPlayer.h"
#include "MessageBox.h"
#include "OpenFileDialog.h"
#include "ProgramFolder.h"
#include "Shell.h"
#include "TestClock.h"
#include "TestMedia.h"
#include "TrayIcon.h"
#include "Unit1.h"
#include "WindowControl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

namespace timertest {
// Expected colours; base() reads a control's Base palette colour to compare with them.
const QColor Red(255, 0, 0);
const QColor CountingField(128, 0, 64);
const QColor AlarmFirstField(0, 64, 64);
const QColor CountingPath(0, 64, 128);
} // namespace timertest

class TimerWindowFixture {
protected:
    // Created in setUpWindowCase and deleted in tearDownWindowCase; path() and memoryFile() need
    // it set.
    QTemporaryDir *m_dir = nullptr;
    // Handed to the form by reference, so moving now here moves the window's time.
    TestClock m_clock;
    platform::BoxTestHook *m_boxes = nullptr;
    platform::ShellTestHook *m_shell = nullptr;
    platform::TrayTestHook *m_tray = nullptr;
    platform::OpenFileTestHook *m_files = nullptr;
    platform::MediaPlayerTestHook *m_media = nullptr;
    testmedia::SilentPlayers *m_silent = nullptr;
    platform::WindowTestHook *m_windows = nullptr;
    // Null until startWindow; control() and every accessor built on it dereference it.
    kesto::TForm1 *m_form = nullptr;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString memoryFile() const { return path(QStringLiteral("MediaFile.qiv")); }
    // QVERIFY returns from this helper only, so a failed write does not by itself stop the calling
    // test.
    void writeMemory(const QStringList &lines) { QVERIFY(platform::writeAnsiLines(memoryFile(), lines)); }
    QStringList readMemory() const { return platform::readAnsiLines(memoryFile()).lines; }

    template <typename T>
    T *control(const char *name) const
    {
        // A missing name ends the whole run through qFatal rather than failing one case, since
        // every caller uses the result at once.
        T *found = m_form->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QPlainTextEdit *memo() const { return control<QPlainTextEdit>("Memo1"); }
    QCheckBox *play() const { return control<QCheckBox>("Play"); }
    QLineEdit *mediaFile() const { return control<QLineEdit>("MediaFile"); }
    QColor base(const char *name) const { return control<QWidget>(name)->palette().color(QPalette::Base); }

    // The window as the program starts it; its own timer is stopped so that the test ticks.
    void startWindow()
    {
        m_form = new kesto::TForm1(m_clock);
        // Stopped right after construction so that no real timeout reaches the handler; tick()
        // drives it instead.
        control<QTimer>("TimerKesto")->stop();
        m_form->show();
    }
    void tick(qint64 advanceMs = 0)
    {
        m_clock.now += advanceMs;
        // The handler is called directly on the moved clock; the timer is stopped again after it
        // so that it stays still whatever the handler did with it.
        m_form->TimerKestoTimer();
        control<QTimer>("TimerKesto")->stop();
    }
    void drop(const QStringList &files)
    {
        QList<QUrl> urls;
        for (const QString &file : files)
            urls << QUrl::fromLocalFile(file);
        QMimeData data;
        data.setUrls(urls);
        // Both events sit at 100,40 in the form's coordinates and offer a copy; the enter event is
        // sent first, as in a real drag.
        QDropEvent event(QPointF(100, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDragEnterEvent enter(QPoint(100, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_form, &enter);
        QApplication::sendEvent(m_form, &event);
    }
    // A playable alarm file chosen through "MP3 spielen".
    void chooseTone()
    {
        // Queued before the click, so the open-file hook has this path ready when the click asks
        // for a file.
        m_files->queueAnswer(path(QStringLiteral("tone.wav")));
        play()->click();
        QVERIFY(play()->isChecked());
    }

    void setUpWindowCase()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        // A playable tone and a nonsense file that carries an audio file's name.
        QVERIFY(testmedia::writeWav(path(QStringLiteral("tone.wav")), 200));
        QVERIFY(testmedia::writeNonsense(path(QStringLiteral("nonsense.mp3"))));
        // The program folder is the temporary folder from here until tearDownWindowCase resets it.
        platform::setProgramDirForTest(m_dir->path());
        m_boxes = new platform::BoxTestHook;
        m_shell = new platform::ShellTestHook;
        m_tray = new platform::TrayTestHook;
        m_files = new platform::OpenFileTestHook;
        m_media = new platform::MediaPlayerTestHook;
        m_silent = new testmedia::SilentPlayers;
        m_windows = new platform::WindowTestHook;
    }
    static void verifyNoSoundSystem()
    {
        // Static, so it needs no window; fails the case once testmedia reports GStreamer loaded.
        QVERIFY2(!testmedia::gstreamerLoaded(), "a window test played through the sound system");
    }

    void tearDownWindowCase()
    {
        // The form goes first, while the hooks it was built with still exist; the hooks then go in
        // the reverse order of their creation.
        delete m_form;
        m_form = nullptr;
        delete m_windows;
        delete m_silent;
        delete m_media;
        delete m_files;
        delete m_tray;
        delete m_shell;
        delete m_boxes;
        // A write failure that a case switched on is cleared together with the program folder,
        // before the folder itself is removed.
        platform::setWriteFailureForTest(nullptr);
        platform::setProgramDirForTest(QString());
        delete m_dir;
    }
};
