// Sfxstub: the setup launcher. It has no window and reads no arguments.

#include "Launcher.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    sfx::LauncherState state;
    try {
        return sfx::runLauncher(state, QCoreApplication::applicationFilePath());
    } catch (const sfx::ProgramEnd &end) {
        if (!end.message.isEmpty())
            std::fprintf(stderr, "Sfxstub: %s\n", qPrintable(end.message));
        return end.exitCode;
    }
}
