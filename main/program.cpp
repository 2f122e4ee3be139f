// The program block of QIV.
#include "form/LibraryCalls.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QIV"));
    return 0;
}
