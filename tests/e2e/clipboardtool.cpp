// The X clipboard for the end-to-end scripts:
//   clipboardtool set <text>   holds the text on the clipboard until another program takes it
//                              over (or a minute has passed)
//   clipboardtool get          prints the clipboard's text
//   clipboardtool get-selection prints the X selection's text
// Texts are UTF-8.
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QByteArray command = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (command == "get" && argc == 2) {
        std::fputs(clipboard->text().toUtf8().constData(), stdout);
        return 0;
    }
    if (command == "get-selection" && argc == 2) {
        std::fputs(clipboard->text(QClipboard::Selection).toUtf8().constData(), stdout);
        return 0;
    }
    if (command != "set" || argc != 3)
        return 2;
    clipboard->setText(QString::fromUtf8(argv[2]));
    QObject::connect(clipboard, &QClipboard::changed, &app, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
