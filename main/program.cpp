// The program block of QIV: the main window stays hidden until its start timer shows it.
#include "FontConfigPreload.h"
#include "Form1.h"
#include "HeapPages.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    platform::prepareHeap(platform::HeapReserve);
    platform::FontConfigPreload fonts;
    QApplication application(argc, argv);
    fonts.wait();
    QApplication::setApplicationName(QStringLiteral("QIV"));
    QApplication::setQuitOnLastWindowClosed(false);
    TForm1 form;
    return QApplication::exec();
}
