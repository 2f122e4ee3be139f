// The reference for start-up figures: a bare Qt window of QIV's size, started as QIV is.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(1175, 870);
    window.show();
    return app.exec();
}
