// Times the configuration dialog through the main window: from F2 to the dialog shown, and
// from Esc in the dialog to the window ready again after its plain reload.
#include "AnsiTextFile.h"
#include "BenchConfig.h"
#include "BenchReport.h"
#include "Form1.h"
#include "HeapPages.h"
#include "ProgramFolder.h"
#include "NoteField.h"
#include "SiteFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

int main(int argc, char *argv[])
{
    // The heap as the program prepares it.
    platform::prepareHeap(platform::HeapReserve);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QIV"));
    QTemporaryDir folder;
    const QString dir = folder.path() + QLatin1Char('/');
    platform::setProgramDirForTest(folder.path());
    writeBenchConfig(folder.path(), {QStringLiteral("ToDo"), QStringLiteral("Notizen")});

    TForm1 form;
    if (!QTest::qWaitFor([&] { return !form.st.StartupPhase; }, 5000))
        return 1;
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;

    // Keys go to the focused field.
    form.Rich(1)->setFocus();
    std::vector<double> opening;
    std::vector<double> closing;
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer clock;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            opening.push_back(clock.nsecsElapsed() / 1e6);
            clock.restart();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        poll.start();
        clock.start();
        QTest::keyClick(form.Rich(1), Qt::Key_F2);
        closing.push_back(clock.nsecsElapsed() / 1e6);
    }
    if (opening.size() != closing.size())
        return 1;
    report("F2 to the configuration dialog shown", opening);
    report("Esc to the window ready after the reload", closing);
    platform::setProgramDirForTest(QString());
    return 0;
}
