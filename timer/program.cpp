// The program block of the kitchen timer.
#include "QtTexts.h"
#include "TimerIcon.h"
#include "TimerTexts.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kesto::texts::ApplicationTitle));
    QApplication::setWindowIcon(kesto::timerIcon());
    // The timer speaks German: so do Qt's own dialogs in it, the file chooser among them.
    platform::useGermanQtTexts();
    // The window also lives hidden in the tray; the program ends only when it is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    const kesto::SystemWallClock clock;
    kesto::TForm1 form(clock);
    form.show();
    return application.exec();
}
