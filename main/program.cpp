// The program block of QIV: the main window stays hidden until its start timer shows it.
#include "Form1.h"
#include "HeapPages.h"

#include <QApplication>
#include <QFontDatabase>

#include <thread>

int main(int argc, char *argv[])
{
    platform::prepareHeap(platform::HeapReserve);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QIV"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Reading the system's font list takes a good part of the start; it runs beside the
    // window's construction, which waits for it only when it first needs a font.
    std::thread fontList([] { QFontDatabase::families(); });
    TForm1 form;
    fontList.join();
    return QApplication::exec();
}
